/*
 * Draws numbers from one generator shared by the whole program. It starts from a fixed seed until
 * Seed replaces it, so the order of calls decides each result.
 */
#include "engine/scene/random.h"

#include <random>

namespace engine {

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator{20130901};
    return generator;
}

// 53 random bits over 2^53 - 1, so that both ends of [0, 1] can come up.
double Unit() { return static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0); }

}  // namespace

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max) { return static_cast<float>(min + (double(max) - min) * Unit()); }

int Random::Range(int min, int max) {
    // An empty range returns before the generator is touched, so later draws do not shift.
    if (max <= min) return min;
    // Widened to 64 bits because max - min can exceed an int: from -2000000000 to 2000000000 the
    // span is 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Generator()() % span));
}

float Random::Value() { return static_cast<float>(Unit()); }

}  // namespace engine
