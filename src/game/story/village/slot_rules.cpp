/*
 * Works out spins and payouts as plain arithmetic, with the random draws passed in from outside. A
 * spin is settled in full before anything moves: steps and landing symbols agree modulo 8, and the
 * starting speed follows from the steps.
 */
#include "game/story/village/slot_rules.h"

#include <algorithm>
#include <cmath>

namespace slot {

std::array<float, kSymbols> RunningSums(std::array<float, kSymbols> weights) {
    for (int k = 1; k < kSymbols; ++k) weights[k] += weights[k - 1];
    return weights;
}

int PrizeIndex(float r, const std::array<float, kSymbols>& sums) {
    // The comparison is strict, so a symbol of weight 0 repeats the sum before it and cannot be
    // drawn.
    for (int k = 0; k < kSymbols; ++k)
        if (r < sums[k]) return k;
    return kSymbols;
}

Spin ForcedMiss(const std::array<int, kReels>& positions, const IntDraw& draw) {
    Spin spin;
    spin.positions = positions;
    for (int i = 0; i < 2; ++i) {
        spin.steps[i] = draw(8, 32);
        spin.positions[i] = (positions[i] + spin.steps[i]) % kSymbols;
    }
    if (spin.positions[0] == spin.positions[1]) {
        int old = positions[2];
        // Adding 1 to 7 modulo 8 cannot give the same symbol again. From symbol 6, with the others
        // on 7 and draws of 3 and 2, reel 2 lands on 2 after 2 + 16 - 6 = 12 steps.
        spin.positions[2] = (spin.positions[1] + draw(1, 8)) % kSymbols;
        spin.steps[2] = spin.positions[2] + 8 * draw(1, 4) - old;
    } else {
        spin.steps[2] = draw(8, 32);
        spin.positions[2] = (positions[2] + spin.steps[2]) % kSymbols;
    }
    return spin;
}

Spin Win(const std::array<int, kReels>& positions, int c, const IntDraw& draw) {
    Spin spin;
    spin.prize = c;
    std::array<int, kReels> rounds{};
    for (int i = 0; i < kReels; ++i) rounds[i] = draw(1, 7);
    for (int i = 0; i < kReels; ++i) {
        // From symbol 6 to symbol 2 with one round this is 8 + 2 - 6 = 4 steps. At least one round
        // keeps the count from going negative.
        spin.steps[i] = 8 * rounds[i] + c - positions[i];
        spin.positions[i] = c;
    }
    return spin;
}

// Braking at 1 from speed v covers v * v / 2, which here is steps / 8. For 32 steps the speed is
// about 2.83 and the distance 4 units.
float StartSpeed(int steps) { return 0.5f * std::sqrt(static_cast<float>(std::max(steps, 0))); }

std::vector<size_t> AwardEntries(const OrvekDropList& prizes, float r) {
    std::vector<size_t> out;
    float sum = 0;
    bool equipDropped = false;
    for (size_t i = 0; i < prizes.size(); ++i) {
        const OrvekDropItems& item = prizes[i];
        if (item.itemPathName == "Gold") {
            out.push_back(i);
        } else if (item.itemPathName == "Equip" && !equipDropped) {
            if (!item.bEquipable) {
                out.push_back(i);
                continue;
            }
            // The drop list keeps an equipment's chance as a fifth of its table value.
            sum += item.itemDropProb * 5;
            // Stored chances of 0.04 and 0.06 give sums of 0.2 and 0.5, so a draw of 0.3 pays the
            // second piece.
            if (r < sum) {
                out.push_back(i);
                equipDropped = true;
            }
        }
    }
    return out;
}

}  // namespace slot
