// The co-op dungeon's controller with real members: avatars at their spawn points in user-id order, every
// member's announcement answered, a leaver's avatar taken away, and a fresh monster registry for each dungeon.

#include <nlohmann/json.hpp>

#include "coop_fixture.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/underground.h"
#include "game/core/world/level_manager.h"

namespace coop::test {
namespace {

class CoopUnderground : public CoopTest {
protected:
    // Builds a dungeon with a bare avatar template and three spawn points. The tests read the
    // cleared registry and the change of level right after this returns, so the controller does
    // both without waiting for a world step.
    Orvek_NetworkUnderground* Enter() {
        auto* dungeon = world.CreateObject("Underground")->AddComponent<Orvek_NetworkUnderground>();
        std::vector<std::string> problems;
        dungeon->playerTemplate = engine::Template::FromJson(
            nlohmann::json::parse(R"({"template_version": 1, "name": "Avatar"})"), "Avatar", "test", problems);
        // The points lie 10 apart in x, so the member of rank k is expected at 10 * k.
        for (float x : {0.f, 10.f, 20.f}) {
            engine::Object* spot = world.CreateObject("Spot");
            spot->SetPosition({x, 0, 5});
            dungeon->playerLocations.emplace_back(spot);
        }
        return dungeon;
    }
    // Null until the member's avatar exists, which lets Pump wait on it.
    engine::Object* Avatar(int id) { return Orvek_UserManager::Instance().GetUserObject(id); }
    engine::World world;
};

TEST_F(CoopUnderground, EveryMemberAppearsAtTheSpawnPointOfItsRankAndALeaverGoes) {
    Gather();
    Orvek_EnemyManager::Instance().AddEnemy(7, world.CreateObject("LastDungeonsMonster"));
    Orvek_NetworkUnderground* dungeon = Enter();
    EXPECT_TRUE(Orvek_EnemyManager::Instance().Enemies().empty()) << "the last dungeon's monsters are gone";

    const int me = Orvek_UserManager::Instance().GetMySelfID(), m = Id(master), o = Id(other);
    // This member's avatar is made by a direct call; the other two appear in answer to their
    // announcements.
    ASSERT_TRUE(dungeon->InstantiatePlayer(me));
    SendAs(master, Orvek_Command::INSTANTIATE_PLAYER);
    SendAs(other, Orvek_Command::INSTANTIATE_PLAYER);
    SendAs(master, Orvek_Command::INSTANTIATE_PLAYER);  // twice: still one avatar
    ASSERT_TRUE(Pump([&] { return Avatar(m) && Avatar(o); })) << "the third member appears too";
    EXPECT_EQ(Orvek_UserManager::Instance().Members().size(), 3u);

    // Rank is the position among the sorted user ids, not the order of arrival. With ids me 12, m
    // 10 and o 11, the master would stand at x 0, the other at 10 and this member at 20.
    std::vector<int> ids{me, m, o};
    std::sort(ids.begin(), ids.end());
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(Avatar(ids[k])->Position().x, 10.0f * k) << "rank " << k;
    EXPECT_TRUE(Orvek_UserManager::Instance().IsItMe(Avatar(me)));
    EXPECT_FALSE(Orvek_UserManager::Instance().IsItMe(Avatar(o)));

    // The handle is taken while the id still leads to the avatar. After the member is removed the
    // lookup no longer helps, but the handle turns null once the object is destroyed.
    engine::Handle<engine::Object> leaver(Avatar(o));
    other.Send<net::LeaveRoomRequest>();
    ASSERT_TRUE(Pump([&] { return !Orvek_UserManager::Instance().IsUserExisted(o); }));
    // Removing the member from the manager comes first; the avatar object itself is gone after the
    // next step.
    world.Step();
    EXPECT_EQ(leaver.Get(), nullptr);
    EXPECT_TRUE(Avatar(me) && Avatar(m));
}

TEST_F(CoopUnderground, WithoutARoomTheDungeonSendsThePlayerToTheMap) {
    ConnectSelf();
    // The target is static, so a value left by an earlier test could otherwise pass for this one's
    // result.
    Orvek_S_LevelManager::targetLevelName.clear();
    Enter();
    EXPECT_EQ(Orvek_S_LevelManager::targetLevelName, "Orvek_UI_Map");
    EXPECT_TRUE(Orvek_UserManager::Instance().Members().empty());
}

}  // namespace
}  // namespace coop::test
