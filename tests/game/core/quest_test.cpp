/*
 * Feeds small XML documents to the quest parser and checks the static quest, link and reward state
 * it fills, then follows exits between maps and checks what a jump leaves behind. A jump finds its
 * link by a key of map key, map name and port joined with bars, so a document has to be parsed
 * before a jump can succeed. The results are spread over the level manager, the clear and peace
 * flags and the mission count, which is why the tests set those fields by hand first.
 */
#include "core_fixture.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"

namespace {

using Q = Orvek_S_QuestParse;
using L = Orvek_S_LevelManager;

constexpr const char* kAtlas = R"(<EquipmentAtlas>
  <helmet_warrior_0001><v gold="100" name="Cap" lv="3" hp="100" dp="10" ap="0 0"/></helmet_warrior_0001>
</EquipmentAtlas>)";

// The two links share Jungle05, so a run can enter from the world map and then go on to Jungle06.
// The spaces inside standposition and the comment between the sections are there to be tolerated
// by the parser.
constexpr const char* kQuest = R"(<MainQuest_2>
  <MapLink>
    <a frommapkey="0" frommap="Orvek_UI_Map" fromport="port1" tomapkey="1" tomap="Orvek_Scene_Jungle05"
       toport="port3" standposition=" 1.5, 0 ,-2" forward="0,0,1" mapdispose="dispose1"/>
    <b frommapkey="1" frommap="Orvek_Scene_Jungle05" fromport="port2" tomapkey="2" tomap="Orvek_Scene_Jungle06"
       toport="port1" standposition="3,0,3" forward="-1,0,0" mapdispose="dispose2"/>
  </MapLink>
  <!-- a comment among the children -->
  <QuestAim>
    <aim kind="MonsterKiller" target="Goblin|Boar" number="5"/>
    <aim kind="Survival" time="90.5"/>
  </QuestAim>
  <QuestReward>
    <conditions time="120.5" kills="30" bottle="2"/>
    <star_0><gold min="5" max="5"/></star_0>
    <star_1><exp offset="100" coef="10"/></star_1>
    <star_2><equip name="helmet_warrior_0001" prob="0.5"/></star_2>
  </QuestReward>
</MainQuest_2>)";

class Quests : public CoreTest {
protected:
    engine::World world;  // the scene loads that the jumps ask for
};

TEST_F(Quests, AQuestDocumentFillsTheQuestLinksAndRewards) {
    // The level has to be set before the parse, because the exp reward is worked out there: the
    // formula gives 30 at level 12, and the offset of 100 is kept instead.
    Orvek_PlayerPref::lv = 12;
    Q::ParseCurrentAcceptQuest(kQuest, kAtlas);
    ASSERT_TRUE(Q::currentQuest);
    EXPECT_EQ(Q::currentQuest->name, "MainQuest_2");
    EXPECT_EQ(Q::currentQuest->kind, QuestKind::Survival);  // the later aim overrides the kind
    EXPECT_EQ(Q::currentQuest->collection_targetName, (std::vector<std::string>{"Goblin", "Boar"}));
    EXPECT_EQ(Q::currentQuest->collection_aimNumber, 5);
    EXPECT_FLOAT_EQ(Q::currentQuest->survival_time, 90.5f);
    EXPECT_FLOAT_EQ(Q::starConditions_time, 120.5f);
    EXPECT_EQ(Q::starConditions_kills, 30);
    ASSERT_EQ(Q::dropListWithStar[0].size(), 1u);
    EXPECT_EQ(Q::dropListWithStar[0][0].itemGoldNum, 5);
    ASSERT_EQ(Q::dropListWithStar[1].size(), 1u);
    EXPECT_FLOAT_EQ(Q::dropListWithStar[1][0].itemExpNum, 100);  // 100 + 10 x (5 - 12) is below the offset
    EXPECT_EQ(Q::dropListWithStar[2].size(), 1u);
    EXPECT_TRUE(Q::dropListWithStar[3].empty());
    // The from side of a link makes the key, while the node holds the to side: where the player
    // arrives, stands and faces.
    const MapPortNode& link = Q::mapLinkList.at("0|Orvek_UI_Map|port1");
    EXPECT_EQ(link.mapName, "Orvek_Scene_Jungle05");
    EXPECT_EQ(link.standPosition, glm::vec3(1.5f, 0, -2));
    EXPECT_EQ(link.dispose, "dispose1");
}

