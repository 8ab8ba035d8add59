#pragma once
// Touches as the game sees them: every finger of this step, in logical screen pixels (1136x640 by default)
// with the origin at the bottom left. On a machine without a touch screen the host makes fingers from the mouse
// and keys. A press and its release never share a step; a finger held still reports Stationary.

#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};
    float deltaTime = 0;  // seconds since this finger's last report
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

struct Input {
    /// The touches of this step.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    /// The logical screen size in pixels.
    static glm::ivec2 ScreenSize();
    /// The primary mouse button and pointer, in logical pixels (mirrors finger 0 on touch devices).
    static bool MouseButton(int button);
    static bool MouseButtonDown(int button);
    static bool MouseButtonUp(int button);
    static glm::vec2 MousePosition();
    /// The back key (Escape on a desktop) went down this step.
    static bool BackKeyDown();

    /// Feeding, for the host and the play-by-script tool only.
    static void BeginStep(std::vector<Touch> touches);
    static void SetScreenSize(glm::ivec2 size);
    static void SetBackKeyDown(bool down);
    static void SetMouse(glm::vec2 position, bool button0);
};

/// The on-screen text keyboard. On a desktop it is the real keyboard: typed text goes into `Text()` until Enter
/// or Escape ends it.
struct TextKeyboard {
    static void Open(const std::string& initialText);
    static bool Visible();
    static const std::string& Text();
    /// Enter ended it (done) or Escape (cancelled).
    static bool Done();
    static bool WasCanceled();
    static void Close();

    /// Feeding, for the host and the play-by-script tool only.
    static void Type(const std::string& utf8);
    static void Backspace();
    static void Finish(bool canceled);
};

}  // namespace engine
