#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/world.h"

using engine::Object;
using engine::World;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

}  // namespace

TEST(Transform, EulerAnglesApplyZThenXThenYAndReadBackInRange) {
    struct Case {
        glm::vec3 set;
        glm::vec3 readBack;
        glm::vec3 forward;  // where +z ends up
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 90, 0}, {1, 0, 0}},                            // turning right
        {{0, -90, 0}, {0, 270, 0}, {-1, 0, 0}},                         // negative angles read back in [0, 360)
        {{90, 0, 0}, {90, 0, 0}, {0, -1, 0}},                           // pitching down
        {{45, 180, 0}, {45, 180, 0}, {0, -0.70710678f, -0.70710678f}},  // the play camera: toward -z, 45 down
        {{90, 180, 0}, {90, 180, 0}, {0, -1, 0}},                       // the board camera looks straight down
        {{0, 0, 30}, {0, 0, 30}, {0, 0, 1}},                            // roll leaves forward alone
        {{0, 720, 0}, {0, 0, 0}, {0, 0, 1}},
    };
    World world;
    Object* o = world.CreateObject("o");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "euler " << c.set.x << " " << c.set.y << " " << c.set.z);
        o->SetLocalEulerAngles(c.set);
        ExpectNear(o->Forward(), c.forward);
        glm::vec3 back = o->LocalEulerAngles();
        // 90 degrees of pitch loses the distinction between y and z; compare the resulting rotation instead.
        if (std::abs(c.set.x - 90) < 1e-3f) {
            Object* other = world.CreateObject("other");
            other->SetLocalEulerAngles(back);
            ExpectNear(other->Right(), o->Right());
            ExpectNear(other->Up(), o->Up());
        } else {
            ExpectNear(back, c.readBack, 1e-3f);
        }
    }
    // z is applied first: with a roll then a yaw, the right axis is the rolled one turned by the yaw.
    o->SetLocalEulerAngles({0, 90, 90});
    ExpectNear(o->Right(), {0, 1, 0});
    ExpectNear(o->Up(), {0, 0, 1});
}

TEST(Transform, SetForwardNormalisesAndIgnoresZero) {
    World world;
    Object* o = world.CreateObject("o");
    o->SetForward({0, 0, -5});
    ExpectNear(o->Forward(), {0, 0, -1});
    ExpectNear(o->Up(), {0, 1, 0});
    o->SetForward({0, 0, 0});
    ExpectNear(o->Forward(), {0, 0, -1});
    o->SetForward({3, 0, 4});
    ExpectNear(o->Forward(), {0.6f, 0, 0.8f});
    o->SetForward({0, 2, 0});  // straight up: still a proper rotation
    ExpectNear(o->Forward(), {0, 1, 0});
    EXPECT_NEAR(glm::length(o->Right()), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::dot(o->Right(), o->Forward()), 0.0f, 1e-5f);
}

TEST(Transform, ReparentingKeepsTheWorldPoseAndChildOrder) {
    World world;
    Object* parent = world.CreateObject("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Object* a = world.CreateObject("a");
    Object* b = world.CreateObject("b");
    a->SetPosition({10, 0, 4});
    a->SetParent(parent);
    b->SetParent(parent, false);
    ExpectNear(a->Position(), {10, 0, 4});
    ExpectNear(a->LossyScale(), {1, 1, 1});
    ExpectNear(a->LocalPosition(), {-2, 0, 0});  // 4 along world z is 2 units along the parent's -x
    ExpectNear(b->Position(), {10, 0, 0});
    EXPECT_EQ(parent->Child(0), a);
    EXPECT_EQ(parent->Child(1), b);
    EXPECT_EQ(b->SiblingIndex(), 1);
    a->SetParent(nullptr);
    ExpectNear(a->Position(), {10, 0, 4});
    EXPECT_EQ(parent->ChildCount(), 1);
    // Back among the roots in creation order.
    auto roots = world.Roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0], parent);
    EXPECT_EQ(roots[1], a);

    parent->SetParent(b);  // its own child: refused
    EXPECT_EQ(parent->Parent(), nullptr);
}

TEST(Transform, WorldMatrixFollowsParentMoves) {
    World world;
    Object* parent = world.CreateObject("parent");
    Object* child = world.CreateObject("child", parent);
    child->SetLocalPosition({0, 0, 1});
    ExpectNear(child->Position(), {0, 0, 1});
    parent->SetLocalPosition({5, 0, 0});
    ExpectNear(child->Position(), {5, 0, 1});
    parent->SetLocalEulerAngles({0, 90, 0});
    ExpectNear(child->Position(), {6, 0, 0});
    ExpectNear(child->InverseTransformPoint({6, 0, 0}), {0, 0, 0});
}

// A pose set again to what it is (a monster standing still on its ground point, a clip holding a bone) leaves the
// world matrices as they were computed; any other value, down to the smallest step or the sign of a zero, moves
// the object and its children.
TEST(Transform, APoseSetToItsOwnValueIsNoMove) {
    World world;
    Object* parent = world.CreateObject("parent");
    Object* child = world.CreateObject("child", parent);
    const glm::quat turn = glm::angleAxis(0.5f, glm::normalize(glm::vec3(0.2f, 1, 0.1f)));
    parent->SetLocalPosition({1, 0, 2});
    parent->SetLocalRotation(turn);
    const auto moves = [&](const std::function<void()>& set) {
        (void)child->LocalToWorld();
        const uint64_t before = child->WorldRevision();
        set();
        (void)child->LocalToWorld();
        return child->WorldRevision() != before;
    };
    const glm::vec3 p = parent->LocalPosition(), s = parent->LocalScale();
    EXPECT_FALSE(moves([&] { parent->SetLocalPosition(p); }));
    EXPECT_FALSE(moves([&] { parent->SetLocalRotation(turn); }));
    EXPECT_FALSE(moves([&] { parent->SetLocalScale(s); }));
    EXPECT_FALSE(moves([&] { parent->SetPosition(parent->Position()); }));
    EXPECT_TRUE(moves([&] { parent->SetLocalPosition({1, 0, std::nextafter(2.0f, 3.0f)}); }));
    EXPECT_TRUE(moves([&] { parent->SetLocalPosition({1, -0.0f, std::nextafter(2.0f, 3.0f)}); }));
    EXPECT_TRUE(moves([&] { parent->SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }));
    EXPECT_TRUE(moves([&] { parent->SetLocalScale({1, 2, 1}); }));
    ExpectNear(child->Position(), parent->Position());
}

TEST(Transform, FindsByPathAndByNameAndTag) {
    World world;
    Object* ui = world.CreateObject("UI");
    Object* panel = world.CreateObject("panel", ui);
    Object* button = world.CreateObject("btn start", panel);
    button->SetTag("tagButton");
    panel->SetActive(false);
    EXPECT_EQ(ui->Find("panel/btn start"), button) << "child paths find inactive objects";
    EXPECT_EQ(ui->Find("panel/none"), nullptr);
    EXPECT_EQ(world.Find("btn start"), nullptr) << "finding by name skips inactive objects";
    EXPECT_EQ(world.FindWithTag("tagButton"), nullptr);
    panel->SetActive(true);
    EXPECT_EQ(world.Find("btn start"), button);
    EXPECT_EQ(world.Find("UI/panel/btn start"), button);
    EXPECT_EQ(world.FindWithTag("tagButton"), button);
    EXPECT_EQ(world.FindObjectsWithTag("tagButton").size(), 1u);
}
