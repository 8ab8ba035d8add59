// Loot on the ground, the quest-item ball, the capture crystal and the projectile.

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/timer.h"
#include "game/monsters/encounters/crystal.h"
#include "game/monsters/families/goblin.h"
#include "game/monsters/families/ranged.h"
#include "game/monsters/loot/ground_loot.h"
#include "monster_fixture.h"

namespace {

// Puts a test one item short of completion: the quest wants two "Goblin" items and one is already
// held, so a single ball that lands completes it. Quest, items, clear flag and timer are static
// and outlive a test's world, so SetUp writes them anew.
class Collecting : public MonsterWorld {
protected:
    void SetUp() override {
        MonsterWorld::SetUp();
        Orvek_S_QuestParse::currentQuest = QuestNode{.name = "SideQuest_1",
                                                     .kind = QuestKind::Collection,
                                                     .collection_targetName = {"Goblin"},
                                                     .collection_aimNumber = 2};
        Orvek_S_QuestParse::hasQuestItems = {"Goblin"};
        Orvek_Sys::bClear = false;
        Orvek_Timer::GetInstance().Clear();
        heroObj->SetPosition({0, 0, 0});
    }
    // The ball is already in flight when its first step runs, since hero, item name and bFlying
    // are set before the world is stepped. It returns a raw pointer that dies with the ball on
    // landing.
    Orvek_S_AutoCollect* Ball(const glm::vec3& at) {
        engine::Object* obj = world.CreateObject("ball");
        obj->SetPosition(at);
        auto* b = obj->AddComponent<Orvek_S_AutoCollect>();
        b->playerObj = heroObj;
        b->itemName = "Goblin";
        b->bFlying = true;
        return b;
    }
    // Looks for a pending timer entry by its method. The timer is a singleton, so the answer is
    // only good because SetUp cleared the entries of earlier tests.
    bool ReturnHomeSet() const {
        for (auto& e : Orvek_Timer::GetInstance().Entries())
            if (e.func.method == Orvek_S_LevelManager::kReturnHome) return true;
        return false;
    }
};

}  // namespace

// The ball starts about 4.2 from the hero and gets 240 steps to land. That takes the items from 1
// to 2, the quest's aim number. Nothing strikes the goblin 20 away, so its death can only come
// from the completion.
TEST_F(Collecting, TheLastItemCompletesTheQuestOnce) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({20, 0, 0});
    Ball({3, 0, 3});
    Steps(4);
    EXPECT_EQ(Orvek_S_QuestParse::hasQuestItems.size(), 2u);
    EXPECT_TRUE(Orvek_Sys::bClear);
    EXPECT_TRUE(ReturnHomeSet());
    EXPECT_FALSE(g->IsAlive()) << "every registered monster dies with the completion";
    EXPECT_NE(world.Find("Rewardbox_pfb(Clone)"), nullptr);
    // The pause state is reached through a static call, so it is lifted here to keep it out of the
    // next test.
    Orvek_Sys::Pause(false);
}

// The goblin still dies, so the completion does run for a hero at 0 hp. Only the clear flag, the
// chest and the timed return are held back.
TEST_F(Collecting, ADeadHeroGetsNoChestAndNoReturnThatWouldCutItsRetryShort) {
    Orvek_PlayerPref::hp = 0;
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({20, 0, 0});
    Ball({3, 0, 3});
    Steps(4);
    EXPECT_FALSE(Orvek_Sys::bClear);
    EXPECT_FALSE(ReturnHomeSet());
    EXPECT_EQ(world.Find("Rewardbox_pfb(Clone)"), nullptr);
    EXPECT_FALSE(g->IsAlive());
}

// At 5000 a second, one step of 1/60 s covers about 83, more than the 64 between ball and hero. A
// check on distance after the move alone would miss him.
TEST_F(Collecting, AFastBallLandsInsteadOfSteppingPastTheHero) {
    auto* b = Ball({0, 50, 40});
    b->velocity = 5000;
    // Landing destroys the ball and leaves b dangling, so the handle is taken first and tells
    // whether the object still exists.
    engine::Handle<engine::Object> obj(&b->Object());
    Steps(0.2f);
    EXPECT_FALSE(obj);
    EXPECT_EQ(Orvek_S_QuestParse::hasQuestItems.size(), 2u);
    Orvek_Sys::Pause(false);
}

// The blow of 1000 ignores defence and far exceeds the 100 HP given by Spawn. Both goblins go
// within the same step, under separate unit ids, so the single ball found belongs to the kill.
TEST_F(Collecting, AKilledTargetReleasesABallButASuicideDoesNot) {
    auto* a = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0}, 1);
    auto* b = Spawn<Orvek_EnemyCom_Small_Goblin>({3, 0, 0}, 2);
    AttackInfo hit = Hit(1000);
    a->EnemyHurt(heroObj, 1, hit);
    b->Suicide();
    world.Step();
    EXPECT_EQ(world.FindObjectsOfType<Orvek_S_AutoCollect>().size(), 1u);
}

