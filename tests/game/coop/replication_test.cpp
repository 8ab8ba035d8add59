// How a copy follows the poses its owner sends.

#include <gtest/gtest.h>

#include "game/coop/transform_buffer.h"

namespace {

// The second field stays 0 and the rotation is the identity, so these states differ in time and
// position alone.
TransformBuffer::State At(double ms, glm::vec3 p) { return {ms, 0, p, glm::quat(1, 0, 0, 0)}; }

TEST(CoopReplication, ExtrapolationCarriesTheNewestMovementForwardForASecond) {
    TransformBuffer one;
    one.Push(At(1000, {2, 0, 0}));
    EXPECT_EQ(one.Extrapolate({9, 9, 9}, 1100, 0.02f, 1), glm::vec3(2, 0, 0)) << "one state: stand on it";

    TransformBuffer two;
    two.Push(At(1000, {0, 0, 0}));
    two.Push(At(1100, {0.5f, 0, 0}));  // 5 units a second
    // At age 0.2 s the target is 1 unit beyond the newest pose; a 0.02 s frame moves a tenth of the way there.
    glm::vec3 moved = two.Extrapolate({0, 0, 0}, 1300, 0.02f, 1);
    // The target is 0.5 + 5 * 0.2 = 1.5, and a tenth of the way there from 0 is 0.15.
    EXPECT_NEAR(moved.x, 0.15f, 1e-5);
    // The newest pose is now 1.1 s old, beyond the second, so the copy is put right on it instead
    // of moving a tenth of the way.
    EXPECT_EQ(two.Extrapolate({0, 0, 0}, 2200, 0.02f, 1), glm::vec3(0.5f, 0, 0)) << "too old to predict";

    TransformBuffer still;
    still.Push(At(1000, {1, 0, 0}));
    still.Push(At(1000, {1, 0, 1}));
    // Both states carry 1000 ms, so no speed can be derived from them; the one pushed last counts
    // as the newest.
    EXPECT_EQ(still.Extrapolate({0, 0, 0}, 1050, 0.02f, 1), glm::vec3(1, 0, 1)) << "no time between them";
}

TEST(CoopReplication, InterpolationShowsTheCopyBetweenTwoPosesInThePast) {
    TransformBuffer b;
    b.Push(At(1000, {0, 0, 0}));
    b.Push(At(1100, {1, 0, 0}));
    b.Push(At(1200, {1, 0, 2}));
    EXPECT_NEAR(b.Interpolate(1050).position.x, 0.5f, 1e-5);
    EXPECT_NEAR(b.Interpolate(1150).position.z, 1.0f, 1e-5);
    EXPECT_EQ(b.Interpolate(1300).position, glm::vec3(1, 0, 2)) << "past the newest: stand on it";
    EXPECT_EQ(b.Interpolate(500).position, glm::vec3(0, 0, 0)) << "before every state: the oldest";
}

TEST(CoopReplication, TheBufferKeepsTheTwentyNewest) {
    TransformBuffer b;
    for (int i = 0; i < 21; ++i) b.Push(At(i, {static_cast<float>(i), 0, 0}));
    EXPECT_EQ(b.Count(), 20);
    // Index 0 is the newest: after pushing 0 to 20 it holds 20, index 19 holds 1, and 0 is gone.
    EXPECT_EQ(b.At(0).position.x, 20);
    EXPECT_EQ(b.At(19).position.x, 1) << "the first state was pushed out";
}

}  // namespace
