/*
 * Checks how the player's statistics follow from level, passive skills and worn items, along with
 * some currency and price rules. Names with a leading underscore hold the base part, the same
 * names without it what the equipment adds, and a total is the sum of both. A test sets up skills,
 * level and items first and then recomputes, as changes to the static fields have no effect on the
 * totals before that.
 */
#include <gtest/gtest.h>

#include "game/core/profile/player_pref.h"

namespace {

using P = Orvek_PlayerPref;

void Recompute() {
    P::InitBasicPlayerData();
    P::ResetAbility();
}

// The list key and the slot in the item are set together so that they agree. The returned
// reference is the item in the list, so callers can still change its values, as long as they do so
// before Recompute.
ItemRef Wear(int slot, const std::string& serial) {
    ItemRef item = P::CreateAnItem(serial, "");
    item->currentStatus = EquipmentStoreStatus::Equip;
    item->currentIndex = slot;
    P::equipmentItemList[slot] = item;
    return item;
}

TEST(Stats, LevelOneWithNothingWorn) {
    P::InitPassiveSkill();
    Recompute();
    EXPECT_EQ(P::EXP, 400);
    EXPECT_FLOAT_EQ(P::_STG, 18);
    EXPECT_FLOAT_EQ(P::_AGI, 12);
    EXPECT_FLOAT_EQ(P::_NTL, 10);
    // The base is level x (level + 9) + 90 + 6 x strength: 1 x 10 + 90 + 6 x 18 = 208. Defence
    // below is three times agility, 3 x 12 = 36.
    EXPECT_FLOAT_EQ(P::_HP, 208);
    EXPECT_FLOAT_EQ(P::_AP, 9);
    EXPECT_FLOAT_EQ(P::_DP, 36);
    EXPECT_NEAR(P::_FD, 50 * 0.08 / 1.08, 1e-4);
    EXPECT_FLOAT_EQ(P::_MP, 300);
}

TEST(Stats, LevelFortyFive) {
    P::InitPassiveSkill();
    P::lv = 45;
    P::passiveSkillPoint = 0;
    Recompute();
    EXPECT_EQ(P::EXP, 8 * 45 * 270);
    // Each level after the first adds 2.3 strength: 44 x 2.3 + 18 = 119.2. Health is then 45 x 54
    // + 90 + 6 x 119.2 = 3235.2.
    EXPECT_NEAR(P::_STG, 119.2, 1e-3);
    EXPECT_NEAR(P::_AGI, 46.76, 1e-3);
    EXPECT_NEAR(P::_NTL, 22.32, 1e-3);
    EXPECT_NEAR(P::_HP, 3235.2, 1e-2);
}

TEST(Stats, ALevelUpRefreshesThePrimaryStatsAtOnce) {
    P::InitPassiveSkill();
    Recompute();
    P::lv = 10;  // what the hero's level-up does: a new level, then ResetAbility alone
    P::ResetAbility();
    EXPECT_NEAR(P::_STG, 9 * 2.3 + 18, 1e-4);
    EXPECT_NEAR(P::_AGI, 9 * 0.79 + 12, 1e-4);
    EXPECT_NEAR(P::_HP, 10 * 19 + 90 + 6 * (9 * 2.3 + 18), 1e-3);
}

TEST(Stats, PassiveSkillsThatChangeStats) {
    P::InitPassiveSkill();
    P::lv = 40;
    P::passiveSkillNodes[0].lv = 10;  // Toughness
    P::passiveSkillNodes[1].lv = 10;  // Shield Proficiency
    P::passiveSkillNodes[6].lv = 5;   // Resolution, above its maximum of 3
    // Has to cover the 10 + 10 + 5 levels set above, and stays under the 39 points gained by level
    // 40. Otherwise the skills would be wiped before their bonuses count.
    P::passiveSkillPointUsed = 25;
    Recompute();
    const float stg = 39 * 2.3f + 18, agi = 39 * 0.79f + 12;
    EXPECT_NEAR(P::_HP, (40 * 49 + 90 + 6 * stg) * 1.2, 1e-2);
    EXPECT_NEAR(P::_DP, 3 * agi * 1.1, 1e-3);
    EXPECT_FLOAT_EQ(P::_MP, 600);
}

TEST(Stats, PointsThatDoNotAddUpAreAllLost) {
    struct Case {
        int lv, used, unspent, skillLevels;
        bool lost;
    };
    // In the second case 2 + 2 points exceed the 2 gained by level 3. In the last one 6 + 1 stay
    // within the 9 of level 10, and 6 levels match 6 points spent.
    const Case cases[] = {
        {10, 5, 0, 6, true},  // more levels learned than points spent
        {3, 2, 2, 2, true},   // more points than levels gained
        {10, 6, 1, 6, false},
    };
    for (const Case& c : cases) {
        P::InitPassiveSkill();
        P::lv = c.lv;
        P::passiveSkillPointUsed = c.used;
        P::passiveSkillPoint = c.unspent;
        P::passiveSkillNodes[3].lv = c.skillLevels;
        Recompute();
        EXPECT_EQ(P::passiveSkillNodes[3].lv, c.lost ? 0 : c.skillLevels);
        EXPECT_EQ(P::passiveSkillPointUsed, c.lost ? 0 : c.used);
        EXPECT_EQ(P::passiveSkillPoint, c.lost ? 0 : c.unspent);
    }
}

TEST(Stats, TheLevelIsCapped) {
    P::InitPassiveSkill();
    P::lv = 50;
    Recompute();
    EXPECT_EQ(P::lv, 45);
}

TEST(Stats, ResistanceTotalsStayWithinAHundred) {
    P::InitPassiveSkill();
    Wear(0, "helmet_warrior_0030")->fd = 200;
    Wear(1, "epaulet_warrior_0030")->id = -150;
    Recompute();
    // The limit is on the sum of base and gear, in both directions, so neither part is checked
    // alone.
    EXPECT_FLOAT_EQ(P::_FD + P::FD, 100);
    EXPECT_FLOAT_EQ(P::_ID + P::ID, -100);
}

TEST(Stats, SuitBonusesCountOnlyPiecesInUse) {
    P::InitPassiveSkill();
    const char* pieces[] = {"helmet", "epaulet", "plastron", "gloves"};
    for (int slot = 0; slot < 4; ++slot) Wear(slot, std::string(pieces[slot]) + "_warrior_0005");
    Recompute();
    // The whole 1000 comes from the bonus for four Valor pieces. With one piece out of use three
    // still count as a suit of three, but this bonus is gone.
    EXPECT_FLOAT_EQ(P::HP, 1000);
    P::equipmentItemList[2]->usingEnable = false;  // being dragged off on a 2D screen
    P::ResetAbility();
    EXPECT_FLOAT_EQ(P::HP, 0);
    EXPECT_FALSE(P::BeSuit(SuitAtlas::Valor, 4));
    EXPECT_TRUE(P::BeSuit(SuitAtlas::Valor, 3));
}

TEST(Stats, TheGladiatorAndVengefulSuitsSpeedUpAttacks) {
    P::InitPassiveSkill();
    const char* pieces[] = {"helmet", "epaulet", "plastron", "gloves", "boots"};
    // Slot 4 is left out because it belongs to the off hand; boots go into slot 5.
    const int slots[] = {0, 1, 2, 3, 5};
    for (int i = 0; i < 5; ++i) Wear(slots[i], std::string(pieces[i]) + "_warrior_0023");
    Recompute();
    EXPECT_FLOAT_EQ(P::attackSpeed, 0.2f);
    EXPECT_FLOAT_EQ(P::STG, 120);
}

TEST(Stats, OnlyTheWeaponInHandCountsAndItAddsNoArmour) {
    P::InitPassiveSkill();
    ItemRef sword = Wear(6, "mainhand_warrior_0101");
    sword->dp = 50;
    sword->apMax = 15;
    sword->stoneIndex = 2;
    sword->stoneLevel = 5;
    Wear(7, "mainhand_warrior_0201")->apMax = 99;
    Wear(4, "offhand_warrior_0001")->dp = 50;
    P::handWeaponIndex = 6;
    Recompute();
    // This 50 is the off hand's alone. If the sword's dp counted too it would be 100, and the 99
    // of the weapon waiting in slot 7 must not show either.
    EXPECT_FLOAT_EQ(P::DP, 50);
    EXPECT_FLOAT_EQ(P::APMax, 15);
    EXPECT_EQ(P::handWeaponName, "mainhand_warrior_0101");
    EXPECT_EQ(P::handWeaponStoneIndex, 2);
    EXPECT_TRUE(P::BeSuitBySerial("mainhand_warrior_0101"));
    EXPECT_FALSE(P::BeSuitBySerial("mainhand_warrior_0201"));
}

TEST(Stats, AnEmptiedHandCarriesNoWeaponEffect) {
    P::InitPassiveSkill();
    ItemRef sword = Wear(6, "mainhand_warrior_1101");
    sword->stoneIndex = 0;
    sword->stoneLevel = 3;
    P::handWeaponIndex = 6;
    Recompute();
    // Checked first, so that the false at the end proves a change. ResetAbility has to clear the
    // name, the rune and the effect left from the last computation.
    ASSERT_TRUE(P::BeSuitBySerial("mainhand_warrior_1101"));
    P::equipmentItemList.erase(6);
    P::handWeaponIndex = -1;
    P::ResetAbility();
    EXPECT_EQ(P::handWeaponName, "");
    EXPECT_EQ(P::handWeaponStoneIndex, -1);
    EXPECT_FALSE(P::BeSuitBySerial("mainhand_warrior_1101"));
}

TEST(Stats, GearLevelIsTheAverageOfWornItems) {
    EXPECT_EQ(P::GetGearLevel(), 0);
    Wear(0, "helmet_warrior_0001")->lv = 5;
    Wear(6, "mainhand_warrior_0101")->lv = 8;
    Wear(9, "bottle_blood_0001")->lv = 40;  // the potion slot is not gear
    // (5 + 8) / 2 is 6.5, cut to 6. With the potion it would be 53 / 3, or 17. Nothing worn gives
    // 0 without a division by zero.
    EXPECT_EQ(P::GetGearLevel(), 6);
}

// Both currencies are stored 1985 higher than they are, so code that reads goldPt or diamondPt
// directly gets the wrong amount. Negative amounts are not clamped.
TEST(Profile, CurrenciesAreHeldWithAnOffset) {
    EXPECT_EQ(P::gold(), 0);
    EXPECT_EQ(P::goldPt, 1985);
    P::gold(1000);
    EXPECT_EQ(P::goldPt, 2985);
    P::gold(-5);
    EXPECT_EQ(P::goldPt, 1980);
    EXPECT_EQ(P::gold(), -5);
    P::diamond(10);
    EXPECT_EQ(P::diamondPt, 1995);
}

TEST(Profile, VillagePriceRules) {
    P::lv = 45;
    EXPECT_EQ(P::ExchangeGoldPerDiamond(), 3000);
    P::lv = 1;
    EXPECT_EQ(P::ExchangeGoldPerDiamond(), 1000);
    P::packageItemNumber = 10;
    EXPECT_EQ(P::NextPackageSlotPrice(), 100);
    P::packageItemNumber = 18;
    EXPECT_EQ(P::NextPackageSlotPrice(), 10000);
    P::packageItemNumber = 19;
    // Not a price: callers have to test for -1 before charging.
    EXPECT_EQ(P::NextPackageSlotPrice(), -1);
    // The enchantment is added on top of the plain damage, 250 + 100 = 350. In the second call the
    // damage stays at 100.
    EXPECT_FLOAT_EQ(P::EnchantedDamage(100, 12, 0), 100 * 2.5f + 100);
    EXPECT_FLOAT_EQ(P::EnchantedDamage(100, 1, 99), 100);
}

}  // namespace
