// The lobby scene's boards with a real server: a room whose difficulty has no scene in the lobby is not offered
// and does not start, a room of a lobby difficulty starts its scene's quest from the lobby, and the level ranges
// come from the scene document, a designer's copy of it when the designer switch is on.

#include "game/coop/hall/lobby.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../coop_fixture.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "game/coop/hall/start.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"

namespace coop::test {
namespace {

// A quest with one link, from the lobby to the given scene. The scene name is what tells the
// entries apart once a quest has been started.
std::shared_ptr<engine::TextAsset> Quest(const std::string& scene) {
    return std::make_shared<engine::TextAsset>(
        "Quest", R"(<NetworkQuest_2><MapLink><way_1 frommapkey="0" frommap="Orvek_UI_Network" fromport="port1"
        tomapkey="1" tomap=")" +
                     scene +
                     R"(" toport="port1" standposition="0, 0, 0" forward="0, 0, -1" mapdispose="NetworkQuest_2" />
        </MapLink><QuestAim><aim_1 kind="Collection" target="Goblin" number="30" /></QuestAim>
        <QuestReward><conditions time="300" kills="30" bottle="3" /></QuestReward></NetworkQuest_2>)");
}

class CoopLobby : public CoopTest {
protected:
    void SetUp() override {
        CoopTest::SetUp();
        lobby = world.CreateObject("Lobby")->AddComponent<Orvek_UI_Network>();
        // The place in the list decides the difficulty: the first entry serves difficulty 1 and
        // the second difficulty 2. Nothing else but the quest's scene differs between them, and
        // with two entries every other difficulty is without a scene.
        for (const char* scene : {"Orvek_Scene_Net_Jungle01", "Orvek_Scene_Net_Jungle02"}) {
            auto* entry = world.CreateObject("Scene")->AddComponent<SceneInfo>();
            entry->m_questCfg = Quest(scene);
            entry->m_equipmentCfg = std::make_shared<engine::TextAsset>("Equipment", "<Equipment/>");
            entry->m_config = std::make_shared<engine::TextAsset>(
                "Scene", R"(<Waves><Knight minLevel="1" maxLevel="10"/><Hero minLevel="10" maxLevel="20"/></Waves>)");
            lobby->m_sceneInfoList.emplace_back(entry);
        }
        // The level name and the start flag are static and survive from one test to the next. Left
        // over, they would break the checks that no scene is loaded and make a first start look
        // like a second.
        Orvek_S_LevelManager::targetLevelName.clear();
        CoopStart::Reset();  // as entering the map or the lobby does
    }
    // Leaves the room of an earlier call first and waits until it is gone. Both leaving and
    // creating are answered by the server, so the caller can rely on CurrentRoom only after the
    // pump.
    void MakeRoom(int difficulty) {
        if (Orvek_RoomManager::Instance().CurrentRoom()) {
            Orvek_RoomManager::Instance().LeaveRoom();
            ASSERT_TRUE(Pump([] { return !Orvek_RoomManager::Instance().CurrentRoom(); }));
        }
        Orvek_RoomManager::Instance().CreateRoom("random", difficulty, Orvek_RoomManager::NORMAL);
        ASSERT_TRUE(Pump([] { return Orvek_RoomManager::Instance().CurrentRoom() != nullptr; }));
    }
    engine::World world;
    Orvek_UI_Network* lobby = nullptr;
};

TEST_F(CoopLobby, ARoomOfADifficultyWithNoSceneIsNeitherOfferedNorStarted) {
    auto* preview = world.CreateObject("Preview")->AddComponent<Orvek_UI_NetworkRoomPreview>();
    for (int i = 0; i < 4; ++i) preview->m_lineColliderList.emplace_back(world.CreateObject("Row"));
    net::RoomList rooms;
    // The first number of a name is the difficulty and the second the kind of room. Of the six, 3,
    // 7 and 0 have no scene here and 2|2| is not a normal room, which leaves 1|1| and 2|1|.
    for (const char* name : {"1|1|", "3|1|", "7|1|", "2|1|", "2|2|", "0|1|"})
        rooms.push_back(std::make_shared<net::RNetRoom>(static_cast<int>(rooms.size()), name));
    net::RNetEventData list;
    list.Set("roomList", rooms);
    list.Set("curPage", std::int64_t{0});
    list.Set("pageSum", std::int64_t{0});
    preview->OnGetRoomList(list);
    ASSERT_EQ(preview->m_roomList.size(), 2u);
    EXPECT_EQ(preview->m_roomList[0]->Name(), "1|1|");
    EXPECT_EQ(preview->m_roomList[1]->Name(), "2|1|");
    EXPECT_EQ(preview->m_maxPage, 1) << "a page count of 0 reads as one page";

    // The list above was handed straight to the board, but the rooms below are made on the server
    // and need a session.
    ConnectSelf();
    auto* wait = world.CreateObject("Wait")->AddComponent<Orvek_UI_NetworkRoomWait>();
    wait->m_networkScript = lobby;
    // The refused start must also leave the start flag down, or the HERO room that follows could
    // not start either.
    MakeRoom(Orvek_RoomManager::MARTYR);
    EXPECT_FALSE(wait->LobbyStart());
    EXPECT_FALSE(CoopStart::Started());
    EXPECT_TRUE(Orvek_S_LevelManager::targetLevelName.empty()) << "no scene is loaded";

    MakeRoom(Orvek_RoomManager::HERO);
    EXPECT_TRUE(wait->LobbyStart());
    EXPECT_EQ(Orvek_S_LevelManager::targetLevelName, "Orvek_Scene_Net_Jungle02") << "the HERO entry's quest";
    EXPECT_FALSE(wait->LobbyStart()) << "and once";
}

TEST_F(CoopLobby, TheDifficultyBoardShowsTheSceneLevelRanges) {
    auto* board = world.CreateObject("Difficulty")->AddComponent<Orvek_UI_NetworkRoomDifficulty>();
    SceneInfo* entry = lobby->m_sceneInfoList[0].Get();
    ASSERT_TRUE(entry->Initialize());
    EXPECT_FALSE(entry->Initialize()) << "read once";
    lobby->UpdateDifficultyLevelInfo(board, entry);
    // The board's list is indexed by the difficulty itself, so 1 holds the Knight range and 2 the
    // Hero range. Index 0 belongs to no difficulty and keeps its 0.
    EXPECT_EQ(board->m_levelInfoList[1].m_minLevel, 1);
    EXPECT_EQ(board->m_levelInfoList[1].m_maxLevel, 10);
    EXPECT_EQ(board->m_levelInfoList[2].m_maxLevel, 20);
    EXPECT_EQ(board->m_levelInfoList[3].m_maxLevel, 0) << "no Martyr element";
    EXPECT_EQ(board->m_levelInfoList[0].m_maxLevel, 0);
}

TEST_F(CoopLobby, WithTheDesignerSwitchOnTheDocumentsFoldersCopyOfTheSceneDocumentIsRead) {
    // The process id in the name keeps two test runs on one machine from writing to and removing
    // the same folder.
    const auto folder = std::filesystem::temp_directory_path() / ("skarnvale-lobby-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Documents" / "Data");
    // The stream is a temporary, closed at the end of this statement, so the document is complete
    // on disk before Initialize reads it.
    std::ofstream(folder / "Documents" / "Data" / "Scene.xml")
        << R"(<Waves><Knight minLevel="4" maxLevel="9"/></Waves>)";
    engine::DataFolder::SetRoot(folder);
    Orvek_Sys::DESIGNER = true;
    SceneInfo* entry = lobby->m_sceneInfoList[1].Get();
    // The result is kept and asserted only after the switch is off and the folder removed. An
    // assertion here would leave the test at once, with the static switch still on for the tests
    // after it.
    const bool read = entry->Initialize();
    Orvek_Sys::DESIGNER = false;
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(read);
    int lo = 0, hi = 0;
    // The entry's own document gives Knight 1 to 10, so 4 to 9 can only come from the folder.
    entry->GetLevelInfo(1, lo, hi);
    EXPECT_EQ(lo, 4);
    EXPECT_EQ(hi, 9);
}

}  // namespace
}  // namespace coop::test
