/*
 * Computes the movement of props from the time or frame step that the caller passes in. The fish
 * keeps only its path index, and the caller must hand back the same position and forward each
 * frame. The light is a pure function of time, while the liquid keeps a timer for its stepping
 * mode alone.
 */
#include "game/hero/effects/scenery.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace hero {

const std::array<glm::vec3, 10>& PondFish::Path() {
    static const std::array<glm::vec3, 10> path = {{{9.488f, -2.34f, 13.953f},
                                                    {9.574f, -2.34f, 15.169f},
                                                    {10.609f, -2.34f, 15.806f},
                                                    {14.506f, -2.34f, 16.22f},
                                                    {18.151f, -2.34f, 15.116f},
                                                    {19.599f, -2.34f, 13.431f},
                                                    {19.401f, -2.34f, 11.151f},
                                                    {17.416f, -2.34f, 10.601f},
                                                    {15.651f, -2.34f, 11.108f},
                                                    {12.808f, -2.34f, 11.652f}}};
    return path;
}

glm::vec3 PondFish::StartPosition(float radius) const {
    // Scales the path point about the pond's centre: radius 1 stands on the point, 0 on the
    // centre.
    return kCenter + (Path()[static_cast<size_t>(currentNodeIndex) % 10] - kCenter) * radius;
}

void PondFish::Step(float dt, glm::vec3& position, glm::vec3& forward) {
    const auto& path = Path();
    size_t next = (static_cast<size_t>(currentNodeIndex) + 1) % path.size();
    glm::vec3 d = path[next] - position;
    // The squared distance is compared, so a point counts as passed within about 0.71 units. This
    // frame still steers by the old d.
    if (glm::dot(d, d) < 0.5f) currentNodeIndex = static_cast<int>(next);
    // d is not normalised, so a farther point turns the fish harder. The blend is per call, not
    // scaled by dt.
    glm::vec3 f = 0.99f * forward + 0.01f * d;
    float len = glm::length(f);
    if (len > 1e-6f) forward = f / len;
    position += forward * vel * dt;
}

float PulsingLight(float lightMin, float lightMax, float shrinkSpeed, double time) {
    // The cosine term runs from 0 to 2: limits 1 and 3 give 5 at time 0 and 1 at the dimmest.
    return lightMin + std::abs(lightMax - lightMin) * (1 + static_cast<float>(std::cos(time * shrinkSpeed)));
}

glm::vec2 Liquid::Offset(glm::vec2 current, double time, float dt) {
    switch (m_status) {
        case 1:
            return {0.05f * static_cast<float>(std::sin(time * m_speed)), 0};
        case 2:
            return m_dir * static_cast<float>(time) * m_speed;
        case 3: {
            // Here m_speed is the seconds between steps, and the caller must pass back the last
            // offset, since each step adds to it.
            m_time += dt;
            if (m_time < m_speed) return current;
            m_time = 0;
            glm::vec2 next = current + m_dir;
            if (next.x >= 1) next.x = 0;
            if (next.y >= 1) next.y = 0;
            return next;
        }
        default:
            return current;
    }
}

}  // namespace hero
