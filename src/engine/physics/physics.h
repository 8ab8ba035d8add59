#pragma once
// Ray casts against the active colliders, and layer masks by name.

#include <cstdint>
#include <glm/glm.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class Object;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};  // of the surface hit, facing the ray
    float distance = 0;
    Collider* collider = nullptr;
    engine::Object* object = nullptr;
    std::string name;  // the object's
    int layer = 0;
    std::string tag;
};

/// A set of layers as bits: layer n is 1 << n.
struct LayerMask {
    static constexpr uint32_t kEverything = 0xffffffffu;
    static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    /// The mask of the named layers (layers.json); an unknown name is logged and adds nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static uint32_t GetMask(const std::vector<std::string>& names);
    /// The layer of a name, or -1.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

struct Physics {
    /// The nearest hit among the active colliders on the layers of the mask, triggers included unless asked
    /// otherwise. A direction of zero length misses.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = 1e30f, uint32_t layerMask = LayerMask::kEverything,
                                             bool hitTriggers = true);
    /// Every collider the ray meets, nearest first, one hit each.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = 1e30f, uint32_t layerMask = LayerMask::kEverything,
                                              bool hitTriggers = true);
    /// An active collider of the mask's layers, not a trigger, that holds the point (so that a ray from the point
    /// would pass through it unseen), or null.
    static Collider* ColliderHolding(const glm::vec3& point, uint32_t layerMask);
    /// Active colliders now; for tests and the benchmark.
    static size_t ActiveColliderCount();

private:
    friend class Collider;
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    /// The collider's shape or flags changed.
    static void Touch(Collider& collider);
    static void PoseChanged(engine::Object& object);
};

}  // namespace engine
