/*
 * Answers which effects and which camera shake belong to a particle event at a given step. The
 * rows are built on the first lookup and then kept unchanged for the rest of the program, so
 * SkillEffectsFor can hand out pointers into them. Small helpers build the effects, and two of
 * them return whole groups that several rows share.
 */
#include "game/hero/controller/skill_effects.h"

namespace hero {
namespace {

// The defaults suit most rows: no rotation and a destroyAfter of 1. The path is taken by value and
// moved, so joined strings are not copied again.
Effect At(std::string path, glm::vec3 pos, glm::vec3 angles = {0, 0, 0}, float destroyAfter = 1) {
    return {.path = std::move(path), .position = pos, .angles = angles, .destroyAfter = destroyAfter};
}
// Sets world, so the offset is measured from the model's front. It takes no angles, so a world
// effect that needs a rotation must be built another way.
Effect InFront(std::string path, glm::vec3 offset = {0, 0, 0}) {
    return {.path = std::move(path), .position = offset, .destroyAfter = 1, .world = true};
}

// Used by both the leap attack and the OnParticle_WhirlWind row, so a change here shows in both.
// Each call returns a new list for its row to own.
std::vector<Effect> LeapBurst() {
    return {InFront("Prefabs/skill_JumpHit/flash/flash_jump", {0, 0.3f, 0}),
            InFront("Prefabs/skill_JumpHit/air/air_01/air_01_pfb"),
            InFront("Prefabs/skill_JumpHit/air/air_02/air_02_pfb")};
}

// The shared rush of a charge: the plain charge event shows it at any step, and the axe, hammer
// and sword charges show it at step 1.
std::vector<Effect> ChargeRush() {
    return {At("Prefabs/shieldRush/shieldRush_01/shieldRush_01_pfb", {0, 0, 0}),
            At("Prefabs/shieldRush/shieldRush_02/shieldRush_02_pfb", {0, 0.784f, 0.743f}),
            At("Prefabs/shieldRush/shieldRush_04/shieldRush_04_01/shieldRush_04_01_pfb", {-0.01f, 0.64f, 0.9f}),
            At("Prefabs/shieldRush/shieldRush_04/shieldRush_04_02/shieldRush_04_02_pfb", {0, 0.761f, 1.052f},
               {0, 0, 55.382f})};
}

const std::vector<SkillEffectRow>& Table() {
    // The lambda runs once, when the static is initialised. The event keys are string views and
    // must come from literals; a key cut from a local string would dangle once the lambda returns.
    // Paths may use the local prefixes, because each effect owns its string.
    static const std::vector<SkillEffectRow> rows = [] {
        const std::string half = "Prefabs/halfMoon/";
        const std::string rush = "Prefabs/shieldRush/";
        std::vector<SkillEffectRow> t;
        // The empty braces in third place mean no shake; the effects follow them.
        t.push_back({"OnParticle_DemonSlash",
                     1,
                     {},
                     {At(half + "halfMoon_01/halfMoon_01_pfb", {-0.3f, 1.54f, -0.19f}, {}, 0.65f)}});
        // The second step spreads four halfMoon_03 pieces from left to right, x from -0.826 to
        // 2.716, each with angles of its own. Position and angles belong together, so moving one
        // piece usually means turning it as well.
        t.push_back({"OnParticle_DemonSlash",
                     2,
                     {},
                     {At(half + "halfMoon_02/halfMoon_02_pfb", {0, 0, 0}, {270, 0, 0}, -1),
                      At(half + "halfMoon_06/halfMoon_06_pfb", {0, 0, 0}),
                      At(half + "halfMoon_03/halfMoon_03_01/halfMoon_03_01_pfb", {-0.826f, -0.069f, 2.489f},
                         {280.44f, 306.926f, 52.266f}),
                      At(half + "halfMoon_03/halfMoon_03_02/halfMoon_03_02_pfb", {0.348f, -0.069f, 2.363f},
                         {280.729f, 347.531f, 52.913f}),
                      At(half + "halfMoon_03/halfMoon_03_03/halfMoon_03_03_pfb", {1.851f, -0.069f, 1.638f},
                         {286.821f, 11.551f, 57.861f}),
                      At(half + "halfMoon_03/halfMoon_03_04/halfMoon_03_04_pfb", {2.716f, -0.069f, -0.19f},
                         {288.706f, 53.144f, 53.929f}),
                      At(half + "halfMoon_05/halfMoon_05_pfb", {0, 0.1f, 0}, {0, 0, 0}, -1)}});
        // The shake's values are time, range and attenuation, in that order.
        t.push_back({"OnParticle_LeapAttack", 1, Shake{0.4f, 1, -0.98f}, LeapBurst()});
        // Event names are compared with their case, so this key with a capital W in the middle is
        // separate from the OnParticle_Whirlwind rows at the end of the table.
        t.push_back({"OnParticle_WhirlWind", 1, {}, LeapBurst()});
        t.push_back({"OnParticle_ShieldBreak",
                     1,
                     {},
                     {At("Prefabs/shieldbreak/alllight/alllight_pfb", {0.15f, 1.41f, 1.04f}, {0, 0, -0.55f})}});
        t.push_back({"OnParticle_ShieldBreak",
                     2,
                     {},
                     {At("Prefabs/shieldbreak/air/air_pfb", {0, 0, 0}, {270, 0, 0}),
                      At("Prefabs/shieldbreak/light/light_pfb", {0, 0, 0}, {270, 0, 0}),
                      At("Prefabs/shieldbreak/stone/stone_pfb", {0, 0, 0}),
                      At("Prefabs/shieldbreak/Rush/rush_pfb", {0, 0, 0})}});
        t.push_back(
            {"OnParticle_Slam", 1, Shake{0.5f, 1.4f, -0.96f}, {At("Prefabs/bang/bang/bang_new_pfb", {0, 0, 0})}});
        // Step -1 matches whatever step is asked for. The names are compared in full, so this row
        // does not catch the charge events that end in a weapon.
        t.push_back({"OnParticle_Charge", -1, {}, ChargeRush()});
        // Step 1 looks the same for the three weapons; their own looks follow in the rows for
        // steps 2 and 3. The hammer has no row for step 3, so a lookup there finds nothing.
        for (auto e : {"OnParticle_Charge_Axe", "OnParticle_Charge_Hammer", "OnParticle_Charge_Sword"})
            t.push_back({e, 1, {}, ChargeRush()});
        t.push_back(
            {"OnParticle_Charge_Axe",
             2,
             Shake{0.6f, 0.8f, -0.98f},
             {At(rush + "shieldRush_axe/shieldRush_axe_dust/shieldRush_axe_dust_pfb", {0, 0, 1.59f}),
              At(rush + "shieldRush_axe/shieldRush_axe_light/shieldRush_axe_light_pfb", {0, 0, 0}, {20, 90, 330}),
              At(rush + "shieldRush_axe/shieldRush_axe_split/shieldRush_axe_split_pfb", {0, 0.18f, 1.68f},
                 {270, 0, 0})}});
        t.push_back(
            {"OnParticle_Charge_Axe",
             3,
             {},
             {At(rush + "shieldRush_axe/shieldRush_axe_stone/shieldRush_axe_stone_pfb", {0, 0, 0}, {270, 0, 0})}});
        t.push_back(
            {"OnParticle_Charge_Hammer",
             2,
             {},
             {At(rush + "shieldRush_sinker/shieldRush_sinker_01/shieldRush_sinker_01_pfb", {0, 0, 0}, {270, 65, 0}),
              At(rush + "shieldRush_sinker/shieldRush_sinker_02/shieldRush_sinker_02_pfb", {0, 0.11f, 0})}});
        t.push_back({"OnParticle_Charge_Sword",
                     2,
                     {},
                     {At(rush + "shieldRush_Sword/shieldRush_Sword_01/shieldRush_Sword_01_pfb", {0.07f, 0.94f, 0.81f},
                         {25.86f, 77.38f, 242.83f})}});
        // Same position as the sword's step 2, with only the effect and its angles changed.
        t.push_back({"OnParticle_Charge_Sword",
                     3,
                     {},
                     {At(rush + "shieldRush_Sword/shieldRush_Sword_02/shieldRush_Sword_02_pfb", {0.07f, 0.94f, 0.81f},
                         {67.41f, 59.22f, 219.6f})}});
        // The cyclone lasts as long as the whirlwind of its level.
        for (int step = 1; step <= 3; ++step)
            t.push_back({"OnParticle_Whirlwind",
                         step,
                         {},
                         {At("Prefabs/skill_cyclone/skill_cyclone_01/skill_cyclone_01_pfb", {0, 0.9f, 0}, {0, 0, 0},
                             1.8f + static_cast<float>(step))}});
        // The cyclone rows just added have a destroyAfter of 2.8, 3.8 and 4.8 for steps 1, 2 and
        // 3.
        return t;
    }();
    return rows;
}

}  // namespace

// Searches from the top and returns the first match, so a row with step -1 would hide later rows
// of the same event. OnParticle_Charge at step 7 finds its row, while OnParticle_Charge_Axe at
// step 4 gives nullptr, which callers must check for. The pointer stays valid and must not be
// deleted.
const SkillEffectRow* SkillEffectsFor(std::string_view event, int step) {
    for (const SkillEffectRow& row : Table())
        if (row.event == event && (row.step == step || row.step == -1)) return &row;
    return nullptr;
}

}  // namespace hero
