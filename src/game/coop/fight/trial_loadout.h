#pragma once
// The co-op warrior's fixed trial loadout: a guard's suit, a buckler, three weapons and ten potions, each made by the
// item factory from its serial and given its own level, name and stats. Nothing in the game hands it out; a trial
// build may. Main thread only.

#include <array>
#include <string_view>

namespace coop {

struct TrialPiece {
    int slot = 0;
    std::string_view serial, name;
    int lv = 1;
    float hp = 0, dp = 0, stg = 0, agi = 0, id = 0;
    float apMin = 0, apMax = 0;
    std::string_view skillName;  // a weapon's skill, empty for none
    int skillLevel = 1;
    float heals = 0;  // a potion's hit points
    int count = 0;    // a potion's stack
};

constexpr std::array<TrialPiece, 10> kTrialLoadout{{
    {.slot = 0, .serial = "helmet_warrior_0001", .name = "Guard Helmet", .lv = 8, .hp = 50, .dp = 450, .stg = 10},
    {.slot = 1, .serial = "epaulet_warrior_0001", .name = "Guard Spaulders", .lv = 9, .dp = 490, .stg = 10, .id = 15},
    {.slot = 2, .serial = "plastron_warrior_0001", .name = "Guard Breastguard", .lv = 6, .hp = 50, .dp = 610, .id = 15},
    {.slot = 3,
     .serial = "gloves_warrior_0001",
     .name = "Guard Gauntlets",
     .lv = 5,
     .dp = 205,
     .apMin = 10,
     .apMax = 10},
    {.slot = 4,
     .serial = "offhand_warrior_0103",
     .name = "Ancient Buckler",
     .lv = 8,
     .hp = 100,
     .dp = 1200,
     .agi = -15},
    {.slot = 5, .serial = "boots_warrior_0001", .name = "Guard Boots", .lv = 7, .dp = 305, .agi = 10},
    {.slot = 6,
     .serial = "mainhand_warrior_0302",
     .name = "Steel Axe",
     .lv = 5,
     .apMin = 17,
     .apMax = 39,
     .skillName = "Warrior_Whirlwind",
     .skillLevel = 1},
    {.slot = 7,
     .serial = "mainhand_warrior_0403",
     .name = "Mithril Hammer",
     .lv = 12,
     .apMin = 81,
     .apMax = 92,
     .skillName = "Warrior_Slam",
     .skillLevel = 2},
    {.slot = 8,
     .serial = "mainhand_warrior_0102",
     .name = "Piercing Sword",
     .lv = 12,
     .apMin = 55,
     .apMax = 86,
     .skillName = "Warrior_LeapAttack",
     .skillLevel = 1},
    {.slot = 9, .serial = "bottle_blood_0003", .name = "Health Potion", .lv = 1, .heals = 500, .count = 10},
}};

/// Loads the profile when needed, replaces the worn items by the trial loadout with the axe in hand, and
/// recomputes the hero's stats with full hit points. The model and the HUD are the caller's to refresh.
void WearTrialLoadout();

}  // namespace coop
