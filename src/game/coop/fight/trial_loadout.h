#pragma once
// The co-op warrior's fixed trial loadout: a guard's suit, a buckler, three weapons and ten potions, each made by the
// item factory from its serial and given its own level, name and stats. Nothing in the game hands it out; a trial
// build may. Main thread only.

#include <array>
#include <string_view>

namespace coop {

/// A weapon's blow and skill; a piece that is no weapon leaves them at nothing.
struct TrialBlow {
    float min = 0, max = 0;
};
struct TrialSkill {
    std::string_view name;  // empty for none
    int level = 1;
};

/// One worn piece; its place in the loadout is its equipment slot.
struct TrialPiece {
    std::string_view serial, name;
    int lv = 1;
    float hp = 0, dp = 0, stg = 0, agi = 0, id = 0;
    TrialBlow ap;
    TrialSkill skill;
    float heals = 0;  // a potion's hit points
    int count = 0;    // a potion's stack
};

// clang-format off
constexpr std::array<TrialPiece, 10> kTrialLoadout{{
    {.serial = "helmet_warrior_0001", .name = "Guard Helmet", .lv = 8, .hp = 50, .dp = 450, .stg = 10},
    {.serial = "epaulet_warrior_0001", .name = "Guard Spaulders", .lv = 9, .dp = 490, .stg = 10, .id = 15},
    {.serial = "plastron_warrior_0001", .name = "Guard Breastguard", .lv = 6, .hp = 50, .dp = 610, .id = 15},
    {.serial = "gloves_warrior_0001", .name = "Guard Gauntlets", .lv = 5, .dp = 205, .ap = {10, 10}},
    {.serial = "offhand_warrior_0103", .name = "Ancient Buckler", .lv = 8, .hp = 100, .dp = 1200, .agi = -15},
    {.serial = "boots_warrior_0001", .name = "Guard Boots", .lv = 7, .dp = 305, .agi = 10},
    {.serial = "mainhand_warrior_0302", .name = "Steel Axe", .lv = 5,
     .ap = {17, 39}, .skill = {"Warrior_Whirlwind", 1}},
    {.serial = "mainhand_warrior_0403", .name = "Mithril Hammer", .lv = 12,
     .ap = {81, 92}, .skill = {"Warrior_Slam", 2}},
    {.serial = "mainhand_warrior_0102", .name = "Piercing Sword", .lv = 12,
     .ap = {55, 86}, .skill = {"Warrior_LeapAttack", 1}},
    {.serial = "bottle_blood_0003", .name = "Health Potion", .lv = 1, .heals = 500, .count = 10},
}};
// clang-format on

/// Loads the profile when needed, replaces the worn items by the trial loadout with the axe in hand, and
/// recomputes the hero's stats with full hit points. The model and the HUD are the caller's to refresh.
void WearTrialLoadout();

}  // namespace coop
