#include "engine/host/step_clock.h"

#include <gtest/gtest.h>

#include "engine/host/letterbox.h"

namespace engine::host {
namespace {

constexpr double kStep = 1.0 / 60.0;

TEST(StepClock, RunsOneStepPerSixtiethOfASecondOfRealTime) {
    struct Case {
        double elapsed;
        int steps;
    };
    const Case cases[] = {
        {0, 0}, {kStep * 0.5, 0}, {kStep, 1}, {kStep * 3.2, 3}, {0.25, 15}, {-1, 0},
    };
    for (const Case& c : cases) {
        StepClock clock;
        EXPECT_EQ(clock.Advance(c.elapsed + 1e-9), c.steps) << c.elapsed;
    }
}

TEST(StepClock, AFastDisplayAccumulatesUntilAStepIsDue) {
    StepClock clock;
    int total = 0;
    for (int i = 0; i < 240; ++i) total += clock.Advance(1.0 / 240);  // one second at 240 pictures a second
    EXPECT_NEAR(total, 60, 1);
    EXPECT_GT(clock.UntilNextStep(), 0);
    EXPECT_LE(clock.UntilNextStep(), kStep);
}

TEST(StepClock, ASlowPictureRunsAtMostTwentyStepsAndDropsTheBacklog) {
    StepClock clock;
    EXPECT_EQ(clock.Advance(2.0), StepClock::kMaxStepsPerPicture);
    EXPECT_EQ(clock.Advance(0), 0);  // the rest of the two seconds is not owed any more
    EXPECT_EQ(clock.Advance(kStep * 20 + 1e-9), 20);
}

TEST(Letterbox, FitsTheLogicalScreenCentredWithBars) {
    struct Case {
        glm::ivec2 logical, drawable;
        glm::ivec4 viewport;
    };
    const Case cases[] = {
        {{1136, 640}, {1136, 640}, {0, 0, 1136, 640}},    // exact
        {{1136, 640}, {2272, 1280}, {0, 0, 2272, 1280}},  // high-DPI: twice the pixels, no bars
        {{1136, 640}, {1136, 800}, {0, 80, 1136, 640}},   // taller: bars above and below
        {{1024, 768}, {1600, 900}, {200, 0, 1200, 900}},  // wider: bars at the sides
        {{960, 640}, {480, 320}, {0, 0, 480, 320}},       // smaller than logical
    };
    for (const Case& c : cases) EXPECT_EQ(FitLetterbox(c.logical, c.drawable).viewport, c.viewport);
}

TEST(Letterbox, MapsDrawablePointsToLogicalOnesFromTheBottomLeft) {
    Letterbox box = FitLetterbox({1136, 640}, {2272, 1600});  // viewport 0,160 2272x1280
    EXPECT_EQ(box.ToLogical({0, 1440}), glm::vec2(0, 0));
    EXPECT_EQ(box.ToLogical({2272, 160}), glm::vec2(1136, 640));
    EXPECT_EQ(box.ToLogical({1136, 800}), glm::vec2(568, 320));
    EXPECT_EQ(box.ToLogical({100, 10}), glm::vec2(50, 640));  // on the top bar: clamped to the edge
    EXPECT_EQ(box.GlViewport(), glm::ivec4(0, 160, 2272, 1280));
}

}  // namespace
}  // namespace engine::host
