// Camera geometry in the logical screen: projections, their inverses and rays.

#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// The tolerance bounds each axis on its own, not the distance between the points. A failure names
// the axis but reports a line in this helper, so the calling test's name is what tells where it
// came from.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Size, clip planes, depth and pixel rectangle keep the defaults of Camera; a test that depends on
// one of them sets it on the returned pointer.
Camera* MakeCamera(World& world, const glm::vec3& position, const glm::vec3& euler, bool orthographic) {
    Object* o = world.CreateObject("Camera");
    o->SetPosition(position);
    o->SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->orthographic = orthographic;
    return c;
}

TEST(CameraTest, ScreenAndWorldPointsRoundTrip) {
    World world;
    struct Case {
        bool orthographic;
        glm::vec3 position, euler;
    };
    for (Case c : {Case{false, {0, 10, 10}, {45, 180, 0}}, Case{true, {3, 0, -2}, {0, 0, 0}},
                   Case{false, {-4, 2, 7}, {10, 30, 5}}}) {
        Camera* camera = MakeCamera(world, c.position, c.euler, c.orthographic);
        // x and y are pixels and z is the distance in front of the camera. The points are the
        // centre of the 1136 by 640 screen and two spots near opposite corners, where a wrong
        // aspect or a flipped axis would show.
        for (glm::vec3 screen : {glm::vec3(568, 320, 5), glm::vec3(10, 600, 12), glm::vec3(1100, 40, 0.5f)}) {
            glm::vec3 worldPoint = camera->ScreenToWorldPoint(screen);
            ExpectNear(camera->WorldToScreenPoint(worldPoint), screen, 2e-2f);
        }
    }
}

TEST(CameraTest, CentreRayRunsAlongTheCameraForward) {
    World world;
    Camera* camera = MakeCamera(world, {0, 10, 10}, {45, 180, 0}, false);
    Ray ray = camera->ScreenPointToRay(glm::vec2(568, 320));
    ExpectNear(ray.direction, camera->Object().Forward());
    ExpectNear(glm::vec3(glm::length(ray.direction)), glm::vec3(1));
    // A point the ray passes through lands on the screen's centre.
    ExpectNear(camera->WorldToScreenPoint(ray.GetPoint(7)), {568, 320, camera->WorldToScreenPoint(ray.GetPoint(7)).z},
               0.05f);
}

TEST(CameraTest, OrthographicRaysAreParallelAndStartOnTheNearPlane) {
    World world;
    Camera* camera = MakeCamera(world, {0, 0, 0}, {0, 0, 0}, true);
    // The size is half the visible height: 320 gives 640 units over 640 pixels, so one unit is one
    // pixel, and the half width is 320 * 1136 / 640 = 568.
    camera->orthographicSize = 320;
    camera->nearClipPlane = -1;
    Ray a = camera->ScreenPointToRay(glm::vec2(0, 0));
    Ray b = camera->ScreenPointToRay(glm::vec2(1136, 640));
    ExpectNear(a.direction, {0, 0, 1});
    ExpectNear(b.direction, {0, 0, 1});
    ExpectNear(a.origin, {-568, -320, -1});
    ExpectNear(b.origin, {568, 320, -1});
}

TEST(CameraTest, ScreenRightOfThePlayCameraIsMinusX) {
    World world;
    Camera* camera = MakeCamera(world, {0, 10, 10}, {45, 180, 0}, false);
    glm::vec3 a = camera->WorldToScreenPoint({0, 0, 0});
    glm::vec3 b = camera->WorldToScreenPoint({-1, 0, 0});
    EXPECT_GT(b.x, a.x);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_GT(a.z, 0);  // in front of the camera
}

TEST(CameraTest, PixelViewportCameraMapsWorldUnitsToScreenPixels) {
    // A screen camera that shows the world rectangle (100, 50, 400, 200) at the same screen pixels.
    World world;
    // The camera stands at the rectangle's centre, (100 + 400 / 2, 50 + 200 / 2), and the size of
    // 100 below is half its height. Change one without the others and world units no longer match
    // pixels.
    Camera* camera = MakeCamera(world, {300, 150, 0}, {0, 0, 0}, true);
    camera->SetPixelRect({100, 50, 400, 200});
    camera->orthographicSize = 100;
    ExpectNear(glm::vec3(glm::vec2(camera->PixelRect()), 0), {100, 50, 0});
    EXPECT_FLOAT_EQ(camera->Aspect(), 2.0f);
    for (glm::vec2 p : {glm::vec2(100, 50), glm::vec2(250, 120), glm::vec2(500, 250)})
        ExpectNear(camera->WorldToScreenPoint({p, 0}), {p, 0});
}

TEST(CameraTest, ScreenPointsFollowTheLogicalScreenOfTouches) {
    Input::SetScreenSize({960, 640});
    World world;
    Camera* camera = MakeCamera(world, {0, 0, 0}, {0, 0, 0}, false);
    EXPECT_EQ(camera->PixelRect(), glm::vec4(0, 0, 960, 640));
    EXPECT_FLOAT_EQ(camera->Aspect(), 1.5f);
    ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {480, 320, 5});
}

TEST(CameraTest, CamerasSortByDepthThenCreation) {
    World world;
    Camera* a = MakeCamera(world, {}, {}, false);
    Camera* b = MakeCamera(world, {}, {}, false);
    Camera* c = MakeCamera(world, {}, {}, false);
    a->depth = 2;
    c->depth = -1;
    b->Object().SetTag("MainCamera");
    EXPECT_EQ(Camera::AllInDrawOrder(world), (std::vector<Camera*>{c, b, a}));
    EXPECT_EQ(Camera::Main(world), b);
    // The other two cameras are still enabled, yet neither takes the place of the tagged one.
    b->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

}  // namespace
}  // namespace engine
