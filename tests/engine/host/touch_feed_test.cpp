/*
 * Drives a touch feed with finger events and with keys that act as fingers, then reads back what
 * each fixed step reports. Events queue up between steps, and TakeStep hands out at most one phase
 * per finger, so a press and release made together take two steps to come out. Key handling sits
 * on top: it turns key presses into Press, Move and Release on whichever feed it is given. The
 * feed is an object made for each test, but key bindings, the wheel and the held keys are static
 * and must be cleared between tests.
 */
#include "engine/input/touch_feed.h"

#include <gtest/gtest.h>

#include "engine/input/key_fingers.h"

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Runs steps until nothing is pending and no finger is reported, and answers each step's phases of one finger.
std::vector<TouchPhase> PhasesOf(TouchFeed& feed, int finger, int steps) {
    std::vector<TouchPhase> phases;
    // Time starts at 0 on each call, so this suits a feed that has not been stepped yet. Steps
    // without the finger add nothing to the result.
    for (int i = 0; i < steps; ++i)
        for (const Touch& t : feed.TakeStep(i * kStep))
            if (t.fingerId == finger) phases.push_back(t.phase);
    return phases;
}

TEST(TouchFeed, PressAndReleaseBetweenTwoStepsAreReportedInTwoSteps) {
    TouchFeed feed;
    feed.Press(0, {100, 100});
    feed.Release(0, {100, 100});
    // The third step adds no phase, which shows that the finger is gone after Ended.
    EXPECT_EQ(PhasesOf(feed, 0, 3), (std::vector{TouchPhase::Began, TouchPhase::Ended}));
}

TEST(TouchFeed, AHeldFingerReportsStationaryAndAMovedOneMoved) {
    TouchFeed feed;
    feed.Press(3, {10, 10});
    auto began = feed.TakeStep(0);
    ASSERT_EQ(began.size(), 1u);
    EXPECT_EQ(began[0].phase, TouchPhase::Began);
    EXPECT_EQ(feed.TakeStep(kStep)[0].phase, TouchPhase::Stationary);
    feed.Move(3, {20, 15});
    feed.Move(3, {30, 20});
    auto moved = feed.TakeStep(2 * kStep);
    EXPECT_EQ(moved[0].phase, TouchPhase::Moved);
    EXPECT_EQ(moved[0].position, glm::vec2(30, 20));
    // Moves between two steps merge into one report: the position is the last one, and the delta
    // runs from the last reported point, (30, 20) - (10, 10) = (20, 10).
    EXPECT_EQ(moved[0].deltaPosition, glm::vec2(20, 10));
    EXPECT_NEAR(moved[0].deltaTime, kStep, 1e-6);
}

TEST(TouchFeed, AMoveRightAfterAPressWaitsForTheNextStep) {
    TouchFeed feed;
    feed.Press(0, {0, 0});
    feed.Move(0, {50, 0});
    auto first = feed.TakeStep(0);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    // Began keeps the point of the press; taking the moved point here would lose the drag from 0
    // to 50.
    EXPECT_EQ(first[0].position, glm::vec2(0, 0));
    auto second = feed.TakeStep(kStep);
    EXPECT_EQ(second[0].phase, TouchPhase::Moved);
    EXPECT_EQ(second[0].position, glm::vec2(50, 0));
}

TEST(TouchFeed, ManyQuickTapsEachGetAStepOfTheirOwn) {
    TouchFeed feed;
    for (int i = 0; i < 3; ++i) {
        feed.Press(0, {5, 5});
        feed.Release(0, {5, 5});
    }
    auto phases = PhasesOf(feed, 0, 10);
    // Three taps of two phases each give six, and the ten steps leave room to spare.
    ASSERT_EQ(phases.size(), 6u);
    for (size_t i = 0; i < phases.size(); ++i)
        EXPECT_EQ(phases[i], i % 2 == 0 ? TouchPhase::Began : TouchPhase::Ended) << i;
}

TEST(TouchFeed, QuickSecondTapNearTheFirstCountsTwo) {
    TouchFeed feed;
    feed.Press(0, {5, 5});
    feed.Release(0, {5, 5});
    feed.TakeStep(0);
    feed.TakeStep(kStep);
    feed.Press(0, {8, 6});
    // The second press is about 3 units from the first and two steps after it, so the count goes
    // on; the next one, 192 units away, starts again at 1.
    EXPECT_EQ(feed.TakeStep(2 * kStep)[0].tapCount, 2);
    feed.Release(0, {8, 6});
    feed.TakeStep(3 * kStep);
    feed.Press(0, {200, 6});  // far away: a new first tap
    EXPECT_EQ(feed.TakeStep(4 * kStep)[0].tapCount, 1);
}

TEST(TouchFeed, CancelAllEndsEveryFingerAsCanceled) {
    TouchFeed feed;
    feed.Press(0, {1, 1});
    feed.Press(4, {2, 2});
    // Both fingers must have been reported as begun before the cancel, so that there is something
    // to end.
    feed.TakeStep(0);
    feed.CancelAll();
    auto touches = feed.TakeStep(kStep);
    ASSERT_EQ(touches.size(), 2u);
    for (auto& t : touches) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_TRUE(feed.TakeStep(2 * kStep).empty());
}

