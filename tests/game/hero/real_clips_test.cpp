// The warrior's rules driven by the baked model and its own clips and clip events.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "fakes.h"
#include "game/core/system/scene_ops.h"
#include "game/hero/components/hero_components.h"
#include "game/hero/components/hero_scene.h"
#include "game/hero/enemy_base.h"

namespace {

constexpr const char* kModel = "FBX/Character/Hero/MainCharacter_Torvan_pfb";

/// A warrior on the real model, with a plain profile.
struct TestHero : engine::Component, Orvek_PlayerCom_Warrior {
    // Hooks the warrior's per-frame routine to the component's update, so world.Step() drives the
    // rules together with the model's animation.
    void OnUpdate() override { Update(); }
};

// Members are destroyed in reverse order, so scene goes before the refs and the world it was built
// on. hero and dummy are plain pointers to components that SetUp adds to objects in world.
struct RealClips : ::testing::Test {
    engine::World world;
    fake::Profile profile;
    hero::HeroRefs refs;
    std::unique_ptr<hero::HeroScene> scene;
    TestHero* hero = nullptr;
    fake::SceneMonster* dummy = nullptr;

    void SetUp() override {
        const char* assets = std::getenv("SKARNVALE_ASSETS");
        // An empty variable counts as unset and falls back to the path built into the test.
        if (!assets || !*assets) assets = HERO_TEST_ASSETS;
        engine::Resources::SetRoot(assets);
        engine::RegisterRenderKinds();
        engine::RegisterAudioClipKind();
        // Skipping leaves SetUp at once with hero still null. The test body is then not run, but
        // TearDown is.
        if (!sceneops::TemplateExists(kModel)) GTEST_SKIP() << "the hero model is not baked";
        // A floor to stand on: a lunge goes only where there is ground.
        engine::Object* floor = world.CreateObject("Ground");
        floor->SetLayer(engine::Layers::FromName("Ground"));
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the hero starts.
        floor->SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
        engine::Object* root = world.CreateObject("Hero");
        engine::Object* model = sceneops::Instantiate(kModel, root);
        ASSERT_TRUE(model);
        model->AddComponent<ReceiverComponent>();
        hero = root->AddComponent<TestHero>();
        refs.root = root;
        refs.characterObj = model;
        scene = std::make_unique<hero::HeroScene>(refs);
        hero->world = scene.get();
        hero->profile = &profile;
        hero->selfObj = root;
        // AStrikeLungesAndLandsOnItsHitFrame expects exactly this value as the ap of its first
        // hit.
        profile.baseAttack = 30;
        hero->Start(true, false, {0, 0, 0}, {0, 0, 1});

        engine::Object* target = world.CreateObject("Dummy_pfb");
        // Straight ahead of the hero, who is started at the origin facing +z.
        target->SetPosition({0, 0, 1.6f});
        dummy = target->AddComponent<fake::SceneMonster>();
        Orvek_EnemyWaveController::enemyList.emplace();
        Orvek_EnemyWaveController::enemyList->push_back({1, engine::Handle<engine::Object>(target)});
    }
    // The enemy list is static and outlives the fixture, so without the reset the next test would
    // find a handle from this world in it.
    void TearDown() override { Orvek_EnemyWaveController::enemyList.reset(); }
    void Steps(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) world.Step();
    }
};

}  // namespace

TEST_F(RealClips, SwingsOutlastTheirLocksSoTheComboCanGoOn) {
    for (int step = 0; step < 3; ++step) {
        const char* clip = hero::kComboClips[static_cast<size_t>(step)].data();
        // The time between the end of the lock and the end of the clip is when another press
        // continues the combo. A clip shorter than its lock would leave no such time.
        EXPECT_GT(scene->ClipLength(clip), hero->AttackNumbTime[static_cast<size_t>(step)]) << clip;
    }
}

TEST_F(RealClips, AStrikeLungesAndLandsOnItsHitFrame) {
    world.Step();
    hero->PlayerAttack(0);
    ASSERT_EQ(hero->attackKind, 1);
    // 27 frames: late enough for the lock to have run out and the hit to have landed, early enough
    // for the swing to be still playing.
    Steps(0.45f);
    EXPECT_EQ(hero->statusLayer, 0);  // the lock is over
    ASSERT_EQ(dummy->hits.size(), 1u);
    EXPECT_FLOAT_EQ(dummy->hits[0].ap, 30);
    EXPECT_GT(world.Find("Hero")->Position().z, 0.05f);  // the lunge carried him forward
    EXPECT_TRUE(hero->IsPlayingAttackAnimation());
    hero->PlayerAttack(0);  // still inside the swing: the combo goes on
    // A roll chooses between steps 2 and 3 after step 1, so either is right.
    EXPECT_TRUE(hero->attackKind == 2 || hero->attackKind == 3);
    Steps(0.8f);
    // The count includes the first hit, so the second swing adds exactly one.
    EXPECT_EQ(dummy->hits.size(), 2u);
}
