/*
 * Checks how items are made from their serials, and the skill texts, suit texts and icons derived
 * from them. CreateAnItem reads kind, number, suit and rune from the text it is given; the
 * description functions then work on the finished item, writing into it or into the caller's
 * variables. No fixture resets the static tables of Orvek_PlayerPref, so the tests count on
 * finding them at their defaults. The icon test installs a maker of its own and inspects the
 * requests it receives.
 */
#include <gtest/gtest.h>

#include "game/core/items/item_icons.h"
#include "game/core/profile/player_pref.h"

namespace {

using P = Orvek_PlayerPref;

TEST(ItemFactory, DerivesKindCareerNumberSuitAndRuneFromTheSerial) {
    struct Case {
        const char* serial;
        const char* rune;
        int kind;
        int number;
        SuitAtlas suit;
        int stoneIndex, stoneLevel;
    };
    // The rows cover the awkward forms. "coin_slot" has an underscore inside the kind, "_M" after
    // the rune level is ignored, and a level may have two digits. "wood" is no known rune, so its
    // level is dropped as well. The suit depends on kind and number together: number 2 is Special
    // for gloves but None for a bottle.
    const Case cases[] = {
        {"mainhand_warrior_0101", "", 6, 101, SuitAtlas::None, -1, 0},
        {"helmet_warrior_0012", "stone_fire_lv3", 0, 12, SuitAtlas::Orphic, 0, 3},
        {"bottle_blood_0002", "stone_blood_lv5_M", 9, 2, SuitAtlas::None, 11, 5},
        {"gloves_warrior_0002", "stone_ice_lv12", 3, 2, SuitAtlas::Special, 1, 12},
        {"helmet_warrior_0024", "stone_wood_lv3", 0, 24, SuitAtlas::Revenant, -1, 0},
        {"coin_slot_0001", "", 10, 1, SuitAtlas::None, -1, 0},
    };
    for (const Case& c : cases) {
        ItemRef item = P::CreateAnItem(c.serial, c.rune);
        EXPECT_EQ(item->serial, c.serial);
        EXPECT_EQ(item->itemKindIndex, c.kind) << c.serial;
        EXPECT_EQ(item->itemSuitIndex, c.number) << c.serial;
        EXPECT_EQ(item->suit, c.suit) << c.serial;
        EXPECT_EQ(item->stoneIndex, c.stoneIndex) << c.serial;
        EXPECT_EQ(item->stoneLevel, c.stoneLevel) << c.serial;
    }
    EXPECT_EQ(P::CreateAnItem("mainhand_warrior_0101", "")->belongToCareer, "warrior");
}

TEST(ItemFactory, WritesTheNumberWithAtLeastFourDigits) {
    // The arguments are career, number, kind, rune index and rune level. Padding only fills up, so
    // 12345 keeps its five digits. Kind 8 has no name, and its serial starts with the bare
    // underscore.
    EXPECT_EQ(P::CreateAnItem("warrior", 7, 0, -1, 0)->serial, "helmet_warrior_0007");
    EXPECT_EQ(P::CreateAnItem("warrior", 12345, 6, -1, 0)->serial, "mainhand_warrior_12345");
    EXPECT_EQ(P::CreateAnItem("warrior", 1, 8, -1, 0)->serial, "_warrior_0001");
}

TEST(ItemFactory, ANegativeRuneIndexMeansNoRune) {
    // Any index below zero is stored as -1, and the level 7 given with it is dropped to 0.
    ItemRef helmet = P::CreateAnItem("helmet_warrior_0012", -5, 7);
    EXPECT_EQ(helmet->stoneIndex, -1);
    EXPECT_EQ(helmet->stoneLevel, 0);
    // An unknown kind still yields an item, marked with kind -1, so callers can't take a returned
    // item as proof of a valid serial.
    EXPECT_EQ(P::CreateAnItem("oddthing_warrior_0003", -1, 0)->itemKindIndex, -1);
}

TEST(ItemFactory, NameTablesAnswerOutsideValuesWithNothing) {
    // Weapons in slots 6 to 8 share kind 6, so 7 is a slot but not a kind.
    EXPECT_EQ(P::ItemKindIndexToName(7), "");
    EXPECT_EQ(P::ItemKindIndexToName(42), "");
    EXPECT_EQ(P::ItemNameToKindIndex("ankh"), 11);
    EXPECT_EQ(P::ItemNameToKindIndex(""), -1);
    EXPECT_EQ(P::StoneKindIndexToName(5), "");
    EXPECT_EQ(P::StoneNameToKindIndex("poison"), 3);
    // The bare prefix names no rune.
    EXPECT_EQ(P::StoneNameToKindIndex("stone"), -1);
}

TEST(ItemFactory, ACloneIsAnIndependentCopyWithoutTheParticle) {
    ItemRef sword = P::CreateAnItem("mainhand_warrior_0203", "stone_light_lv4");
    sword->apMin = 3;
    sword->apMax = 9;
    sword->name = "Edge";
    sword->currentStatus = EquipmentStoreStatus::Package;
    sword->currentIndex = 4;
    sword->skillName = "Warrior_Slam";
    // This fills skill and the description texts from skillName, so it has to run before Clone for
    // the copy to carry them.
    P::SetSkillDescription(*sword);
    ItemRef copy = sword->Clone();
    EXPECT_NE(copy.get(), sword.get());
    EXPECT_EQ(copy->serial, sword->serial);
    EXPECT_EQ(copy->apMax, 9);
    EXPECT_EQ(copy->name, "Edge");
    EXPECT_EQ(copy->currentIndex, 4);
    EXPECT_EQ(copy->stoneLevel, 4);
    EXPECT_EQ(copy->skill, OrvekSkill::Warrior_Slam);
    EXPECT_EQ(copy->skillDescription_Name, "Slam:");
    // Changing the copy must not reach the original, which still has 9.
    copy->apMax = 1;
    EXPECT_EQ(sword->apMax, 9);
}

TEST(WeaponSkills, ChargesOfAWeaponKindNeedLevelThree) {
    struct Case {
        const char* name;
        int level;
        const char* nameAfter;
        OrvekSkill skill;
    };
    // Below level 3 the axe charge falls back to the plain charge, and the item's skillName is
    // rewritten to match. For the whirlwind the level picks the skill while the name stays.
    const Case cases[] = {
        {"Warrior_Charge_Axe", 2, "Warrior_Charge", OrvekSkill::Warrior_Charge},
        {"Warrior_Charge_Axe", 3, "Warrior_Charge_Axe", OrvekSkill::Warrior_Charge_Axe},
        {"Warrior_Whirlwind", 2, "Warrior_Whirlwind", OrvekSkill::Warrior_Whirlwind02},
        {"Warrior_Whirlwind", 4, "Warrior_Whirlwind", OrvekSkill::Warrior_Slam},  // keeps what it had
        {"Unknown_Skill", 1, "Unknown_Skill", OrvekSkill::Warrior_Slam},
    };
    for (const Case& c : cases) {
        ItemRef weapon = P::CreateAnItem("mainhand_warrior_0301", "");
        // Starting from a known skill makes it visible when a name or level without a match leaves
        // the field alone.
        weapon->skill = OrvekSkill::Warrior_Slam;
        weapon->skillName = c.name;
        weapon->skillLevel = c.level;
        P::SetSkillDescription(*weapon);
        EXPECT_EQ(weapon->skillName, c.nameAfter) << c.name << c.level;
        EXPECT_EQ(weapon->skill, c.skill) << c.name << c.level;
    }
}

TEST(WeaponSkills, TextsAndIcons) {
    ItemRef weapon = P::CreateAnItem("mainhand_warrior_0401", "");
    weapon->skillName = "Warrior_ShieldBreak";
    P::SetSkillDescription(*weapon);
    EXPECT_EQ(weapon->skillDescription_Cost, "Cost: 100 mana");
    EXPECT_EQ(P::GetSkillIconName(*weapon), "Warrior_ShieldBreak_M");
    // At level 3 the hammer charge keeps its own skill but shares the icon of the plain charge.
    weapon->skillName = "Warrior_Charge_Hammer";
    weapon->skillLevel = 3;
    P::SetSkillDescription(*weapon);
    EXPECT_EQ(P::GetSkillIconName(*weapon), "Warrior_Charge_M");
    // The icon goes by skill, not by skillName, which still names the hammer charge here.
    weapon->skill = OrvekSkill::None;
    EXPECT_EQ(P::GetSkillIconName(*weapon), "");
}

TEST(SuitTexts, MarkTheWornPiecesAndTheBonusesTheyReach) {
    // Three of the five pieces are worn; the boots being described are not among them.
    for (int slot : {0, 1, 2}) {
        const char* kinds[] = {"helmet", "epaulet", "plastron"};
        ItemRef piece = P::CreateAnItem(std::string(kinds[slot]) + "_warrior_0023", "");
        P::equipmentItemList[slot] = piece;
    }
    ItemRef shown = P::CreateAnItem("boots_warrior_0023", "");
    shown->name = "Gladiator's Greaves";
    std::string suitName;
    std::array<std::string, 5> names, bonuses;
    ASSERT_TRUE(P::SetSuitDescription(*shown, suitName, names, bonuses));
    EXPECT_EQ(suitName, "Gladiator's Greaves");
    // A leading "+" marks a worn piece or a bonus that has been reached. With three pieces worn,
    // the bonus for three is marked and the one for five is not.
    EXPECT_EQ(names[0], "+Gladiator's Helmet");
    EXPECT_EQ(names[2], "+Gladiator's Breastplate");
    EXPECT_EQ(names[3], "Gladiator's Gauntlets");
    EXPECT_EQ(bonuses[2], "+3 pieces: +120 strength.");
    EXPECT_EQ(bonuses[4], "5 pieces: Boost attack speed by 20%");

    ItemRef special = P::CreateAnItem("gloves_warrior_0010", "");
    special->name = "Greedy Grips";
    // A special piece belongs to no suit, so the answer is false. The outputs are written even so:
    // the suit name becomes the item's own, and the names left from the call above are cleared.
    EXPECT_FALSE(P::SetSuitDescription(*special, suitName, names, bonuses));
    EXPECT_EQ(suitName, "Greedy Grips");
    EXPECT_EQ(names[0], "");
    std::string desc = "untouched";
    EXPECT_TRUE(P::SetSpecialDescription(*special, desc));
    EXPECT_EQ(desc, "Causes enemies to drop an\nadditional 10% gold.");
    desc = "untouched";
    // Here, by contrast, false means that the caller's text was not touched.
    EXPECT_FALSE(P::SetSpecialDescription(*shown, desc));
    EXPECT_EQ(desc, "untouched");
}

TEST(PassiveSkills, ElevenSkillsWithTheirThresholds) {
    // Fills the static table, with the skills at level 0. The points needed rise from 9 at index 6
    // to 24 at index 10.
    P::InitPassiveSkill();
    EXPECT_EQ(P::passiveSkillNodes[0].name, "Toughness");
    EXPECT_EQ(P::passiveSkillNodes[6].name, "Resolution");
    EXPECT_EQ(P::passiveSkillNodes[6].lvMax, 3);
    EXPECT_EQ(P::passiveSkillNodes[6].needAddedPoints, 9);
    EXPECT_EQ(P::passiveSkillNodes[10].needAddedPoints, 24);
    for (const auto& skill : P::passiveSkillNodes) EXPECT_EQ(skill.lv, 0);
}

// Keeps the request it was made from, so a test can see what the item asked for without drawing
// anything.
struct FakeControl : ItemIconControl {
    explicit FakeControl(ItemIconRequest r) : request(std::move(r)) {}
    ItemIconRequest request;
};

TEST(ItemIcons, EachItemGetsItsOwnControls) {
    Orvek_Sys::SIZE = 2;
    // The maker must be in place before the first item, since the controls are made along with it.
    ItemIcons::SetMaker([](const ItemIconRequest& r) { return std::make_unique<FakeControl>(r); });
    ItemRef potion = P::CreateAnItem("bottle_blood_0001", "stone_blood_lv3");
    ASSERT_TRUE(potion->image2D && potion->itemNumberText2D);
    // A potion has a rune but no rune image; it gets a count text instead.
    EXPECT_FALSE(potion->stoneImage2D);
    // The cast holds because the maker above produces nothing but FakeControl.
    auto& count = static_cast<FakeControl&>(*potion->itemNumberText2D).request;
    EXPECT_TRUE(count.alignRight);
    EXPECT_EQ(count.color, glm::vec4(0, 1, 1, 1));
    EXPECT_EQ(count.rect.width, 64);

    ItemRef sword = P::CreateAnItem("mainhand_warrior_0101", "stone_ice_lv4");
    ASSERT_TRUE(sword->stoneImage2D);
    auto& rune = static_cast<FakeControl&>(*sword->stoneImage2D).request;
    EXPECT_EQ(rune.material, "UI/Stone/stone_ice_lv4_M");
    EXPECT_EQ(rune.scale, 0.5f);
    EXPECT_EQ(rune.textureRect.height, 64);
    auto& icon = static_cast<FakeControl&>(*sword->image2D).request;
    EXPECT_EQ(icon.material, "UI/Equip/mainhand_warrior_0101_M");
    // The icon starts out disabled and with no width.
    EXPECT_FALSE(icon.enabled);
    EXPECT_EQ(icon.rect.width, 0);

    // Rune index 6 has no name, yet the path is still put together, which leaves two underscores
    // in a row.
    ItemRef odd = P::CreateAnItem("mainhand_warrior_0101", 6, 2);
    EXPECT_EQ(static_cast<FakeControl&>(*odd->stoneImage2D).request.material, "UI/Stone/stone__lv2_M");

    // The copy gets controls of its own, so moving or hiding one item's icon leaves the other's
    // alone.
    ItemRef copy = sword->Clone();
    EXPECT_NE(copy->image2D.get(), sword->image2D.get());
}

}  // namespace
