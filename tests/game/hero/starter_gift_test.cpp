// The enchanter's gift needs package slot 0; what lies there moves aside, or the gift waits.

#include <gtest/gtest.h>

#include "game/core/profile/player_pref.h"
#include "game/hero/components/hero_components.h"

namespace {

// Items are shared pointers, so the tests can check that the very same item was moved and not a
// copy of it.
ItemRef Item(const std::string& serial) {
    auto item = std::make_shared<GameItemsNode>();
    item->serial = serial;
    return item;
}

struct StarterGift : ::testing::Test {
    // The item lists are static, so each test starts by emptying them. Four package slots and two
    // storage slots are few enough to fill by hand.
    void SetUp() override {
        Orvek_PlayerPref::packageItemList.clear();
        Orvek_PlayerPref::storageItemList.clear();
        Orvek_PlayerPref::packageItemNumber = 4;
        Orvek_PlayerPref::storageItemNumber = 2;
    }
};

}  // namespace

TEST_F(StarterGift, SlotZeroMovesToAFreePackageSlot) {
    auto potion = Item("bottle_blood_0001");
    // Slot 2 is the one gap among the four, so the potion has to land there.
    Orvek_PlayerPref::packageItemList = {{0, potion}, {1, Item("a")}, {3, Item("b")}};
    ASSERT_TRUE(hero::MakeRoomInPackageSlot0());
    EXPECT_FALSE(Orvek_PlayerPref::packageItemList.count(0));
    EXPECT_EQ(Orvek_PlayerPref::packageItemList.at(2), potion);
}

TEST_F(StarterGift, AFullPackageSendsItToStorage) {
    auto first = Item("first");
    Orvek_PlayerPref::packageItemList = {{0, first}, {1, Item("a")}, {2, Item("b")}, {3, Item("c")}};
    // Storage slot 0 is taken, so the item goes to slot 1. Its currentStatus has to change along
    // with the list that holds it.
    Orvek_PlayerPref::storageItemList = {{0, Item("s")}};
    ASSERT_TRUE(hero::MakeRoomInPackageSlot0());
    EXPECT_EQ(Orvek_PlayerPref::storageItemList.at(1), first);
    EXPECT_EQ(first->currentStatus, EquipmentStoreStatus::Storage);
}

TEST_F(StarterGift, NothingIsLostWhenEverythingIsFull) {
    auto first = Item("first");
    Orvek_PlayerPref::packageItemList = {{0, first}, {1, Item("a")}, {2, Item("b")}, {3, Item("c")}};
    Orvek_PlayerPref::storageItemList = {{0, Item("s")}, {1, Item("t")}};
    // With no free slot in either list the call returns false and leaves both as they were, so the
    // caller can keep the gift waiting.
    EXPECT_FALSE(hero::MakeRoomInPackageSlot0());
    EXPECT_EQ(Orvek_PlayerPref::packageItemList.at(0), first);
    EXPECT_EQ(Orvek_PlayerPref::storageItemList.size(), 2u);
}
