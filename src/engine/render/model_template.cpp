// A Model as a Template: node descriptions with their renderers, bones referred to by node id so that the
// template builder resolves them once every object of an instance exists.

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/animation/clip.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace engine {

namespace {

std::string NodeId(int node) { return "node" + std::to_string(node); }

}  // namespace

std::shared_ptr<Template> Model::ToTemplate(std::string_view resourcePath) const {
    for (const MeshPart& part : meshes) ShareMeshOnClone(part.mesh);
    std::vector<bool> isJoint(nodes.size(), false);
    for (const Skin& skin : skins)
        for (int j : skin.joints) isJoint[j] = true;
    for (const Skin& skin : skins)
        if (skin.skeleton >= 0) isJoint[skin.skeleton] = true;

    std::function<ObjectDescription(int)> describe = [&](int n) {
        const Node& node = nodes[n];
        ObjectDescription d;
        if (isJoint[n]) d.id = NodeId(n);
        d.name = node.name;
        d.position = node.position;
        d.rotation = node.rotation;
        d.scale = node.scale;
        if (node.layer >= 0) d.layer = node.layer;
        if (node.mesh >= 0) {
            const MeshPart& part = meshes[node.mesh];
            ComponentDescription c;
            if (node.skin >= 0 && !part.mesh->bindPoses.empty()) {
                const Skin& skin = skins[node.skin];
                auto fields = std::make_shared<nlohmann::json>(nlohmann::json::object());
                auto& bones = (*fields)["bones"] = nlohmann::json::array();
                auto& names = (*fields)["boneNames"] = nlohmann::json::array();
                for (int j : skin.joints) {
                    bones.push_back({{"ref", NodeId(j)}});
                    names.push_back(nodes[j].name);
                }
                int rootNode = skin.skeleton >= 0 ? skin.skeleton : skin.joints.empty() ? -1 : skin.joints.front();
                if (rootNode >= 0) (*fields)["rootBone"] = {{"ref", NodeId(rootNode)}};
                c.type = "SkinnedMeshRenderer";
                c.fields = std::move(fields);
                std::shared_ptr<Mesh> far;
                const auto& subMeshes = part.mesh->subMeshes;
                if (node.farMesh >= 0 && meshes[node.farMesh].mesh->subMeshes.size() == subMeshes.size() &&
                    meshes[node.farMesh].mesh->bindPoses.size() == part.mesh->bindPoses.size())
                    far = meshes[node.farMesh].mesh;
                c.setup = [part, far, farFrom = node.farFrom](Component& component) {
                    auto& r = static_cast<SkinnedMeshRenderer&>(component);
                    r.mesh = part.mesh;
                    r.materials = part.materials;
                    r.farMesh = far;
                    r.farFrom = farFrom;
                };
                if (static_cast<int>(skin.joints.size()) > SkinnedMeshRenderer::kMaxBones)
                    log::Warning("Model {}: {} bones are more than a skinned draw takes; it shows its bind pose", name,
                                 skin.joints.size());
            } else {
                c.type = "MeshRenderer";
                c.setup = [part, isStatic = node.isStatic](Component& component) {
                    auto& r = static_cast<MeshRenderer&>(component);
                    r.mesh = part.mesh;
                    r.materials = part.materials;
                    r.isStatic = isStatic;
                };
            }
            d.components.push_back(std::move(c));
        }
        for (int child : node.children) d.children.push_back(describe(child));
        return d;
    };

    // A file whose one root node is named after the model is that model: its node becomes the template's root,
    // so that bone paths ("Bip01/...") start right below the object that carries the clips.
    ObjectDescription root;
    if (roots.size() == 1 && nodes[roots.front()].name == name && nodes[roots.front()].mesh < 0) {
        root = describe(roots.front());
    } else {
        for (int r : roots) root.children.push_back(describe(r));
    }
    root.name = name;
    if (!clipNames.empty()) {
        ComponentDescription animation;
        animation.type = "Animation";
        animation.fields = std::make_shared<nlohmann::json>(nlohmann::json{{"clipSource", std::string(resourcePath)}});
        root.components.push_back(std::move(animation));
    }
    return std::make_shared<Template>(name, std::move(root), std::string(resourcePath));
}

namespace {

// The model files under a template that is not loaded yet: its own .glb, or those of the templates its .json names.
void ModelFilesUnder(const std::string& path, int depth, std::set<std::string>& seen,
                     std::vector<std::filesystem::path>& files) {
    if (depth > 8 || !seen.insert(path).second || Resources::IsCached<Template>(path)) return;
    const std::filesystem::path file = Resources::FindFile(typeid(Template), path);
    if (file.extension() == ".glb") {
        files.push_back(file);
        return;
    }
    if (file.extension() != ".json") return;
    std::ifstream in(file);
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false);
    std::vector<const nlohmann::json*> objects{&document};
    while (!objects.empty()) {
        const nlohmann::json* o = objects.back();
        objects.pop_back();
        if (!o->is_object()) continue;
        if (auto t = o->find("template"); t != o->end() && t->is_string())
            ModelFilesUnder(t->get<std::string>(), depth + 1, seen, files);
        if (auto c = o->find("children"); c != o->end() && c->is_array())
            for (const nlohmann::json& child : *c) objects.push_back(&child);
    }
}

}  // namespace

void PrepareTemplates(const std::vector<std::string>& paths) {
    std::vector<std::filesystem::path> files;
    std::set<std::string> seen;
    for (const std::string& path : paths) ModelFilesUnder(path, 0, seen, files);
    Model::ParseAhead(files);
}

void RegisterRenderKinds() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterTextureKind();
    RegisterMaterialKind();
    Resources::RegisterPreparer(typeid(Template), PrepareTemplates);
    Resources::RegisterKind<Template>({".glb"}, [](const std::filesystem::path& file, std::string_view path) {
        auto slash = path.rfind('/');
        std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
        std::string error;
        // A model with clips has them read from the same parse: its Animation asks for them next, and the
        // template keeps them for as long as it is loaded.
        auto model = Model::LoadGlb(file, name, error, true);
        if (!model) {
            log::Error("Cannot read the model {}: {}", file.string(), error);
            return std::shared_ptr<Template>();
        }
        std::shared_ptr<Template> made = model->ToTemplate(path);
        if (model->clips) {
            Resources::Offer<ClipLibrary>(path, model->clips);
            if (made) made->AlsoHold(std::move(model->clips));
        }
        return made;
    });
    // A model's first mesh on its own, as colliders name it ("mesh": "FBX/World/Jungle/Ground_Collider"): drawn
    // and hit alike, so a ground's collider is the ground's own mesh.
    Resources::RegisterKind<Mesh>({".glb"}, [](const std::filesystem::path& file, std::string_view path) {
        std::string error;
        auto model = Model::LoadGlb(file, std::string(path), error);
        if (!model || model->meshes.empty()) {
            log::Error("Cannot read a mesh from {}: {}", file.string(), model ? "it has none" : error);
            return std::shared_ptr<Mesh>();
        }
        return model->meshes.front().mesh;
    });
}

namespace {
// The programs link the engine whole, so every program that loads content knows these kinds from the start.
const bool renderKindsRegistered = (RegisterRenderKinds(), true);
}  // namespace

}  // namespace engine
