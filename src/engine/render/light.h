#pragma once
// A light in the scene. The brightest enabled directional light is the sun (shining along its object's forward
// axis); the cool sky fill comes from the scene's ambient colour; up to four point lights add warm pools (torches,
// braziers). With no directional light a warm default sun shines from above and behind the play camera.

#include <glm/glm.hpp>

#include "engine/scene/component.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1 };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1, 0.95f, 0.85f, 1};
    float intensity = 1;
    float range = 10;  // point lights: distance at which they fade out, world units

    void Describe(Schema& schema) override;
};

}  // namespace engine