class KeyFingersTest : public ::testing::Test {
protected:
    void SetUp() override {
        KeyFingers::ClearBindings();
        KeyFingers::SetWheel({100, 100}, 50);
    }
    void TearDown() override {
        // Held keys are released while the feed still exists and before the wheel and bindings go,
        // so no key stays held into the next test.
        KeyFingers::ReleaseAll(feed);
        KeyFingers::ClearWheel();
        KeyFingers::ClearBindings();
    }
    TouchFeed feed;
};

TEST_F(KeyFingersTest, WheelKeysPushTheWheelFingerTowardTheirDirections) {
    struct Case {
        std::vector<const char*> keys;
        glm::vec2 expected;
    };
    // Diagonals stay on the circle of radius 50: W with D pushes about 35.4 along each axis, to
    // (135.4, 135.4).
    const float d = 50 / std::sqrt(2.f);
    const Case cases[] = {
        {{"W"}, {100, 150}},      {{"Up"}, {100, 150}},    {{"S"}, {100, 50}},
        {{"A"}, {50, 100}},       {{"Right"}, {150, 100}}, {{"W", "D"}, {100 + d, 100 + d}},
        {{"A", "D"}, {100, 100}},  // opposite keys cancel out, the thumb rests on the centre
    };
    for (const Case& c : cases) {
        TouchFeed f;
        for (auto* k : c.keys) EXPECT_TRUE(KeyFingers::KeyDown(k, f)) << k;
        auto began = f.TakeStep(0);
        ASSERT_EQ(began.size(), 1u);
        EXPECT_EQ(began[0].fingerId, KeyFingers::kWheelFinger);
        // The finger lands on the centre first and is pushed out only in the following step, so
        // the wheel sees a drag that starts from its middle.
        EXPECT_EQ(began[0].position, glm::vec2(100, 100));
        auto pushed = f.TakeStep(kStep);
        ASSERT_EQ(pushed.size(), 1u);
        EXPECT_NEAR(pushed[0].position.x, c.expected.x, 1e-3) << c.keys[0];
        EXPECT_NEAR(pushed[0].position.y, c.expected.y, 1e-3) << c.keys[0];
        // The keys are held in static state, not in f; without this, the keys of one case would
        // add to the direction of the next.
        KeyFingers::ReleaseAll(f);
    }
}

TEST_F(KeyFingersTest, TheWheelFingerLiftsOnlyWhenTheLastKeyIsUp) {
    KeyFingers::KeyDown("W", feed);
    KeyFingers::KeyDown("A", feed);
    EXPECT_EQ(feed.TakeStep(0)[0].phase, TouchPhase::Began);
    EXPECT_EQ(feed.TakeStep(kStep)[0].phase, TouchPhase::Moved);
    KeyFingers::KeyUp("W", feed);
    auto left = feed.TakeStep(2 * kStep);
    EXPECT_EQ(left[0].phase, TouchPhase::Moved);
    // With W up, only A still pushes, so the finger slides from the diagonal to the full 50 left
    // of the centre.
    EXPECT_EQ(left[0].position, glm::vec2(50, 100));
    KeyFingers::KeyUp("A", feed);
    EXPECT_EQ(feed.TakeStep(3 * kStep)[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(feed.TakeStep(4 * kStep).empty());
}

TEST_F(KeyFingersTest, ABoundKeyTapsItsButtonAcrossTwoSteps) {
    KeyFingers::BindKey("J", {1000, 80});
    // Key names match in either case: "j" finds the binding made for "J", and the release under
    // "J" lifts the same finger.
    EXPECT_TRUE(KeyFingers::KeyDown("j", feed));
    EXPECT_TRUE(KeyFingers::KeyUp("J", feed));
    auto first = feed.TakeStep(0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].phase, TouchPhase::Began);
    EXPECT_EQ(first[0].position, glm::vec2(1000, 80));
    EXPECT_GE(first[0].fingerId, KeyFingers::kFirstKeyFinger);
    auto second = feed.TakeStep(kStep);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].phase, TouchPhase::Ended);
}

TEST_F(KeyFingersTest, UnbindingAHeldKeyStillLiftsItsFinger) {
    KeyFingers::BindKey("K", {10, 10});
    KeyFingers::KeyDown("K", feed);
    feed.TakeStep(0);
    KeyFingers::UnbindKey("K");
    // The binding is already gone here, so the lift has to come from what was remembered when the
    // key went down.
    KeyFingers::KeyUp("K", feed);
    auto touches = feed.TakeStep(kStep);
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Ended);
}

TEST_F(KeyFingersTest, KeysThatAreNotOursAreLeftAlone) {
    KeyFingers::ClearWheel();
    // A false answer tells the caller that the key was not used, and no finger may reach the feed.
    EXPECT_FALSE(KeyFingers::KeyDown("W", feed));  // no wheel on screen
    EXPECT_FALSE(KeyFingers::KeyDown("Q", feed));
    EXPECT_TRUE(feed.TakeStep(0).empty());
}

}  // namespace
}  // namespace engine
