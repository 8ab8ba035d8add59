// A monster's copy on a member that does not own it: the owner's clips and hit points reach it, and what a peer
// names that the copy does not have changes nothing.

#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/clip.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/network_monsters.h"
#include "game/coop/session.h"
#include "game/coop/sync.h"
#include "net/room_model.h"

namespace {

// Works without a server: this player is user 3, the monster belongs to user 1, and commands go
// straight to the handler as if user 1 had sent them.
class CoopMirror : public testing::Test {
protected:
    void SetUp() override {
        // The network clock stands at 0 throughout.
        Orvek_Network::clock = [] { return 0.0; };
        ASSERT_TRUE(Orvek_Network::Instance().Initialize());
        Orvek_Network::Instance().RNetObjectInstance()->SetMyself(std::make_shared<net::RNetUser>(3, "SV3", true));
        registry.Clear();
        monster = world.CreateObject("Monster");
        clips = monster->AddComponent<engine::Animation>();
        for (const char* name : {"Run", "Attack01"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->name = name;
            clip->length = 1;
            // A looping clip does not run out by itself, so when one stops playing a command has
            // stopped it.
            clip->wrapMode = engine::WrapMode::Loop;
            clips->AddClip(clip, name);
        }
        monster->AddComponent<Orvek_EnemySync>();
        // The record has to exist before its owner can be set on the next line.
        registry.AddEnemy(kId, monster);
        registry.GetEnemy(kId)->UserID(1);  // another member runs it
        world.Step();
    }
    void TearDown() override {
        // The registry outlives the test while the world does not, so no pointer to its monster
        // may stay behind.
        registry.Clear();
        Orvek_Network::Destroy();
    }
    // The factory picks the payload type for the command, and Package fills it from the values by
    // position. Their order and types must therefore match what that command expects.
    void Deliver(Orvek_Command command, const CommandValues& values) {
        auto payload = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(command));
        auto obj = std::make_shared<net::TypedObject>();
        payload->Package(*obj, values);
        Orvek_CommandHandler::Instance().Deliver(owner, obj);
    }

    static constexpr int kId = 40;
    engine::World world;
    Orvek_EnemyManager& registry = Orvek_EnemyManager::Instance();
    std::shared_ptr<net::RNetUser> owner = std::make_shared<net::RNetUser>(1, "SV1");
    engine::Object* monster = nullptr;
    engine::Animation* clips = nullptr;
};

TEST_F(CoopMirror, TheOwnersClipsPlayOnTheCopy) {
    const int enemy = static_cast<int>(CharacterType::ENEMY), player = static_cast<int>(CharacterType::PLAYER);
    // The fourth value is the playback speed, and the last says whether the id names a monster or
    // a player.
    Deliver(Orvek_Command::CROSS_FADE_ANIMATION, {kId, std::string("Run"), 0.0f, 2.0f, enemy});
    world.Step();
    ASSERT_TRUE(clips->IsPlaying("Run"));
    EXPECT_FLOAT_EQ(clips->Find("Run")->speed, 2.0f);

    // Three commands, each wrong in one point: a clip the copy lacks, the id 41 instead of 40, and
    // the right id marked as a player's. Run has to keep playing through all of them.
    Deliver(Orvek_Command::CROSS_FADE_ANIMATION, {kId, std::string("Fly"), 0.0f, 1.0f, enemy});
    Deliver(Orvek_Command::CROSS_FADE_ANIMATION, {kId + 1, std::string("Attack01"), 0.0f, 1.0f, enemy});
    Deliver(Orvek_Command::CROSS_FADE_ANIMATION, {kId, std::string("Attack01"), 0.0f, 1.0f, player});
    world.Step();
    EXPECT_EQ(clips->Find("Fly"), nullptr) << "an unknown clip is not made up";
    EXPECT_TRUE(clips->IsPlaying("Run"));
    EXPECT_FALSE(clips->IsPlaying("Attack01")) << "another monster's clip, or a member's with the same id";

    Deliver(Orvek_Command::STOP_ANIMATION, {kId, std::string(""), enemy});
    world.Step();
    EXPECT_FALSE(clips->IsPlaying());
}

TEST_F(CoopMirror, TheOwnersHitPointsReachTheCopyAndPutARevivedOneBackInTheRegistry) {
    auto* goblin = monster->AddComponent<Orvek_EnemyCom_Small_Goblin_Network>();
    goblin->HP = goblin->hp = 100;
    // The key in the wave registry, separate from the network id 40 that the commands carry.
    goblin->currentKey = 12;
    world.Step();
    // Starts the wave list empty, so key 12 can only get there through the command that follows.
    Orvek_EnemyWaveController::enemyList.emplace();
    Deliver(Orvek_Command::ENEMY_ATTRIBUTE, {kId, 0, 40.0f});
    EXPECT_FLOAT_EQ(goblin->hp, 40);
    EXPECT_TRUE(monsters::RegistryHas(12));
    // A second value for a monster already listed changes its hit points from 40 to 30 but adds no
    // second entry.
    Deliver(Orvek_Command::ENEMY_ATTRIBUTE, {kId, 0, 30.0f});
    EXPECT_FLOAT_EQ(goblin->hp, 30);
    EXPECT_EQ(monsters::RegistrySnapshot().size(), 1u) << "entered once";
    Deliver(Orvek_Command::ENEMY_ATTRIBUTE, {kId + 1, 0, 5.0f});
    EXPECT_FLOAT_EQ(goblin->hp, 30) << "another monster's value";
}

}  // namespace
