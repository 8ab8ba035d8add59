#include "engine/host/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstring>

namespace engine::host {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->logical = options.logicalSize;
    const char* driver = SDL_GetCurrentVideoDriver();
    w->headless = driver && std::strcmp(driver, "offscreen") == 0;

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // Held for the life of the process (see the destructor).
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!glLoaded) {
        error = std::string("cannot load OpenGL ES 3.0: ") + SDL_GetError();
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 options.logicalSize.x, options.logicalSize.y, flags);
    if (!w->window) {
        error = std::string("cannot open a window with OpenGL ES 3.0: ") + SDL_GetError();
        return nullptr;
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // Waiting for the display's refresh is what keeps a fast machine from spinning; offscreen there is none.
    if (!w->headless) SDL_GL_SetSwapInterval(1);
    return w;
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // Video stays up, and the GL driver loaded, until the process ends: shutting them down at exit gains
    // nothing, and the driver then loses track of a few allocations of its own.
}

glm::ivec2 Window::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return {w, h};
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    return {w, h};
}

glm::vec2 Window::ToLogical(glm::vec2 windowPoint) const {
    glm::vec2 points = glm::max(glm::vec2(WindowSize()), glm::vec2(1));
    glm::vec2 pixels = windowPoint * (glm::vec2(DrawableSize()) / points);
    return CurrentLetterbox().ToLogical(pixels);
}

void Window::BeginPicture() {
    // A window's swap waits for the picture before; offscreen nothing does, and the software renderer then queues
    // picture after picture, each holding the buffers and textures it draws with (about a megabyte a picture), so
    // that memory grew without bound. Waiting for the last one here keeps one picture in flight, as a window does.
    if (headless) glFinish();
    Letterbox box = CurrentLetterbox();
    glViewport(0, 0, box.drawable.x, box.drawable.y);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glm::ivec4 v = box.GlViewport();
    glViewport(v.x, v.y, v.z, v.w);
}

void Window::Present() { SDL_GL_SwapWindow(window); }

void Window::WaitForPictures() const { glFinish(); }

}  // namespace engine::host
