// Pictures drawn off screen and checked pixel by pixel: what a camera shows, where, and in what colour.

#include <GLES3/gl3.h>

#include "engine/render/light.h"
#include "gl_fixture.h"

namespace engine::test {
namespace {

using DrawTest = GlFixture;

constexpr glm::u8vec4 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

TEST_F(DrawTest, UnlitQuadShowsWhereTheCameraLooksAndNowhereElse) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    AddQuad({0, 0, 5}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}));
    Image image = Draw();
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(Near(image.At(2, 2), kBlack));
    EXPECT_TRUE(Near(image.At(kWidth - 3, kHeight - 3), kBlack));
}

TEST_F(DrawTest, ScreenRightOfThePlayCameraIsMinusX) {
    // The play camera looks toward -z; a quad placed at -x must show on the right half.
    AddCamera({0, 0, 0}, {0, 180, 0});
    // The quad is turned by 180 degrees as the camera is, so it shows its front.
    AddQuad({-1.5f, 0, -5}, {0, 180, 0}, Colour("Unlit", {0, 1, 0, 1}));
    Image image = Draw();
    int left = 0, right = 0;
    for (int x = 0; x < kWidth; ++x) (image.At(x, kHeight / 2).y > 128 ? (x < kWidth / 2 ? left : right) : x) += 1;
    EXPECT_EQ(left, 0);
    EXPECT_GT(right, 10);
}

TEST_F(DrawTest, FogTakesOverWithDistance) {
    SceneEnvironment env;
    env.fogColor = {0.2f, 0.4f, 0.8f};
    env.fogStart = 10;
    env.fogEnd = 20;
    world->ActiveScene()->SetEnvironment(env);
    AddCamera({0, 0, 0}, {0, 0, 0});
    // The quads stand on either side of the view's centre, at x / z of -2 / 5 = -0.4 and 10 / 40 =
    // 0.25, so neither hides the other and each can be sampled 46 pixels out.
    AddQuad({-2, 0, 5}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}), 1.5f);    // before the fog
    AddQuad({10, 0, 40}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}), 12.0f);  // past its end
    Image image = Draw();
    glm::u8vec4 nearPixel = image.At(kWidth / 2 - 46, kHeight / 2);
    glm::u8vec4 farPixel = image.At(kWidth / 2 + 46, kHeight / 2);
    EXPECT_TRUE(Near(nearPixel, kRed));
    // Past the fog's end nothing of the red is left, just the fog colour in bytes: 0.2 * 255 = 51,
    // 0.4 * 255 = 102, 0.8 * 255 = 204.
    EXPECT_TRUE(Near(farPixel, {51, 102, 204, 255}));
}

TEST_F(DrawTest, OrthographicScreenCamerasDoNotFog) {
    SceneEnvironment env;
    env.fogStart = 0;
    env.fogEnd = 1;
    world->ActiveScene()->SetEnvironment(env);
    // From 50 units away the quad lies far past the fog's end at 1, so fog applied to this camera
    // would replace the red completely.
    Camera* c = AddCamera({0, 0, -50}, {0, 0, 0}, true);
    c->orthographicSize = 1;
    AddQuad({0, 0, 0}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}), 4);
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(DrawTest, DepthOnlyCameraDrawsOverAnEarlierOne) {
    Camera* back = AddCamera({0, 0, 0}, {0, 0, 0});
    back->cullingMask = 1u << 0;
    back->backgroundColor = {0, 0, 1, 1};
    AddQuad({0, 0, 5}, {0, 0, 0}, Colour("Unlit", {0, 1, 0, 1}), 4);  // fills the middle, near
    Camera* front = AddCamera({0, 0, 0}, {0, 0, 0});
    front->depth = 1;
    // Clearing depth alone keeps the first camera's colours but forgets its distances. Without it
    // the green quad at 5 would hide the red one at 30; with a colour clear the green and the blue
    // checked below would be gone.
    front->clearFlags = CameraClear::Depth;
    front->cullingMask = 1u << 5;
    // Both quads have the same size, but at six times the distance this one looks a sixth as wide,
    // which leaves green showing 40 pixels from the centre.
    MeshRenderer* far = AddQuad({0, 0, 30}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}), 4);  // behind, but later
    far->Object().SetLayer(5);
    Image image = Draw();
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), kRed));
    EXPECT_TRUE(Near(image.At(kWidth / 2 + 40, kHeight / 2), kGreen));
    EXPECT_TRUE(Near(image.At(3, 3), {0, 0, 255, 255}));
}

