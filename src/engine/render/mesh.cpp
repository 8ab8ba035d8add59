/*
 * Works out a mesh's box on first request and keeps it until MarkChanged; without that call,
 * edited positions leave the old box.
 */
#include "engine/render/mesh.h"

#include <algorithm>

namespace engine {

const Mesh::Bounds& Mesh::LocalBounds() const {
    if (!boundsValid) {
        bounds = Bounds{};
        if (!positions.empty()) {
            // Starting from a real vertex keeps the origin out of the box.
            bounds.min = bounds.max = positions.front();
            for (const glm::vec3& p : positions) {
                bounds.min = glm::min(bounds.min, p);
                bounds.max = glm::max(bounds.max, p);
            }
        }
        boundsValid = true;
    }
    return bounds;
}

}  // namespace engine
