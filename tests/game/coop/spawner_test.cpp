// The co-op spawner between real members: a new dungeon forgets the last one's monsters, a member makes each
// monster the master announces under the master's id, every member points its monsters at its own hero, and a
// master that leaves before it populated hands the population to the new master.

#include "game/coop/fight/spawner.h"
#include "coop_fixture.h"
#include "engine/assets/resources.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/enemy_controller.h"

namespace coop::test {
namespace {

constexpr const char* kAtlas = R"(<MonsterAtlas>
  <Monster1 kindAndName="Goblin/Goblin_pfb" physique="0.4" hpOffset="50" hpCoef="1" walkSpeed="1" runSpeed="2"/>
</MonsterAtlas>)";
// The two rows differ in the sign of the position's x, which lets a test tell from a made monster
// which row it came from.
constexpr const char* kWaves = R"(<NetworkWaves><Multi01_Monsters>
  <monster_1 kind="Monster1" lv="3" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="1, 0, 2"
    moveRadius="3" alertRadius="7" dropList="" reliveTime="20"/>
  <monster_2 kind="Monster1" lv="3" bodyScale="1" stronger="1" stoneIndex="-1" stoneLevel="0" position="-1, 0, 2"
    moveRadius="3" alertRadius="7" dropList="" reliveTime="20"/>
</Multi01_Monsters></NetworkWaves>)";

// A component that is also an Orvek_PlayerCom and adds nothing, which is enough to stand as this
// member's hero.
struct Hero : engine::Component, Orvek_PlayerCom {};

class CoopSpawner : public CoopTest {
protected:
    void SetUp() override {
        CoopTest::SetUp();
        engine::Resources::SetRoot(COOP_TEST_DATA);
        Gather();
        // The id is read after Gather, because GetMySelfID answers -1 while there is no
        // connection.
        me = Orvek_UserManager::Instance().GetMySelfID();
        mine = world.CreateObject("MyAvatar");
        mine->AddComponent<Hero>();
        Orvek_UserManager::Instance().Add(me, mine);
        Orvek_EnemyManager::Instance().AddEnemy(77, world.CreateObject("LastDungeonsMonster"));
        auto* s = world.CreateObject("EnemySpawner")->AddComponent<Orvek_EnemyWaveController_Network>();
        s->monsterAtlasXml = std::make_shared<engine::TextAsset>("MonsterAtlas", kAtlas);
        // Both wave fields get the same text, so the rows are the same whichever one the spawner
        // reads.
        s->waveXml = s->networkWaveXml = std::make_shared<engine::TextAsset>("NetworkWaves", kWaves);
        spawner = s;
    }
    void TearDown() override {
        // The managers are reached through Instance() and outlive the test, while the objects they
        // refer to live in the fixture's world. They are emptied here, while that world still
        // exists, so that the next test does not start with this one's entries.
        Orvek_EnemyManager::Instance().Clear();
        Orvek_UserManager::Instance().Clear();
        CoopTest::TearDown();
    }
    // Answers null both for an unknown id and for an object without a controller, so a Pump
    // condition can ask before the monster exists.
    EnemyController* Made(int id) {
        engine::Object* o = Orvek_EnemyManager::Instance().GetEnemyObject(id);
        return o ? o->GetComponent<EnemyController>() : nullptr;
    }
    engine::World world;
    engine::Object* mine = nullptr;
    Orvek_EnemyWaveController_Network* spawner = nullptr;
    int me = -1;
};

TEST_F(CoopSpawner, AMemberMakesWhatTheMasterAnnouncesAndPointsItAtItsOwnHero) {
    world.Step();
    EXPECT_EQ(Orvek_EnemyManager::Instance().GetEnemy(77), nullptr) << "the last dungeon's monsters are forgotten";
    EXPECT_TRUE(Orvek_EnemyManager::Instance().Enemies().empty()) << "only the master populates";
    SendAs(master, Orvek_Command::INSTANTIATE_ENEMY, {-5, std::string("monster_2")});
    SendAs(other, Orvek_Command::INSTANTIATE_ENEMY, {-6, std::string("monster_1")});  // not the master's word
    ASSERT_TRUE(Pump([&] { return Made(-5) != nullptr; }));
    // The absence of -6 means something only once its message has had time to arrive: Settle
    // allows 100 ms, and ProcessEvents then handles what came in.
    server::test::Settle({&master, &other}, 100ms);
    Orvek_Network::Instance().ProcessEvents(0);
    EXPECT_EQ(Made(-6), nullptr);
    EnemyController* goblin = Made(-5);
    EXPECT_EQ(goblin->playerObj.Get(), mine) << "a monster dealt to another member still knows this hero";
    EXPECT_FALSE(goblin->Enabled()) << "nothing runs until the deal";
    EXPECT_FLOAT_EQ(goblin->AiStartPosition.x, -1);
}

TEST_F(CoopSpawner, WhenTheMasterLeavesBeforePopulatingTheNewMasterPopulates) {
    // This step runs the spawner while another member is still master, so it has populated nothing
    // when the role changes hands.
    world.Step();
    master.Send<net::LeaveRoomRequest>();
    ASSERT_TRUE(Pump([&] { return Orvek_RoomManager::Instance().GetRoomMasterID() != Id(master); }));
    // Which of the two remaining members becomes master is the room's choice; the rest of the test
    // applies if it is this one.
    if (!Orvek_RoomManager::Instance().IsItMyRoom()) GTEST_SKIP() << "the room chose the other member";
    ASSERT_TRUE(Pump([&] { return Orvek_EnemyManager::Instance().Enemies().size() == 2; }));
    const auto& made = Orvek_EnemyManager::Instance().Enemies();
    EXPECT_EQ(made[0].ID(), std::numeric_limits<int>::min()) << "ids count up from the smallest int";
    EXPECT_EQ(made[1].ID(), std::numeric_limits<int>::min() + 1);
    int heard = 0;
    ASSERT_TRUE(Pump([&] {
        // The count starts again on each poll, so both announcements have to be in one result of
        // Heard rather than be added up over several.
        heard = 0;
        for (const auto& e : other.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 8) ++heard;
        return heard == 2;
    })) << "the remaining member hears of both";
    EXPECT_TRUE(spawner->Populated());
}

}  // namespace
}  // namespace coop::test
