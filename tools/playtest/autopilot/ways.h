#pragma once
// How the autopilot finds its way on foot, as a player steers round what he sees: a rock or a wall between the hero
// and where he goes, or the edge of the ground. It reads the scene's colliders only; it never moves anything.

#include <glm/glm.hpp>

namespace autopilot {

/// Whether the hero could walk `length` metres from `at` along the flat unit `way`: no wall across it and ground
/// under every step.
bool OpenWay(const glm::vec3& at, const glm::vec3& way, float length);

/// Where to push the wheel on the way from `at` to `goal`: the goal itself when the way there is open for the
/// next few metres, else the nearest open heading to one side, the side last taken first so that the hero does
/// not waver between two. `side` holds that choice (-1, 0 or 1) from one call to the next. When no heading is
/// open it answers the goal, and the wall slides him as far as it will.
glm::vec3 WayAround(const glm::vec3& at, const glm::vec3& goal, int& side);

}  // namespace autopilot
