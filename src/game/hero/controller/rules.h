#pragma once
// The hero's numbers, written once as plain functions and tables so that the dungeon hero, the village hero and
// the co-op hero share them, and tests can check them against values worked out by hand.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

#include "game/hero/hero_types.h"

namespace hero {

/// Experience needed to leave level lv: 8 lv (5 lv + 45) in integers, three times that from level 40.
int ExpForLevel(int lv);

/// The hit after the hero's armour. Rage leaves the hero without armour.
float AfterDefence(float ap, float defence, bool rage);
/// The hit after an element's resistance, scaled by the enchant coefficients of the stone level.
float AfterResistance(float ap, float resistance, float coefP1, float coefP2);
/// Mana won by a swing that hurt something.
float ManaPerSwing(float ap, float agility, int level);

/// Which HUD layout fits a screen: 0 the wide one, 1 the 3:2 one, 2 the 4:3 one.
int HudLayoutForScreen(int width, int height);

/// The next combo step from the previous one and a draw in [0, 1]; updates the step chances.
int NextComboStep(int previousKind, std::array<float, 3>& coe, float r);

/// One frame of turning in the ground plane toward the target; none when no turn is needed. The result is the
/// new (x, z) of the forward.
std::optional<glm::vec2> TurnStep(glm::vec2 forward, glm::vec2 target);
/// The part of a walking direction along a wall with the given normal.
glm::vec3 WallSlide(const glm::vec3& normal, const glm::vec3& direction);
/// Whether something met in the way is no wider than a person, so that the hero slips round it.
bool IsSmallBody(float width);
/// The hero's way round a small body met almost face-on, where the wall slide alone would stop him dead: at
/// least half his pace along its face, the way the slide takes, or within a few degrees of face-on toward the side
/// that he stands nearer (`offset`: from its middle to him).
glm::vec3 SlipRound(const glm::vec3& slide, const glm::vec3& normal, const glm::vec3& offset);

/// Who gives way when the hero's body and a monster's overlap.
struct PushResult {
    glm::vec3 hero;
    glm::vec3 monster;
};
/// `monsterBlocked` and `heroBlocked` say whether a wall stands behind either; `heroYields` that the hero
/// stands still or cannot act. n points from the monster toward the hero.
PushResult ResolveBodyPush(const glm::vec3& hero, const glm::vec3& monster, float sum, bool monsterBlocked,
                           bool heroBlocked, bool heroYields, OrvekEnemyBodyStyle style);
float PushShare(OrvekEnemyBodyStyle style);

/// The 2 x 2 cell of the 16 x 16 square around the hero that a monster stands in; none outside it.
std::optional<int> CrowdCell(const glm::vec3& hero, const glm::vec3& monster);

/// Whether a monster is in the skill's circle: the squared radii add (not the radii).
bool InSkillCircle(const glm::vec3& offsetFromCentre, float radius, float bodyRadius);

/// One step of a weapon skill: where its circle lies, how it hurts and what it does to the victims.
struct Strike {
    enum class Power { Roll, Leap, DemonSlash };
    float ahead = 0;  // circle centre along the hero's forward
    float radius = 0;
    Power power = Power::Roll;
    std::array<float, 3> coef{0, 0, 0};  // by skill level 1, 2, 3
    float numbTime = 0;
    float pushBack = 0;
    float faintTime = 0;
    float swordProCoef = 0;
    float axeProCoef = 1;
    float bluntProCoef = 0;
    bool ignoreDp = false;

    /// The coefficient of a skill level; any level but 1 and 2 counts as 3.
    float Coef(int skillLevel) const { return coef[skillLevel == 1 || skillLevel == 2 ? skillLevel - 1 : 2]; }
};
/// The strike of a skill step at a skill level (any level but 1 and 2 counts as 3).
Strike StrikeFor(OrvekSkill skill, int step, int skillLevel);
/// The strike's attack power. mpBalls is the spent mana in energy balls (Demon Slash only).
float StrikePower(const Strike& strike, int skillLevel, int heroLevel, float roll, float mpBalls);

/// Mana that gloves of alchemy give back with each potion.
float PotionManaBonus(std::string_view potionSerial);

}  // namespace hero
