#pragma once
// The look of the scene being played: the sky fill colour, the distance fog in the biome's colour and the clear
// colour, read from a scene document's "environment" block (docs/formats.md). The scene loader sets it when a
// scene loads (not for scenes loaded on top); the renderer reads it every picture.

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

namespace engine {

struct Environment {
    glm::vec3 ambient{0.45f, 0.5f, 0.6f};  // cool sky fill from above
    glm::vec3 fogColor{0.6f, 0.7f, 0.8f};
    float fogStart = 30;  // world units from the camera: fog begins
    float fogEnd = 80;    // and covers everything
    bool fog = true;
    glm::vec4 clearColor{0.5f, 0.7f, 0.9f, 1};

    /// Fields missing from the block keep their defaults; a malformed value is skipped.
    static Environment FromJson(const nlohmann::json& block);

    static const Environment& Current();
    static void SetCurrent(const Environment& environment);
};

}  // namespace engine
