#pragma once
// Draws the world with OpenGL ES 3.0. The host makes the window and a current context, calls Init once, then
// Draw every picture. Every enabled camera draws in order (depth, then creation) with its layers, viewport and
// clear: opaque geometry front to back, then transparent back to front, then materials without depth test in
// queue order (legacy screens). Static scenery is merged into chunks by material and culled; skinning runs on the
// GPU; text, quads and UI are two-sided.
//
// One Renderer exists per context; all calls come from the thread that owns the context.

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class World;

struct RendererSettings {
    /// Multisampling samples; 0 turns it off (software rendering is slow with it).
    int samples = 4;
    /// The samples on a software renderer (Mesa's llvmpipe); below zero: the same as `samples`.
    int softwareSamples = -1;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int culled = 0;        // renderers and chunks skipped because they lay outside every camera's view
    int staticChunks = 0;  // merged static chunks alive
};

/// An RGBA picture read back from the screen, bottom row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    glm::u8vec4 At(int x, int y) const;  // x, y from the bottom left
    /// Writes a PNG (top row first, as files are); false when the file cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Compiles the shaders; needs a current GLES 3 context. False (with a logged error) when it cannot.
    bool Init(const RendererSettings& settings = {});
    /// Draws every camera of the world into `viewportPixels` (x, y, width, height of the window's drawable, in real
    /// pixels; the rest of the window is cleared black). Camera rects are measured in the game's logical screen
    /// (Camera::LogicalScreen), not in these pixels.
    void Draw(World& world, glm::ivec4 viewportPixels);
    /// The picture last drawn, at its real pixel size. Without multisampling it is read from the window's own
    /// buffer, so read it before the picture is shown: afterwards that buffer may hold anything.
    Image ReadPixels() const;

    const RenderStats& Stats() const { return stats; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    RenderStats stats;
};

}  // namespace engine
