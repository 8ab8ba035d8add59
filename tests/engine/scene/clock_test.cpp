/*
 * Checks the clock and the random numbers that game code relies on. The clock tests compare game
 * time, which follows the time scale, with real time, which does not, first through whole World
 * steps and then by advancing the clock alone. Time and Random are reached through static calls,
 * so each test sets the scale or seed it needs.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {

struct FixedCounter : engine::Component {
    int fixed = 0;
    void OnFixedUpdate() override { ++fixed; }
};

}  // namespace

TEST(Clock, FixedStepsFollowGameTime) {
    struct Case {
        float timeScale, fixedDelta;
        int expected;  // fixed steps in one second of real time (60 steps)
    };
    // Sixty steps are one real second, so the expected count is timeScale / fixedDelta: 1 / 0.02 =
    // 50, 2 / 0.02 = 100, and 0.001 / 0.00002 = 50 again.
    const Case cases[] = {
        {1, 0.02f, 50},
        {1, 1.0f / 60, 60},
        {2, 0.02f, 100},
        {0.001f, 0.001f * 0.02f, 50},  // paused: the fixed step shrinks with the time scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine::World world;
        engine::Time::SetTimeScale(c.timeScale);
        engine::Time::SetFixedDeltaTime(c.fixedDelta);
        auto* counter = world.CreateObject("c")->AddComponent<FixedCounter>();
        for (int i = 0; i < 60; ++i) world.Step();
        // One step of slack allows for rounding when the last fixed step falls right at the end of
        // the second.
        EXPECT_NEAR(counter->fixed, c.expected, 1);
        EXPECT_NEAR(engine::Time::TimeSinceStart(), c.timeScale, 1e-6);
        EXPECT_NEAR(engine::Time::RealTimeSinceStart(), 1.0, 1e-9);
        // Exactly 60 in every case means that the frame count starts again with each World.
        EXPECT_EQ(engine::Time::FrameCount(), 60);
    }
}

TEST(Clock, GameTimeKeepsAdvancingAtATinyScale) {
    engine::World world;
    engine::Time::SetTimeScale(0.001f);
    // An hour of steps: a float clock would have stopped moving long before.
    double last = 0;
    // 216000 steps of 1/60 s are 3600 real seconds, which at a scale of 0.001 make 3.6 of game
    // time.
    for (int i = 0; i < 60 * 60 * 60; ++i) {
        engine::Time::Advance();
        ASSERT_GT(engine::Time::TimeSinceStart(), last);
        last = engine::Time::TimeSinceStart();
    }
    EXPECT_NEAR(last, 3.6, 1e-6);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.001f / 60);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 1.0f / 60);
}

TEST(RandomNumbers, SameSeedSameGameAndRangesHoldTheirEnds) {
    engine::Random::Seed(42);
    std::vector<float> first(100);
    for (float& f : first) f = engine::Random::Range(0.f, 1.f);
    engine::Random::Seed(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(engine::Random::Range(0.f, 1.f), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // Only 3, 4 and 5 can come up, hence the three distinct values expected after the loop.
        int v = engine::Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the top of an int range is never drawn";
        seen.insert(v);
        float f = engine::Random::Range(-2.f, 2.f);
        ASSERT_GE(f, -2.f);
        ASSERT_LE(f, 2.f);
        float u = engine::Random::Value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range answers its minimum";
    // A reversed range answers its first argument too, just as an empty one does.
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
    EXPECT_EQ(engine::Random::Range(1.5f, 1.5f), 1.5f);
}
