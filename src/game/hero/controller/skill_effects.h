#pragma once
// The effects and camera shakes of the skills' particle events, as a table by event and step.

#include <optional>
#include <string_view>
#include <vector>

#include "game/hero/hero_world.h"

namespace hero {

struct Shake {
    float time, range, attenuation;
};

struct SkillEffectRow {
    std::string_view event;
    int step;  // -1 for the events without a step
    std::optional<Shake> shake;
    std::vector<Effect> effects;  // world effects take their position relative to the model's front
};

/// The row for an event and step; nullptr for steps that show nothing.
const SkillEffectRow* SkillEffectsFor(std::string_view event, int step);

}  // namespace hero
