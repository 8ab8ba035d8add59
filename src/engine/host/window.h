#pragma once
// The game's window and its OpenGL ES 3.0 context. With SDL_VIDEODRIVER=offscreen (tests, play scripts) it has
// no display but draws all the same. Opening fails with a message for a person when SDL or the context cannot
// be had; nothing else in the program touches SDL's video state.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/host/letterbox.h"

struct SDL_Window;

namespace engine::host {

struct WindowOptions {
    std::string title = "Skarnvale";
    glm::ivec2 logicalSize{1136, 640};
    bool fullscreen = false;
};

class Window {
public:
    /// nullptr and `error` set when no window or no GL ES 3.0 context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 LogicalSize() const { return logical; }
    /// Sizes in window points and in drawable pixels; they differ on high-DPI displays.
    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    Letterbox CurrentLetterbox() const { return FitLetterbox(logical, DrawableSize()); }
    /// A window point (as mouse events give it) in logical pixels.
    glm::vec2 ToLogical(glm::vec2 windowPoint) const;

    /// Clears the whole drawable to black (the bars) and sets the GL viewport to the logical screen.
    void BeginPicture();
    void Present();
    /// Waits until every picture given so far is drawn: what a measure of drawing times, without a read back.
    void WaitForPictures() const;

    SDL_Window* Handle() const { return window; }

private:
    Window() = default;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    glm::ivec2 logical{1136, 640};
    bool headless = false;
};

}  // namespace engine::host
