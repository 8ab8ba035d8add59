/*
 * Checks how the animation receiver turns clip events into sounds and into calls on the hero, with
 * a recording sound bank in place of the real one. PlayAudio goes through the bank, which keeps
 * what was created, played and reported as an error. Forward goes to the hero from the fixture,
 * and its effects are read from the hero and the fake world. SetUp has to connect both before an
 * event is sent.
 */
#include "game/hero/controller/receiver.h"

#include <set>

#include "hero_fixture.h"

namespace {
// Has() answers from the children that Create() has added, so a sound made once is found the next
// time. Create() refuses names outside templates, which is how a missing sound is played out.
struct Bank : hero::SoundBank {
    std::set<std::string> children,
        templates{"mat_footstep_dirt_reg", "mat_footstep_water_reg", "Voice/hero_hit", "Other/hero_hit"};
    std::vector<std::string> played, created, errors;
    float run = 1;
    bool SoundOn() const override { return true; }
    bool Has(std::string_view c) const override { return children.count(std::string(c)) > 0; }
    bool Create(std::string_view c, std::string_view e) override {
        if (!templates.count(std::string(e))) return false;
        children.insert(std::string(c));
        created.push_back(std::string(e));
        return true;
    }
    void Play(std::string_view c) override { played.push_back(std::string(c)); }
    void Stop(std::string_view) override {}
    float RunSpeed() const override { return run; }
    void LogError(std::string_view t) override { errors.push_back(std::string(t)); }
};
}  // namespace

struct Receiver : HeroFixture {
    Bank bank;
    Orvek_PlayerAnimationReceiver receiver;
    void SetUp() override {
        HeroFixture::SetUp();
        receiver.playerCom = &hero;
        receiver.sounds = &bank;
    }
};

TEST_F(Receiver, SoundEventsShareAChildByTheirLastName) {
    receiver.PlayAudio("Voice/hero_hit");
    // The child is named after the last part, hero_hit, so this call finds the one made from
    // Voice/hero_hit and plays it again without creating from Other/hero_hit.
    receiver.PlayAudio("Other/hero_hit");
    EXPECT_EQ(bank.created, std::vector<std::string>{"Voice/hero_hit"});
    EXPECT_EQ(bank.played.size(), 2u);
    receiver.PlayAudio("Missing/nothing");
    EXPECT_EQ(bank.errors, std::vector<std::string>{"Miss Sound Event: Missing/nothing"});
}

TEST_F(Receiver, FootstepsFollowTheGround) {
    receiver.PlayAudio("mat_footstep_dirt_reg");
    // With the run speed down to 0.5, the same dirt event plays the water step instead.
    bank.run = 0.5f;
    receiver.PlayAudio("mat_footstep_dirt_reg");
    EXPECT_EQ(bank.played, (std::vector<std::string>{"mat_footstep_dirt_reg", "mat_footstep_water_reg"}));
    // While the hero is numb from a hit, footsteps are dropped, so the count stays at 2.
    hero.hurtNumbTime = 0.3f;
    receiver.PlayAudio("mat_footstep_dirt_reg");
    EXPECT_EQ(bank.played.size(), 2u);
}

TEST_F(Receiver, EventsReachTheHero) {
    hero.PlayerAttack(0);
    EXPECT_TRUE(receiver.Forward("OnAttack01MoveStart", 0));
    EXPECT_FLOAT_EQ(hero.attackAdjust, 0.2f);
    EXPECT_TRUE(receiver.Forward("OnSkillMoveStart", 0));
    EXPECT_TRUE(hero.bSkillMove);
    EXPECT_TRUE(receiver.Forward("OnParticle_Slam", 1));
    ASSERT_EQ(world.shakes.size(), 1u);
    EXPECT_FLOAT_EQ(world.shakes[0][1], 1.4f);
    // The trail is the weapon's own business, not the receiver's.
    EXPECT_FALSE(receiver.Forward("ShowTrail", 1));
}