// The root element alone does not name the quest. A quest object still exists afterwards, so
// callers can't take its presence to mean that it has a name.
TEST_F(Quests, ADocumentWithoutAimsLeavesTheNameEmpty) {
    Q::ParseCurrentAcceptQuest("<SideQuest_4><MapLink/></SideQuest_4>", kAtlas);
    ASSERT_TRUE(Q::currentQuest);
    EXPECT_EQ(Q::currentQuest->name, "");
}

TEST_F(Quests, AnUnknownExitIsADeadWayButEndsThePeace) {
    Orvek_Sys::bPeace = true;
    L::mapKey = "7";
    EXPECT_FALSE(Q::GoToMapFrom("9|Nowhere|port1", false));
    // The peace flag falls even though the jump fails and mapKey stays at 7, so it can't tell
    // whether a jump took place.
    EXPECT_FALSE(Orvek_Sys::bPeace);
    EXPECT_EQ(L::mapKey, "7");
}

TEST_F(Quests, StartingFromTheWorldMapMarksTheEntranceAndCountsTheMission) {
    Q::ParseCurrentAcceptQuest(kQuest, kAtlas);
    Orvek_Sys::bClear = true;
    ASSERT_TRUE(Q::GoToMapFrom("0|Orvek_UI_Map|port1", true));
    EXPECT_FALSE(Orvek_Sys::bClear);
    EXPECT_EQ(L::mapKeyDoor, "1");
    EXPECT_EQ(L::mapQuitDoor, "port3");
    EXPECT_TRUE(L::bMissionStartTip);
    EXPECT_EQ(L::mapKey, "1");
    EXPECT_EQ(L::mapName, "Orvek_Scene_Jungle05");
    EXPECT_EQ(L::mapDispose, "dispose1");
    EXPECT_EQ(L::playerPosition, glm::vec3(1.5f, 0, -2));
    EXPECT_EQ(Orvek_DataCollection::Instance().missionCount, 1);
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Collection")));

    // Lowered by hand, so that the second jump can be seen not to raise it again.
    L::bMissionStartTip = false;
    ASSERT_TRUE(Q::GoToMapFrom("1|Orvek_Scene_Jungle05|port2", false));
    EXPECT_EQ(L::mapKeyDoor, "1");  // a jump between dungeon maps leaves the entrance alone
    EXPECT_EQ(L::mapQuitDoor, "port3");
    EXPECT_FALSE(L::bMissionStartTip);
    EXPECT_EQ(L::playerForward, glm::vec3(-1, 0, 0));
    EXPECT_EQ(Orvek_DataCollection::Instance().missionCount, 1);
}

TEST_F(Quests, MissionsAreCountedUpToFive) {
    Q::ParseCurrentAcceptQuest(kQuest, kAtlas);
    // At the limit the jump still succeeds, but the count stays at 5 and no Collection section is
    // written, unlike the step from 0 to 1 above.
    Orvek_DataCollection::Instance().missionCount = 5;
    ASSERT_TRUE(Q::GoToMapFrom("0|Orvek_UI_Map|port1", true));
    EXPECT_EQ(Orvek_DataCollection::Instance().missionCount, 5);
    EXPECT_FALSE(std::filesystem::exists(SaveFile("Collection")));
}

TEST_F(Quests, ResettingAQuestHealsAndForgetsTheRun) {
    Orvek_PlayerPref::_HP = 200;
    Orvek_PlayerPref::HP = 50;
    Orvek_PlayerPref::hp = 3;
    Q::hasQuestItems = {"MAT_Fang"};
    L::sthOnlyOnceInRoom = {"1|chest01"};
    Q::ResetQuest();
    // Full health is the base part plus the part from gear, 200 + 50.
    EXPECT_FLOAT_EQ(Orvek_PlayerPref::hp, 250);
    EXPECT_TRUE(Q::hasQuestItems.empty());
    EXPECT_TRUE(L::sthOnlyOnceInRoom.empty());
}

}  // namespace
