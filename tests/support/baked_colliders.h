#pragma once
// The colliders of a baked scene's objects, built into a test's world without the rest of the scene.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace test_support {

/// An object of the baked scene `o` made in `world` on its own layer with its own collider: the ground's mesh, or
/// the box of a wall or a gate, placed at its middle.
inline engine::Object* AddBakedCollider(engine::World& world, const nlohmann::json& o) {
    const std::string layer = o.value("layer", "");
    const auto& p = o["position"];
    const auto& fields = o["components"][0]["fields"];
    engine::Object* obj = world.CreateObject(o["name"].get<std::string>());
    obj->SetLayer(engine::LayerMask::NameToLayer(layer));
    obj->SetEulerAngles({0, o["rotation"][1].get<float>(), 0});
    if (layer == "Ground") {
        obj->AddComponent<engine::MeshCollider>()->SetMesh(
            engine::Resources::Load<engine::Mesh>(fields["mesh"].get<std::string>()));
        return obj;
    }
    const auto& c = fields["center"];
    const auto& size = fields["size"];
    obj->SetPosition(glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>()) +
                     glm::vec3(c[0].get<float>(), c[1].get<float>(), c[2].get<float>()));
    obj->AddComponent<engine::BoxCollider>()->SetSize(
        {size[0].get<float>(), size[1].get<float>(), size[2].get<float>()});
    return obj;
}

}  // namespace test_support
