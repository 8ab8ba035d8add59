// Thousands of random drags on each item screen, every question answered No and every message OK: no item is
// lost or doubled and the money does not change.

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/physics/collider.h"
#include "screen_fixture.h"

namespace {

// Fills the three item lists, then drags between random colliders of a screen and compares the
// totals after each drag. Because the questions are refused, anything that changes the totals is
// an error.
class RandomDrags : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        P::lv = 3;
        P::gold(500);
        P::diamond(4);
        // Every item gets a price, so that a sale which slipped through would show in the gold
        // check and not pass as a gift.
        auto put = [](ItemList& list, int slot, const char* serial, int count = 0) {
            ItemRef item = Item(serial, count);
            item->gold = 30;
            list[slot] = item;
        };
        put(P::packageItemList, 0, "mainhand_warrior_0101");
        put(P::packageItemList, 1, "helmet_warrior_0000");
        put(P::packageItemList, 2, "bottle_blood_0001", 3);
        // Slots 2 and 3 hold the same potion so that drags can merge stacks, slot 4 holds a
        // different one that has to swap, and slot 5 stays free.
        put(P::packageItemList, 3, "bottle_blood_0001", 2);
        put(P::packageItemList, 4, "bottle_blood_0002", 4);
        put(P::packageItemList, 6, "coin_slot_0001", 2);
        put(P::packageItemList, 7, "mainhand_warrior_0301");
        put(P::equipmentItemList, 2, "plastron_warrior_0000");
        put(P::equipmentItemList, 6, "mainhand_warrior_0401");
        put(P::equipmentItemList, 9, "bottle_blood_0002", 2);
        put(P::storageItemList, 0, "boots_warrior_0001");
        put(P::storageItemList, 5, "bottle_blood_0001", 6);
        // Items were put into the equipment list directly, so the hero's values are worked out
        // again here.
        P::ResetAbility();
    }

    // Adds up all three lists by serial, whatever slot an item is in. A stack counts by its
    // stoneLevel, so merging 3 and 2 into 5 changes nothing. At the start bottle_blood_0001 gives
    // 3 + 2 + 6 = 11.
    static std::map<std::string, int> Held() {
        std::map<std::string, int> held;
        for (const ItemList* list : {&P::equipmentItemList, &P::packageItemList, &P::storageItemList})
            for (const auto& [slot, node] : *list) held[node->serial] += node->stoneIndex == 11 ? node->stoneLevel : 1;
        return held;
    }

    /// Every place a finger may start or end: whatever has a collider, but the close button.
    std::vector<engine::Object*> Targets() {
        std::vector<engine::Object*> out;
        // Three names are left out: the cancel button, the IAP button and the shade's collider.
        for (auto* c : world.FindObjectsOfType<engine::Collider>())
            if (c->Object().Name() != "SM_MINIMAP_CM_Cancel" && c->Object().Name() != "SM_MINIMAP_CM_IAP_Button" &&
                c->Object().Name() != "ShadeCollider")
                out.push_back(&c->Object());
        return out;
    }

    void Monkey(const char* scene, int drags, int minMoves) {
        Open(scene);
        const auto held = Held();
        const int gold = P::gold(), diamond = P::diamond();
        // The fixed seed repeats the same choices on each run, so a failure at a given drag can be
        // reproduced as long as the targets come in the same order.
        std::mt19937 chance(11);
        int moved = 0;
        // Writes down which serial lies in which slot. Stack counts are not part of it, but a
        // merge still shows, because the source slot becomes empty.
        auto layout = [] {
            std::string s;
            for (const ItemList* list : {&P::equipmentItemList, &P::packageItemList, &P::storageItemList})
                for (const auto& [slot, node] : *list) s += std::to_string(slot) + node->serial;
            return s;
        };
        for (int i = 0; i < drags; ++i) {
            const std::string before = layout();
            // Collected anew before each drag, since the last one may have created or destroyed
            // objects and left old pointers dangling.
            auto targets = Targets();
            ASSERT_FALSE(targets.empty());
            engine::Object* from = targets[chance() % targets.size()];
            engine::Object* to = targets[chance() % targets.size()];
            // A hidden target uses up one of the drags without being replaced, so fewer than the
            // given number are really made.
            if (!from->ActiveInHierarchy() || !to->ActiveInHierarchy()) continue;
            Drag(At(from), At(to));
            // Answering one dialog may bring up another, so up to three are closed. No is
            // preferred wherever it exists, and Ok is left for plain messages.
            for (int k = 0; k < 3 && DialogOpen(); ++k) Answer(world.Find("DIALOG_No") ? "DIALOG_No" : "DIALOG_Ok");
            // Compared with the first count after every single drag, so the message names the very
            // drag that lost or doubled an item.
            ASSERT_EQ(Held(), held) << scene << " after drag " << i << " from " << from->Name() << " to " << to->Name();
            ASSERT_EQ(P::gold(), gold) << scene;
            ASSERT_EQ(P::diamond(), diamond) << scene;
            // Adds 1 when the layout differs from before.
            moved += layout() != before;
        }
        // The drags did move things about, or the test would prove nothing.
        EXPECT_GE(moved, minMoves) << scene;
    }
};

TEST_F(RandomDrags, OnTheHeroSheet) { Monkey("Orvek_UI_Equip", 1500, 30); }
TEST_F(RandomDrags, AtTheStorageChest) { Monkey("Orvek_UI_Storage", 1500, 30); }
// The two stalls are asked for fewer moves, 15 instead of 30.
TEST_F(RandomDrags, AtTheGeneralGoodsStall) { Monkey("Orvek_UI_Shop_Item", 1500, 15); }
TEST_F(RandomDrags, AtTheArmoury) { Monkey("Orvek_UI_Shop_Armor", 1500, 15); }
// The enchanter moves nothing; what matters there is that refused questions cost nothing.
TEST_F(RandomDrags, AtTheEnchanter) { Monkey("Orvek_UI_Shop_Enchant", 1000, 0); }

}  // namespace
