#include <gtest/gtest.h>

#include <algorithm>

#include "game/screens/flow/hud.h"
#include "game/screens/flow/map_rules.h"
#include "game/screens/flow/result_boards.h"

TEST(Wheel, DeadZoneKnobAndClamp) {
    struct Case {
        glm::vec2 offset;
        glm::vec2 knob, move;
    } cases[] = {
        {{0.2f, 0}, {0.2f, 0}, {0, 0}},    // the knob moves, the hero stands
        {{0, 0.33f}, {0, 0.33f}, {0, 1}},  // beyond the dead zone the hero walks
        {{-1, 0}, {-0.36f, 0}, {-1, 0}},   // far away, the knob stops at the rim
        {{0, 0}, {0, 0}, {0, 0}},          // no finger: a zero direction
    };
    for (const Case& c : cases) {
        flow::WheelPose pose = flow::Wheel(c.offset, 0.36f);
        EXPECT_NEAR(pose.knob.x, c.knob.x, 1e-5f);
        EXPECT_NEAR(pose.knob.y, c.knob.y, 1e-5f);
        EXPECT_NEAR(pose.move.x, c.move.x, 1e-5f);
        EXPECT_NEAR(pose.move.y, c.move.y, 1e-5f);
    }
}

TEST(Bar, HalfFullIsCutNotSqueezed) {
    // Corners 0 and 3 hold the bar's fixed end; 1 and 2 move in x, 1 and 3 in z.
    std::vector<glm::vec3> p{{0.5f, 0, 0.5f}, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
    std::vector<glm::vec2> uv{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    const auto whole = p;
    const auto wholeUv = uv;
    flow::ClipQuad(whole, wholeUv, p, uv, 0.5f, 1);
    EXPECT_FLOAT_EQ(p[1].x, 0);
    EXPECT_FLOAT_EQ(p[2].x, 0);
    EXPECT_FLOAT_EQ(uv[1].x, 0.5f);  // the half of the picture next to the fixed end
    EXPECT_FLOAT_EQ(p[1].z, -0.5f);
    EXPECT_FLOAT_EQ(uv[1].y, 1);
    // An empty bar can fill again.
    flow::ClipQuad(whole, wholeUv, p, uv, 0, 1);
    flow::ClipQuad(whole, wholeUv, p, uv, 1, 1);
    EXPECT_EQ(p, whole);
    EXPECT_EQ(uv, wholeUv);
}

TEST(SideQuests, PoolByHeroLevel) {
    auto pool8 = flow::SideQuestPool(8);
    EXPECT_EQ(pool8, (std::vector<int>{0, 1, 2, 3, flow::kCrystalQuest}));
    auto pool9 = flow::SideQuestPool(9);
    EXPECT_EQ(pool9, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 30}));
    EXPECT_EQ(flow::SideQuestPool(19).back(), 31);
    auto pool29 = flow::SideQuestPool(29);
    EXPECT_EQ(pool29.size(), 13u);
    EXPECT_EQ(std::count(pool29.begin(), pool29.end(), 32), 2);
}

TEST(CoopGates, LockedFromTheFirstGateAboveTheLevel) {
    EXPECT_EQ(flow::FirstLockedGate(1), 0);
    EXPECT_EQ(flow::FirstLockedGate(10), 2);  // 10 is not below the second gate's 10
    EXPECT_EQ(flow::FirstLockedGate(39), 4);
    EXPECT_EQ(flow::FirstLockedGate(40), 5);
}

TEST(Stars, EachConditionCountsAtItsBound) {
    EXPECT_EQ(flow::CountStars(120, 30, 2, 120, 30, 2), 3);
    EXPECT_EQ(flow::CountStars(120.5f, 30, 2, 120, 30, 2), 2);
    EXPECT_EQ(flow::CountStars(60, 29, 2, 120, 30, 2), 2);
    EXPECT_EQ(flow::CountStars(60, 30, 3, 120, 30, 2), 2);
    EXPECT_EQ(flow::CountStars(500, 0, 9, 120, 30, 2), 0);
}
