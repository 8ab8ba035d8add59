// The world map's co-op panels with real members on the real server: only the chosen mission's rooms are
// offered, listeners and time-outs live exactly as long as the panel, a mission starts once however many starts
// arrive, only the host sends a member away, and the war table leads to the lobby by its quest's map link.

#include "../coop_fixture.h"
#include "engine/assets/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/coop/hall/lobby_gate.h"
#include "game/coop/hall/map_quick_game.h"
#include "game/coop/hall/map_rooms.h"
#include "game/coop/hall/start.h"
#include "game/core/save/data_collection.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/world_map.h"

namespace coop::test {
namespace {

// The two links differ in where they start: from the map the quest leads to Jungle01, from the
// lobby to Jungle02. A start from a map panel must therefore end in Jungle01. The root element
// gives the quest its name.
constexpr const char* kQuest = R"(<NetworkQuest_1><MapLink>
  <way_1 frommapkey="0" frommap="Orvek_UI_Map" fromport="port1" tomapkey="1" tomap="Orvek_Scene_Net_Jungle01"
         toport="port1" standposition="0, 0, 0" forward="0, 0, -1" mapdispose="NetworkQuest_1" />
  <way_2 frommapkey="0" frommap="Orvek_UI_Network" fromport="port1" tomapkey="1" tomap="Orvek_Scene_Net_Jungle02"
         toport="port1" standposition="0, 0, 0" forward="0, 0, -1" mapdispose="NetworkQuest_1" />
</MapLink><QuestAim><aim_1 kind="Collection" target="Boar" number="20" /></QuestAim>
<QuestReward><conditions time="300" kills="20" bottle="3" /></QuestReward></NetworkQuest_1>)";

// SetUp chooses mission LV3, which appears as the leading 5 in the names of its rooms. Browser and
// Hall build the two panels by hand and link them, so a test can follow the player from one to the
// other.
class CoopMapPanels : public CoopTest {
protected:
    void SetUp() override {
        CoopTest::SetUp();
        Orvek_UI_Map::multiRoomDifficulty = Orvek_RoomManager::LV3;
        // The parser keeps its quest and links in static state, so those of the previous test are
        // dropped before this one's quest is read.
        Orvek_S_QuestParse::ResetQuest();
        Orvek_S_QuestParse::mapLinkList.clear();
        Orvek_S_QuestParse::ParseCurrentAcceptQuest(kQuest, "<Equipment/>");
        Orvek_S_LevelManager::targetLevelName.clear();
        CoopStart::Reset();  // as entering the map or the lobby does
    }
    // Ten rows, 0.6 apart along z, a spacing the scroll range is later measured against. The hall
    // object starts hidden, so finding it active later proves that the panel was opened again.
    Orvek_Network_Room* Browser() {
        engine::Object* holder = world.CreateObject("Browser");
        auto* browser = holder->AddComponent<Orvek_Network_Room>();
        browser->roomHallObj = world.CreateObject("Hall");
        browser->roomHallObj.Get()->SetActive(false);
        browser->selectBar = world.CreateObject("SelectBar");
        for (int i = 0; i < 10; ++i) {
            engine::Object* row = world.CreateObject("Row");
            row->SetPosition({0, 0, 0.6f * i});
            auto* bar = row->AddComponent<RoomInfoBar>();
            bar->hostName = world.CreateObject("Host");
            bar->hostName.Get()->SetParent(row, false);
            bar->playerNumber = world.CreateObject("Players");
            browser->infoBars.emplace_back(bar);
        }
        return browser;
    }
    Orvek_Network_Room_NewRoom* Hall(Orvek_Network_Room* browser) {
        auto* hall = world.CreateObject("RoomHall")->AddComponent<Orvek_Network_Room_NewRoom>();
        hall->scriptRoom = browser;
        hall->roomCreateHallObj = world.CreateObject("HallPanel");
        hall->roomCreateHallObj.Get()->SetActive(false);  // the panels start hidden, as in the map
        hall->btnStartObj = world.CreateObject("Start");
        return hall;
    }
    // The host's name is made from the room id, so room 5 belongs to SV5. Tests use this to select
    // a room by its host.
    static net::RNetEventData List(const std::vector<std::pair<int, std::string>>& rooms) {
        net::RoomList list;
        for (const auto& [id, name] : rooms) {
            auto room = std::make_shared<net::RNetRoom>(id, name);
            room->SetCreaterName("SV" + std::to_string(id));
            list.push_back(room);
        }
        net::RNetEventData event;
        event.Set("roomList", list);
        return event;
    }
    // Counts over everything the player has heard so far, so a caller can wait for an exact number
    // of commands and not just for the first.
    static int TimesHeard(const Player& p, int command) {
        int n = 0;
        for (const auto& e : p.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == command) ++n;
        return n;
    }
    static bool HeardCommand(const Player& p, int command) { return TimesHeard(p, command) > 0; }
    // Steps the game clock and the timers 60 times for each second asked, so 11 seconds are 660
    // passes and no real waiting.
    void RunTimers(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine::Time::Advance();
            Orvek_Timer::GetInstance().Update();
        }
    }
    engine::World world;
};

