// Every creature in a real fight: spawned by the spawner from the baked atlas and the arena's wave file, on its
// baked model with its own clips, against the warrior on his model. The hero steps round the creature at near,
// middle and far range and swings at it; the creature must hurt him from its clips' events, use each of its
// skills and land the ones that strike, take his blows, die and drop its loot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/components/hero_components.h"
#include "game/hero/components/hero_scene.h"
#include "game/hero/fakes.h"
#include "game/monsters/bosses/ancient_slime.h"
#include "game/monsters/bosses/skeleton_boss.h"
#include "game/monsters/controller/coop_link.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/encounters/wave_spawner.h"
#include "game/monsters/families/giant_kind.h"
#include "game/monsters/families/goblin.h"
#include "game/monsters/families/slime.h"
#include "game/monsters/loot/ground_loot.h"

namespace {

/// The warrior on his baked model, with a plain profile that cannot run out of hit points.
struct Warrior : engine::Component, Orvek_PlayerCom_Warrior {
    void OnUpdate() override { Update(); }
};

struct Fight {
    const char* arrangement;           // of the arena's wave file
    const char* model;                 // the template the atlas names
    std::vector<std::string> strikes;  // skill clips that must hurt the hero
    std::vector<std::string> others;   // skill clips that must be used (guards, buffs, charges)
    float seconds = 300;               // of sparring at most, before the kill
    bool plainBlow = true;             // its Attack01 must land too (the skeleton's staff works by its skills)
};

std::ostream& operator<<(std::ostream& os, const Fight& f) { return os << f.arrangement; }

const std::vector<Fight> kFights = {
    {"Goblin", "Goblin/Goblin_pfb", {"Skill_BuckJump"}, {"Skill_SteelShield"}},
    {"GoblinArcher", "GoblinArcher/GoblinArcher_pfb", {}, {}},
    {"Boar", "Boar/Boar_pfb", {"Skill_Smash"}, {}},
    {"Slime", "Slime/Slime_pfb", {"Skill_PoisonBreath"}, {}},
    {"Maggot", "Maggot/Maggot_pfb", {"Skill_Spray"}, {}},
    {"Giant", "Giant/Giant_pfb", {"Skill_MaulBarrage", "Skill_Smash", "Skill_StunAttack"}, {}},
    {"GiantBoss", "GiantBoss/GuardianUnholy_pfb", {"Skill_MaulBarrage", "Skill_Smash", "Skill_StunAttack"}, {}},
    {"GoblinBoss", "GoblinBoss/GoblinBoss_pfb", {"Skill_Prink", "Skill_Roar", "Skill_Wind"}, {}},
    {"SkeletonBoss",
     "SkeletonBoss/SkeletonBoss_pfb",
     {"Skill_RoundAttack", "Skill_HoldAttack", "Skill_Roar"},
     {"Skill_Hold", "Skill_RoarAttack"},
     300,
     false},
    {"SlimeBoss", "SlimeBoss/SlimeBossVirulent_pfb", {"Skill_PoisonBreath"}, {}},
    {"SlimeBossFiery", "SlimeBoss/SlimeBossFiery_pfb", {"Skill_MagmaBreath"}, {}},
    {"AncientSlime", "AncientSlime/AncientSlime_pfb", {"SkillAtomiser", "SkillSprint"}, {"SkillPoisonCloud"}},
};

std::string ReadAsset(const std::string& path) {
    std::ifstream in(engine::Resources::Root() / path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class Arena : public ::testing::TestWithParam<Fight> {
protected:
    engine::World world;
    fake::Profile profile;
    hero::HeroRefs refs;
    std::unique_ptr<hero::HeroScene> scene;
    Warrior* hero = nullptr;
    engine::Object* heroObj = nullptr;
    EnemyController* monster = nullptr;
    engine::Animation* clips = nullptr;

    void SetUp() override {
        const char* assets = std::getenv("SKARNVALE_ASSETS");
        if (!assets || !*assets) assets = MONSTERS_TEST_ASSETS;
        engine::Resources::SetRoot(assets);
        engine::RegisterRenderKinds();
        engine::RegisterAudioClipKind();
        engine::Random::Seed(11);
        Orvek_Sys::bFixed = Orvek_Sys::bPeace = Orvek_Sys::bClear = false;
        Orvek_S_QuestParse::currentQuest = QuestNode{.name = "Arena"};
        Orvek_S_LevelManager::mapKey = "0";
        Orvek_S_LevelManager::mapDispose = GetParam().arrangement;
        Orvek_S_LevelManager::sthOnlyOnceInRoom.clear();

        Floor();
        heroObj = world.CreateObject("Player");
        heroObj->SetTag("tagCharacter");
        heroObj->SetLayer(engine::LayerMask::NameToLayer("Player"));
        engine::Object* model = sceneops::Instantiate("FBX/Character/Hero/MainCharacter_Torvan_pfb", heroObj);
        ASSERT_TRUE(model);
        model->AddComponent<ReceiverComponent>();
        hero = heroObj->AddComponent<Warrior>();
        refs.root = heroObj;
        refs.characterObj = model;
        scene = std::make_unique<hero::HeroScene>(refs);
        hero->world = scene.get();
        hero->profile = &profile;
        hero->selfObj = heroObj;
        profile.hp = profile.maxHp = 1e6f;
        profile.baseAttack = 1;  // sparring blows: they hurt, but the fight lasts until every skill is seen
        hero->Start(true, false, {0, 0, 0}, {0, 0, -1});

        auto* spawner = world.CreateObject("EnemySpawner")->AddComponent<WaveSpawner>();
        auto table = [](const char* name) {
            return std::make_shared<engine::TextAsset>(name, ReadAsset(std::string("Tables/") + name + ".xml"));
        };
        spawner->monsterAtlasXml = table("MonsterAtlas");
        spawner->equipmentAtlasXml = table("EquipmentAtlas");
        spawner->dropAtlasXml = table("DropAtlas");
        spawner->waveXml = table("Waves/Arena");
        spawner->playerObj = heroObj;
        world.Step();  // the spawner populates the arena

        engine::Object* obj = monsters::RegistryFind(1);
        ASSERT_TRUE(obj) << "the spawner made no creature for " << GetParam().arrangement;
        monster = obj->GetComponent<EnemyController>();
        ASSERT_TRUE(monster);
        EXPECT_EQ(monster->enemySubPathFromXml, GetParam().model);
        clips = obj->GetComponentInChildren<engine::Animation>();
        ASSERT_TRUE(clips);
    }

    void TearDown() override {
        Orvek_S_QuestParse::currentQuest.reset();
        Orvek_EnemyWaveController::enemyList.reset();
    }

    // Flat ground in a ring of walls, twelve paces across.
    void Floor() {
        auto box = [&](const char* layer, glm::vec3 at, glm::vec3 size) {
            engine::Object* o = world.CreateObject(layer);
            o->SetLayer(engine::LayerMask::NameToLayer(layer));
            o->SetPosition(at);
            o->AddComponent<engine::BoxCollider>()->SetSize(size);
        };
        box("Ground", {0, -0.5f, 0}, {40, 1, 40});
        for (float s : {-1.0f, 1.0f}) {
            box("Wall", {12 * s, 1, 0}, {1, 4, 26});
            box("Wall", {0, 1, 12 * s}, {26, 4, 1});
        }
    }

    struct Sparring {
        std::set<std::string> used, landed;  // skill clips played, and those that hurt the hero
        int hurts = 0;
    };

    // Near, middle and far by turns, swinging whenever the creature is in reach, until each watched clip has
    // done its part, the creature falls or time runs out.
    Sparring Spar(const Fight& fight) {
        std::vector<std::string> watched = {"Attack01"};
        watched.insert(watched.end(), fight.strikes.begin(), fight.strikes.end());
        watched.insert(watched.end(), fight.others.begin(), fight.others.end());
        std::map<std::string, int> lastPlayed;  // the step each clip was last seen playing
        Sparring s;
        auto done = [&] {
            for (const std::string& c : fight.strikes)
                if (!s.landed.count(c)) return false;
            for (const std::string& c : fight.others)
                if (!s.used.count(c)) return false;
            return !fight.plainBlow || s.landed.count("Attack01") > 0;
        };
        const float ranges[] = {1.0f, 3.2f, 1.0f, 5.0f, 2.2f, 8.0f};
        int nextMove = 0, moves = 0;
        for (int step = 0; step < fight.seconds * 60 && !done() && monster->IsAlive(); ++step) {
            // The hero moves on every two and a half seconds, but never in the middle of a blow aimed at him.
            bool busy =
                std::any_of(watched.begin(), watched.end(), [&](const std::string& c) { return clips->IsPlaying(c); });
            if (step >= nextMove && !busy) {
                StandAt(ranges[moves++ % 6]);
                nextMove = step + 150;
            }
            if (step % 90 == 45 && glm::length(ToMonster()) < 2.5f) {
                heroObj->SetForward(glm::normalize(ToMonster()));
                hero->PlayerAttack(0);
            }
            float before = profile.hp;
            world.Step();
            for (const std::string& c : watched)
                if (clips->IsPlaying(c)) {
                    lastPlayed[c] = step;
                    s.used.insert(c);
                }
            if (profile.hp < before) {
                ++s.hurts;
                // Arrows, venom and breath arrive a little after their clip: a hurt counts for what played lately.
                for (const auto& [c, when] : lastPlayed)
                    if (step - when < 150) s.landed.insert(c);
            }
        }
        return s;
    }

    int GoldHeaps() const {
        int n = 0;
        for (engine::Object* o : world.Roots()) n += o->Name() == "DropAtlasFromOneEnemy";
        return n;
    }

    glm::vec3 ToMonster() const {
        glm::vec3 d = monster->Object().Position() - heroObj->Position();
        d.y = 0;
        return d;
    }

    // Stands the hero at a distance from the creature, on its side toward the middle of the ring, facing it,
    // as a player steering with the wheel would.
    void StandAt(float distance) {
        glm::vec3 m = monster->Object().Position();
        m.y = 0;
        glm::vec3 out = glm::length(m) > 2 ? -glm::normalize(m) : glm::vec3(0, 0, 1);
        heroObj->SetPosition(m + out * distance);
        heroObj->SetForward(-out);
    }
};

TEST_P(Arena, TheCreatureFightsWithItsOwnClipsAndDiesDroppingItsLoot) {
    const Fight& fight = GetParam();
    // Its last resort has a fight of its own below.
    if (auto* slime = dynamic_cast<Orvek_EnemyCom_Small_Slime*>(monster)) slime->Posibility_Sacrifice = 0;
    // A giant barrages whenever it can, so its charge and sweep come once in minutes: this fight evens the odds.
    auto even = [](auto* giant) {
        if (!giant) return;
        giant->Posibility_MaulBarrage = 0.3f;
        giant->Posibility_Smash = 0.5f;
        giant->Posibility_StunAttack = 1;
    };
    even(dynamic_cast<Orvek_EnemyCom_Small_Giant*>(monster));
    even(dynamic_cast<Orvek_EnemyCom_Huge_GiantBoss*>(monster));
    float fullHp = monster->hp;
    ASSERT_GT(fullHp, 1);
    // What the bosses' effects hang from: the staff hand, the spouts and mouth, and the body that fades.
    if (auto* skeleton = dynamic_cast<Orvek_EnemyCom_Huge_SkeletonBoss*>(monster)) {
        ASSERT_TRUE(skeleton->weaponHandTrs);
        EXPECT_EQ(skeleton->weaponHandTrs->Name(), "Bip01 R Hand");
    }
    if (auto* ancient = dynamic_cast<Orvek_EnemyCom_Huge_AncientSlime*>(monster)) {
        EXPECT_TRUE(ancient->m_bodySMR);
        EXPECT_TRUE(ancient->m_AtomiserEffectLinkTrans);
        ASSERT_EQ(ancient->m_arrPoisonCloudSkillInfos.size(), 3u);
        for (const auto& ball : ancient->m_arrPoisonCloudSkillInfos) EXPECT_TRUE(ball.m_launchTrans);
    }

    Sparring s = Spar(fight);
    EXPECT_GT(s.hurts, 0) << "the creature never hurt the hero";
    if (fight.plainBlow) {
        EXPECT_TRUE(s.landed.count("Attack01")) << "its Attack01 never landed";
    }
    for (const std::string& c : fight.strikes)
        EXPECT_TRUE(s.landed.count(c)) << c << (s.used.count(c) ? " was used but" : "") << " never hurt the hero";
    for (const std::string& c : fight.others) EXPECT_TRUE(s.used.count(c)) << c << " was never used";
    ASSERT_TRUE(monster->IsAlive()) << "sparring blows killed it";

    // The kill: full-strength blows until it falls.
    profile.baseAttack = fullHp / 3;
    int wounds = 0;
    for (int i = 0; i < 60 * 60 && monster->IsAlive(); ++i) {
        if (i % 120 == 0) StandAt(1.3f);
        if (i % 20 == 0) {
            heroObj->SetForward(glm::normalize(ToMonster()));
            hero->PlayerAttack(0);
        }
        float before = monster->hp;
        world.Step();
        wounds += monster->hp < before;
    }
    ASSERT_FALSE(monster->IsAlive()) << "a minute of full blows did not kill it";
    EXPECT_GE(wounds, 2) << "it fell at once instead of to the hero's blows";
    EXPECT_FALSE(monsters::RegistryHas(1)) << "the dead stay in the registry";
    EXPECT_TRUE(clips->IsPlaying("Death01"));
    EXPECT_EQ(GoldHeaps(), 1) << "its gold did not drop";
}

INSTANTIATE_TEST_SUITE_P(EveryCreature, Arena, ::testing::ValuesIn(kFights),
                         [](const auto& info) { return std::string(info.param.arrangement); });

// The slime's last resort: it bursts on the hero and dies of it, leaving nothing behind.
class SlimeArena : public Arena {};

TEST_P(SlimeArena, ASlimeBurstsOnTheHeroAndDiesOfItWithoutLoot) {
    auto* slime = dynamic_cast<Orvek_EnemyCom_Small_Slime*>(monster);
    ASSERT_TRUE(slime);
    slime->Posibility_PoisonBreath = 0;
    slime->Posibility_Sacrifice = 1;
    Sparring s = Spar(GetParam());
    EXPECT_TRUE(s.landed.count("Skill_Sacrifice"));
    for (int i = 0; i < 120 && monster->IsAlive(); ++i) world.Step();
    EXPECT_FALSE(monster->IsAlive());
    EXPECT_FALSE(monsters::RegistryHas(1));
    EXPECT_EQ(GoldHeaps(), 0);
}

// The sparks a monster keeps for the blows it takes stay dark while it roams and fights, and burst on a blow.
class SparkArena : public Arena {
protected:
    int Sparks() const {
        int n = 0;
        std::vector<engine::Object*> kept = {monster->effect_attackObj.Get(), monster->effect_bloodObj.Get()};
        for (const auto& e : monster->effect_elementObj) kept.push_back(e.Get());
        for (engine::Object* o : kept)
            if (o)
                for (auto* e : o->GetComponentsInChildren<engine::ParticleEmitter>(true)) n += e->ParticleCount();
        return n;
    }
};

TEST_P(SparkArena, AMonsterSparklesOnlyWhenItIsHit) {
    ASSERT_TRUE(monster->effect_attackObj);
    auto* goblin = dynamic_cast<Orvek_EnemyCom_Small_Goblin*>(monster);
    ASSERT_TRUE(goblin);
    goblin->Posibility_SteelShield = 0;  // a raised shield turns the blow that should strike the spark
    StandAt(8);
    int lit = 0;
    for (int i = 0; i < 180; ++i) {
        world.Step();
        lit += Sparks() > 0;
    }
    EXPECT_EQ(lit, 0) << "its hit sparks shone with no blow";
    StandAt(1.2f);
    float before = monster->hp;
    for (int i = 0; i < 600 && monster->hp == before; ++i) {
        if (i % 30 == 0) StandAt(1.2f);
        if (i % 20 == 0) {
            heroObj->SetForward(glm::normalize(ToMonster()));
            hero->PlayerAttack(0);
        }
        world.Step();
    }
    ASSERT_LT(monster->hp, before) << "the hero's blow never landed";
    EXPECT_GT(Sparks(), 0) << "the blow struck no spark";
}

INSTANTIATE_TEST_SUITE_P(Goblin, SparkArena, ::testing::Values(Fight{"Goblin", "Goblin/Goblin_pfb", {}, {}}),
                         [](const auto&) { return std::string("Sparks"); });

// An award chest on its own model waits shut where it stands until the hero unlocks it, then opens and is gone.
class ChestArena : public Arena {};

TEST_P(ChestArena, AChestRestsShutUntilTheHeroOpensIt) {
    monster->Suicide();  // nobody to interrupt the unlocking
    engine::Object* made = sceneops::Instantiate("FBX/Character/Treasurebox/Treasurebox_pfb");
    ASSERT_TRUE(made);
    engine::Handle<engine::Object> chest = made;
    made->SetPosition(heroObj->Position() + glm::vec3(0, 0, 1));
    auto* box = made->GetComponent<Orvek_S_AutoDetectionTreasureForAward>();
    ASSERT_TRUE(box);
    box->playerObj = heroObj;
    box->itemKey = "Treasurebox_1";
    auto* lid = made->GetComponentInChildren<engine::Animation>();
    ASSERT_TRUE(lid);
    for (int i = 0; i < 180; ++i) {
        world.Step();
        ASSERT_TRUE(chest) << "the chest opened by itself";
        EXPECT_FALSE(lid->IsPlaying("Open01"));
    }
    EXPECT_TRUE(Orvek_S_LevelManager::sthOnlyOnceInRoom.empty());

    hero->PlayerAttack(2);  // the chest-key button
    for (int i = 0; i < 4 * 60 && chest; ++i) world.Step();
    EXPECT_FALSE(chest) << "the hero's unlocking never opened it";
    EXPECT_EQ(Orvek_S_LevelManager::sthOnlyOnceInRoom, std::vector<std::string>{"0|Treasurebox_1"});
}

INSTANTIATE_TEST_SUITE_P(Goblin, ChestArena, ::testing::Values(Fight{"Goblin", "Goblin/Goblin_pfb", {}, {}}),
                         [](const auto&) { return std::string("Chest"); });

INSTANTIATE_TEST_SUITE_P(Slime, SlimeArena,
                         ::testing::Values(Fight{"Slime", "Slime/Slime_pfb", {"Skill_Sacrifice"}, {}, 60}),
                         [](const auto&) { return std::string("Sacrifice"); });

}  // namespace
