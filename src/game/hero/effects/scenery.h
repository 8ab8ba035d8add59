#pragma once
// Rules of the decorative props: the pond fish, pulsing lights, moving liquid textures and the object lock.

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace hero {

/// A fish swimming its closed path round the village pond.
struct PondFish {
    static const std::array<glm::vec3, 10>& Path();
    static constexpr glm::vec3 kCenter{14.055f, -2.34f, 13.232f};
    int currentNodeIndex = 0;  // the path point last passed
    float vel = 0.5f;          // units a second
    /// Where a fish starting at a share `radius` of the way toward its first target stands.
    glm::vec3 StartPosition(float radius) const;
    /// One frame: turns a little toward the next point and swims on.
    void Step(float dt, glm::vec3& position, glm::vec3& forward);
};

/// The intensity of a pulsing light: between lightMin and lightMin + 2 |lightMax - lightMin|.
float PulsingLight(float lightMin, float lightMax, float shrinkSpeed, double time);

/// The texture offset of a liquid surface. `stepTimer` carries the time since the last step.
struct Liquid {
    int m_status = 0;  // 1 sway, 2 flow, 3 step
    glm::vec2 m_dir{0};
    float m_speed = 1;
    float m_time = 0;
    /// The new offset from the current one; unchanged for other modes.
    glm::vec2 Offset(glm::vec2 current, double time, float dt);
};

}  // namespace hero
