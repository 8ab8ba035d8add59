#pragma once
// The one seedable source of chance: the same seed and the same touches give the same game.

#include <cstdint>

namespace engine {

struct Random {
    static void Seed(uint64_t seed);
    /// Uniform in the closed range [min, max].
    static float Range(float min, float max);
    /// Uniform in the half-open range [min, max); min when the range is empty.
    static int Range(int min, int max);
    /// Uniform in [0, 1].
    static float Value();
};

}  // namespace engine
