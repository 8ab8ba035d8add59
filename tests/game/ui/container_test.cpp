// The container: dispatch order, enable and visibility, handlers that change the list mid-dispatch, the batched
// mesh and the centred canvas.

#include "game/ui/legacy/container.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/surfaces.h"
#include "ui_fixture.h"

namespace {

// Stores an event before running the test's hook, so it is kept even when the hook changes the
// container that is still dispatching.
class Recorder : public UIHandler {
public:
    std::vector<Event> events;
    std::function<void(UIControl*)> onEvent;
    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override {
        events.push_back({control, command, wparam, lparam});
        if (onEvent) onEvent(control);
    }
};

// Make builds a container for a given screen size with its events going to the shared recorder,
// and Image adds a picture to it. Tests then send touches through HandleInput or build the mesh
// with DrawPass.
class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Input::SetScreenSize({1136, 640}); }
    UIManager* Make(glm::ivec2 screen = {1136, 640}) {
        engine::Input::SetScreenSize(screen);
        auto* m = world.CreateObject("layer")->AddComponent<UIManager>();
        // Has to come before SetUp; once the container is set up, a further call no longer changes
        // the layer.
        m->SetParameter(8, 2, false);
        m->SetUIHandler(&handler);
        m->SetUp();
        return m;
    }
    std::shared_ptr<UIImage> Image(UIManager* m, UIRect rect, std::shared_ptr<engine::Material> mat = nullptr) {
        auto i = std::make_shared<UIImage>();
        i->SetRect(rect);
        i->SetTexture(mat ? mat : material, {0, 0, 16, 16}, {rect.width, rect.height});
        m->Add(i);
        return i;
    }
    engine::World world;
    Recorder handler;
    std::shared_ptr<engine::Material> material = TestMaterial();
};

}  // namespace

// Both images cover the same rectangle. The one added last is asked first and takes the touch, so
// only one event arrives; disabling it lets the touch reach the one below.
TEST_F(ContainerTest, LaterControlsTakeTouchesFirstAndDisabledOnesNone) {
    UIManager* m = Make();
    auto below = Image(m, {0, 0, 100, 100});
    auto above = Image(m, {0, 0, 100, 100});
    EXPECT_TRUE(m->HandleInput(T(kBegan, 50, 50)));
    ASSERT_EQ(handler.events.size(), 1u);
    EXPECT_EQ(handler.events[0].control, above.get());
    above->SetEnable(false);
    handler.events.clear();
    m->HandleInput(T(kBegan, 50, 50));
    EXPECT_EQ(handler.events[0].control, below.get());
    // An invisible control still takes touches.
    above->SetEnable(true);
    above->SetVisible(false);
    handler.events.clear();
    m->HandleInput(T(kBegan, 50, 50));
    EXPECT_EQ(handler.events[0].control, above.get());
    EXPECT_FALSE(m->HandleInput(T(kBegan, 500, 500)));
}

TEST_F(ContainerTest, HandlerMayEmptyTheContainerDuringDispatch) {
    UIManager* m = Make();
    auto move = std::make_shared<UIClickMove>();  // lets the press through to the button beneath
    move->SetRect({0, 0, 200, 200});
    auto button = std::make_shared<UIClickButton>();
    button->SetRect({0, 0, 100, 100});
    m->Add(button);
    // Added after the button, so it hears the press first and its event empties the container
    // before the button's turn.
    m->Add(move);
    // With the local references dropped, the container is the only owner. The dispatch must
    // therefore hold the controls itself, or RemoveAll would free the button while it still has to
    // handle the press.
    std::weak_ptr<UIClickButton> weakButton = button;
    button.reset();
    // The hook runs for both events, so the second RemoveAll meets an empty container.
    move.reset();
    // The first event empties the container and drops the screen's own references.
    handler.onEvent = [&](UIControl*) { m->RemoveAll(); };
    EXPECT_TRUE(m->HandleInput(T(kBegan, 50, 50)));
    EXPECT_EQ(handler.events.size(), 2u);  // the surface's Begin, then the button still finishes its press
    EXPECT_TRUE(weakButton.expired());     // freed once the dispatch is over
    EXPECT_TRUE(m->Controls().empty());
}

