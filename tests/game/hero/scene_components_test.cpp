// The hero's small components in a running world.

#include <gtest/gtest.h>
#include <cmath>

#include "engine/scene/world.h"
#include "fakes.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/neighbours.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/components/hero_scene.h"
#include "game/hero/components/loot_components.h"
#include "game/hero/enemy_base.h"

namespace {

void Steps(engine::World& world, float seconds) {
    // Rounding keeps a float product that falls just under a whole number, as decimal fractions
    // can give, from losing a step.
    for (int i = 0; i < std::lround(seconds * 60); ++i) world.Step();
}

}  // namespace

TEST(HeroScene, CoinsPayExactlyTheirValue) {
    engine::World world;
    engine::Object* hero = world.CreateObject("Hero");
    // The gold counters are static and keep what earlier tests left in them, so the test compares
    // differences, not totals.
    int gold = Orvek_PlayerPref::gold();
    int gained = Orvek_PlayerPref::currentQuestGainGold;
    std::vector<engine::Handle<engine::Object>> coins;
    float x = 1;
    // The coins pay 1 + 10 + 100 = 111. The gem flies in and disappears like them but adds no
    // gold.
    for (const char* name : {"coin1_pfb(Clone)", "coin10_pfb(Clone)", "coin100_pfb(Clone)", "gem_pfb(Clone)"}) {
        engine::Object* coin = world.CreateObject(name);
        coin->SetPosition({x++, 0.5f, 2});
        auto* fly = coin->AddComponent<Orvek_S_AutoFly>();
        fly->playerObj = hero;
        fly->bFlying = true;
        // A handle turns false once its object is destroyed, so the objects can be checked after
        // they are gone, which a plain pointer would not allow.
        coins.emplace_back(coin);
    }
    Steps(world, 3);
    for (auto& c : coins) EXPECT_FALSE(c) << "a coin is still flying";
    EXPECT_EQ(Orvek_PlayerPref::gold() - gold, 111);
    EXPECT_EQ(Orvek_PlayerPref::currentQuestGainGold - gained, 111);
}

TEST(HeroScene, AutoDestroyRemovesItsObject) {
    engine::World world;
    engine::Object* spark = world.CreateObject("spark");
    spark->AddComponent<Orvek_S_AutoDestroy>()->timeToDestroy = 0.5f;
    engine::Handle<engine::Object> handle(spark);
    // 0.4 seconds is short of the 0.5 second lifetime, and the 0.2 that follow take the total to
    // 0.6, just past it.
    Steps(world, 0.4f);
    EXPECT_TRUE(handle);
    Steps(world, 0.2f);
    EXPECT_FALSE(handle);
}

TEST(HeroScene, DroppedLootIsThrownAlongItsDirectionOrLaidWhereItFell) {
    // The drops reach the pop through the hooks alone, so these are what a dropped sword or coin goes through.
    ASSERT_TRUE(LootLink::SetBlastDirection && LootLink::SetBlastRaycast && LootLink::SetNotBlast);
    engine::World world;
    auto pickUp = [&](glm::vec3 at) {
        engine::Object* o = world.CreateObject("item3D_pfb(Clone)");
        o->SetPosition(at);
        o->AddComponent<Orvek_S_AutoBlast>();
        return engine::Handle<engine::Object>(o);
    };
    auto thrown = pickUp({2, 0, 3}), laid = pickUp({-1, 0, 0}), coin = pickUp({9, 9, 9});
    // Thrown from its own place: four fifths of (-2, 1) from (2, 3) ends near x = 0.4, z = 3.8.
    LootLink::SetBlastDirection(thrown.Get(), {-2, 1}, nullptr);
    LootLink::SetNotBlast(laid.Get());
    // This hook is given a starting point, which replaces the object's own (9, 9, 9). The coin
    // therefore ends near x = 0, z = 1.2.
    LootLink::SetBlastRaycast(coin.Get(), {0, 0, 0}, {0, 1.5f});
    Steps(world, 2);
    // It rises and falls back in some forty frames, four fifths of the way along the throw.
    const glm::vec3 t = thrown.Get()->Position(), c = coin.Get()->Position();
    EXPECT_NEAR(t.x, 2 - 2 * 0.8f, 0.15f);
    EXPECT_NEAR(t.z, 3 + 1 * 0.8f, 0.1f);
    EXPECT_NEAR(t.y, 0, 0.05f);
    EXPECT_EQ(laid.Get()->Position(), glm::vec3(-1, 0, 0));
    EXPECT_NEAR(c.x, 0, 1e-4f);
    EXPECT_NEAR(c.z, 1.5f * 0.8f, 0.15f);
}

// bFixed is static and outlasts both boss and camera rig, so an introduction cut short at either
// end has to release it, or input would stay frozen.
TEST(HeroScene, BossIntroductionNeverLeavesInputFrozen) {
    engine::World world;
    engine::Object* hero = world.CreateObject("Hero");
    engine::Object* rigObj = world.CreateObject("CameraRig");
    auto* rig = rigObj->AddComponent<Orvek_S_Camera>();
    rig->followToTrs = hero;
    rig->cameraTrs = world.CreateObject("Camera", rigObj);
    Orvek_PlayerPref::hp = 100;

    engine::Object* boss = world.CreateObject("GoblinBoss_pfb(Clone)");
    boss->SetPosition({6, 0, 0});
    auto* bossCom = boss->AddComponent<fake::SceneMonster>();
    // Setting this is what starts the introduction. It is set again below for the second boss.
    Orvek_S_LevelManager::bossNeedToTalk = boss;
    Steps(world, 2);
    ASSERT_TRUE(Orvek_Sys::bFixed);
    // The freeze comes first and the boss's talk later, so the boss is destroyed after it has been
    // told to speak and before the introduction has ended.
    Steps(world, 1.2f);
    EXPECT_EQ(bossCom->talks, 1);
    boss->Destroy();  // killed while it speaks
    Steps(world, 0.1f);
    EXPECT_FALSE(Orvek_Sys::bFixed);

    // The scene goes during the next introduction.
    engine::Object* second = world.CreateObject("SlimeBoss_pfb(Clone)");
    second->AddComponent<fake::SceneMonster>();
    Orvek_S_LevelManager::bossNeedToTalk = second;
    Steps(world, 2);
    ASSERT_TRUE(Orvek_Sys::bFixed);
    // Here the boss stays alive and the rig that carries Orvek_S_Camera goes, so the release can't
    // depend on a later update of that component.
    rigObj->Destroy();
    Steps(world, 0.1f);
    EXPECT_FALSE(Orvek_Sys::bFixed);
}

TEST(HeroScene, TheHerosEventsReachTheAnalyticsBridge) {
    engine::World world;
    hero::HeroRefs refs;
    refs.root = world.CreateObject("Hero");
    hero::HeroScene scene(refs);
    std::vector<std::string> events;
    // The hook receives event, value, name, in the order Analytics passes them. The text puts the
    // name before the value, so a swap of the two would show.
    AnalyticsLink::LogEvent = [&](std::string_view e, std::string_view v, std::string_view n) {
        events.push_back(std::string(e) + " " + std::string(n) + "=" + std::string(v));
    };
    scene.Analytics("Level_Up", "7", "Hero_Level");
    EXPECT_EQ(events, std::vector<std::string>{"Level_Up Hero_Level=7"});
}