// Each camera clears the whole picture to its own colour, so the colour left is that of the camera
// drawn last. In creation order that would be green.
TEST_F(DrawTest, CamerasDrawByDepthNotCreationOrder) {
    Camera* top = AddCamera({0, 0, 0}, {0, 0, 0});
    top->depth = 3;
    top->backgroundColor = {1, 0, 0, 1};
    Camera* bottom = AddCamera({0, 0, 0}, {0, 0, 0});
    bottom->depth = -1;
    bottom->backgroundColor = {0, 1, 0, 1};
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(DrawTest, ViewportRectLimitsTheClear) {
    Camera* c = AddCamera({0, 0, 0}, {0, 0, 0});
    // The rectangle is x, y, width and height as fractions of the screen: here the right half. No
    // camera covers the left half, which stays black.
    c->rect = {0.5f, 0, 0.5f, 1};
    c->backgroundColor = {0, 1, 0, 1};
    Image image = Draw();
    EXPECT_TRUE(Near(image.At(kWidth / 4, kHeight / 2), kBlack));
    EXPECT_TRUE(Near(image.At(kWidth * 3 / 4, kHeight / 2), kGreen));
}

TEST_F(DrawTest, CullingMaskHidesOtherLayersAndInactiveObjectsHide) {
    AddCamera({0, 0, 0}, {0, 0, 0})->cullingMask = ~(1u << 9);
    AddQuad({0, 0, 5}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}))->Object().SetLayer(9);
    // This quad's layer passes the mask, so being inactive is the one thing that hides it. Either
    // quad showing would colour the centre.
    AddQuad({0, 0, 6}, {0, 0, 0}, Colour("Unlit", {0, 1, 0, 1}), 3)->Object().SetActive(false);
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), kBlack));
}

TEST_F(DrawTest, LitSurfacesCullTheirBackButTextAndUiAreTwoSided) {
    struct Case {
        const char* shader;
        bool seenFromBehind;
    };
    for (Case c : {Case{"Lit", false}, Case{"Text", true}, Case{"UI", true}, Case{"Unlit", true}}) {
        world = std::make_unique<World>();
        AddCamera({0, 0, 0}, {0, 0, 0});
        AddQuad({0, 0, 5}, {0, 180, 0}, Colour(c.shader, {1, 1, 1, 1}));  // turned away from the camera
        bool drawn = Draw().At(kWidth / 2, kHeight / 2).x > 40;
        EXPECT_EQ(drawn, c.seenFromBehind) << c.shader;
    }
}

TEST_F(DrawTest, NegativeNearPlaneShowsWhatSitsAtTheCamera) {
    Camera* c = AddCamera({0, 0, 0}, {0, 0, 0}, true);
    c->orthographicSize = 2;
    // The near plane lies behind the camera, so the visible range runs from -1 to 1 and holds the
    // quad at -0.5. This works for an orthographic camera; a perspective one needs a near plane in
    // front of it.
    c->nearClipPlane = -1;
    c->farClipPlane = 1;
    AddQuad({0, 0, -0.5f}, {0, 0, 0}, Colour("UI", {1, 0, 0, 1}));
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), kRed));
}

TEST_F(DrawTest, TransparentSurfacesBlendBackToFront) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    auto red = Colour("UI", {1, 0, 0, 0.5f});
    red->depthTest = true;
    auto green = Colour("UI", {0, 1, 0, 0.5f});
    green->depthTest = true;
    // Creating the nearer quad first sets creation order against back-to-front order. Drawn as
    // created, red would end on top and the centre would be about (128, 64, 0).
    AddQuad({0, 0, 4}, {0, 0, 0}, green, 2);  // nearer, created first
    AddQuad({0, 0, 8}, {0, 0, 0}, red, 4);
    // Red first over black, then green over that: (0.5 * 0.5, 0.5, 0).
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), {64, 128, 0, 255}, 8));
}

TEST_F(DrawTest, WithoutDepthTestQuadsDrawInQueueThenCreationOrder) {
    struct Case {
        int firstQueue, secondQueue;
        glm::u8vec4 expected;  // the first quad is red and nearer, the second green and farther
    };
    // The higher queue draws later and ends on top, whatever the distance. With equal queues the
    // second quad wins because it was created later; sorting by distance would put the nearer red
    // one on top instead.
    for (Case c : {Case{3100, 3000, kRed}, Case{3000, 3100, kGreen}, Case{3000, 3000, kGreen}}) {
        world = std::make_unique<World>();
        AddCamera({0, 0, 0}, {0, 0, 0});
        auto first = Colour("UI", {1, 0, 0, 1});
        first->depthTest = false;
        first->renderQueue = c.firstQueue;
        auto second = Colour("UI", {0, 1, 0, 1});
        second->depthTest = false;
        second->renderQueue = c.secondQueue;
        AddQuad({0, 0, 4}, {0, 0, 0}, first, 2);
        AddQuad({0, 0, 9}, {0, 0, 0}, second, 2);
        EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), c.expected)) << c.firstQueue << " " << c.secondQueue;
    }
}

