// The world map's quick game with real members on the real server: three players end up in one room of their
// difficulty and the mission starts once on each, also when two of them each made a room at the same moment.

#include "game/coop/quick_match.h"
#include "coop_fixture.h"
#include "delay_proxy.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/hall/map_quick_game.h"
#include "game/coop/hall/start.h"
#include "game/coop/monster_deal.h"
#include "game/screens/flow/world_map.h"

namespace coop::test {
namespace {

class CoopQuickMatch : public CoopTest {
protected:
    void SetUp() override {
        CoopTest::SetUp();
        CoopStart::Reset();
        match = world.CreateObject("QuickGame")->AddComponent<Orvek_Network_QuickGame>();
        match->waitPannelObj = world.CreateObject("Waiting");
        match->waitPannelObj.Get()->SetActive(false);
    }
    /// Looks for a room of the difficulty, as the map's Quick Game button does.
    void Request(int difficulty) {
        Orvek_UI_Map::multiRoomDifficulty = difficulty;
        match->Run();
    }
    bool InRoom() const { return match->waitPannelObj.Get()->ActiveSelf(); }
    using Listing = std::vector<std::tuple<int, const char*, int>>;  // id, name, members
    static net::RoomList Listed(const Listing& rooms) {
        net::RoomList list;
        for (const auto& [id, name, members] : rooms) {
            auto room = std::make_shared<net::RNetRoom>(id, name);
            room->SetUserCount(members);
            room->SetMaxUsers(3);
            list.push_back(room);
        }
        return list;
    }
    /// A room-list reply of these rooms.
    static net::RNetEventData Rooms(const Listing& rooms) {
        net::RNetEventData event;
        event.Set("roomList", Listed(rooms));
        return event;
    }
    /// The waiting panel's checks until a lone member looks at the open rooms again; then `answer` runs before the
    /// server's own reply is heard.
    void Look(const std::function<void()>& answer) {
        for (int i = 0; i < LoneRoomRegroup::kChecksBetweenLooks; ++i) match->OnRoomInfoUpdate();
        answer();
    }
    void PeerRoom(Player& p, int difficulty, int type) {
        p.Send<net::CreateRoomRequest>(Orvek_RoomManager::GenerateRoomName(difficulty, type), "", type, 3,
                                       net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, "");
        ASSERT_TRUE(Pump([&] { return p.client->CurRoom() != nullptr; }));
    }
    engine::World world;
    Orvek_Network_QuickGame* match = nullptr;
};

TEST_F(CoopQuickMatch, OnlyARoomOfTheChosenDifficultyIsJoined) {
    auto room = [](const char* name) { return std::make_shared<net::RNetRoom>(1, name); };
    net::RoomList rooms{room("6|2|"), room("7|2|"), room("5|2|"), room("5|1|"), room("x|2|"), room("5|2|")};
    auto kept = QuickMatch::Matching(rooms, Orvek_RoomManager::LV3);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], rooms[2]);
    EXPECT_EQ(kept[1], rooms[5]);
}

TEST_F(CoopQuickMatch, AMemberAloneMovesIntoAnEarlierLoneRoomOrOneWithMoreMembers) {
    // The open rooms as the server lists them, oldest first: id, name, members. Room 4 is the lone member's own.
    struct Case {
        Listing rooms;
        int target;  // 0: it stays
        const char* why;
    };
    const Case cases[] = {
        {{{1, "5|2|", 1}, {4, "5|2|", 1}}, 1, "an earlier lone room of its mission"},
        {{{4, "5|2|", 1}, {6, "5|2|", 1}}, 0, "a later lone room moves to it instead"},
        {{{4, "5|2|", 1}, {6, "5|2|", 1}, {7, "5|2|", 2}}, 7, "a room with more members, however late"},
        {{{1, "5|2|", 1}, {2, "5|2|", 2}, {3, "5|2|", 2}, {4, "5|2|", 1}}, 2, "the earliest of the fullest"},
        {{{1, "6|2|", 2}, {2, "5|1|", 2}, {3, "5|2|", 3}, {4, "5|2|", 1}},
         0,
         "another mission, a room list, a full one"},
        {{{1, "5|2|", 1}}, 1, "its own room past the page: every room listed is older"},
        {{{4, "5|2|", 1}}, 0, "only its own"},
    };
    for (const Case& c : cases) {
        auto target = LoneRoomRegroup::Target(Listed(c.rooms), 4, Orvek_RoomManager::LV3);
        EXPECT_EQ(target ? target->Id() : 0, c.target) << c.why;
    }
}

TEST_F(CoopQuickMatch, TwoWhoEachMadeARoomAtOnceMeetInTheEarlierAndARefusedMoveKeepsTheRoom) {
    ConnectPeer(master, "SV00010");
    ConnectPeer(other, "SV00020");
    ConnectSelf();
    // The master made its room after this player was told that there was none, so it makes one of its own.
    PeerRoom(master, Orvek_RoomManager::LV3, Orvek_RoomManager::QUICK_MATCH);
    Request(Orvek_RoomManager::LV3);
    match->OnGetRoomList(Rooms({}));
    ASSERT_TRUE(Pump([&] { return InRoom(); }));
    auto own = Orvek_RoomManager::Instance().CurrentRoom();
    ASSERT_NE(own->Id(), master.client->CurRoom()->Id());

    // A look whose room is gone by the time of the join: the refusal leaves the player waiting in its own room.
    Look([&] { match->OnGetRoomList(Rooms({{99, "5|2|", 2}})); });
    ASSERT_TRUE(match->regroup.Moving());
    ASSERT_TRUE(Pump([&] { return !match->regroup.Moving(); }));
    EXPECT_EQ(Orvek_RoomManager::Instance().CurrentRoom(), own);
    EXPECT_TRUE(InRoom());

    Look([] {});
    ASSERT_TRUE(Pump([&] {
        auto room = Orvek_RoomManager::Instance().CurrentRoom();
        return room && room->Id() == master.client->CurRoom()->Id() && room->UserCount() == 2;
    }));
    EXPECT_TRUE(InRoom()) << "the waiting panel stays up";
    other.Send<net::JoinRoomRequest>(master.client->CurRoom()->Id(), "");
    ASSERT_TRUE(Pump([] { return Orvek_RoomManager::Instance().CurrentRoom()->UserCount() == 3; }));
}

