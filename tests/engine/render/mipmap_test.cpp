// The smaller levels that textures are drawn with far away: each texel the rounded mean of two by two above.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/gpu_resources.h"

namespace engine::gl {
namespace {

TEST(MipmapTest, EachTexelIsTheRoundedMeanOfTwoByTwoAbove) {
    struct Size {
        int w, h;
    };
    // Even and odd sides, sides of one, and rows of an odd number of texels below.
    for (const Size s : {Size{6, 4}, Size{7, 5}, Size{14, 3}, Size{1, 5}, Size{5, 1}, Size{2, 2}, Size{1, 1}}) {
        std::vector<uint8_t> above(static_cast<size_t>(s.w) * s.h * 4);
        uint32_t state = 12345;
        for (uint8_t& v : above) {
            state = state * 1103515245u + 12345u;
            v = static_cast<uint8_t>(state >> 24);
        }
        const int nw = std::max(1, s.w / 2), nh = std::max(1, s.h / 2);
        std::vector<uint8_t> below(static_cast<size_t>(nw) * nh * 4, 0xAB);
        HalveLevel(above.data(), s.w, s.h, below.data());
        auto at = [&](int x, int y, int k) { return int{above[(static_cast<size_t>(y) * s.w + x) * 4 + k]}; };
        for (int y = 0; y < nh; ++y)
            for (int x = 0; x < nw; ++x)
                for (int k = 0; k < 4; ++k) {
                    const int x1 = std::min(2 * x + 1, s.w - 1), y1 = std::min(2 * y + 1, s.h - 1);
                    const int sum = at(2 * x, 2 * y, k) + at(x1, 2 * y, k) + at(2 * x, y1, k) + at(x1, y1, k);
                    ASSERT_EQ(below[(static_cast<size_t>(y) * nw + x) * 4 + k], (sum + 2) / 4)
                        << s.w << "x" << s.h << " at " << x << ", " << y << " channel " << k;
                }
    }
}

}  // namespace
}  // namespace engine::gl