// Neighbouring images of one material share a submesh. The first run has three images, the one
// without a material in their midst being passed over, so 3 * 6 = 18 indices. Then come one image
// of b and one of a, which gets a submesh of its own because joining it to the first run would
// change the drawing order. Five drawn images make 20 corners; the hidden one adds nothing.
TEST_F(ContainerTest, MaterialRunsBecomeSubMeshes) {
    UIManager* m = Make();
    auto a = TestMaterial(), b = TestMaterial();
    Image(m, {0, 0, 10, 10}, a);
    Image(m, {10, 0, 10, 10}, a);
    auto none = Image(m, {20, 0, 10, 10}, a);
    none->SetTexture(std::shared_ptr<engine::Material>());  // no material: skipped, splits nothing
    Image(m, {30, 0, 10, 10}, a);
    Image(m, {40, 0, 10, 10}, b);
    Image(m, {50, 0, 10, 10}, a);
    auto hidden = Image(m, {60, 0, 10, 10}, b);
    hidden->SetVisible(false);
    m->DrawPass();
    engine::Mesh* mesh = m->Mesh()->Mesh();
    ASSERT_EQ(mesh->subMeshes.size(), 3u);
    EXPECT_EQ(mesh->subMeshes[0].size(), 18u);
    EXPECT_EQ(mesh->positions.size(), 20u);
    // Two triangles over the corners 0 to 3, sharing the edge between 1 and 3.
    EXPECT_EQ((std::vector<uint32_t>(mesh->subMeshes[0].begin(), mesh->subMeshes[0].begin() + 6)),
              (std::vector<uint32_t>{0, 3, 1, 3, 2, 1}));
    EXPECT_EQ(m->Mesh()->Renderer()->materials, (std::vector{a, b, a}));
    EXPECT_EQ(m->Mesh()->Object().Layer(), 8);
    m->RemoveAll();
    m->DrawPass();
    // The mesh fetched earlier is emptied in place; without that, a container with no controls
    // would keep showing its last picture.
    EXPECT_TRUE(mesh->positions.empty());
}

TEST_F(ContainerTest, LargeScreensGetACentredCanvas) {
    UIManager* m = Make({1024, 768});
    // The 960 by 640 canvas leaves 64 pixels of width and 128 of height, half of each on either
    // side.
    EXPECT_EQ(m->ScreenOffset(), glm::vec2(32, 64));
    engine::Camera* camera = m->Camera()->Camera();
    EXPECT_EQ(camera->PixelRect(), glm::vec4(32, 64, 960, 640));
    // The middle of the canvas, in canvas units and without the screen offset.
    EXPECT_EQ(m->Camera()->Object().Position(), glm::vec3(480, 320, 0));
    EXPECT_LT(camera->nearClipPlane, 0);
    // Whatever was drawn before stays beneath the controls; the mask limits this camera to the
    // container's own layer.
    EXPECT_EQ(camera->clearFlags, engine::CameraClear::Nothing);
    EXPECT_EQ(camera->cullingMask, 1u << 8);
    // A single unit at the canvas origin, so the touch hits only if exactly the offset is taken
    // off.
    auto image = Image(m, {0, 0, 1, 1});
    EXPECT_TRUE(m->HandleInput(T(kBegan, 32, 64)));          // arrives as (0, 0)
    EXPECT_FALSE(m->HandleInput(T(kBegan, 32, 64), false));  // screen pixels unchanged
    m->SetParameter(3, 9, true);                             // too late
    EXPECT_EQ(m->LAYER, 8);

    UIManager* wide = Make({1136, 640});  // not taller than 640: the canvas at the left, its overhang cut off
    // Centring depends on the height: by width alone, the offset would have been (1136 - 960) / 2
    // = 88.
    EXPECT_EQ(wide->ScreenOffset(), glm::vec2(0, 0));
    EXPECT_EQ(wide->Camera()->Camera()->PixelRect(), glm::vec4(0, 0, 960, 640));
}
