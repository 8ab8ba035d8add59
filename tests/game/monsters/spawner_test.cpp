// The wave spawner populating a scene from its tables.

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "game/core/world/neighbours.h"
#include "game/monsters/encounters/wave_spawner.h"
#include "monster_fixture.h"

namespace {

// The stats test works out its expected numbers from these offsets and coefficients, so a change
// here has to be carried over there. Rows in kWaves refer to this entry by its element name,
// Goblin.
constexpr const char* kAtlas = R"(<MonsterAtlas>
  <Goblin kindAndName="Goblin/Goblin_pfb" walkSpeed="1.5" runSpeed="2.5" hpOffset="50" hpCoef="2"
          strengthOffset="10" strengthCoef="1" agilityOffset="3" agilityCoef="0" intellectOffset="1" intellectCoef="0"
          mainAttribute="strength" defenceOffset="5" defenceCoef="1" fireDef="10" iceDef="20" lightDef="30"
          poisionDef="40" physique="0.5" holdRate="0.1" leftMoveRate="0.2" rightMoveRate="0.3" randomMoveRate="0.3"/>
</MonsterAtlas>)";

// One good standing monster, three that the data gets wrong, and an arena of three waves.
constexpr const char* kWaves = R"(<Waves><MainQuest_1><A>
  <forever>
    <goblin_1 kind="Goblin" lv="10" bodyScale="1.2" stronger="2" stoneIndex="1" stoneLevel="3" position="1, 0 , 2"
              moveRadius="3" alertRadius="5" dropList="" reliveTime="-1"/>
    <again_1 kind="Goblin" lv="1" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="0,0,0"
             moveRadius="3" alertRadius="5" dropList="" reliveTime="-1"/>
    <ghost_2 kind="Ghost" lv="1" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="0,0,0"
             moveRadius="3" alertRadius="5" dropList="" reliveTime="-1"/>
    <rune_3 kind="Goblin" lv="1" bodyScale="1" stronger="1" stoneIndex="0" stoneLevel="13" position="0,0,0"
            moveRadius="3" alertRadius="5" dropList="" reliveTime="-1"/>
  </forever>
  <arena>
    <wave_1><a_10 kind="Goblin" lv="1" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="5,0,5"
                  moveRadius="3" alertRadius="5" dropList=""/></wave_1>
    <wave_2><a_20 kind="Goblin" lv="1" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="5,0,5"
                  moveRadius="3" alertRadius="5" dropList=""/></wave_2>
    <wave_3><a_30 kind="Goblin" lv="1" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="5,0,5"
                  moveRadius="3" alertRadius="5" dropList=""/></wave_3>
  </arena>
</A></MainQuest_1></Waves>)";

// Quest name and mapDispose choose the branch of kWaves, here MainQuest_1 and then A, and mapKey
// goes into the record of used-up monsters. All of these are static, so they are set again for
// each test.
class Spawning : public MonsterWorld {
protected:
    void SetUp() override {
        MonsterWorld::SetUp();
        Orvek_S_QuestParse::currentQuest = QuestNode{.name = "MainQuest_1"};
        Orvek_S_LevelManager::mapKey = "0";
        Orvek_S_LevelManager::mapDispose = "A";
        Orvek_S_LevelManager::sthOnlyOnceInRoom.clear();
        Orvek_Sys::bClear = false;
        Orvek_PlayerPref::ltKnownEnemy.clear();
        // Some tests expect an exact number of logged errors, so the count has to start from zero.
        engine::log::ClearErrors();
    }
    // Tables and hero are handed over before the step, because the step starts the spawner and
    // that is when it reads them. A second call adds another spawner to the same world.
    WaveSpawner* Start() {
        auto* s = world.CreateObject("Spawner")->AddComponent<WaveSpawner>();
        s->monsterAtlasXml = std::make_shared<engine::TextAsset>("MonsterAtlas", kAtlas);
        s->waveXml = std::make_shared<engine::TextAsset>("Waves", kWaves);
        s->equipmentAtlasXml = std::make_shared<engine::TextAsset>("EquipmentAtlas", "<EquipmentAtlas/>");
        s->dropAtlasXml = std::make_shared<engine::TextAsset>("DropAtlas", "<DropAtlas/>");
        s->playerObj = heroObj;
        world.Step();
        return s;
    }
    // Looks a monster up by the number at the end of its row name, so goblin_1 is 1. The result is
    // null when no object is registered under that id or it has no EnemyController.
    static EnemyController* At(int id) {
        engine::Object* obj = monsters::RegistryFind(id);
        return obj ? obj->GetComponent<EnemyController>() : nullptr;
    }
};

}  // namespace

