// The 2D HUD turning touches into hero commands.

#include "game/core/world/quest_parse.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/profile_link.h"
#include "game/screens2d/ui_main.h"
#include "screen_fixture.h"

namespace {

using engine::TouchPhase;

// Stands in for the hero beside the HUD on one object. It keeps the index of each attack in order,
// so a test can tell the attack button (0) from the chest key (2) and see that a touch did
// nothing.
class TestHero : public engine::Component, public Orvek_PlayerCom {
public:
    std::vector<int> attacks;
    void PlayerAttack(int index) override { attacks.push_back(index); }
};

class HudTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // These switches are static and outlive a test, so each test sets them again before the
        // HUD exists.
        Orvek_TutorCenter::bOperation = true;
        Orvek_Sys::Pause(false);
        Orvek_Sys::InNPC(false);
        engine::Object* o = world.CreateObject("Hero");
        hero = o->AddComponent<TestHero>();
        // The hero gets its profile before the HUD joins the object and the world steps.
        hero->profile = &hero::ProfileLink();
        hud = o->AddComponent<Orvek_UI_Main>();
        // 70 steps of 1/60 s are about 1.17 s; touches made earlier would be swallowed by the
        // black cover.
        Step(70);  // past the fade from black
    }
    // The hero walks on the x-z plane, so y of the result is the world's z.
    glm::vec2 Move() const { return {hero->curMoveDir.x, hero->curMoveDir.z}; }
    // HUD places are screen pixels; the fixture's touches are design units of half a pixel's scale.
    static glm::vec2 Px(float x, float y) { return {x / 2, y / 2}; }

    TestHero* hero = nullptr;
    Orvek_UI_Main* hud = nullptr;
};

const glm::vec2 kWheel{143, 143}, kAttack{1056, 84};

TEST_F(HudTest, TheStickSteersWithAUnitDirectionMirroredOnBothAxes) {
    // The offset (40, 0) from the wheel's centre gives the direction (-1, 0).
    Press(Px(kWheel.x + 40, kWheel.y));  // knob to the right: the hero goes toward -x
    EXPECT_NEAR(Move().x, -1, 1e-4f);
    EXPECT_NEAR(Move().y, 0, 1e-4f);
    // The direction is taken from the wheel's centre, not from where the finger went down: from
    // there the offset would be (-40, 200), and x would not be 0.
    MoveTo(Px(kWheel.x, kWheel.y + 200));  // far up: still a unit vector, toward -z
    EXPECT_NEAR(Move().x, 0, 1e-4f);
    EXPECT_NEAR(Move().y, -1, 1e-4f);
    Release(Px(kWheel.x, kWheel.y + 200));
    EXPECT_EQ(Move(), glm::vec2(0));
}

TEST_F(HudTest, TheStickLetsGoWhenItsFingerIsLostAndSteersEveryFrameWhileHeld) {
    Press(Px(kWheel.x + 40, kWheel.y));
    // The finger does not move after this, so the direction can only come back if the HUD writes
    // it on each step.
    hero->SetMoveDir({0, 0});  // a scripted moment stops the hero
    Touches({F(TouchPhase::Stationary, Px(kWheel.x + 40, kWheel.y))});
    EXPECT_NEAR(Move().x, -1, 1e-4f);  // held, it walks on
    Touches({F(TouchPhase::Canceled, Px(kWheel.x + 40, kWheel.y))});
    EXPECT_EQ(Move(), glm::vec2(0));
    // -1 means that no finger holds the stick.
    EXPECT_EQ(hud->StickFinger(), -1);

    Press(Px(kWheel.x, kWheel.y + 40));
    Orvek_Sys::Pause(true);  // a board opens; the finger lifts while it is up
    Release(Px(kWheel.x, kWheel.y + 40));
    Orvek_Sys::Pause(false);
    // An unpaused step without touches: by now the stick must have noticed that its finger is
    // gone.
    Step();
    EXPECT_EQ(hud->StickFinger(), -1);
    Press(Px(kWheel.x - 40, kWheel.y));  // and the stick takes the next finger
    EXPECT_NEAR(Move().x, 1, 1e-4f);
}

TEST_F(HudTest, ButtonsActWhenTheirFingerLiftsOverThem) {
    Press(Px(kAttack.x, kAttack.y));
    EXPECT_TRUE(hero->attacks.empty());
    Release(Px(kAttack.x, kAttack.y));
    EXPECT_EQ(hero->attacks, std::vector<int>{0});
    Press(Px(kAttack.x, kAttack.y));
    MoveTo(Px(kAttack.x - 300, kAttack.y + 200));
    Release(Px(kAttack.x - 300, kAttack.y + 200));
    EXPECT_EQ(hero->attacks, std::vector<int>{0});
    Orvek_Sys::Pause(true);
    Press(Px(kAttack.x, kAttack.y));
    Release(Px(kAttack.x, kAttack.y));
    Orvek_Sys::Pause(false);
    EXPECT_EQ(hero->attacks, std::vector<int>{0});
}

TEST_F(HudTest, TheSkillAndPotionButtonsWaitForTheirIcons) {
    // In pixels, the skill button is pressed at (904, 60) and the chest key at (1064, 348).
    const glm::vec2 skill{1136 - 140 * 2 + 48, 6 * 2 + 48}, key{1136 - 60 * 2 + 48, 320 - 20 + 48};
    Press(Px(skill.x, skill.y));
    Release(Px(skill.x, skill.y));
    EXPECT_TRUE(hero->attacks.empty());
    Press(Px(key.x, key.y));
    Release(Px(key.x, key.y));
    EXPECT_TRUE(hero->attacks.empty());  // the chest key shows only by a chest
    // The place that was dead a moment ago now acts, with attack index 2.
    hud->ShowKey(true);
    EXPECT_TRUE(hud->GetKey());
    Press(Px(key.x, key.y));
    Release(Px(key.x, key.y));
    EXPECT_EQ(hero->attacks, std::vector<int>{2});
}

// A plain TEST, because HudTest's SetUp would already have stepped past the fade. It therefore
// sets the screen size and SIZE itself.
TEST(HudCover, SwallowsTouchesWhileItFades) {
    Orvek_TutorCenter::bOperation = true;
    engine::Input::SetScreenSize({1136, 640});
    Orvek_Sys::SIZE = 2;
    engine::World world;
    engine::Object* o = world.CreateObject("Hero");
    auto* hero = o->AddComponent<TestHero>();
    hero->profile = &hero::ProfileLink();
    auto* hud = o->AddComponent<Orvek_UI_Main>();
    world.Step();
    EXPECT_GT(hud->BlackCoverAlpha(), 0.5f);
    auto touch = [&](engine::TouchPhase phase) {
        engine::Touch t;
        // This touch goes to the input as it is, so the position stays in pixels and needs no Px.
        t.position = kAttack;
        t.phase = phase;
        engine::Input::BeginStep({t});
        world.Step();
        engine::Input::BeginStep({});
    };
    touch(engine::TouchPhase::Began);
    touch(engine::TouchPhase::Ended);
    EXPECT_TRUE(hero->attacks.empty());
    for (int i = 0; i < 70; ++i) world.Step();
    EXPECT_EQ(hud->BlackCoverAlpha(), 0);
    touch(engine::TouchPhase::Began);
    touch(engine::TouchPhase::Ended);
    EXPECT_EQ(hero->attacks, std::vector<int>{0});
}

}  // namespace
