// A shared monster between real members: this hero's hit is applied here and told to the others, a member's
// hit is replayed here with that member's avatar as its source, and both leave the copies at the same hit points.

#include "coop_fixture.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/network_monsters.h"

namespace coop::test {
namespace {

class CoopNetworkMonster : public CoopTest {
protected:
    void TearDown() override {
        Orvek_EnemyManager::Instance().Clear();
        CoopTest::TearDown();
    }
    engine::World world;
};

TEST_F(CoopNetworkMonster, EveryMembersHitIsFeltOnEveryCopy) {
    Gather();
    auto& users = Orvek_UserManager::Instance();
    const int me = users.GetMySelfID();
    users.Add(me, world.CreateObject("MyAvatar"));
    users.Add(Id(other), world.CreateObject("OthersAvatar"));

    engine::Object* body = world.CreateObject("Goblin");
    Orvek_EnemyManager::Instance().AddEnemy(5, body);
    Orvek_EnemyManager::Instance().GetEnemy(5)->UserID(Id(master));
    auto* goblin = body->AddComponent<Orvek_EnemyCom_Small_Goblin_Network>();
    goblin->HP = goblin->hp = 100;
    world.Step();
    ASSERT_EQ(goblin->enemyID, 5);
    EXPECT_FALSE(goblin->Enabled()) << "another member runs it";

    AttackInfo blow;
    blow.ap = 10;
    blow.bIgnoreDp = true;
    goblin->EnemyHurt(users.GetUserObject(me), 1, blow);
    EXPECT_FLOAT_EQ(goblin->hp, 90);
    auto heardHurt = [](Player& p) {
        for (const auto& e : p.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 14) {
                Orvek_EnemyHurtDatas d;
                if (d.Unpackage(*obj)) return d.m_uID == 5 && d.m_attackInfo.ap == 10;
            }
        return false;
    };
    ASSERT_TRUE(Pump([&] { return heardHurt(master) && heardHurt(other); }));

    AttackInfo theirs;
    theirs.ap = 25;
    theirs.bIgnoreDp = true;
    SendAs(other, Orvek_Command::ENEMY_HURT, {5, Id(other), 1, theirs});
    ASSERT_TRUE(Pump([&] { return goblin->hp < 90; }));
    EXPECT_FLOAT_EQ(goblin->hp, 65);

    // A hit claimed for another member, or for another monster, changes nothing.
    SendAs(other, Orvek_Command::ENEMY_HURT, {5, Id(master), 1, theirs});
    SendAs(other, Orvek_Command::ENEMY_HURT, {6, Id(other), 1, theirs});
    SendAs(other, Orvek_Command::QUEST_UPDATE, {99});
    server::test::Settle({&master, &other}, 100ms);
    Orvek_Network::Instance().ProcessEvents(0);
    EXPECT_FLOAT_EQ(goblin->hp, 65);

    body->Destroy();
    world.Step();
    EXPECT_EQ(Orvek_EnemyManager::Instance().GetEnemy(5), nullptr) << "a destroyed monster leaves the registry";
}

}  // namespace
}  // namespace coop::test
