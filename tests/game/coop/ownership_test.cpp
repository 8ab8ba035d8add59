// The deal of the networked monsters among the members, and the room-name code.

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/rooms.h"

namespace {

// Seven monsters with ids 1 to 7, none of them dealt yet. The registry is shared by the whole
// process, so it is emptied before it is filled.
class CoopOwnership : public testing::Test {
protected:
    void SetUp() override {
        registry.Clear();
        for (int i = 1; i <= 7; ++i) registry.AddEnemy(i, world.CreateObject("Monster"));
    }
    // Owners in registry order: the entry at index 0 belongs to monster 1, the one at index 6 to
    // monster 7.
    std::vector<int> Owners() {
        std::vector<int> owners;
        for (const auto& e : registry.Enemies()) owners.push_back(e.UserID());
        return owners;
    }

    engine::World world;
    Orvek_EnemyManager& registry = Orvek_EnemyManager::Instance();
};

constexpr int A = 20, B = 10, C = 30;

TEST_F(CoopOwnership, TheFirstDealGoesRoundTheMembersInRoomOrder) {
    // Monsters go out in turn: 1 to B, 2 to A, 3 to C, then 4 to B again, so B ends up with the
    // seventh. The result has one entry per member, in the order given.
    auto dealt = DealEnemies(registry, {B, A, C});
    ASSERT_EQ(dealt.size(), 3u);
    EXPECT_EQ(dealt[0], (std::pair<int, std::vector<int>>{B, {1, 4, 7}}));
    EXPECT_EQ(dealt[1], (std::pair<int, std::vector<int>>{A, {2, 5}}));
    EXPECT_EQ(dealt[2], (std::pair<int, std::vector<int>>{C, {3, 6}}));
    EXPECT_EQ(Owners(), (std::vector<int>{B, A, C, B, A, C, B}));
}

TEST_F(CoopOwnership, ALeaversMonstersGoToThoseLeftStartingWithTheFirst) {
    DealEnemies(registry, {B, A, C});
    // Orphan takes A's monsters away from it and returns their ids. The next deal hands out just
    // those two, beginning again with the first member, and the others keep their owners.
    EXPECT_EQ(registry.Orphan(A), (std::vector<int>{2, 5}));
    auto dealt = DealEnemies(registry, {B, C});
    ASSERT_EQ(dealt.size(), 2u);
    EXPECT_EQ(dealt[0], (std::pair<int, std::vector<int>>{B, {2}}));
    EXPECT_EQ(dealt[1], (std::pair<int, std::vector<int>>{C, {5}}));
    EXPECT_TRUE(DealEnemies(registry, {B, C}).empty()) << "nothing is left to deal";
    EXPECT_TRUE(DealEnemies(registry, {}).empty());
}

TEST_F(CoopOwnership, TheRegistryAnswersForItsOwnRecordsOnly) {
    engine::Object* stranger = world.CreateObject("Stranger");
    // -1 stands for an object that is not registered; asked about below, it is nobody's monster.
    EXPECT_EQ(registry.GetEnemyID(stranger), -1);
    EXPECT_EQ(registry.GetEnemyID(registry.GetEnemyObject(3)), 3);
    // The refused call leaves the first object in place under id 3.
    EXPECT_FALSE(registry.AddEnemy(3, stranger)) << "an id is registered once";
    EXPECT_NE(registry.GetEnemyObject(3), stranger);
    EXPECT_FALSE(registry.IsManagedBySelf(-1));
    EXPECT_FALSE(registry.IsManagedBySelf(3)) << "without a session nobody here owns anything";
    EXPECT_TRUE(registry.RemoveEnemy(3));
    EXPECT_FALSE(registry.RemoveEnemy(3));
}

TEST(CoopRooms, ARoomsNameCarriesItsDifficultyAndType) {
    // The name holds the difficulty, then the type, each closed by a bar: here 7 and 2.
    EXPECT_EQ(Orvek_RoomManager::GenerateRoomName(Orvek_RoomManager::LV24, Orvek_RoomManager::QUICK_MATCH), "7|2|");
    struct Case {
        const char* name;
        std::optional<int> difficulty, type;
    };
    // Each field is read by itself, so a bad difficulty does not spoil the type. A field must be a
    // whole number that fits an int: "3 " fails for its space and 99999999999 for its size, while
    // "7" simply has no second field.
    const Case cases[] = {
        {"5|1|", 5, 1},
        {"9|2|", 9, 2},
        {"x|1|", std::nullopt, 1},
        {"", std::nullopt, std::nullopt},
        {"7", 7, std::nullopt},
        {"3 |1|", std::nullopt, 1},
        {"99999999999|1|", std::nullopt, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Orvek_RoomManager::NameField(c.name, 0), c.difficulty) << c.name;
        EXPECT_EQ(Orvek_RoomManager::NameField(c.name, 1), c.type) << c.name;
    }
}

}  // namespace