TEST_F(CoopQuickMatch, ThreePlayersMeetInOneRoomAndTheMasterStartsForAll) {
    ConnectPeer(master, "SV00010");
    ConnectPeer(other, "SV00020");
    PeerRoom(other, Orvek_RoomManager::LV10, Orvek_RoomManager::QUICK_MATCH);  // another mission's room
    PeerRoom(master, Orvek_RoomManager::LV3, Orvek_RoomManager::QUICK_MATCH);
    ConnectSelf();
    Request(Orvek_RoomManager::LV3);
    ASSERT_TRUE(Pump([&] { return InRoom(); }));
    EXPECT_EQ(Orvek_RoomManager::Instance().CurrentRoom()->Id(), master.client->CurRoom()->Id());
    match->OnRoomInfoUpdate();
    EXPECT_FALSE(CoopStart::Started()) << "two of three never start";

    other.Send<net::LeaveRoomRequest>();
    other.Send<net::JoinRoomRequest>(master.client->CurRoom()->Id(), "");
    ASSERT_TRUE(Pump([] { return Orvek_RoomManager::Instance().CurrentRoom()->UserCount() == 3; }));
    match->Exit();
    EXPECT_TRUE(Orvek_RoomManager::Instance().CurrentRoom()) << "a full room is not left";
    match->OnRoomInfoUpdate();
    EXPECT_FALSE(CoopStart::Started()) << "a member who is not the master waits for the start";

    SendAs(master, Orvek_Command::START_GAME);
    ASSERT_TRUE(Pump([&] { return CoopStart::Started(); }));
}

TEST_F(CoopQuickMatch, WithNoRoomOfItsDifficultyThePlayerMakesOneAndStartsItWhenFull) {
    ConnectPeer(master, "SV00010");
    ConnectPeer(other, "SV00020");
    ConnectSelf();
    Request(Orvek_RoomManager::LV40);
    ASSERT_TRUE(Pump([&] { return InRoom(); }));
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    EXPECT_EQ(room->Name(), "9|2|");
    EXPECT_TRUE(Orvek_RoomManager::Instance().IsItMyRoom());
    for (Player* p : {&master, &other}) p->Send<net::JoinRoomRequest>(room->Id(), "");
    ASSERT_TRUE(Pump([&] { return room->UserCount() == 3; }));
    match->OnRoomInfoUpdate();
    match->OnRoomInfoUpdate();
    EXPECT_TRUE(CoopStart::Started());
    auto starts = [&](Player& p) {
        int n = 0;
        for (const auto& e : p.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 0) ++n;
        return n;
    };
    ASSERT_TRUE(Pump([&] { return starts(master) == 1 && starts(other) == 1; }));
    server::test::Settle({&master, &other}, 100ms);
    EXPECT_EQ(starts(master), 1) << "the check that comes round again starts nothing more";
}

TEST_F(CoopQuickMatch, OverALinkWith150MsEachWayTheRoomStartsAndTheMonstersAreDealt) {
    DelayProxy slow(server->port, 150ms);
    ConnectPeer(master, "SV00010");
    ConnectPeer(other, "SV00020");
    ASSERT_TRUE(Orvek_Network::Instance().Initialize());
    Orvek_Network::Instance().Connect("127.0.0.1", slow.Port());
    ASSERT_TRUE(Pump([] { return Orvek_Network::Instance().IsConnected(); }));
    Orvek_Network::Instance().Login("SV00001", "", "Skarnvale");
    ASSERT_TRUE(Pump([] { return Orvek_UserManager::Instance().GetMySelfID() != -1; }));

    Request(Orvek_RoomManager::LV24);
    ASSERT_TRUE(Pump([&] { return InRoom(); }));
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    for (Player* p : {&master, &other}) p->Send<net::JoinRoomRequest>(room->Id(), "");
    ASSERT_TRUE(Pump([&] { return room->UserCount() == 3; }));
    match->OnRoomInfoUpdate();
    ASSERT_TRUE(CoopStart::Started());

    // The master's first deal reaches the others whole over the slow link.
    auto& registry = Orvek_EnemyManager::Instance();
    registry.Clear();
    for (int i = 0; i < 6; ++i) registry.AddEnemy(i, world.CreateObject("Monster"));
    MonsterDeal deal;
    deal.Bind();
    deal.AssignEnemy(false);
    auto deals = [](Player& p) {
        int n = 0;
        for (const auto& e : p.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 9) ++n;
        return n;
    };
    ASSERT_TRUE(Pump([&] { return deals(master) == 3 && deals(other) == 3; }));
    deal.Unbind();
    registry.Clear();
}

}  // namespace
}  // namespace coop::test
