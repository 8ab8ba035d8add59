#pragma once
// Draws a mesh deformed by a skeleton of scene objects. Each vertex follows up to four bones; bone i's matrix is
// its object's world transform times the mesh's bindPoses[i]. The deformation runs on the GPU. A piece of armour
// made for the same skeleton joins a body by rebinding its bones by name (RebindByName).
//
// A bone that is unset or destroyed holds still at the root bone (or the renderer's own object).

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderable.h"
#include "engine/scene/handle.h"

namespace engine {

class SkinnedMeshRenderer : public Renderable {
public:
    std::shared_ptr<Mesh> mesh;
    /// A coarser take of the mesh for the same bones, with as many sub-meshes, drawn instead once the renderer's
    /// object stands more than farFrom metres from the eye; none draws the mesh at every distance.
    std::shared_ptr<Mesh> farMesh;
    float farFrom = 0;
    std::vector<Handle<engine::Object>> bones;  // one per bind pose
    Handle<engine::Object> rootBone;
    /// Bone names as the model file gave them, kept so that a rebinding works after the bones are gone.
    std::vector<std::string> boneNames;

    /// The most bones one skinned draw takes; meshes with more draw in their bind pose.
    static constexpr int kMaxBones = 128;

    void Describe(Schema& schema) override;

    /// Points every bone at the first object with the same name below `skeletonRoot` (in hierarchy order).
    /// Answers the index of the first bone without a match, after which the remaining bones stay unset, or -1
    /// when all were found.
    int RebindByName(engine::Object& skeletonRoot);

    /// The mesh to draw at a distance from the eye.
    const std::shared_ptr<Mesh>& MeshAt(float distance) const { return farMesh && distance > farFrom ? farMesh : mesh; }
    /// The skinning matrices of this step, in world space.
    std::vector<glm::mat4> BoneMatrices() const;
    /// Writes the deformed mesh in world space into `out` (positions and normals skinned on the CPU, the rest
    /// copied): a static copy of the current pose.
    void BakeMesh(Mesh& out) const;
};

}  // namespace engine
