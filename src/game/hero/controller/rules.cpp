/*
 * Computes the hero's combat, growth and movement numbers from the arguments alone; the one thing
 * changed between calls is the combo chances array, which the caller owns. For a skill hit,
 * StrikeFor picks the data of a step, InSkillCircle tests who is reached, and StrikePower turns
 * the coefficients and a roll into attack power. For movement, WallSlide gives a pace along a
 * wall, which SlipRound can raise for small bodies, while ResolveBodyPush separates two
 * overlapping bodies.
 */
#include "game/hero/controller/rules.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace hero {

// The enum value is the index into the table, so the entries must stay in the enum's order. A
// value beyond the table, or a negative one that the cast makes huge, gives an empty name.
std::string_view SkillName(OrvekSkill skill) {
    static constexpr std::array<std::string_view, 13> names = {"",
                                                               "Warrior_DefenceHit",
                                                               "Warrior_LeapAttack",
                                                               "Warrior_DemonSlash",
                                                               "Warrior_Charge",
                                                               "Warrior_Charge_Sword",
                                                               "Warrior_Charge_Axe",
                                                               "Warrior_Charge_Hammer",
                                                               "Warrior_Whirlwind01",
                                                               "Warrior_Whirlwind02",
                                                               "Warrior_Whirlwind03",
                                                               "Warrior_Slam",
                                                               "Warrior_ShieldBreak"};
    auto i = static_cast<size_t>(skill);
    return i < names.size() ? names[i] : "";
}

// The defence hit is the one skill whose clip is spelled differently from its name, with "Defense"
// for "Defence".
std::string_view SkillClip(OrvekSkill skill) {
    return skill == OrvekSkill::Warrior_DefenceHit ? "Warrior_DefenseHit" : SkillName(skill);
}

// This and the whirlwind test compare enum ranges, so the charge skills must stay next to each
// other in the enum, and so must the whirlwinds.
bool IsCharge(OrvekSkill s) { return s >= OrvekSkill::Warrior_Charge && s <= OrvekSkill::Warrior_Charge_Hammer; }
bool IsWhirlwind(OrvekSkill s) { return s >= OrvekSkill::Warrior_Whirlwind01 && s <= OrvekSkill::Warrior_Whirlwind03; }

// Only the start of the serial is compared, so any ending after the two digits keeps the family.
// Serials with another start, and empty ones, give None.
WeaponFamily FamilyOf(std::string_view serial) {
    auto is = [&](std::string_view prefix) { return serial.starts_with(prefix); };
    if (is("mainhand_warrior_03")) return WeaponFamily::Axe;
    if (is("mainhand_warrior_04") || is("mainhand_warrior_10") || is("mainhand_warrior_11")) return WeaponFamily::Blunt;
    if (is("mainhand_warrior_01") || is("mainhand_warrior_02")) return WeaponFamily::Sword;
    return WeaponFamily::None;
}

// Level 1 needs 8 * 1 * 50 = 400. Level 39 needs 74880, while level 40 needs 78400 * 3 = 235200.
int ExpForLevel(int lv) {
    int need = 8 * lv * (5 * lv + 45);
    return lv >= 40 ? need * 3 : need;
}

// Defence 2000 makes a = 1, so a hit of 100 becomes 100 * 1.25 / 2 = 62.5. However high the
// defence, more than a quarter of the hit remains. Rage cancels positive defence only; a negative
// value still counts.
float AfterDefence(float ap, float defence, bool rage) {
    float a = (defence > 0 && rage) ? 0.0f : defence * 0.0005f;
    return ap * (1 + 0.25f * a) / (1 + a);
}

// Resistance weakens only the coefP1 part; at 99 that part is gone and ap * coefP2 remains. With
// ap 100, resistance 49.5 and coefficients 1 and 0.2 the result is 50 + 20 = 70.
float AfterResistance(float ap, float resistance, float coefP1, float coefP2) {
    float c = 1 - resistance / 99;
    return c * ap * coefP1 + ap * coefP2;
}

// Agility lowers the factor from 2.5 at 0 toward 2. With ap 10, agility 0 and level 5 the swing
// wins 10 * 2.5 / 5 = 5. Levels below 1 count as 1, which keeps the divisor positive.
float ManaPerSwing(float ap, float agility, int level) {
    return ap * (6.25f / (agility + 12.5f) + 2) / static_cast<float>(level < 1 ? 1 : level);
}

int HudLayoutForScreen(int width, int height) {
    // The ratio is taken in single precision, as the layouts were chosen on devices.
    double ratio = static_cast<float>(width) / static_cast<float>(height);
    // The limits are doubles, so 1700 x 1000, whose single-precision ratio lies just above 1.7,
    // gets layout 0. 1920 x 1080 gives 0, 960 x 640 gives 1 and 1024 x 768 gives 2.
    if (ratio > 1.7) return 0;
    if (ratio > 1.4) return 1;
    return 2;
}

