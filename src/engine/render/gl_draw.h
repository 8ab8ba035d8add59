#pragma once
// Issuing draws: the uniforms every draw of one camera shares, and one sub-mesh with its material's state.
// For the renderer only.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl_shaders.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/renderer_impl.h"

namespace engine::gl {

struct FrameUniforms {
    glm::mat4 viewProj{1};
    glm::vec3 eye{0};
    const FrameLights* lights = nullptr;
    glm::vec3 rimColor{0};
    glm::vec3 fogColor{0};
    glm::vec2 fogRange{0};
    bool fog = false;
};

void SetFrameUniforms(const Program& program, const FrameUniforms& frame);

struct DrawCall {
    const Material* material = nullptr;
    glm::mat4 model{1};
    const GpuMesh* mesh = nullptr;
    size_t subMesh = 0;
    GLuint texture = 0;
    float rim = 0;          // characters catch the sky on their edges
    bool mayCull = true;    // particles always face the camera and are never culled
    bool mirrored = false;  // a mirroring scale turns the winding over
    GLuint boneBuffer = 0;  // with bones: the palette to upload
    const std::vector<glm::mat4>* bones = nullptr;
    uint32_t skip = 0;              // indices of the sub-mesh passed over before the first drawn
    uint32_t indices = UINT32_MAX;  // at most this many of the sub-mesh's indices after those
};

/// Sets the material's uniforms and state and draws; answers the triangles drawn.
int Draw(const Program& program, const DrawCall& call);

}  // namespace engine::gl
