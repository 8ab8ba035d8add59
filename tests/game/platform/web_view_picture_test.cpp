// The stand-in web view drawn by the real renderer into a hidden window: the page sheet covers the middle of
// the screen over a dark surround, whatever the scene's own camera shows. The picture is kept beside the test
// binary to look at.

#include <SDL2/SDL.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "game/platform/web_view.h"
#include "platform_fixture.h"

namespace {

TEST_F(PlatformTest, TheStandInPageCoversTheScreenWhileShown) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    constexpr int kWidth = 568, kHeight = 320;
    SDL_Window* window = SDL_CreateWindow("page", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_GLContext context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    {
        engine::Renderer renderer;
        ASSERT_TRUE(renderer.Init({.samples = 0}));
        auto* scene = world->CreateObject("SceneCamera")->AddComponent<engine::Camera>();
        scene->clearFlags = engine::CameraClear::SolidColor;
        scene->backgroundColor = {0, 0.6f, 0, 1};

        QuorvelWebViewWrapper* wrapper = QuorvelWebViewWrapper::Instance();
        auto draw = [&] {
            world->Step();
            renderer.Draw(*world, {0, 0, kWidth, kHeight});
            return renderer.ReadPixels();
        };
        EXPECT_GT(draw().At(kWidth / 2, kHeight / 2).y, 120);  // the scene, green
        wrapper->Show();
        engine::Image shown = draw();
        shown.SavePng(std::string(PLATFORM_TEST_OUTPUT) + "/web_view_stand_in.png");
        const glm::u8vec4 middle = shown.At(kWidth / 2, kHeight / 2), corner = shown.At(4, 4);
        EXPECT_GT(middle.x, 200);  // paper
        EXPECT_LT(corner.x, 40);   // the dark surround
        EXPECT_LT(corner.y, 40);
        wrapper->Hide();
        EXPECT_GT(draw().At(kWidth / 2, kHeight / 2).y, 120);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

}  // namespace
