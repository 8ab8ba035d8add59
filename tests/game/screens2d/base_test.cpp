// The backpack grid, carrying and the drops that every 2D screen shares, seen through the storage chest.

#include "game/core/items/item_icons.h"
#include "game/screens2d/kit2d.h"
#include "game/screens2d/storage.h"
#include "screen_fixture.h"

namespace {

using engine::TouchPhase;

class BaseTest : public ScreenTest {};

TEST_F(BaseTest, MapsScreenPointsToCellsWithStrictBorders) {
    P::packageItemNumber = 19;
    auto* s = Open<Orvek_UI_Storage>();
    const float k = 230.0f / 225.0f;
    auto at = [&](float qx, float qy) { return glm::vec2(236 + (qx - 240) * k, 260 + qy * k) * 2.0f; };
    struct Case {
        float qx, qy;
        int cell;
    };
    const Case cases[] = {
        {262, -24, 0},    // the first cell's centre
        {284, -24, -1},   // the border between cells 0 and 1 belongs to neither
        {283, -24, 0},    // a unit inside the first
        {285, -24, 1},    // a unit inside the second
        {262, -68, 5},    // ten slots in rows of five: slot 5 starts the second row
        {394, -156, 18},  // the nineteenth cell
        {412, -156, 18},  // where the rubbish cell overlaps it, the cell wins
        {440, -156, -1},  // where a twentieth cell would be
    };
    for (const Case& c : cases) EXPECT_EQ(s->ScreenPointToPackageIndex(at(c.qx, c.qy)), c.cell) << c.qx << "," << c.qy;
    EXPECT_EQ(s->ScreenPointToRubbishIndex(at(440, -150)), 0);
    EXPECT_EQ(s->ScreenPointToRubbishIndex(at(412, -156)), 0);
    EXPECT_EQ(s->ScreenPointToRubbishIndex(at(262, -24)), -1);
    EXPECT_EQ(s->ScreenPointToPackageIndex({10, 10}), -1);
}

TEST_F(BaseTest, DropsMoveSwapAndStack) {
    auto three = Item("bottle_blood_0001", "stone_blood_lv3_M");
    auto two = Item("bottle_blood_0001", "stone_blood_lv2_M");
    auto other = Item("bottle_blood_0002", "stone_blood_lv1_M");
    auto helmet = Item("helmet_warrior_0001");
    P::packageItemList = {{0, three}, {1, two}, {2, other}, {3, helmet}};
    Open<Orvek_UI_Storage>();

    Drag(Cell(3), Cell(3));  // its own cell: nothing changes
    EXPECT_EQ(P::packageItemList.at(3), helmet);
    Drag(Cell(3), Cell(7));  // an empty cell: moves
    EXPECT_FALSE(P::packageItemList.contains(3));
    EXPECT_EQ(P::packageItemList.at(7), helmet);
    Drag(Cell(0), Cell(1));  // the same potion: one stack of five where it was dropped
    EXPECT_FALSE(P::packageItemList.contains(0));
    EXPECT_EQ(P::packageItemList.at(1), two);
    EXPECT_EQ(two->stoneLevel, 5);
    Drag(Cell(1), Cell(2));  // another potion: the two swap
    EXPECT_EQ(P::packageItemList.at(1), other);
    EXPECT_EQ(P::packageItemList.at(2), two);
    EXPECT_EQ(other->currentIndex, 1);
    EXPECT_EQ(two->currentIndex, 2);
}

TEST_F(BaseTest, OpeningTakesSlotsFromTheListsNotFromTheItems) {
    auto helmet = Item("helmet_warrior_0001");
    auto sword = Item("mainhand_warrior_0101", "stone_fire_lv2");
    // Left stale by other code: the items claim other containers and slots, and the rune has lost its icon.
    helmet->currentStatus = EquipmentStoreStatus::Storage;
    helmet->currentIndex = 7;
    sword->currentStatus = EquipmentStoreStatus::Equip;
    sword->currentIndex = 6;
    sword->stoneImage2D.reset();
    P::packageItemList = {{3, helmet}, {4, sword}};
    Open<Orvek_UI_Storage>();
    EXPECT_EQ(helmet->currentStatus, EquipmentStoreStatus::Package);
    EXPECT_EQ(helmet->currentIndex, 3);
    EXPECT_NE(sword->stoneImage2D, nullptr);

    Drag(Cell(3), Cell(5));
    Drag(Cell(4), Cell(3));
    ASSERT_EQ(P::packageItemList.size(), 2u);
    EXPECT_EQ(P::packageItemList.at(5), helmet);
    EXPECT_EQ(P::packageItemList.at(3), sword);
    EXPECT_TRUE(P::storageItemList.empty());
}

TEST_F(BaseTest, ALostFingerPutsTheCarriedItemBack) {
    struct Case {
        const char* what;
        std::vector<std::vector<engine::Touch>> ending;
    };
    const glm::vec2 off{520, 160};  // beyond the 480-unit canvas, on the 1136-wide screen
    const std::vector<Case> cases = {
        {"lifted off the canvas", {{F(TouchPhase::Moved, off)}, {F(TouchPhase::Ended, off)}}},
        {"cancelled", {{F(TouchPhase::Moved, Cell(6))}, {F(TouchPhase::Canceled, Cell(6))}}},
        {"a second finger comes and goes",
         {{F(TouchPhase::Stationary, Cell(2)), F(TouchPhase::Began, Cell(8), 2)},
          {F(TouchPhase::Stationary, Cell(2)), F(TouchPhase::Ended, Cell(8), 2)},
          {F(TouchPhase::Ended, Cell(2))}}},
    };
    for (const Case& c : cases) {
        P::packageItemList.clear();
        auto helmet = Item("helmet_warrior_0001");
        P::packageItemList[2] = helmet;
        auto* s = Open<Orvek_UI_Storage>();
        Press(Cell(2));
        ASSERT_EQ(s->uiMovingNode, helmet) << c.what;
        for (const auto& step : c.ending) Touches(step);
        EXPECT_EQ(s->uiMovingNode, nullptr) << c.what;
        EXPECT_EQ(s->uiState, 0) << c.what;
        ASSERT_EQ(P::packageItemList.size(), 1u) << c.what;
        EXPECT_EQ(P::packageItemList.at(2), helmet) << c.what;
        EXPECT_TRUE(s->uiSubManagerPackage->Contains(s2d::IconOf(*helmet).get())) << c.what;
        Drag(Cell(2), Cell(4));  // and it can be carried again
        EXPECT_EQ(P::packageItemList.at(4), helmet) << c.what;
        for (engine::Object* o : world.FindObjectsWithTag("tagUI")) o->Destroy();
        Step();
    }
}

TEST_F(BaseTest, APanelLineShowsItsSignOnce) {
    EXPECT_EQ(s2d::Signed(5.7f), "+5");
    EXPECT_EQ(s2d::Signed(-5), "-5");
    auto boots = Item("boots_warrior_0000");
    boots->hp = -5;
    boots->dp = 3;
    auto* s = Open<Orvek_UI_Storage>();
    s->SetIllumination(boots.get());
    EXPECT_EQ(s->uiFontItemIllumination[1]->GetText(), "-5");
    EXPECT_EQ(s->uiFontItemIllumination[2]->GetText(), "+3");
}

TEST_F(BaseTest, AWeaponPanelShowsItsRuneChargesAsAShare) {
    auto sword = Item("mainhand_warrior_0101", "stone_fire_lv1");
    sword->apMin = 8.7f;
    sword->apMax = 15.2f;
    sword->stoneUsageMax = 4;
    auto* s = Open<Orvek_UI_Storage>();
    sword->stoneUsageCur = 3;
    s->SetIllumination(sword.get());
    EXPECT_EQ(s->uiFontItemIllumination[1]->GetText(), "8-15");
    EXPECT_EQ(s->uiFontItemIllumination[3]->GetText(), "75%");
    sword->stoneUsageCur = 0;
    s->SetIllumination(sword.get());
    EXPECT_EQ(s->uiFontItemIllumination[3]->GetText(), "");
}

}  // namespace