TEST_F(DrawTest, SunLightsTheFacesTurnedToIt) {
    AddCamera({0, 0, -4}, {0, 0, 0});
    Object* sun = world->CreateObject("Sun");
    sun->SetForward({0, 0, -1});  // shining toward the camera: the faces it sees stay in shade
    sun->AddComponent<Light>()->color = {1, 1, 1, 1};
    Object* cube = world->CreateObject("Cube");
    // Turned by 45 degrees, the cube shows the camera two faces that meet in an edge at the
    // centre, so the samples below are taken 8 pixels to the side, on one face.
    cube->SetEulerAngles({0, 45, 0});
    auto* r = cube->AddComponent<MeshRenderer>();
    r->mesh = Cube();
    r->materials = {Colour("Lit", {1, 1, 1, 1})};
    Image shaded = Draw();
    sun->SetForward({0, 0, 1});  // now from behind the camera
    Image lit = Draw();
    // The two pictures are compared with each other, so the test does not depend on how bright the
    // shaded side is.
    EXPECT_GT(lit.At(kWidth / 2 + 8, kHeight / 2).x, shaded.At(kWidth / 2 + 8, kHeight / 2).x + 60);
}

TEST_F(DrawTest, PictureIsLetterboxedIntoTheWindow) {
    AddCamera({0, 0, 0}, {0, 0, 0})->backgroundColor = {0, 1, 0, 1};
    // The picture is placed 40 pixels in from the left and right sides of the window, so x = 10
    // and x = kWidth - 10 fall in the bars.
    renderer->Draw(*world, {40, 0, kWidth - 80, kHeight});
    auto windowPixel = [](int x, int y) {
        glm::u8vec4 p;
        // Framebuffer 0 is the window itself, where the bars are. ReadPixels gives the picture
        // without them, hence its width of kWidth - 80.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
        return p;
    };
    EXPECT_TRUE(Near(windowPixel(10, kHeight / 2), kBlack));
    EXPECT_TRUE(Near(windowPixel(kWidth / 2, kHeight / 2), kGreen));
    EXPECT_TRUE(Near(windowPixel(kWidth - 10, kHeight / 2), kBlack));
    EXPECT_EQ(renderer->ReadPixels().width, kWidth - 80);
}

TEST_F(DrawTest, ScreenshotIsWrittenAsPng) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    AddQuad({0, 0, 5}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}));
    Image image = Draw();
    std::string file = std::string(SKARNVALE_TEST_OUTPUT) + "/shot.png";
    ASSERT_TRUE(image.SavePng(file));
    FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, f), 8u);
    std::fclose(f);
    // A PNG file starts with a byte outside ASCII, followed by the letters PNG, so the letters
    // begin at index 1.
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The game's default: four samples, resolved before the picture reaches the window.
class MultisampleTest : public GlFixture {
protected:
    void SetUp() override {
        // The sample count is set first so that the base SetUp already finds it when it runs.
        settings.samples = 4;
        GlFixture::SetUp();
    }
};

TEST_F(MultisampleTest, EdgesBlendWhileFacesKeepTheirColour) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    // The turn of 30 degrees about the view axis makes the edges cross the pixel grid at a slant.
    // Upright edges could fall exactly between pixels and leave none partly covered.
    AddQuad({0, 0, 5}, {0, 0, 30}, Colour("Unlit", {1, 0, 0, 1}), 3);
    Image image = Draw();
    EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), kRed));
    int partial = 0;
    for (int x = 0; x < kWidth; ++x) {
        int red = image.At(x, kHeight / 2 + 20).x;
        // Background is 0 and a full face 255, so the margins of 20 leave out both. A pixel with
        // one, two or three of its four samples covered averages to about 64, 128 or 191.
        if (red > 20 && red < 235) ++partial;
    }
    EXPECT_GT(partial, 0);  // the slanted edges cover some pixels only in part
}

}  // namespace
}  // namespace engine::test
