#pragma once
// A half-line in world space, as cameras make them from screen points and ray casts take them.

#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length, or zero for a ray that misses everything

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
