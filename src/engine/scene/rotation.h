#pragma once
// Euler angles in degrees (applied z, then x, then y) and look rotations, for the left-handed, y-up world.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

glm::quat QuatFromEuler(const glm::vec3& degrees);
/// Each angle in [0, 360).
glm::vec3 EulerFromQuat(const glm::quat& q);
/// The rotation that turns +z along the direction with +y as close to `up` as it can be; nullopt for a zero
/// direction.
std::optional<glm::quat> LookRotation(const glm::vec3& direction, const glm::vec3& up);

}  // namespace engine
