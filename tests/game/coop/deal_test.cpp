// The monsters' deal between real members: the master's first deal, a member leaving, and the master leaving
// mid-fight with another member taking over its monsters.

#include <algorithm>

#include "coop_fixture.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/monster_deal.h"
#include "game/monsters/controller/enemy_controller.h"

namespace coop::test {
namespace {

// Runs the deal for five monsters in this process, while the two peers are bare connections whose
// received broadcasts serve as evidence. Ownership is checked from two sides: the local registry
// through Owner, and what a peer heard through Deals.
class CoopDeal : public CoopTest {
protected:
    // The registry is a singleton, so it is cleared before the five monsters go in under
    // consecutive ids; entries left there by an earlier test would change every expected share.
    void SetUp() override {
        CoopTest::SetUp();
        registry.Clear();
        for (int i = 0; i < 5; ++i) {
            engine::Object* monster = world.CreateObject("Monster");
            // As the spawner leaves it: the controller waits, disabled, for the deal.
            monster->AddComponent<Orvek_EnemyCom_Small>()->SetEnabled(false);
            registry.AddEnemy(kFirst + i, monster);
        }
    }
    // Unbind comes before the base class destroys the network session, and the registry is emptied
    // while the world that owns the monsters still exists, since the singleton outlives both.
    void TearDown() override {
        deal.Unbind();
        registry.Clear();
        CoopTest::TearDown();
    }
    /// The deals a peer heard, as (user, ids, re-deal).
    static std::vector<std::tuple<int, std::vector<int>, bool>> Deals(const Player& p) {
        std::vector<std::tuple<int, std::vector<int>, bool>> deals;
        // Other broadcasts arrive under the same event, so the command number in "c" picks out the
        // deals. The order heard is kept, which lets a test index the result: after three first
        // deals, entry 3 is the first re-deal.
        for (const auto& e : p.Heard(25)) {
            auto obj = e.GetObject("message");
            if (!obj || obj->GetShort("c") != static_cast<int>(Orvek_Command::ASSIGN_ENEMY)) continue;
            Orvek_AssignEnemyDatas d;
            if (d.Unpackage(*obj)) deals.emplace_back(d.m_userID, d.m_enemyIDs, d.m_isReassign);
        }
        return deals;
    }
    // The id must be registered, because the result of the lookup is dereferenced unchecked.
    int Owner(int id) { return registry.GetEnemy(id)->UserID(); }

