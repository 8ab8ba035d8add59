#include "ways.h"

#include <cmath>

#include "engine/physics/physics.h"

namespace autopilot {

namespace {

constexpr float kLookAhead = 3.5f;  // metres of the way ahead that must be open
constexpr float kStride = 0.5f;     // metres between two places where the ground is felt for
constexpr float kWaist = 1;         // metres above the feet at which a wall is looked for, as the hero does
constexpr float kFeel = 1.8f;       // metres above and below the feet within which ground counts as ground
// Headings tried to either side of the straight one, nearest first, in degrees.
constexpr float kTurns[] = {25, 50, 75, 100, 125};

glm::vec3 Turned(const glm::vec3& way, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    return {way.x * c - way.z * s, 0, way.x * s + way.z * c};
}

bool GroundAt(const glm::vec3& p) {
    static const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    return engine::Physics::Raycast(p + glm::vec3(0, kFeel, 0), {0, -1, 0}, 2 * kFeel, ground).has_value();
}

// Whether a wall stands across the way. A gate's sill does not count: the ground runs on under it, and the hero
// walks on over it, though it holds the monsters.
bool WallAcross(glm::vec3 from, const glm::vec3& way, float length) {
    static const uint32_t walls = engine::LayerMask::GetMask({"Wall"});
    for (int sills = 0; sills < 4; ++sills) {
        auto hit = engine::Physics::Raycast(from, way, length, walls);
        if (!hit) return false;
        if (hit->name.rfind("Sill_", 0) != 0) return true;
        // on from just inside it, which a ray that starts there does not see
        constexpr float kInside = 0.01f;
        from += way * (hit->distance + kInside);
        length -= hit->distance + kInside;
    }
    return true;
}

}  // namespace

bool OpenWay(const glm::vec3& at, const glm::vec3& way, float length) {
    if (WallAcross(at + glm::vec3(0, kWaist, 0), way, length)) return false;
    for (float d = kStride; d <= length + 1e-3f; d += kStride)
        if (!GroundAt(at + way * d)) return false;
    return true;
}

glm::vec3 WayAround(const glm::vec3& at, const glm::vec3& goal, int& side) {
    glm::vec3 way = goal - at;
    way.y = 0;
    const float distance = glm::length(way);
    if (distance < 1e-3f) return goal;
    way /= distance;
    const float ahead = std::min(distance, kLookAhead);
    if (OpenWay(at, way, ahead)) {
        side = 0;
        return goal;
    }
    const int first = side < 0 ? -1 : 1;
    for (float turn : kTurns)
        for (int sign : {first, -first}) {
            const glm::vec3 heading = Turned(way, sign * turn);
            if (OpenWay(at, heading, kLookAhead)) {
                side = sign;
                return at + heading * ahead;
            }
        }
    return goal;
}

}  // namespace autopilot
