#pragma once
// Reading a parsed glTF into a Model, every index and accessor checked. For the model loader only.

#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/model.h"

namespace engine {

class Texture;

namespace gltf {

// glTF is right-handed; we mirror z. For matrices that is M' = S M S with S = diag(1, 1, -1).
inline glm::mat4 Mirror(const glm::mat4& m) {
    glm::mat4 s = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    return s * m * s;
}
inline glm::vec3 Mirror(const glm::vec3& v) { return {v.x, v.y, -v.z}; }
inline glm::quat Mirror(const glm::quat& q) { return {q.w, -q.x, -q.y, q.z}; }

// Colours in glTF are linear; ours are as displayed (sRGB).
inline float ToDisplayWorkedOut(float linear) {
    if (linear <= 0.0031308f) return std::max(linear, 0.0f) * 12.92f;
    return std::min(1.055f * std::pow(linear, 1 / 2.4f) - 0.055f, 1.0f);
}
// Scenery stores its corners' colours in bytes: those 256 values come from a table, worked out as any other, since
// a map's colours took a fifth of its reading in powers.
inline const std::array<float, 256>& ByteColours() {
    static const std::array<float, 256> bytes = [] {
        std::array<float, 256> table{};
        for (int k = 0; k < 256; ++k) table[k] = ToDisplayWorkedOut(static_cast<float>(k) / 255.0f);
        return table;
    }();
    return bytes;
}
/// A colour byte's value as displayed: what ToDisplay gives for byte / 255.
inline float ByteToDisplay(uint8_t byte) { return ByteColours()[byte]; }
inline float ToDisplay(float linear) {
    if (linear >= 0 && linear <= 1) {
        const auto k = static_cast<int>(std::lround(linear * 255.0f));
        if (static_cast<float>(k) / 255.0f == linear) return ByteColours()[static_cast<size_t>(k)];
    }
    return ToDisplayWorkedOut(linear);
}
inline glm::vec4 ToDisplay(const glm::vec4& c) { return {ToDisplay(c.x), ToDisplay(c.y), ToDisplay(c.z), c.w}; }

}  // namespace gltf

class GltfReader {
public:
    /// `ready` holds meshes already read from this parse by ReadMeshAhead, by the file's mesh index; a missing one
    /// is read here.
    GltfReader(const tinygltf::Model& g, Model& out, std::string& error,
               const std::vector<std::shared_ptr<Mesh>>* ready = nullptr)
        : g(g), out(out), error(error), ready(ready) {}
    /// False with the reason in `error` when the file is damaged.
    bool Run();

    /// The corners and triangles of the file's mesh `index`, without its materials, or nullptr when they are
    /// damaged (the load reads them again and reports it). It touches nothing but its arguments, so that helper
    /// threads can read a scene's meshes side by side.
    static std::shared_ptr<Mesh> ReadMeshAhead(const tinygltf::Model& g, size_t index);

private:
    bool Fail(std::string why);
    bool ReadNodes();
    bool ReadInstances(size_t index);
    bool CheckTree();
    bool ReadTextures();
    bool ReadMaterials();
    std::shared_ptr<Material> DefaultMaterial();
    bool ReadMeshes();
    bool ReadGeometry(const tinygltf::Mesh& gm, Mesh& mesh);
    bool ReadPrimitive(const tinygltf::Primitive& p, Mesh& mesh);
    bool ReadSkins();

    const tinygltf::Model& g;
    Model& out;
    std::string& error;
    const std::vector<std::shared_ptr<Mesh>>* ready;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> fallback;
};

}  // namespace engine
