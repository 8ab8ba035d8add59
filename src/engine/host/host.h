#pragma once
// The real-time loop: events from the window become touches, keys and typed text; fixed steps of 1/60 s of real
// time run (several for one picture on a slow display, at most 20; a fast one waits); then one picture is drawn.
// Minimising the window pauses the application; losing focus does not.

#include <cstdint>
#include <functional>
#include <map>
#include <thread>

#include "engine/host/letterbox.h"
#include "engine/host/step_clock.h"
#include "engine/host/step_driver.h"

union SDL_Event;

namespace engine {
class World;
}

namespace engine::host {

class Window;

/// Draws the world's cameras into the logical screen; the GL viewport is already set to `target`.
using DrawFunction = std::function<void(const Letterbox& target)>;

class Host {
public:
    Host(Window& window, World& world);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void SetDraw(DrawFunction draw) { this->draw = std::move(draw); }
    /// Runs until the window closes; then the world quits. Answers the exit status.
    int Run();

    /// Handles one window event; answers false when it asks the program to end.
    bool Handle(const SDL_Event& event);
    /// Draws one picture; shows it unless told not to (a play script looks at it instead).
    void DrawPicture(bool show = true);

    StepDriver& Driver() { return driver; }
    /// Waits until the memory that a scene change freed is back with the system, for a reading of the resident
    /// memory; the game itself never waits for it.
    void FinishReturningMemory();

private:
    void SetPaused(bool paused);
    void KeyEvent(const SDL_Event& event, bool down);
    void FollowTextKeyboard();
    void ReturnMemory();

    Window& window;
    World& world;
    StepDriver driver;
    StepClock clock;
    DrawFunction draw;
    bool paused = false;
    bool textInputOn = false;
    std::map<int64_t, int> screenFingers;  // the system's finger ids to ours
    std::thread returning;                 // gives freed memory back to the system beside the game
};

}  // namespace engine::host
