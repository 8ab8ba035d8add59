#include "engine/host/host.h"

#include <SDL2/SDL.h>
#include <malloc.h>

#include <system_error>

#include "engine/assets/log.h"
#include "engine/host/window.h"
#include "engine/input/key_fingers.h"
#include "engine/input/touch.h"
#include "engine/scene/world.h"

namespace engine::host {

namespace {
// The mouse is finger 0; real touches take the lowest free ids above the key fingers' range.
constexpr int kFirstScreenFinger = 10;
}  // namespace

Host::Host(Window& window, World& world) : window(window), world(world), driver(world) {
    Input::SetScreenSize(window.LogicalSize());
    world.ReturnMemoryAfterPictures();
}

Host::~Host() { FinishReturningMemory(); }

void Host::FinishReturningMemory() {
    if (returning.joinable()) returning.join();
}

void Host::ReturnMemory() {
    // Giving a whole map's memory back walks every heap of the allocator and took the game thread 3 to 5 ms after
    // each new scene's first picture: a helper does it while the game goes on.
    FinishReturningMemory();
    try {
        returning = std::thread([] { malloc_trim(0); });
    } catch (const std::system_error&) {
        malloc_trim(0);
    }
}

void Host::SetPaused(bool value) {
    if (paused == value) return;
    paused = value;
    if (paused) {
        KeyFingers::ReleaseAll(driver.Feed());
        driver.Feed().CancelAll();
    }
    world.SetApplicationPaused(paused);
    clock.Reset();
}

void Host::KeyEvent(const SDL_Event& event, bool down) {
    SDL_Scancode code = event.key.keysym.scancode;
    const char* name = SDL_GetScancodeName(code);
    if (!down) {
        // A release always lifts its finger, even one pressed before the text keyboard opened.
        if (name && *name) KeyFingers::KeyUp(name, driver.Feed());
        return;
    }
    if (TextKeyboard::Visible()) {
        // While the keyboard is open, keys type; Enter and Escape end it.
        if (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) TextKeyboard::Finish(false);
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) TextKeyboard::Finish(true);
        if (code == SDL_SCANCODE_BACKSPACE) TextKeyboard::Backspace();
        return;
    }
    if (event.key.repeat) return;
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) {
        driver.PressBack();
        return;
    }
    if (name && *name) KeyFingers::KeyDown(name, driver.Feed());
}

bool Host::Handle(const SDL_Event& e) {
    TouchFeed& feed = driver.Feed();
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                SetPaused(true);
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN) SetPaused(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) KeyFingers::ReleaseAll(feed);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            feed.Press(0, window.ToLogical({e.button.x, e.button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            feed.Release(0, window.ToLogical({e.button.x, e.button.y}));
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            glm::vec2 p = window.ToLogical({e.motion.x, e.motion.y});
            bool held = (e.motion.state & SDL_BUTTON_LMASK) != 0;
            Input::SetMouse(p, held);
            if (held) feed.Move(0, p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates are fractions of the window; SDL finger ids are mapped to small ones.
            glm::vec2 point = glm::vec2(e.tfinger.x, e.tfinger.y) * glm::vec2(window.WindowSize());
            glm::vec2 p = window.ToLogical(point);
            auto known = screenFingers.find(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                if (known != screenFingers.end()) feed.Release(known->second, p);
                int id = feed.FreeId(kFirstScreenFinger);
                screenFingers[e.tfinger.fingerId] = id;
                feed.Press(id, p);
            } else if (known != screenFingers.end()) {
                if (e.type == SDL_FINGERMOTION) feed.Move(known->second, p);
                if (e.type == SDL_FINGERUP) {
                    feed.Release(known->second, p);
                    screenFingers.erase(known);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            KeyEvent(e, true);
            break;
        case SDL_KEYUP:
            KeyEvent(e, false);
            break;
        case SDL_TEXTINPUT:
            if (TextKeyboard::Visible()) TextKeyboard::Type(e.text.text);
            break;
        default:
            break;
    }
    return true;
}

void Host::FollowTextKeyboard() {
    bool want = TextKeyboard::Visible();
    if (want == textInputOn) return;
    textInputOn = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Host::DrawPicture(bool show) {
    window.BeginPicture();
    if (draw) draw(window.CurrentLetterbox());
    if (show) window.Present();
    // The first picture of a new scene uploads its textures and frees their decoded pixels: with them, what the
    // scene before took goes back to the system.
    if (world.TakeMemoryToReturn()) ReturnMemory();
}

int Host::Run() {
    SDL_StopTextInput();
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    long long totalSteps = 0, pictures = 0;
    for (;;) {
        SDL_Event e;
        bool running = true;
        if (paused) {
            // In the background nothing steps or draws; the loop only waits to be brought back.
            if (SDL_WaitEventTimeout(&e, 200)) running = Handle(e);
        }
        while (running && SDL_PollEvent(&e)) running = Handle(e);
        if (!running) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        if (paused) continue;

        int steps = clock.Advance(elapsed);
        for (int i = 0; i < steps; ++i) driver.Step();
        totalSteps += steps;
        FollowTextKeyboard();
        if (steps > 0) {
            DrawPicture();
            ++pictures;
        } else {
            SDL_Delay(static_cast<Uint32>(clock.UntilNextStep() * 1000));
        }
    }
    log::Info("the window closed after {} steps and {} pictures", totalSteps, pictures);
    world.Quit();
    return 0;
}

}  // namespace engine::host
