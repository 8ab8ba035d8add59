#pragma once
// The campaign autopilot's errands in the village, all by touches on the game's own screens.

#include <string>

#include "api/playtest_api.h"

namespace autopilot {

/// Learns passive skills with the points at hand, wears the best of what is carried, sells the rest and buys
/// potions up to `wantPotions`, as far as the gold goes. What it did is appended to `log`. Fails only when the
/// screens leave the game somewhere other than the village.
playtest::Result VillageChores(playtest::Session& s, int wantPotions, std::string& log);

}  // namespace autopilot
