// Turning a Model into scene objects.

#include "engine/assets/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace engine {

// Creates a root object named after the model, walks the node tree with an explicit stack to make
// one object per reached node, then adds the renderers, and last tells the root's Animation where
// its clips come from. The vector made ties these steps together: it maps a node index to its
// object, and renderers, bones and root bones are all looked up through it. Node, mesh and skin
// indexes are used unchecked, so they must be in range before this is called.
engine::Object* Model::Build(World& world, std::string_view resourcePath, engine::Object* parent) const {
    engine::Object* root = world.CreateObject(name, parent);
    std::vector<engine::Object*> made(nodes.size(), nullptr);
    std::vector<std::pair<int, engine::Object*>> stack;
    // Pushed in reverse because the stack hands back the last entry first: roots 0, 1, 2 go in as
    // 2, 1, 0, so 0 is created first and siblings keep the model's order.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.emplace_back(*it, root);
    while (!stack.empty()) {
        auto [n, under] = stack.back();
        stack.pop_back();
        const Node& node = nodes[n];
        engine::Object* o = world.CreateObject(node.name, under);
        o->SetLocalPosition(node.position);
        o->SetLocalRotation(node.rotation);
        o->SetLocalScale(node.scale);
        made[n] = o;
        for (auto it = node.children.rbegin(); it != node.children.rend(); ++it) stack.emplace_back(*it, o);
    }
    // Renderers come after the whole tree exists, so that skins can point at any node.
    for (size_t n = 0; n < nodes.size(); ++n) {
        const Node& node = nodes[n];
        // A node that no root leads to was never created, so its entry is still null.
        if (!made[n] || node.mesh < 0) continue;
        const MeshPart& part = meshes[node.mesh];
        if (node.skin >= 0 && !part.mesh->bindPoses.empty()) {
            const Skin& skin = skins[node.skin];
            auto* r = made[n]->AddComponent<SkinnedMeshRenderer>();
            r->mesh = part.mesh;
            r->materials = part.materials;
            for (int j : skin.joints) {
                r->bones.emplace_back(made[j]);
                r->boneNames.push_back(nodes[j].name);
            }
            // The skin's own skeleton node wins, then its first joint; a skin with neither leaves
            // rootBone unset.
            int rootNode = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
            if (rootNode >= 0) r->rootBone = made[rootNode];
            if (static_cast<int>(skin.joints.size()) > SkinnedMeshRenderer::kMaxBones)
                log::Warning("Model {}: {} bones are more than a skinned draw takes; it shows its bind pose", name,
                             skin.joints.size());
        } else {
            auto* r = made[n]->AddComponent<MeshRenderer>();
            r->mesh = part.mesh;
            r->materials = part.materials;
        }
    }
    if (!clipNames.empty()) {
        Component* animation = root->AddComponent("Animation");
        // A missing component or a field of another type is reported, but the objects are still
        // returned.
        const FieldInfo* field = animation ? Schema::Of(*animation).FindField("clipSource") : nullptr;
        if (field && field->type == FieldType::String && !field->list)
            *static_cast<std::string*>(field->ptr) = std::string(resourcePath);
        else
            world.ReportError("Model " + std::string(resourcePath) +
                              " has clips, but no Animation component with a clipSource field is registered");
    }
    return root;
}

}  // namespace engine
