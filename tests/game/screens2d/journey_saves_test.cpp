// Writes the save folder that the classic journeys start from: a level-10 hero past the first mission, with gold, a few
// crystals, points to spend, worn gear, a backpack of armour, weapons and potions, and one item in the chest. Run it by
// hand when the profile's format changes:
//   SKARNVALE_JOURNEY_SAVES=tests/journeys/saves/classic skarnvale_game_screens2d_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*JourneySave*'

#include <cstdlib>

#include "game/core/save/game_data.h"
#include "screen_fixture.h"

namespace {

// The DISABLED_ prefix keeps this out of ordinary runs. It fills the static profile, dresses the
// items, derives the abilities from them, sets health and mana, and only then writes the sections
// one by one.
TEST(JourneySave, DISABLED_WritesTheClassicProfile) {
    const char* target = std::getenv("SKARNVALE_JOURNEY_SAVES");
    // A failed ASSERT leaves the test here, before any folder is made or the profile touched.
    ASSERT_NE(target, nullptr) << "name the folder in SKARNVALE_JOURNEY_SAVES";
    std::filesystem::create_directories(target);
    // The folder and the key must be in place before the saves at the end, which write there.
    engine::DataFolder::SetRoot(target);
    Encrypt::SetKey(kShippedSaveKey);
    using P = Orvek_PlayerPref;
    // The reset comes first; after the lines below it would wipe what they set.
    P::ResetPlayerData();
    P::lv = 10;
    P::exp = 0;
    P::gold(5000);
    P::diamond(20);
    P::passiveSkillPoint = 6;
    P::passiveSkillPointUsed = 0;
    Orvek_TutorCenter::bPaperMovie = Orvek_TutorCenter::bOperation = Orvek_TutorCenter::bEquip = true;
    Orvek_TutorCenter::bSkill = Orvek_TutorCenter::bShopArmor = Orvek_TutorCenter::bShopItem = true;
    Orvek_TutorCenter::bShopEnchant = true;
    P::bHasFinishedTutor = P::bFinishedTQ1 = P::bFinishedTQ2 = P::bFinishedTQAll = true;
    P::mainMissionIndex = 1;  // the first mission done: the map offers the second, two maps with chests
    auto item = [](const char* serial, const char* rune = "") { return P::CreateAnItem(serial, rune); };
    // The keys are slots: 2 holds the body armour, 6 and 7 weapons, 9 a potion.
    P::equipmentItemList = {{2, item("plastron_warrior_0000")},
                            {6, item("mainhand_warrior_0101")},
                            {7, item("mainhand_warrior_0301")},
                            {9, item("bottle_blood_0001", "stone_blood_lv3_M")}};
    // This must name a weapon slot filled above; 6 puts the first sword in hand.
    P::handWeaponIndex = 6;
    P::packageItemList = {{0, item("helmet_warrior_0001")},
                          {1, item("mainhand_warrior_0301")},
                          {2, item("bottle_blood_0002", "stone_blood_lv2_M")},
                          {3, item("boots_warrior_0001")},
                          {4, item("mainhand_warrior_0401", "stone_ice_lv1")},
                          {5, item("gloves_warrior_0001")}};
    P::storageItemList = {{0, item("epaulet_warrior_0001")}};
    // What the equipment atlas gives these pieces when they drop.
    struct Look {
        ItemRef item;
        const char* name;
        int lv, gold;
        float dp, hp;
    };
    // Each key used here must have been filled above, since the loop writes through the handle
    // without a check.
    for (const Look& l : {Look{P::equipmentItemList[2], "Padded Jerkin", 1, 6, 4, 20},
                          Look{P::equipmentItemList[6], "Iron Sword", 1, 11, 0, 0},
                          Look{P::equipmentItemList[7], "Woodcutter's Axe", 2, 30, 0, 0},
                          Look{P::equipmentItemList[9], "Small Healing Potion", 1, 10, 0, 0},
                          Look{P::packageItemList[0], "Guardian's Helmet", 3, 60, 12, 60},
                          Look{P::packageItemList[1], "Woodcutter's Axe", 2, 30, 0, 0},
                          Look{P::packageItemList[2], "Healing Potion", 4, 30, 0, 0},
                          Look{P::packageItemList[3], "Guardian's Boots", 3, 45, 8, 40},
                          Look{P::packageItemList[4], "Banded Maul", 4, 70, 0, 40},
                          Look{P::packageItemList[5], "Guardian's Gauntlets", 3, 45, 7, 0},
                          Look{P::storageItemList[0], "Guardian's Spaulders", 3, 50, 9, 0}}) {
        l.item->name = l.name;
        l.item->lv = l.lv;
        l.item->gold = l.gold;
        l.item->dp = l.dp;
        l.item->hp = l.hp;
    }
    // These four are all the weapons in the profile, two worn and two carried; each gets an attack
    // range of 10 to 20.
    for (auto* weapon :
         {&P::equipmentItemList[6], &P::equipmentItemList[7], &P::packageItemList[1], &P::packageItemList[4]}) {
        (*weapon)->apMin = 10;
        (*weapon)->apMax = 20;
    }
    // The name and level go in before the description is made from the item.
    P::equipmentItemList[6]->skillName = "Warrior_LeapAttack";
    P::equipmentItemList[6]->skillLevel = 1;
    P::SetSkillDescription(*P::equipmentItemList[6]);
    // The same healing amounts, 200 and 500, that the shop test's goods give for these two
    // serials.
    P::equipmentItemList[9]->bloodHP = 200;
    P::packageItemList[2]->bloodHP = 500;
    // Abilities are worked out after gear and points are final. Health and mana are then set to
    // the sum of both parts of their maximum, so the hero starts full; set earlier, they would
    // follow the old sums.
    P::ResetAbility();
    P::hp = P::_HP + P::HP;
    P::mp = P::_MP + P::MP;
    // EXPECT lets the remaining sections be written when one fails, and the message names the
    // failed one.
    for (const char* section : {"Tutor", "PlayerBase", "Equip", "Package", "Storage", "PassiveSkill", "KnownEnemy"})
        EXPECT_TRUE(Orvek_GameData::SavePlayerData(section)) << section;
}

}  // namespace
