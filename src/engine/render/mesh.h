#pragma once
// Geometry on the CPU side: positions, normals, uvs, vertex colours, bone weights and sub-meshes of triangle
// indices. Game code builds dynamic meshes (3D text, quads, UI batches) by filling these arrays and calling
// MarkChanged; the renderer uploads a changed mesh before drawing it. Ray casts read the same arrays.

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;         // empty: flat shading is derived
    std::vector<glm::vec2> uvs;             // v counts from the bottom
    std::vector<glm::vec4> colors;          // empty: white
    std::vector<glm::u16vec4> boneIndices;  // skinned meshes only, four per vertex
    std::vector<glm::vec4> boneWeights;
    std::vector<glm::mat4> bindPoses;  // inverse bind matrices, one per bone
    /// Triangle lists, one per material slot, counter-clockwise seen from the front in our left-handed space.
    std::vector<std::vector<uint32_t>> subMeshes{{}};

    /// Called after editing the arrays; the renderer re-uploads and bounds are recomputed.
    void MarkChanged() {
        ++revision;
        boundsValid = false;
    }
    uint64_t Revision() const { return revision; }

    struct Bounds {
        glm::vec3 min{0}, max{0};
    };
    const Bounds& LocalBounds() const;

    void Clear() {
        positions.clear();
        normals.clear();
        uvs.clear();
        colors.clear();
        boneIndices.clear();
        boneWeights.clear();
        subMeshes.assign(1, {});
        MarkChanged();
    }

private:
    uint64_t revision = 1;
    mutable Bounds bounds;
    mutable bool boundsValid = false;
};

}  // namespace engine