TEST_F(CoopMapPanels, TheBrowserOffersOnlyNormalRoomsOfTheChosenMissionAndKeepsTheSelectedHost) {
    Orvek_Network_Room* browser = Browser();
    // The chosen mission is 5, so only rooms 1 and 5 remain: 6 and 9 are other missions, 5|2| is
    // not a normal room, and x is no number at all.
    browser->OnGetRoomList(List({{1, "5|1|"}, {2, "6|1|"}, {3, "5|2|"}, {4, "x|1|"}, {5, "5|1|"}, {6, "9|1|"}}));
    ASSERT_TRUE(browser->roomList);
    ASSERT_EQ(browser->roomList->size(), 2u) << "a room of another mission would start another quest";
    EXPECT_EQ(browser->GetSelectedRoomID(), 1) << "the first row is selected";

    browser->selectHostName = "SV5";
    browser->selectIndex = 1;
    browser->OnGetRoomList(List({{7, "5|1|"}, {5, "5|1|"}, {1, "5|1|"}}));
    EXPECT_EQ(browser->GetSelectedRoomID(), 5) << "the selection follows its host to another row";
    // Keeping the old row index of 1 would select room 1, so getting 7 shows that the selection
    // really went back to the first row.
    browser->OnGetRoomList(List({{7, "5|1|"}, {1, "5|1|"}}));
    EXPECT_EQ(browser->GetSelectedRoomID(), 7) << "with its host gone, the first row";

    std::vector<std::pair<int, std::string>> seven;
    for (int i = 1; i <= 7; ++i) seven.emplace_back(i, "5|1|");
    browser->OnGetRoomList(List(seven));
    // 1.2 is two of the 0.6 steps between rows, the scroll range that seven rooms need.
    EXPECT_FLOAT_EQ(browser->cmrZRange.y, 1.2f);
    browser->OnGetRoomList(List({}));
    EXPECT_FLOAT_EQ(browser->cmrZRange.y, 0);
    EXPECT_EQ(browser->GetSelectedRoomID(), -1);
    EXPECT_FALSE(browser->selectBar.Get()->ActiveSelf());
}

TEST_F(CoopMapPanels, ListenersAreAddedOnceAndLeaveWithThePanelAndSoDoItsTimeOuts) {
    ConnectSelf();
    auto& commands = Orvek_CommandHandler::Instance();
    engine::Object* holder = world.CreateObject("QuickGame");
    auto* quick = holder->AddComponent<Orvek_Network_QuickGame>();
    quick->Run();
    // Running a panel twice must not register its listener twice, or one start command would be
    // handled two times.
    quick->Run();
    EXPECT_EQ(commands.HandlerCount(Orvek_Command::START_GAME), 1u);
    Orvek_Network_Room_NewRoom* hall = Hall(Browser());
    hall->RunJoinRoom(12345);
    hall->RunJoinRoom(12345);
    EXPECT_EQ(commands.HandlerCount(Orvek_Command::KICK_PLAYER), 1u);
    // One listener is the quick game's and the other the hall's, which listens for both the start
    // and the kick.
    EXPECT_EQ(commands.HandlerCount(Orvek_Command::START_GAME), 2u);

    quick->Exit();
    EXPECT_EQ(commands.HandlerCount(Orvek_Command::START_GAME), 1u) << "Exit takes the quick game's away";
    // The panels go in two ways: the quick game has already left through Exit, while the hall is
    // destroyed without it and must still take its listeners away. The step lets the world carry
    // out the destruction before the counts are read.
    holder->Destroy();
    hall->Object().Destroy();
    world.Step();
    EXPECT_EQ(commands.HandlerCount(Orvek_Command::START_GAME), 0u);
    EXPECT_EQ(commands.HandlerCount(Orvek_Command::KICK_PLAYER), 0u);
    RunTimers(11);  // past every time-out: none acts on a panel that is gone
    // An entry may still be listed after its panel has gone. It fails the test only if it had an
    // owner and that owner can still be found.
    for (const auto& entry : Orvek_Timer::GetInstance().Entries())
        EXPECT_FALSE(entry.func.hasOwner && entry.func.owner) << entry.func.method << " outlived its panel";
}

