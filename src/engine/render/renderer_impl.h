#pragma once
// The renderer's private state, shared by its frame code (renderer.cpp) and its camera pass (draw_pass.cpp).

#include <GLES3/gl3.h>

#include <set>
#include <string>

#include "engine/render/gl_shaders.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/static_batches.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
class MeshRenderer;
class SkinnedMeshRenderer;
class ParticleEmitter;

/// The lights of one picture.
struct FrameLights {
    glm::vec3 sunDirection{0};
    glm::vec3 sunColor{0};
    glm::vec3 sky{0}, ground{0};
    int pointCount = 0;
    glm::vec4 pointPosition[gl::kMaxPointLights]{};
    glm::vec3 pointColor[gl::kMaxPointLights]{};
};

/// What one picture draws, gathered once for every camera.
struct FrameContent {
    std::vector<MeshRenderer*> meshes;
    std::vector<SkinnedMeshRenderer*> skins;
    std::vector<ParticleEmitter*> emitters;
    FrameLights lights;
    SceneEnvironment environment;  // of the scene loaded last without "on top"
};

struct Renderer::Impl {
    RendererSettings settings;
    bool ready = false;
    gl::Programs programs;
    gl::GpuResources gpu;
    StaticBatches statics;
    const Scene* lastScene = nullptr;  // the active scene of the last picture: a new one has its pictures decoded early
    GLuint boneBuffer = 0;
    gl::GpuMesh particleMesh;
    gl::GpuMesh batchMesh;  // small see-through meshes of one material, gathered for one draw
    std::shared_ptr<Material> defaultParticleMaterial;
    std::set<std::string, std::less<>> unknownShaders;  // reported once each

    // Multisampled pictures are drawn off screen, resolved, then copied to the window; without multisampling
    // they are drawn straight into the window's own buffer, where the picture's corner is `origin`: a copy of
    // every pixel is a full pass that a software renderer pays for.
    glm::ivec2 size{0};
    glm::ivec2 origin{0};
    int samples = 0;
    bool targetsMade = false;
    GLuint drawFbo = 0, drawColor = 0, drawDepth = 0;
    GLuint resolveFbo = 0, resolveColor = 0, resolveDepth = 0;

    void EnsureTargets(glm::ivec2 wanted);
    void ReleaseTargets();
    void DrawCamera(const Camera& camera, const FrameContent& content, RenderStats& stats);
    /// Clears `buffers` of a camera's view, `vp` in window pixels; a view of the whole picture leaves the
    /// letterbox bars black.
    void ClearView(const glm::ivec4& vp, const glm::vec4& colour, GLbitfield buffers);
};

}  // namespace engine
