/*
 * Turns small XML drop descriptions into drop lists and checks the entries that come out. Build
 * parses the text, sets the hero's level and passes the root nodes to CreateDropList, with kAtlas
 * as the table in which equipment names are looked up. Rolled values are checked by range over
 * fifty builds, fixed ones exactly.
 */
#include <gtest/gtest.h>

#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"

namespace {

// Each piece has a single variant, so the choice of variant is certain and the tests can name the
// result.
constexpr const char* kAtlas = R"(<EquipmentAtlas>
  <helmet_warrior_0001>
    <v gold="100" name="Cap" lv="3" hp="100" dp="0" stg="4" ap="10 20"/>
  </helmet_warrior_0001>
  <mainhand_warrior_0101>
    <v gold="11" name="SU.II" lv="1" ap="8.1 15.1" stone="stone_fire_lv1" skill="Warrior_LeapAttack 1_3"/>
  </mainhand_warrior_0101>
</EquipmentAtlas>)";

// The hero's level goes in through a static of the profile, the enemy's as an argument. Both
// documents are gone once the list is returned, so its entries must not point into them.
OrvekDropList Build(const std::string& node, int enemyLevel, int heroLevel) {
    Orvek_PlayerPref::lv = heroLevel;
    pugi::xml_document drop, atlas;
    drop.load_string(node.c_str());
    atlas.load_string(kAtlas);
    OrvekDropList list;
    Orvek_CommonOperation::CreateDropList(list, drop.document_element(), atlas.document_element(), enemyLevel);
    return list;
}

TEST(DropLists, GoldAmountsAreRolledAndEmptyOnesSkipped) {
    EXPECT_TRUE(Build(R"(<d><gold min="0" max="0"/></d>)", 1, 1).empty());
    // A numbered tag such as gold1 counts as gold too, and equal bounds make the roll certain.
    auto list = Build(R"(<d><gold1 min="5" max="5"/></d>)", 1, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].itemPathName, "Gold");
    EXPECT_EQ(list[0].itemGoldNum, 5);
    EXPECT_EQ(list[0].itemDropProb, 1);
    for (int i = 0; i < 50; ++i) {
        auto rolled = Build(R"(<d><gold min="3" max="6"/></d>)", 1, 1);
        ASSERT_EQ(rolled.size(), 1u);
        EXPECT_GE(rolled[0].itemGoldNum, 3);
        EXPECT_LE(rolled[0].itemGoldNum, 6);
    }
}

TEST(DropLists, ExperienceFollowsTheLevelsButNeverFallsBelowTheOffset) {
    // 32 is the offset 20 plus three times the coefficient 4. Against a hero of level 20 only the
    // offset is left, and a total of 0 makes no entry.
    EXPECT_FLOAT_EQ(Build(R"(<d><exp offset="20" coef="4"/></d>)", 10, 12)[0].itemExpNum, 32);
    EXPECT_FLOAT_EQ(Build(R"(<d><exp offset="20" coef="4"/></d>)", 10, 20)[0].itemExpNum, 20);
    EXPECT_TRUE(Build(R"(<d><exp offset="0" coef="4"/></d>)", 0, 20).empty());
}

TEST(DropLists, EquipmentTakesAVariantWithSpreadStats) {
    for (int i = 0; i < 50; ++i) {
        auto list = Build(R"(<d><equip name="helmet_warrior_0001" prob="0.5"/></d>)", 1, 1);
        ASSERT_EQ(list.size(), 1u);
        const OrvekDropItems& cap = list[0];
        // The entry carries a fifth of the chance in the node: 0.5 becomes 0.1.
        EXPECT_FLOAT_EQ(cap.itemDropProb, 0.1f);
        EXPECT_EQ(cap.name, "Cap");
        EXPECT_EQ(cap.gold, 100);
        EXPECT_EQ(cap.lv, 3);
        EXPECT_GE(cap.hp, 50);
        EXPECT_LE(cap.hp, 150);
        // The attack range can only widen: from "10 20" the lower end rolls within 5 to 10 and the
        // upper within 20 to 30, so they never cross.
        EXPECT_GE(cap.apMin, 5);
        EXPECT_LE(cap.apMin, 10);
        EXPECT_GE(cap.apMax, 20);
        EXPECT_LE(cap.apMax, 30);
        EXPECT_EQ(cap.dp, 0);
        EXPECT_TRUE(cap.stoneKindAndLevel.empty());
    }
    auto sword = Build(R"(<d><equip name="mainhand_warrior_0101" prob="1"/></d>)", 1, 1);
    ASSERT_EQ(sword.size(), 1u);
    EXPECT_EQ(sword[0].stoneKindAndLevel, "stone_fire_lv1");
    EXPECT_EQ(sword[0].skillNameAndLevel, "Warrior_LeapAttack 1_3");
}

TEST(DropLists, EntriesKeepTheNodesOrderAndUnknownEquipmentIsSkipped) {
    auto list = Build(R"(<d>
        <equip name="helmet_warrior_0001" prob="1"/>
        <equip name="boots_warrior_0099" prob="1"/>
        <gold min="1" max="1"/>
        <exp offset="5" coef="0"/>
        <mission_item name="MAT_Fang" prob="0.3"/>
        <coin_slot name="coin_slot_0001" number="3"/>
        <something/>
      </d>)",
                      1, 1);
    // Seven nodes give five entries: the boots are not in kAtlas and the last tag is unknown.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].itemPathName, "Equip");
    EXPECT_EQ(list[1].itemPathName, "Gold");
    EXPECT_EQ(list[2].itemPathName, "Exp");
    EXPECT_EQ(list[3].itemPathName, "Element");
    // Unlike equipment, a mission item keeps the chance written in its node.
    EXPECT_FLOAT_EQ(list[3].itemDropProb, 0.3f);
    // A coin slot is filed as equipment that cannot be worn, with its number held in the gold
    // field.
    EXPECT_EQ(list[4].itemPathName, "Equip");
    EXPECT_FALSE(list[4].bEquipable);
    EXPECT_EQ(list[4].itemGoldNum, 3);
    EXPECT_EQ(list[4].name, "Token");
}

TEST(DropLists, AMissingNodeChangesNothing) {
    // The list starts with one entry, which shows that a missing node neither adds to it nor
    // clears it.
    OrvekDropList list(1);
    Orvek_CommonOperation::CreateDropList(list, pugi::xml_node(), pugi::xml_node(), 0);
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
