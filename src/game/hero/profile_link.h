#pragma once
// The hero's view of the process-wide profile and switches, for the scene components of the hero.

#include "game/hero/hero_profile.h"

namespace hero {

/// Reads and writes Orvek_PlayerPref and Orvek_Sys. One instance serves every hero; it keeps no state.
HeroProfile& ProfileLink();

}  // namespace hero