TEST_F(CoopMapPanels, TheMissionIsBookedOnceHoweverManyStartsArrive) {
    Gather();
    auto* quick = world.CreateObject("QuickGame")->AddComponent<Orvek_Network_QuickGame>();
    Orvek_Network_Room_NewRoom* hall = Hall(Browser());
    quick->Run();
    quick->allow_OnGetRoomList = false;  // already in the master's room: this test looks only at the start
    // The list belongs to a shared instance and may already hold quests, so the test compares
    // against its size now and not against a fixed number.
    const std::size_t before = Orvek_DataCollection::Instance().dailyQuest.size();
    SendAs(master, Orvek_Command::START_GAME);
    SendAs(master, Orvek_Command::START_GAME);
    // Both starts reach this game while it is still in the room; a hall that has just asked to join another one
    // and waits for the answer hears them too. Asked before the server relays them, the join would take it out of
    // the room. The server relays a broadcast to every member at once, so once the other member has both, this
    // game's are on their way ahead of anything it asks now.
    ASSERT_TRUE(server::test::PumpAll(
        {&master, &other}, [&] { return TimesHeard(other, static_cast<int>(Orvek_Command::START_GAME)) == 2; }));
    // The hall listens from here on as well as the quick game, so the two starts can reach two
    // handlers each. The booking must still grow by one.
    hall->RunJoinRoom(12345);
    ASSERT_TRUE(Pump([] { return CoopStart::Started(); }));
    // The pump stops as soon as the first start has taken effect. The pause and the extra round of
    // events bring in a second one that is still on its way, so that it is handled before the
    // bookings are counted.
    server::test::Settle({&master, &other}, 100ms);
    Orvek_Network::Instance().ProcessEvents(0);
    EXPECT_EQ(Orvek_DataCollection::Instance().dailyQuest.size(), before + 1);
    EXPECT_EQ(Orvek_DataCollection::Instance().dailyQuest.back(), "NetworkQuest_1:0");
    EXPECT_EQ(Orvek_S_LevelManager::targetLevelName, "Orvek_Scene_Net_Jungle01");
    hall->PushToStart();  // not the master either way
    EXPECT_EQ(Orvek_DataCollection::Instance().dailyQuest.size(), before + 1);
}