TEST_F(MonsterWorld, ACrystalIsCapturedByStayingAndResetsWhenLeft) {
    Orvek_S_LevelManager::mapKey = "2";
    Orvek_S_LevelManager::sthOnlyOnceInRoom.clear();
    engine::Object* obj = world.CreateObject("crystal_a");
    auto* c = obj->AddComponent<Orvek_Crystal>();
    c->characterTrans = heroObj;
    c->TriggerRadius(3);
    c->NeedTime(2);
    engine::Handle<engine::Object> handle(obj);
    heroObj->SetPosition({0, 0, 3});  // exactly on the edge counts as inside
    Steps(1.5f);
    EXPECT_NEAR(c->elapsedTime, 1.5f, 0.05f);
    EXPECT_EQ(c->timeTextValue, "1.50 / 2");
    // The full distance is about 3.54, outside the radius of 3, while along the ground it is 2.5.
    // One step outside puts the time back to zero instead of holding it.
    heroObj->SetPosition({0, 2.5f, 2.5f});  // near along the ground, too high in all
    world.Step();
    EXPECT_EQ(c->elapsedTime, 0);
    heroObj->SetPosition({1, 0, 0});
    // The capture needs 120 steps from zero, and 126 are run to leave room for rounding.
    Steps(2.1f);
    EXPECT_FALSE(handle);
    // A capture is remembered as map key, bar and object name, which is why mapKey is set and the
    // list emptied at the start.
    EXPECT_EQ(Orvek_S_LevelManager::sthOnlyOnceInRoom, std::vector<std::string>{"2|crystal_a"});
    EXPECT_EQ(world.FindObjectsOfType<Orvek_S_AutoCollect>().size(), 1u);
}

TEST_F(MonsterWorld, ACrystalsTimerIsDrawnInItsFontAtItsPlaceOnTheScreenWhereverTheCameraLooks) {
    engine::Input::SetScreenSize({1136, 640});
    engine::Object* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->SetPosition({4, 7.4f, 9.4f});
    eye->SetLocalEulerAngles({45, 180, 0});
    // Made from its template as the spawner makes it, so the timer's text gets its renderer after the crystal.
    auto prefab = engine::Resources::Load<engine::Template>("Prefabs/Crystal/Crystal_pfb");
    ASSERT_TRUE(prefab);
    Orvek_Crystal* c = Orvek_Crystal::CreateInstance(prefab.get(), "crystal_b", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(c, nullptr);
    c->TriggerRadius(3);
    c->NeedTime(10);
    engine::Object* text = c->Object().Find("GUI Text");
    ASSERT_NE(text, nullptr);
    heroObj->SetPosition({1, 0, 0});
    Steps(0.5f);
    auto* drawn = text->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(drawn, nullptr);
    ASSERT_TRUE(drawn->SharedMaterial()) << "a text without its font's material is drawn nowhere";
    EXPECT_EQ(drawn->SharedMaterial()->name, "OrvekFont_EnemyHurt_M");
    EXPECT_FALSE(drawn->mesh->positions.empty());
    const glm::vec3 at = camera->WorldToViewportPoint(text->Position());
    EXPECT_NEAR(at.x, 0.67f, 1e-3f);
    EXPECT_NEAR(at.y, 0.72f, 1e-3f);
    EXPECT_GT(at.z, 0) << "in front of the camera";
    EXPECT_LT(glm::dot(text->Forward(), eye->Forward()), -0.99f) << "read from the camera's side";
    // The same viewport point is expected after the camera moves, so the text must be placed again
    // as the crystal updates and not just once when it is made.
    eye->SetPosition({-3, 7.4f, 12});
    Steps(0.1f);
    const glm::vec3 moved = camera->WorldToViewportPoint(text->Position());
    EXPECT_NEAR(moved.x, 0.67f, 1e-3f);
    EXPECT_NEAR(moved.y, 0.72f, 1e-3f);
    heroObj->SetPosition({9, 0, 0});
    world.Step();
    EXPECT_FALSE(text->ActiveSelf()) << "the timer goes when the hero steps out";
}

TEST_F(MonsterWorld, AProjectileHitsTheHeroBoxOrGoesAfterTenSecondsOverAVoid) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    heroObj->SetPosition({0, 0, 5});
    // Builds a projectile at height 0.5. The second part of dir2D runs along the world's z, so {0,
    // 1} flies at the hero 5 away and {1, 0} passes him by.
    auto make = [&](glm::vec2 dir, float dis) {
        engine::Object* obj = world.CreateObject("arrow");
        obj->SetPosition({0, 0.5f, 0});
        auto* a = obj->AddComponent<Orvek_S_Parabola_Arrow>();
        a->fromObj = &g->Object();
        a->playerObj = heroObj;
        a->dir2D = dir;
        a->dis2D = dis;
        a->atkInfo.ap = 7;
        return engine::Handle<engine::Object>(obj);
    };
    auto aimed = make({0, 1}, 6);
    Steps(1);
    EXPECT_FALSE(aimed);
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].ap, 7);

    auto astray = make({1, 0}, 6);
    // The two waits bracket the lifetime: still there after 9 s, gone by 10.5 s. The fixture adds
    // no ground here that could stop it earlier.
    Steps(9);
    EXPECT_TRUE(astray);
    Steps(1.5f);
    EXPECT_FALSE(astray);
}
