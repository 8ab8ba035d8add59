/*
 * Feeds hand-made SDL events to the host and checks what the game sees of them: touches, the back
 * key, typed text and pauses, and finally the drawn picture. Input events are handed to Handle
 * first and show up in Input after the next Driver().Step(), so a test queues events, steps, and
 * then looks. Key wheel and text keyboard are static, and tests that set the wheel clear it again
 * at their end.
 */
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/input/key_fingers.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine::host {
namespace {

class PauseRecorder : public Component {
public:
    std::vector<bool> pauses;

private:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

// A window with no display (SDL_VIDEODRIVER=offscreen) and a world, fed with window events as SDL makes them.
class HostEvents : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window = Window::Open({}, error);
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null host.
        ASSERT_TRUE(window) << error;
        host = std::make_unique<Host>(*window, world);
    }
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        host->Handle(e);
    }
    void WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        host->Handle(e);
    }
    void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = code;
        host->Handle(e);
    }

    // Members are destroyed in reverse order, so the host goes before the window and world it was
    // built on. Keep it last.
    World world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Host> host;
};

TEST_F(HostEvents, TheMouseIsFingerZeroCountedFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 40);
    // Press and release arrive before a single step, yet the press must show in the first step and
    // the release in the second, so that a quick click is not lost.
    Mouse(SDL_MOUSEBUTTONUP, 100, 40);
    host->Driver().Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].fingerId, 0);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    // SDL counts y from the top and Input from the bottom: on a screen 640 high, 40 becomes 600.
    EXPECT_EQ(Input::Touches()[0].position, glm::vec2(100, 600));
    EXPECT_TRUE(Input::MouseButtonDown(0));
    host->Driver().Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::MouseButtonUp(0));
    EXPECT_FALSE(Input::MouseButton(0));
}

TEST_F(HostEvents, EscapeIsTheBackKeyForOneStep) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
    host->Driver().Step();
    EXPECT_TRUE(Input::BackKeyDown());
    host->Driver().Step();
    EXPECT_FALSE(Input::BackKeyDown());
}

TEST_F(HostEvents, WhileTheTextKeyboardIsOpenKeysTypeAndEnterEndsIt) {
    // With a wheel set, W could act as a finger; the touch count of 0 below shows that the open
    // keyboard takes the key instead.
    KeyFingers::SetWheel({100, 100}, 50);
    TextKeyboard::Open("Hero");
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "ä");
    host->Handle(text);
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);  // types, does not walk
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    // "Heroä" loses "ä" and then "o", leaving "Her". Deleting bytes instead of characters would
    // use up both strokes on the two bytes of "ä" and leave "Hero".
    Key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN);
    host->Driver().Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(TextKeyboard::Visible());
    EXPECT_TRUE(TextKeyboard::Done());
    EXPECT_FALSE(TextKeyboard::WasCanceled());
    EXPECT_EQ(TextKeyboard::Text(), "Her");
    KeyFingers::ClearWheel();
}

TEST_F(HostEvents, LosingFocusLiftsHeldKeysButOnlyMinimisingPauses) {
    auto* recorder = world.CreateObject("Recorder")->AddComponent<PauseRecorder>();
    KeyFingers::SetWheel({100, 100}, 50);
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    host->Driver().Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    host->Driver().Step();
    // The lifted finger still counts as a touch in the step that reports its end, so the count
    // falls to 0 only in the second one.
    host->Driver().Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(recorder->pauses.empty());
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    // No step lies between the window events and this check: the pause reaches components while
    // the event is handled.
    EXPECT_EQ(recorder->pauses, (std::vector<bool>{true, false}));
    KeyFingers::ClearWheel();
}

}  // namespace
}  // namespace engine::host

namespace engine::host {
namespace {

TEST_F(HostEvents, AWiderWindowShowsTheScreenCentredBetweenBlackBars) {
    SDL_SetWindowSize(window->Handle(), 1600, 640);
    ASSERT_EQ(window->DrawableSize(), glm::ivec2(1600, 640));
    host->SetDraw([](const Letterbox& box) {
        // The screen is 1136 wide, so the bars take (1600 - 1136) / 2 = 232 on each side and the
        // viewport starts at x = 232.
        glm::ivec4 v = box.GlViewport();
        // glClear ignores the viewport but obeys the scissor; without it the red would cover the
        // bars too.
        glEnable(GL_SCISSOR_TEST);
        glScissor(v.x, v.y, v.z, v.w);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    });
    host->DrawPicture(false);
    auto pixel = [](int x, int y) {
        uint8_t p[4];
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return glm::ivec4(p[0], p[1], p[2], p[3]);
    };
    const glm::ivec4 red(255, 0, 0, 255), black(0, 0, 0, 255);
    EXPECT_EQ(pixel(800, 320), red);
    EXPECT_EQ(pixel(232, 0), red);  // the screen is 1136 wide, from x = 232
    // The last column of the left bar; together with the red at 232 it fixes the edge to the
    // pixel.
    EXPECT_EQ(pixel(231, 320), black);
    EXPECT_EQ(pixel(1100, 639), red);  // the offscreen surface keeps its first size, so the right bar is not read
    // A click on the left bar lands on the screen's left edge.
    EXPECT_EQ(window->ToLogical({100, 320}), glm::vec2(0, 320));
}

}  // namespace
}  // namespace engine::host
