#include "engine/physics/physics.h"
#include "game/hero/hero_world.h"

namespace hero {

std::optional<RayHit> CastSceneRay(const glm::vec3& origin, const glm::vec3& direction, float length,
                                   std::initializer_list<std::string_view> layers) {
    if (SceneRaycast) return SceneRaycast(origin, direction, length, layers);
    auto hit = engine::Physics::Raycast(origin, direction, length, engine::LayerMask::GetMask(layers));
    if (!hit) return std::nullopt;
    return RayHit{hit->point, hit->normal, hit->distance, hit->name, engine::LayerMask::LayerToName(hit->layer),
                  hit->tag};
}

}  // namespace hero
