#pragma once
// The token slot machine's rules, apart from its scene: three reels of eight symbols, a forced miss on most
// spins, and otherwise a win on a symbol chosen by the prize table's weights. Symbol s shows at the reel's
// vertical texture offset s / 8; the table's prize N belongs to symbol 8 - N.

#include <array>
#include <functional>
#include <vector>

#include "game/core/drops/orvek_drop_items.h"

namespace slot {

inline constexpr int kSymbols = 8;
inline constexpr int kReels = 3;

/// A uniform integer from a to b - 1.
using IntDraw = std::function<int(int a, int b)>;

struct Spin {
    std::array<int, kReels> steps{};      // symbols each reel turns through
    std::array<int, kReels> positions{};  // where each lands
    int prize = -1;                       // the winning symbol, 8 for a draw past every weight, -1 for a miss
};

/// Weights as running sums, so that a draw r wins the first symbol whose sum exceeds it.
std::array<float, kSymbols> RunningSums(std::array<float, kSymbols> weights);
/// The first k with r < sums[k], or 8 when none is: then no prize list exists and nothing drops.
int PrizeIndex(float r, const std::array<float, kSymbols>& sums);
/// A miss: reels 0 and 1 turn freely, and reel 2 is kept off their symbol when they agree.
Spin ForcedMiss(const std::array<int, kReels>& positions, const IntDraw& draw);
/// A win on symbol c: every reel turns whole rounds plus what it takes to land on c.
Spin Win(const std::array<int, kReels>& positions, int c, const IntDraw& draw);
/// The reel's starting speed in texture units a second: braking at 1 covers `steps` symbols.
float StartSpeed(int steps);

/// Which entries of a prize list pay out for the draw r: every gold entry, every token before the first piece of
/// equipment that drops, and at most one piece of equipment, chosen by the list's cumulative chances.
std::vector<size_t> AwardEntries(const OrvekDropList& prizes, float r);

}  // namespace slot
