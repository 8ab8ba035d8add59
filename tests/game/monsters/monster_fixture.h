#pragma once
// A small dungeon for the monsters' rules: a hero that records the hits it takes, optional ground and walls,
// and monsters added in code.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/profile_link.h"
#include "game/monsters/controller/coop_link.h"
#include "game/monsters/controller/enemy_controller.h"

/// A blow past any defence that brings every reaction a monster has: it is stunned, reels and is pushed back.
inline AttackInfo FullBlow(float ap = 10) {
    AttackInfo a;
    a.ap = ap;
    a.bIgnoreDp = true;
    a.faintTime = 2;
    a.numbTime = 1;
    a.pushBackDistance = 1;
    return a;
}

/// The hero as the monsters see it: it records every hit.
struct TestHero : engine::Component, Orvek_PlayerCom {
    std::vector<AttackInfo> hits;
    TestHero() { profile = &hero::ProfileLink(); }
    bool PlayerHurt(engine::Object*, int, AttackInfo atkInfo) override {
        hits.push_back(atkInfo);
        return false;
    }
};

class MonsterWorld : public ::testing::Test {
protected:
    engine::World world;
    engine::Object* heroObj = nullptr;
    TestHero* hero = nullptr;

    void SetUp() override {
        engine::Resources::SetRoot(MONSTERS_TEST_DATA);
        engine::Random::Seed(7);
        Orvek_PlayerPref::hp = 100;
        Orvek_PlayerPref::HP = 100;
        heroObj = world.CreateObject("Hero");
        heroObj->SetTag("tagCharacter");
        hero = heroObj->AddComponent<TestHero>();
        hero->selfObj = heroObj;
        heroObj->SetPosition({50, 0, 50});  // out of sight until a test brings it in
        Orvek_EnemyWaveController::enemyList.emplace();
    }

    template <class T>
    T* Spawn(const glm::vec3& at, int unitId = 1, std::string name = "Goblin") {
        engine::Object* obj = world.CreateObject(std::move(name));
        auto* m = obj->AddComponent<T>();
        m->SetPlayerCom(heroObj);
        m->SetStartPosition(at);
        m->currentKey = unitId;
        m->HP = 100;
        m->AP = 10;
        m->AiAlertRadius = 8;
        m->AiAlertMoveRadius = 20;
        monsters::RegistryAdd(unitId, obj);
        world.Step();  // starts it
        return m;
    }

    void Steps(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) world.Step();
    }

    engine::Object* Box(const std::string& layer, const glm::vec3& at, const glm::vec3& size) {
        engine::Object* obj = world.CreateObject(layer);
        obj->SetLayer(engine::LayerMask::NameToLayer(layer));
        obj->SetPosition(at);
        obj->AddComponent<engine::BoxCollider>()->SetSize(size);
        return obj;
    }

    static AttackInfo Hit(float ap) {
        AttackInfo a;
        a.ap = ap;
        a.bIgnoreDp = true;
        return a;
    }
};
