// The quick game with real members on the real server: three players end up in one room of their difficulty and
// the mission starts once on each.

#include "game/coop/quick_match.h"
#include "coop_fixture.h"
#include "delay_proxy.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/monster_deal.h"

namespace coop::test {
namespace {

class CoopQuickMatch : public CoopTest {
protected:
    void TearDown() override {
        match.Unbind();
        CoopTest::TearDown();
    }
    void PeerRoom(Player& p, int difficulty, int type) {
        p.Send<net::CreateRoomRequest>(Orvek_RoomManager::GenerateRoomName(difficulty, type), "", type, 3,
                                       net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, "");
        ASSERT_TRUE(Pump([&] { return p.client->CurRoom() != nullptr; }));
    }
    QuickMatch match;
    int starts = 0;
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
    match.onStart = [&] { ++starts; };
    match.Bind();
    match.Request(Orvek_RoomManager::LV3);
    ASSERT_TRUE(Pump([&] { return match.inRoom; }));
    EXPECT_EQ(Orvek_RoomManager::Instance().CurrentRoom()->Id(), master.client->CurRoom()->Id());
    match.Check();
    EXPECT_EQ(starts, 0) << "two of three never start";

    other.Send<net::LeaveRoomRequest>();
    other.Send<net::JoinRoomRequest>(master.client->CurRoom()->Id(), "");
    ASSERT_TRUE(Pump([] { return Orvek_RoomManager::Instance().CurrentRoom()->UserCount() == 3; }));
    EXPECT_FALSE(match.Cancel()) << "a full room is not left";
    match.Check();
    EXPECT_EQ(starts, 0) << "a member who is not the master waits for the start";

    SendAs(master, Orvek_Command::START_GAME);
    SendAs(master, Orvek_Command::START_GAME);
    ASSERT_TRUE(Pump([&] { return starts == 1; }));
    server::test::Settle({&master, &other}, 100ms);
    Orvek_Network::Instance().ProcessEvents(0);
    EXPECT_EQ(starts, 1) << "the mission is booked once";
}

TEST_F(CoopQuickMatch, WithNoRoomOfItsDifficultyThePlayerMakesOneAndStartsItWhenFull) {
    ConnectPeer(master, "SV00010");
    ConnectPeer(other, "SV00020");
    ConnectSelf();
    match.onStart = [&] { ++starts; };
    match.Bind();
    match.Request(Orvek_RoomManager::LV40);
    ASSERT_TRUE(Pump([&] { return match.inRoom; }));
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    EXPECT_EQ(room->Name(), "9|2|");
    EXPECT_TRUE(Orvek_RoomManager::Instance().IsItMyRoom());
    for (Player* p : {&master, &other}) p->Send<net::JoinRoomRequest>(room->Id(), "");
    ASSERT_TRUE(Pump([&] { return room->UserCount() == 3; }));
    match.Check();
    match.Check();
    EXPECT_EQ(starts, 1);
    auto heardStart = [&](Player& p) {
        for (const auto& e : p.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 0) return true;
        return false;
    };
    ASSERT_TRUE(Pump([&] { return heardStart(master) && heardStart(other); }));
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

    match.onStart = [&] { ++starts; };
    match.Bind();
    match.Request(Orvek_RoomManager::LV24);
    ASSERT_TRUE(Pump([&] { return match.inRoom; }));
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    for (Player* p : {&master, &other}) p->Send<net::JoinRoomRequest>(room->Id(), "");
    ASSERT_TRUE(Pump([&] { return room->UserCount() == 3; }));
    match.Check();
    ASSERT_EQ(starts, 1);

    // The master's first deal reaches the others whole over the slow link.
    auto& registry = Orvek_EnemyManager::Instance();
    registry.Clear();
    engine::World world;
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
