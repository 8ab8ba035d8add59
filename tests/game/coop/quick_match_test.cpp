// The world map's quick game with real members on the real server: three players end up in one room of their
// difficulty and the mission starts once on each.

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