int NextComboStep(int previousKind, std::array<float, 3>& coe, float r) {
    // After kind 1 the draw picks step 2 below 0.5 and step 3 from there on. Kind 4 leaves the
    // chances as the previous call set them, so the caller must keep the array between calls.
    if (previousKind == 1)
        coe = {0, 0.5f, 0.5f};
    else if (previousKind != 4)
        coe = {1, 0, 0};
    if (r < coe[0]) return 1;
    if (r < coe[0] + coe[1]) return 2;
    return 3;
}

static float AngleDeg(glm::vec2 a, glm::vec2 b) {
    float la = glm::length(a), lb = glm::length(b);
    // A vector with no length has no direction; the angle 0 makes TurnStep report that no turn is
    // needed.
    if (la < 1e-6f || lb < 1e-6f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    float c = glm::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f);
    return glm::degrees(std::acos(c));
}

std::optional<glm::vec2> TurnStep(glm::vec2 f, glm::vec2 d) {
    float angle = AngleDeg(f, d);
    if (angle < 5) return std::nullopt;
    // Blending toward a target straight behind would only shorten the forward to 0.2 f without
    // turning it. Beyond 120 degrees the aim is therefore the perpendicular on the target's side:
    // f = (0, 1) and d = (1, -1) give c = 1, d = (1, 0) and the result (0.4, 0.6). The result is
    // not normalised.
    if (angle > 120) {
        float c = f.y * d.x - f.x * d.y;
        d = c > 0 ? glm::vec2(f.y, -f.x) : glm::vec2(-f.y, f.x);
    }
    return f + 0.4f * (d - f);
}

// With a level unit normal, t is a unit vector along the wall. The direction is normalised first,
// so the result depends on its angle alone: 0 when walking face-on, about 0.71 at 45 degrees, 1
// when walking parallel.
glm::vec3 WallSlide(const glm::vec3& n, const glm::vec3& direction) {
    glm::vec3 t(n.z, 0, -n.x);
    float len = glm::length(direction);
    if (len < 1e-6f) return glm::vec3(0);
    return t * glm::dot(direction / len, t);
}

bool IsSmallBody(float width) {
    constexpr float kPersonWidth = 0.9f;  // metres: a villager's body is 0.8
    return width > 0 && width <= kPersonWidth;
}

glm::vec3 SlipRound(const glm::vec3& slide, const glm::vec3& n, const glm::vec3& offset) {
    constexpr float kSlip = 0.5f;     // of the pace; the slide itself is faster from 30 degrees off face-on
    constexpr float kFaceOn = 0.17f;  // within 10 degrees of face-on the side he stands nearer decides
    glm::vec3 t(n.z, 0, -n.x);
    float along = glm::dot(slide, t);
    // The slide's length is the sine of the angle off face-on, so it reaches kSlip at 30 degrees
    // and is then kept as it is.
    if (std::abs(along) >= kSlip) return slide;
    float beside = glm::dot(offset, t);
    // A sideways offset of 0.05 or less is too small to choose by, so the slide's own sign
    // decides. If that is 0 too, he goes along +t and never stops dead.
    float side = std::abs(along) < kFaceOn && std::abs(beside) > 0.05f ? beside : along;
    return t * (side < 0 ? -kSlip : kSlip);
}

float PushShare(OrvekEnemyBodyStyle style) {
    switch (style) {
        case OrvekEnemyBodyStyle::Small:
            return 0.66f;
        case OrvekEnemyBodyStyle::Middle:
            return 0.33f;
        default:
            return 0;
    }
}

// Where something moves, the two end up exactly sum apart. With the hero at x = 0.5, a Small
// monster at 0 and sum 1, the overlap is 0.5: the monster goes to -0.33 and the hero to 0.67.
PushResult ResolveBodyPush(const glm::vec3& hero, const glm::vec3& monster, float sum, bool monsterBlocked,
                           bool heroBlocked, bool heroYields, OrvekEnemyBodyStyle style) {
    glm::vec3 v = hero - monster;
    float m = glm::length(v);
    float overlap = sum - m;
    // Centres that almost coincide give no direction to push in, so both stay where they are.
    if (overlap <= 0 || m < 1e-6f) return {hero, monster};
    glm::vec3 n = v / m;
    // This test comes first, so when both are blocked it is the hero who moves.
    if (monsterBlocked) return {monster + n * sum, monster};
    if (heroBlocked || heroYields) return {hero, monster - n * overlap};
    // A style with share 0 stays in place here and the hero takes the whole overlap; the share
    // plays no part when the hero is blocked or yields.
    glm::vec3 moved = monster - n * overlap * PushShare(style);
    return {moved + n * sum, moved};
}

std::optional<int> CrowdCell(const glm::vec3& hero, const glm::vec3& monster) {
    float lx = monster.x - (hero.x - 8);
    float lz = monster.z - (hero.z - 8);
    // The strict bounds keep the index within 0 to 63. With the hero at the origin and a monster
    // at x = 1, z = -3, lx is 9 and lz is 5, which gives 2 + 8 * 4 = 34.
    if (!(lx > 0 && lx < 16 && lz > 0 && lz < 16)) return std::nullopt;
    return static_cast<int>(lz * 0.5f) + 8 * static_cast<int>(lx * 0.5f);
}

