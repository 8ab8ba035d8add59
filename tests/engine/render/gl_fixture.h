#pragma once
// A hidden window with a GLES 3 context (SDL's offscreen driver in the test environment), a fresh world and a
// renderer, for tests that draw and look at the pixels.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine::test {

/// A quad of the given size in the object's local x-y plane, counter-clockwise seen from -z (its front).
std::shared_ptr<Mesh> Quad(float width, float height);
/// A unit cube around the origin.
std::shared_ptr<Mesh> Cube();

class GlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 284, kHeight = 160;  // a quarter of the logical screen

    void SetUp() override;
    void TearDown() override;

    /// Draws the world and reads the picture back; also saves it as <test name>.png beside the test binary.
    Image Draw();
    Camera* AddCamera(const glm::vec3& position, const glm::vec3& euler, bool orthographic = false);
    MeshRenderer* AddQuad(const glm::vec3& position, const glm::vec3& euler, const std::shared_ptr<Material>& m,
                          float size = 1);
    static std::shared_ptr<Material> Colour(const std::string& shader, const glm::vec4& colour);

    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<World> world;
    std::unique_ptr<Renderer> renderer;
    RendererSettings settings{.samples = 0};
};

/// Colour channels within a tolerance.
::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected, int tolerance = 6);

}  // namespace engine::test