    // The lowest int, written as a subtraction because 2147483648 does not fit an int literal. The
    // ids run upward from it, so all five are negative.
    static constexpr int kFirst = -2147483647 - 1;
    engine::World world;
    Orvek_EnemyManager& registry = Orvek_EnemyManager::Instance();
    MonsterDeal deal;
};

TEST_F(CoopDeal, TheMasterDealsRoundTheRoomAndDealsALeaversMonstersAgain) {
    ConnectPeer(master, "SV00010");  // here only a member: this process makes the room
    ConnectPeer(other, "SV00020");
    ConnectSelf();
    Orvek_RoomManager::Instance().CreateRoom("room", Orvek_RoomManager::LV3, Orvek_RoomManager::NORMAL);
    ASSERT_TRUE(Pump([] { return Orvek_RoomManager::Instance().IsItMyRoom(); }));
    const int roomId = Orvek_RoomManager::Instance().CurrentRoom()->Id();
    master.Send<net::JoinRoomRequest>(roomId, "");
    // Waiting here before the second join fixes the member order as this process, master, other,
    // the order in which the expected shares are listed.
    ASSERT_TRUE(Pump([&] { return master.client->CurRoom() != nullptr; }));
    other.Send<net::JoinRoomRequest>(roomId, "");
    ASSERT_TRUE(Pump([] { return Orvek_RoomManager::Instance().CurrentRoom()->UserCount() == 3; }));

    deal.Bind();
    ASSERT_TRUE(deal.m_isServer);
    const int me = Orvek_UserManager::Instance().GetMySelfID(), m = Id(master), o = Id(other);
    deal.AssignEnemy(false);
    ASSERT_TRUE(Pump([&] { return Deals(other).size() == 3; }));
    using Deal = std::tuple<int, std::vector<int>, bool>;
    // Five monsters go round three members: offsets 0 and 3 to the first, 1 and 4 to the second, 2
    // to the third. Each member's share travels as one message, hence three deals.
    EXPECT_EQ(Deals(other),
              (std::vector<Deal>{
                  {me, {kFirst, kFirst + 3}, false}, {m, {kFirst + 1, kFirst + 4}, false}, {o, {kFirst + 2}, false}}));
    EXPECT_TRUE(registry.IsManagedBySelf(kFirst));
    EXPECT_FALSE(registry.IsManagedBySelf(kFirst + 1));

    master.Send<net::LeaveRoomRequest>();
    // Only the leaver's offsets 1 and 4 are dealt again, one to each remaining member, so two
    // messages join the first three.
    ASSERT_TRUE(Pump([&] { return Deals(other).size() == 5; }));
    EXPECT_EQ(std::get<0>(Deals(other)[3]), me);
    EXPECT_EQ(std::get<1>(Deals(other)[3]), (std::vector<int>{kFirst + 1}));
    EXPECT_TRUE(std::get<2>(Deals(other)[3]));
    EXPECT_EQ(std::get<0>(Deals(other)[4]), o);
    EXPECT_EQ(std::get<1>(Deals(other)[4]), (std::vector<int>{kFirst + 4}));
}

TEST_F(CoopDeal, WhenTheMasterLeavesMidFightTheNewMasterTakesItsMonsters) {
    Gather();
    deal.Bind();
    EXPECT_FALSE(deal.m_isServer);
    const int me = Orvek_UserManager::Instance().GetMySelfID(), m = Id(master), o = Id(other);
    // The master's deal, as its game sends it.
    SendAs(master, Orvek_Command::ASSIGN_ENEMY, {m, std::vector<int>{kFirst, kFirst + 3}, false});
    SendAs(master, Orvek_Command::ASSIGN_ENEMY, {me, std::vector<int>{kFirst + 1, kFirst + 4}, false});
    SendAs(master, Orvek_Command::ASSIGN_ENEMY, {o, std::vector<int>{kFirst + 2}, false});
    // The deal for offset 2 was sent last on the master's connection, so once it has taken effect
    // the two before it have as well.
    ASSERT_TRUE(Pump([&] { return Owner(kFirst + 2) == o; }));
    EXPECT_EQ(Owner(kFirst), m);
    EXPECT_TRUE(registry.IsManagedBySelf(kFirst + 1));

    // A deal from a member who is not the master is not taken.
    SendAs(other, Orvek_Command::ASSIGN_ENEMY, {o, std::vector<int>{kFirst + 1}, true});
    SendAs(other, Orvek_Command::TAKE_MEDICINE, {1});
    // A refused deal gives no sign to wait for, so a fixed time passes and the session's events
    // are then processed before checking that the owner is unchanged.
    server::test::Settle({&master, &other}, 100ms);
    Orvek_Network::Instance().ProcessEvents(0);
    EXPECT_EQ(Owner(kFirst + 1), me);

    master.Send<net::LeaveRoomRequest>();
    ASSERT_TRUE(Pump([&] { return deal.m_isServer; })) << "the next member takes over the room";
    ASSERT_TRUE(Pump([&] { return Owner(kFirst) != m && Owner(kFirst + 3) != m && Deals(other).size() >= 4; }));
    EXPECT_TRUE(registry.GetEnemyObject(kFirst)->GetComponent<EnemyController>()->Enabled()) << "woken by the deal";
    // Which of the two remaining members gets which of the leaver's monsters is left open; only
    // the monsters whose owner stayed have a fixed answer.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Owner(kFirst + i) == me || Owner(kFirst + i) == o) << i;
    EXPECT_EQ(Owner(kFirst + 1), me) << "a monster whose owner stays keeps it";
    EXPECT_EQ(Owner(kFirst + 2), o);
    EXPECT_TRUE(std::get<2>(Deals(other).back())) << "sent as a re-deal";
}

}  // namespace
}  // namespace coop::test
