/*
 * Binds a mesh to the scene objects that act as its bones and works out the deformed shape on the
 * CPU when asked. Rebinding replaces the bone handles by a name search through a hierarchy. The
 * matrices are computed afresh from those handles on each call, so they follow the objects'
 * present transforms, and baking blends them for each vertex into world space.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <functional>

#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

ENGINE_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(Schema& schema) {
    schema.Field("mesh", mesh);
    schema.Field("farMesh", farMesh);
    schema.Field("farFrom", farFrom);
    schema.Field("materials", materials);
    schema.Field("bones", bones);
    schema.Field("rootBone", rootBone);
    schema.Field("boneNames", boneNames);
}

int SkinnedMeshRenderer::RebindByName(engine::Object& skeletonRoot) {
    if (boneNames.size() < bones.size()) {
        // Names were never recorded (bones set by hand): take them from the bones still alive.
        boneNames.resize(bones.size());
        for (size_t i = 0; i < bones.size(); ++i)
            if (engine::Object* b = bones[i].Get()) boneNames[i] = b->Name();
    }
    // Depth first: a child's whole subtree is searched before its next sibling. With children A
    // and Hand, where A also holds a Hand, the one under A wins. It is a std::function because the
    // lambda calls itself.
    std::function<engine::Object*(engine::Object&, const std::string&)> find =
        [&](engine::Object& o, const std::string& name) -> engine::Object* {
        for (engine::Object* child : o.Children()) {
            if (child->Name() == name) return child;
            if (engine::Object* deeper = find(*child, name)) return deeper;
        }
        return nullptr;
    };
    // Sized by the names, not the old bones, so a list of bones that was emptied is filled again.
    std::vector<Handle<engine::Object>> rebound(boneNames.size());
    int missing = -1;
    for (size_t i = 0; i < boneNames.size(); ++i) {
        engine::Object* match = skeletonRoot.Name() == boneNames[i] ? &skeletonRoot : find(skeletonRoot, boneNames[i]);
        if (!match) {
            missing = static_cast<int>(i);
            break;
        }
        rebound[i] = match;
    }
    // Replaces the old handles even after a miss at i: those before i are bound, those from i on
    // are unset.
    bones = std::move(rebound);
    return missing;
}

std::vector<glm::mat4> SkinnedMeshRenderer::BoneMatrices() const {
    std::vector<glm::mat4> out;
    if (!mesh) return out;
    const engine::Object* fallback = rootBone ? rootBone.Get() : &Object();
    size_t n = mesh->bindPoses.size();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // A bones list shorter than the bind poses counts as lost bones for the rest.
        const engine::Object* bone = i < bones.size() && bones[i] ? bones[i].Get() : nullptr;
        // A lost bone keeps its vertices where the bind pose put them, relative to the fallback.
        out[i] = bone ? bone->LocalToWorld() * mesh->bindPoses[i] : fallback->LocalToWorld();
    }
    return out;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // `out` must not be this renderer's own mesh, which would be emptied before it is copied.
    out.Clear();
    if (!mesh) return;
    out.positions = mesh->positions;
    out.normals = mesh->normals;
    out.uvs = mesh->uvs;
    out.colors = mesh->colors;
    out.subMeshes = mesh->subMeshes;
    std::vector<glm::mat4> m = BoneMatrices();
    // Without an index and a weight entry for each vertex, the mesh is placed rigidly by the
    // object's transform.
    bool skinned = !m.empty() && mesh->boneIndices.size() == mesh->positions.size() &&
                   mesh->boneWeights.size() == mesh->positions.size();
    glm::mat4 whole = Object().LocalToWorld();
    for (size_t v = 0; v < out.positions.size(); ++v) {
        glm::mat4 s(0);
        if (skinned) {
            for (int k = 0; k < 4; ++k) {
                size_t bone = mesh->boneIndices[v][k];
                float w = mesh->boneWeights[v][k];
                if (w != 0 && bone < m.size()) s += m[bone] * w;
            }
        } else {
            s = whole;
        }
        out.positions[v] = glm::vec3(s * glm::vec4(mesh->positions[v], 1));
        if (v < out.normals.size()) {
            glm::vec3 n = glm::mat3(s) * mesh->normals[v];
            float len = glm::length(n);
            // A normal of zero length stays as it is, which avoids dividing by zero.
            out.normals[v] = len > 0 ? n / len : n;
        }
    }
    out.MarkChanged();
}

}  // namespace engine
