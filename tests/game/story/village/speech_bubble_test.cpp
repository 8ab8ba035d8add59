// A speech bubble is narrowed and made shallow to its lines, and moved just enough to show whole on the screen.

#include <gtest/gtest.h>

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/core/text/font3d.h"
#include "game/story/speech/speech_bubble.h"

namespace {

// The board as the speech bubble model is built: its middle, half width and half depth in the box's units.
constexpr float kMiddleX = 2.3f, kMiddleZ = -1.55f, kHalfWidth = 4.0f;

struct Bubble {
    engine::Object* holder;
    engine::Object* box;
    engine::Object* board;
};

Bubble MakeBubble(engine::World& world, glm::vec3 at) {
    engine::Object* holder = world.CreateObject("Bubble");
    holder->SetPosition(at);
    engine::Object* box = world.CreateObject("DIALOGBOX", holder);
    box->SetLocalEulerAngles({45, 180, 0});
    box->SetLocalScale({0.8f, 0.8f, 0.8f});
    return {holder, box, world.CreateObject("bubble", box)};
}

/// A line of text at depth z, as wide and tall as given in the box's units.
void Line(engine::World& world, engine::Object& box, float z, float width, float height) {
    engine::Object* line = world.CreateObject("dialogObj", &box);
    line->SetLocalPosition({kMiddleX, 0, z});
    line->AddComponent<Orvek_S_Font3D>();
    auto& mesh = *line->GetComponent<engine::MeshRenderer>()->mesh;
    mesh.positions = {{-width / 2, -height / 2, 0}, {width / 2, height / 2, 0}};
}

TEST(SpeechBubble, TheBoardNarrowsAndShallowsToItsLinesAroundTheirMiddle) {
    engine::World world;
    Bubble b = MakeBubble(world, {0, 0, 0});
    Line(world, *b.box, -1.6f, 2.0f, 0.5f);
    story::FitBoardToLines(*b.box);
    EXPECT_LT(b.board->LocalScale().x, 1.0f);
    EXPECT_GT(b.board->LocalScale().x * kHalfWidth, 1.0f);  // the line and a margin
    EXPECT_LT(b.board->LocalScale().z, 1.0f);
    // The board's middle, as built, lands on the line's middle.
    const glm::vec3 middle = b.board->LocalScale() * glm::vec3(kMiddleX, 0, kMiddleZ) + b.board->LocalPosition();
    EXPECT_NEAR(middle.x, kMiddleX, 1e-4f);
    EXPECT_NEAR(middle.z, -1.6f, 1e-4f);

    // The longest line a speaker says fills the whole board, and a bubble with no text keeps it.
    Line(world, *b.box, -1.2f, 7.5f, 0.5f);
    story::FitBoardToLines(*b.box);
    EXPECT_FLOAT_EQ(b.board->LocalScale().x, 1.0f);
}

TEST(SpeechBubble, ABubbleUnderTheHudsBarsComesDownJustEnoughAndOneBelowThemStays) {
    engine::Input::SetScreenSize({1136, 640});
    engine::World world;
    engine::Object* eye = world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->SetPosition({0, 7.4f, 6.4f});
    eye->SetLocalEulerAngles({45, 180, 0});  // the play camera: toward -z, 45 degrees down
    const auto topOf = [&](const Bubble& b) {
        return camera->WorldToScreenPoint(b.board->TransformPoint({kMiddleX, 0, kMiddleZ - 1.15f})).y;
    };

    Bubble low = MakeBubble(world, {0, 2.4f, 0});
    story::KeepOnScreen(*low.holder, *low.box, {0, 2.4f, 0});
    EXPECT_EQ(low.holder->Position(), glm::vec3(0, 2.4f, 0));

    const glm::vec3 rest{0, 2.4f, -7.5f};  // a speaker far up the screen
    Bubble high = MakeBubble(world, rest);
    ASSERT_GT(topOf(high), 600);  // under the bars, near the screen's top
    story::KeepOnScreen(*high.holder, *high.box, rest);
    EXPECT_LT(high.holder->Position().y, rest.y);
    EXPECT_LE(topOf(high), 640 * 0.84f + 0.5f) << high.holder->Position().y;  // clear of the HUD's top bars
    EXPECT_GT(topOf(high), 640 * 0.84f - 20);
    // Measured again from where it rests, it lands in the same place.
    const glm::vec3 kept = high.holder->Position();
    story::KeepOnScreen(*high.holder, *high.box, rest);
    EXPECT_NEAR(glm::distance(high.holder->Position(), kept), 0, 1e-3f);
}

}  // namespace
