// The co-op warrior's trial loadout: the worn items are replaced by the ten fixed pieces, each with the level, name
// and stats the loadout gives it (and no others), the axe in hand and full life.

#include <gtest/gtest.h>

#include "game/coop/fight/trial_loadout.h"
#include "game/core/core_fixture.h"
#include "game/core/items/game_items_node.h"
#include "game/core/profile/player_pref.h"

namespace {

using P = Orvek_PlayerPref;

class TrialLoadout : public CoreTest {};

TEST_F(TrialLoadout, WearsTheTenPiecesWithTheirOwnStatsTheAxeInHandAndFullLife) {
    P::InitOrvek_PlayerPref();
    // Taken before the suit goes on, so that the last check can show the maximum growing through
    // the worn items.
    const float bareMaximum = P::HP + P::_HP;
    coop::WearTrialLoadout();

    struct Row {
        int slot;
        const char* serial;
        const char* name;
        int lv;
    };
    // Slots 6, 7 and 8 all hold mainhand serials; which of them is in hand is told by
    // handWeaponIndex and not by the slot.
    const Row rows[] = {
        {0, "helmet_warrior_0001", "Guard Helmet", 8},        {1, "epaulet_warrior_0001", "Guard Spaulders", 9},
        {2, "plastron_warrior_0001", "Guard Breastguard", 6}, {3, "gloves_warrior_0001", "Guard Gauntlets", 5},
        {4, "offhand_warrior_0103", "Ancient Buckler", 8},    {5, "boots_warrior_0001", "Guard Boots", 7},
        {6, "mainhand_warrior_0302", "Steel Axe", 5},         {7, "mainhand_warrior_0403", "Mithril Hammer", 12},
        {8, "mainhand_warrior_0102", "Piercing Sword", 12},   {9, "bottle_blood_0003", "Health Potion", 1}};
    // Ten entries, together with the ten slots looked up below, prove that nothing worn earlier is
    // left over.
    ASSERT_EQ(P::equipmentItemList.size(), 10u);
    for (const Row& row : rows) {
        // The assertion stops the test before at() would throw on a missing slot.
        ASSERT_TRUE(P::equipmentItemList.count(row.slot)) << row.slot;
        const GameItemsNode& item = *P::equipmentItemList.at(row.slot);
        EXPECT_EQ(item.serial, row.serial);
        EXPECT_EQ(item.name, row.name);
        EXPECT_EQ(item.lv, row.lv);
        EXPECT_EQ(item.currentStatus, EquipmentStoreStatus::Equip);
        // The slot is kept twice, as the key in the list and in the item itself, and the two have
        // to agree.
        EXPECT_EQ(item.currentIndex, row.slot);
    }
    const GameItemsNode& buckler = *P::equipmentItemList.at(4);
    EXPECT_EQ(buckler.hp, 100);
    EXPECT_EQ(buckler.dp, 1200);
    // A stat may be negative: the buckler costs 15 agility.
    EXPECT_EQ(buckler.agi, -15);
    EXPECT_EQ(buckler.stg, 0) << "only the loadout's own stats";
    const GameItemsNode& spaulders = *P::equipmentItemList.at(1);
    EXPECT_EQ(spaulders.id, 15);
    // The buckler's 100 hit points do not carry over to another piece; a stat the loadout leaves
    // out reads 0.
    EXPECT_EQ(spaulders.hp, 0);

    const GameItemsNode& axe = *P::equipmentItemList.at(6);
    EXPECT_EQ(axe.apMin, 17);
    EXPECT_EQ(axe.apMax, 39);
    EXPECT_EQ(axe.skill, OrvekSkill::Warrior_Whirlwind01) << "the whirlwind of skill level 1";
    const GameItemsNode& hammer = *P::equipmentItemList.at(7);
    EXPECT_EQ(hammer.skill, OrvekSkill::Warrior_Slam);
    // The hammer's skill level is a field of its own beside the skill, whereas the axe's is
    // checked through the skill value.
    EXPECT_EQ(hammer.skillLevel, 2);
    EXPECT_EQ(P::equipmentItemList.at(8)->skill, OrvekSkill::Warrior_LeapAttack);

    const GameItemsNode& potion = *P::equipmentItemList.at(9);
    EXPECT_EQ(potion.bloodHP, 500);
    EXPECT_EQ(potion.stoneLevel, 10) << "ten potions in the stack";

    EXPECT_EQ(P::handWeaponIndex, 6);
    // Life has to be filled up after the suit's hit points are counted. Filled before, it would
    // stop at bareMaximum, which the next check shows to be lower.
    EXPECT_EQ(P::hp, P::HP + P::_HP) << "full life";
    EXPECT_GT(P::HP + P::_HP, bareMaximum) << "the suit's hit points count";
}

}  // namespace