// Radius 2.5 and body radius 1 reach sqrt(7.25), about 2.69, not 3.5. Height counts too, as all
// three components are used.
bool InSkillCircle(const glm::vec3& d, float radius, float bodyRadius) {
    return glm::dot(d, d) <= radius * radius + bodyRadius * bodyRadius;
}

// Fields that a case leaves out keep the defaults of Strike, among them axeProCoef at 1. Skills
// without a case, and charge steps outside 0 to 3, get a strike whose coefficients are all 0.
Strike StrikeFor(OrvekSkill skill, int step, int level) {
    using P = Strike::Power;
    switch (skill) {
        case OrvekSkill::Warrior_LeapAttack:
            return {
                .ahead = 1, .radius = 2.5f, .power = P::Leap, .coef = {5, 8, 15}, .numbTime = 1.5f, .pushBack = 1.5f};
        case OrvekSkill::Warrior_DemonSlash:
            return {.radius = 4,
                    .power = P::DemonSlash,
                    .coef = {1, 1.4f, 1.9f},
                    .numbTime = 0.5f,
                    .pushBack = 0.5f,
                    .ignoreDp = true};
        case OrvekSkill::Warrior_Charge:
        case OrvekSkill::Warrior_Charge_Sword:
        case OrvekSkill::Warrior_Charge_Axe:
        case OrvekSkill::Warrior_Charge_Hammer:
            switch (step) {
                case 0:
                    return {.ahead = 0.5f, .radius = 1.5f, .coef = {1, 1.3f, 1.5f}, .numbTime = 1.5f, .pushBack = 1};
                case 1:
                    return {.ahead = 1,
                            .radius = 1.5f,
                            .coef = {1.3f, 1.3f, 1.3f},
                            .numbTime = 1.5f,
                            .pushBack = 1,
                            .swordProCoef = 1};
                case 2:
                    return {
                        .ahead = 1.7f, .radius = 2, .coef = {2, 2, 2}, .numbTime = 1.5f, .pushBack = 1, .faintTime = 1};
                case 3:
                    return {.radius = 2.5f, .coef = {2, 2, 2}, .numbTime = 3, .pushBack = 3, .bluntProCoef = 1};
                default:
                    return {};
            }
        case OrvekSkill::Warrior_Whirlwind01:
        case OrvekSkill::Warrior_Whirlwind02:
        case OrvekSkill::Warrior_Whirlwind03:
            return {.radius = 2, .coef = {0.7f, 0.9f, 1.1f}, .numbTime = 0.3f, .pushBack = 0.3f};
        case OrvekSkill::Warrior_Slam: {
            // The level is brought into 1 to 3 first, so faintTime is 2, 3 or 4.
            int lv = (level == 1 || level == 2) ? level : 3;
            return {.ahead = 0.8f,
                    .radius = 2.5f,
                    .coef = {2, 2.5f, 3.5f},
                    .numbTime = 0.5f,
                    .pushBack = 0.5f,
                    .faintTime = static_cast<float>(lv + 1)};
        }
        case OrvekSkill::Warrior_ShieldBreak:
            // Each step lands further ahead: 0.4 at step 0, 1.1 at step 1 and 1.8 at step 2.
            return {.ahead = 0.4f + 0.7f * static_cast<float>(step),
                    .radius = 1,
                    .coef = {1, 1.1f, 1.3f},
                    .numbTime = 1,
                    .pushBack = 1};
        default:
            return {};
    }
}

float StrikePower(const Strike& s, int level, int heroLevel, float roll, float mpBalls) {
    int i = (level == 1 || level == 2) ? level - 1 : 2;
    float c = s.Coef(level);
    switch (s.power) {
        case Strike::Power::Leap:
            // The coefficient scales the hero's level and the roll is added with a factor of 1,
            // 1.5 or 2. At skill level 2, hero level 10 and roll 100 this is 8 * 10 + 1.5 * 100 =
            // 230.
            return c * static_cast<float>(heroLevel) + (0.5f * static_cast<float>(i + 1) + 0.5f) * roll;
        case Strike::Power::DemonSlash:
            // With no energy balls spent the power is 0, whatever the roll.
            return c * mpBalls * roll;
        default:
            return c * roll;
    }
}

float PotionManaBonus(std::string_view serial) {
    static constexpr std::array<std::pair<std::string_view, float>, 6> table = {{{"bottle_blood_0001", 10},
                                                                                 {"bottle_blood_0002", 20},
                                                                                 {"bottle_blood_0003", 50},
                                                                                 {"bottle_blood_0004", 100},
                                                                                 {"bottle_blood_0005", 200},
                                                                                 {"bottle_blood_0006", 300}}};
    // The serial must match in full; one that is not in the table gives no mana.
    for (auto& [name, mp] : table)
        if (name == serial) return mp;
    return 0;
}

}  // namespace hero