TEST_F(CoopMapPanels, OnlyTheHostSendsAMemberAwayAndTheOneSentAwayIsBackAtTheBrowser) {
    ConnectPeer(master, "SV00010");
    ConnectPeer(other, "SV00020");
    ConnectSelf();
    Orvek_Network_Room* browser = Browser();
    Orvek_Network_Room_NewRoom* hall = Hall(browser);
    hall->RunNewRoom();
    ASSERT_TRUE(Pump([&] { return hall->roomCreateHallObj.Get()->ActiveSelf(); }));
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    EXPECT_EQ(room->Name(), "5|1|");
    EXPECT_TRUE(hall->btnStartObj.Get()->ActiveSelf()) << "the host sees the start button";
    for (Player* p : {&master, &other}) p->Send<net::JoinRoomRequest>(room->Id(), "");
    ASSERT_TRUE(Pump([&] { return room->UserCount() == 3; }));
    // The rows are filled again once all three are in the room, because the kick below goes by row
    // number.
    hall->UpdateRoomInfo();
    ASSERT_EQ(hall->userList->size(), 3u);
    hall->PushToKickPlayer(0);  // the host's own row
    // Three users fill rows 0 to 2, so 3 lies one past the end.
    hall->PushToKickPlayer(3);
    // Which of the two joined members stands in row 1 is not assumed but read from the list, and
    // the roles of the kicked and the staying one follow from it.
    const int leaving = (*hall->userList)[1]->Id();
    Player& kicked = leaving == Id(master) ? master : other;
    Player& stays = leaving == Id(master) ? other : master;
    hall->PushToKickPlayer(1);
    ASSERT_TRUE(Pump([&] { return HeardCommand(kicked, 16); }));
    server::test::Settle({&master, &other}, 100ms);
    EXPECT_FALSE(HeardCommand(stays, 16));
    // The kick is only a message and does not itself take anyone out of the room. This test client
    // has to leave on its own, whereas the game's own hall, kicked further down, does so by
    // itself.
    kicked.Send<net::LeaveRoomRequest>();
    ASSERT_TRUE(Pump([&] { return room->UserCount() == 2; }));

    // Now this player is the member, and the host that stays sends it away.
    hall->Exit();
    ASSERT_TRUE(Pump([] { return !Orvek_RoomManager::Instance().CurrentRoom(); }));
    // The staying client has to see itself alone in the room before its room id is used, for then
    // this game's departure has reached it.
    ASSERT_TRUE(Pump([&] { return stays.client->CurRoom() && stays.client->CurRoom()->UserCount() == 1; }));
    const int roomId = stays.client->CurRoom()->Id();
    EXPECT_TRUE(hall->RunJoinRoom(roomId));
    ASSERT_TRUE(Pump([&] { return hall->roomCreateHallObj.Get()->ActiveSelf(); }));
    EXPECT_FALSE(hall->btnStartObj.Get()->ActiveSelf());
    hall->PushToStart();
    EXPECT_FALSE(CoopStart::Started()) << "a member does not start";
    // The kick is built through the same factory and Package call as other commands and addressed
    // to this game's id alone. The lambda is called on the spot to supply the packed object.
    stays.Send<net::ObjectMessageRequest>(Orvek_UserManager::Instance().GetMySelfID(), [] {
        auto kick = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(Orvek_Command::KICK_PLAYER));
        net::TypedObject obj;
        kick->Package(obj, {});
        return obj;
    }());
    ASSERT_TRUE(Pump([] { return !Orvek_RoomManager::Instance().CurrentRoom(); }));
    EXPECT_FALSE(hall->roomCreateHallObj.Get()->ActiveSelf());
    EXPECT_TRUE(browser->roomHallObj.Get()->ActiveSelf()) << "the browser opens again";

    // The kick has just opened the browser, so it is hidden again. Otherwise the last check would
    // pass even if the refused room did nothing.
    browser->roomHallObj.Get()->SetActive(false);
    net::RNetEventData refused;
    refused.Set("result", std::int64_t{1});
    hall->OnRoomCreation(refused);
    EXPECT_TRUE(browser->roomHallObj.Get()->ActiveSelf()) << "a refused room leads back to the list";
}

TEST_F(CoopMapPanels, TheWarTableFollowsItsQuestsLinkToTheLobbyOnlyWithASession) {
    auto* gate = world.CreateObject("SM_MINIMAP_MAP01_BUTTON_lobby")->AddComponent<CoopLobbyGate>();
    gate->lobbyQuest = std::make_shared<engine::TextAsset>("Quests/NetworkLobby", R"(<NetworkLobby><MapLink>
  <way_1 frommapkey="0" frommap="Orvek_UI_Map" fromport="port1" tomapkey="0" tomap="Orvek_UI_Network"
         toport="port1" standposition="0, 0, 0" forward="0, 0, -1" mapdispose="" />
</MapLink><QuestAim /><QuestReward><conditions time="0" kills="0" bottle="0" /></QuestReward></NetworkLobby>)");
    gate->equipmentForQuestReward = std::make_shared<engine::TextAsset>("Tables/EquipmentAtlas", "<Equipment/>");
    // Tried before ConnectSelf on purpose: without a session the gate must return false and leave
    // the level name empty.
    EXPECT_FALSE(gate->Enter()) << "no session: the player is told so and stays";
    EXPECT_TRUE(Orvek_S_LevelManager::targetLevelName.empty());

    ConnectSelf();
    EXPECT_TRUE(gate->Enter());
    // SetUp has already read a quest whose link from the map leads to Jungle01. Reaching the lobby
    // instead shows that the gate follows its own quest's link and not one left from before.
    EXPECT_EQ(Orvek_S_LevelManager::targetLevelName, "Orvek_UI_Network");
    ASSERT_TRUE(Orvek_S_QuestParse::currentQuest);
    EXPECT_EQ(Orvek_S_QuestParse::currentQuest->name, "NetworkLobby") << "the co-op mission chosen before is let go";
}

}  // namespace
}  // namespace coop::test
