#pragma once
// The record that travels with every hit is the drops' own; the hero and the monsters include it from here.

#include "game/core/drops/attack_info.h"
