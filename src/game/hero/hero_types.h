#pragma once
// The vocabulary that the hero shares with its HUDs, the monsters and the co-op hero: status layers, weapon
// skills and the clip names that the model must carry.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/items/game_items_node.h"

/// The status of one status layer: 0 locomotion, 1 actions, 2 weapon skills, 3 death.
enum class OrvekPlayerStatus : int32_t {
    None = 0,
    Idle = 1,
    Run = 2,
    Attack = 3,
    Unlock = 4,
    Defense = 5,
    DefenseHit = 6,
    Skill = 7,
    Hurt = 8,
    Faint = 9,
    Die = 10,
    Aid = 11,
};

// OrvekSkill, the weapon skill of an item and the skill being performed, is the items' own.

/// The monsters' body sizes, which decide how much of a body push they take.
enum class OrvekEnemyBodyStyle : int32_t { Small = 1, Middle = 2, Huge = 3 };

namespace hero {

/// The skill's name as the log and the skill clips spell it ("" for None).
std::string_view SkillName(OrvekSkill skill);
/// The clip that performs a skill: its own name, except that the shield push's clip is "Warrior_DefenseHit".
std::string_view SkillClip(OrvekSkill skill);
bool IsCharge(OrvekSkill skill);
bool IsWhirlwind(OrvekSkill skill);

inline constexpr std::array<std::string_view, 3> kComboClips = {"Attack01", "Attack02", "Attack03"};
inline constexpr std::string_view kKickClip = "Kick01";
inline constexpr std::string_view kModelName = "MainCharacter_Torvan_pfb";

/// What the hero needs of a worn item: the main-hand weapon's skill, or the potion in slot 9.
struct HeroItem {
    std::string serial;
    OrvekSkill skill = OrvekSkill::None;
    int skillLevel = 1;
    float bloodHP = 0;  // a potion's heal; a fraction of max HP for the special potion
    int count = 0;      // a potion's stack size
};

/// The weapon families that the passive proficiencies favour.
enum class WeaponFamily { None, Axe, Blunt, Sword };
WeaponFamily FamilyOf(std::string_view mainhandSerial);

}  // namespace hero