// Level 10 counts as nine steps above the first: strength is 10 + 9 * 1 = 19 and defence 5 + 9 * 1
// = 14. With the roll, the attack may lie between 51.3 and 62.7.
TEST_F(Spawning, AMonsterTakesItsStatsFromTheAtlasAndItsRow) {
    Start();
    EnemyController* g = At(1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Object().Name(), "Goblin");
    EXPECT_EQ(g->Object().Tag(), "tagEnemy");
    EXPECT_EQ(g->enemyKey, "goblin_1");
    EXPECT_EQ(g->bodyStyle, OrvekEnemyBodyStyle::Middle);
    EXPECT_FLOAT_EQ(g->STG, 19);
    // 0.5 * (50 + 10 * 9 + (10 + 19) * 2), twice as strong
    EXPECT_FLOAT_EQ(g->HP, 198);
    EXPECT_FLOAT_EQ(g->DP, 14);
    // 2 * 19 * 1.5, within the roll of 0.9 to 1.1
    EXPECT_GE(g->AP, 0.9f * 57 - 1e-3f);
    EXPECT_LE(g->AP, 1.1f * 57 + 1e-3f);
    EXPECT_FLOAT_EQ(g->ID, 20);
    EXPECT_FLOAT_EQ(g->Posibility_Walk_Right01, 0.3f);
    EXPECT_EQ(g->stoneLevel, 3);
    // The row writes this as "1, 0 , 2", so blanks around the commas must not disturb the parsing.
    EXPECT_EQ(g->AiStartPosition, glm::vec3(1, 0, 2));
    EXPECT_FLOAT_EQ(g->Object().LocalScale().x, 1.2f);
    // The kind is listed once, though an arena monster of the same kind spawns too.
    EXPECT_EQ(Orvek_PlayerPref::ltKnownEnemy, std::vector<std::string>{"Goblin"});
}

TEST_F(Spawning, BadRowsAreLoggedAndLeftOutAndOneArenaWaveComes) {
    Start();
    EXPECT_FALSE(monsters::RegistryHas(2)) << "unknown kind";
    EXPECT_FALSE(monsters::RegistryHas(3)) << "rune level 13";
    EXPECT_EQ(At(1)->enemyKey, "goblin_1") << "the repeated unit id keeps the first monster";
    // One error for each bad row: the repeated id 1, the unknown kind and the rune level.
    EXPECT_EQ(engine::log::Errors().size(), 3u);
    int arena = 0;
    for (int id : {10, 20, 30}) arena += monsters::RegistryHas(id) ? 1 : 0;
    // Ids 10, 20 and 30 belong to the three waves. The test asks for exactly one of them and
    // leaves open which.
    EXPECT_EQ(arena, 1);
}

TEST_F(Spawning, UsedUpMonstersAndClearedMissionsSpawnNoStandingMonsters) {
    // The entry is map key, bar and row name, so it rules out goblin_1 alone.
    Orvek_S_LevelManager::sthOnlyOnceInRoom = {"0|goblin_1"};
    Start();
    // With goblin_1 left out, unit id 1 is free for again_1. The check therefore goes by enemyKey,
    // since the id may rightly be taken.
    EXPECT_TRUE(!At(1) || At(1)->enemyKey != "goblin_1");
    world.Step();

    Orvek_S_LevelManager::sthOnlyOnceInRoom.clear();
    Orvek_Sys::bClear = true;
    Start();
    // This start runs in the same world as the first, so a monster registered under id 1 by the
    // first must not linger in the registry either.
    EXPECT_FALSE(monsters::RegistryHas(1));
    Orvek_Sys::bClear = false;
}

TEST_F(Spawning, AMissingQuestOrArrangementSpawnsNothing) {
    // MainQuest_1 has only the arrangement A, so B finds no rows. The list must exist and be
    // empty, with one error logged.
    Orvek_S_LevelManager::mapDispose = "B";
    Start();
    EXPECT_TRUE(Orvek_EnemyWaveController::enemyList->empty());
    EXPECT_EQ(engine::log::Errors().size(), 1u);
}

TEST_F(Spawning, TheFirstMissionsReportWhereThePlayerStandsOnEntering) {
    std::vector<std::string> events;
    // The callback receives event, value and name in that order, and the lambda writes them as
    // "event name=value" to make the expected strings readable.
    AnalyticsLink::LogEvent = [&](std::string_view e, std::string_view v, std::string_view n) {
        events.push_back(std::string(e) + " " + std::string(n) + "=" + std::string(v));
    };
    Orvek_PlayerPref::lv = 7;
    Orvek_PlayerPref::gold(120);
    Orvek_PlayerPref::diamond(3);
    Start();
    EXPECT_EQ(events, (std::vector<std::string>{"MainQuest_1_Enter Hero_Level=7", "MainQuest_1_Enter Gold=120",
                                                "MainQuest_1_Enter rCrystal=3"}));

    events.clear();
    // SideQuest_6 must report nothing. kWaves has no branch for it, so errors logged by this start
    // are cleared at the end.
    Orvek_S_QuestParse::currentQuest = QuestNode{.name = "SideQuest_6"};
    Start();
    EXPECT_TRUE(events.empty());
    engine::log::ClearErrors();
}
