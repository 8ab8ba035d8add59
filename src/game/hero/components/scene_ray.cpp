/*
 * Casts one ray into the scene and turns the engine's hit into the RayHit that hero rules work
 * with, adding the width and centre of the body when it is a box.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/hero/hero_world.h"

namespace hero {

std::optional<RayHit> CastSceneRay(const glm::vec3& origin, const glm::vec3& direction, float length,
                                   std::initializer_list<std::string_view> layers) {
    // When the hook is set it answers alone, and the physics scene is not asked.
    if (SceneRaycast) return SceneRaycast(origin, direction, length, layers);
    auto hit = engine::Physics::Raycast(origin, direction, length, engine::LayerMask::GetMask(layers));
    if (!hit) return std::nullopt;
    RayHit out{hit->point, hit->normal, hit->distance, hit->name, engine::LayerMask::LayerToName(hit->layer), hit->tag};
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(hit->collider)) {
        const glm::mat4& m = hit->object->LocalToWorld();
        for (int i = 0; i < 3; ++i) {
            glm::vec3 axis(m[i]);
            float length = glm::length(axis);
            // Column i of the matrix is the box's axis with its scale, and below half its length
            // in y means under 30 degrees from level. An unrotated box of size (2, 3, 1) scaled by
            // (2, 1, 1) offers 4 and 1 and skips its height, so the width is 4.
            if (std::abs(axis.y) < 0.5f * length)  // lies across the ground
                out.bodyWidth = std::max(out.bodyWidth, length * std::abs(box->Size()[i]));
        }
        out.bodyCentre = box->BoundCenter();
    }
    return out;
}

}  // namespace hero
