/*
 * Feeds made-up fingers into the engine's input and checks what the game's touch adapter hands out
 * for the same step. BeginStep sets the fingers, and MockTouches then converts them and returns a
 * reference to an array the adapter owns. One test compares the copied values, the other the
 * addresses of the arrays, because callers may keep such a reference from one frame to the next.
 */
#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "game/ui/touch/iphone_input_mgr.h"

namespace {

// The fixed values differ from one another and from zero, so a field that is dropped or swapped in
// the copy shows up.
engine::Touch Finger(int id, glm::vec2 at, engine::TouchPhase phase) {
    engine::Touch t;
    t.fingerId = id;
    t.position = at;
    t.deltaPosition = {1, -2};
    t.deltaTime = 0.016f;
    t.tapCount = 2;
    t.phase = phase;
    return t;
}

TEST(TouchAdapter, CopiesEveryFingerAsReported) {
    engine::Input::BeginStep(
        {Finger(4, {0, 0}, engine::TouchPhase::Ended), Finger(5, {1135, 639}, engine::TouchPhase::Canceled)});
    const auto& touches = iPhoneInputMgr::MockTouches();
    ASSERT_EQ(touches.size(), 2u);
    EXPECT_EQ(touches[0].fingerId, 4);
    EXPECT_EQ(touches[0].phase, 3);  // a lifted finger is still reported in its last frame
    EXPECT_EQ(touches[1].phase, 4);
    EXPECT_EQ(touches[1].position, glm::vec2(1135, 639));
    EXPECT_EQ(touches[1].deltaPosition, glm::vec2(1, -2));
    EXPECT_FLOAT_EQ(touches[1].deltaTime, 0.016f);
    EXPECT_EQ(touches[1].tapCount, 2);
}

TEST(TouchAdapter, OneAndTwoFingersReuseTheirArraysAndThreeMakeANewOne) {
    engine::Input::BeginStep({});
    const auto* none = &iPhoneInputMgr::MockTouches();
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(&iPhoneInputMgr::MockTouches(), none);

    engine::Input::BeginStep({Finger(1, {10, 20}, engine::TouchPhase::Began)});
    const auto* one = &iPhoneInputMgr::MockTouches();
    EXPECT_EQ(&iPhoneInputMgr::MockTouches(), one);
    engine::Input::BeginStep({Finger(1, {30, 40}, engine::TouchPhase::Moved)});
    EXPECT_EQ(&iPhoneInputMgr::MockTouches(), one);
    EXPECT_EQ((*one)[0].position, glm::vec2(30, 40));  // a kept reference sees the next frame

    // With three fingers the result is the array in the static touches member, so its address is
    // compared as well as its contents.
    engine::Input::BeginStep({Finger(1, {0, 0}, engine::TouchPhase::Stationary),
                              Finger(2, {0, 0}, engine::TouchPhase::Began),
                              Finger(3, {0, 0}, engine::TouchPhase::Began)});
    const auto& three = iPhoneInputMgr::MockTouches();
    EXPECT_EQ(three.size(), 3u);
    EXPECT_EQ(&three, &iPhoneInputMgr::touches);
    EXPECT_EQ(three[2].fingerId, 3);
}

}  // namespace
