// Meshes and skins of a glTF: vertex streams mirrored into our space, triangles and bone weights checked.

#include "engine/assets/log.h"
#include "engine/render/gltf_accessor.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/material.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

using gltf::Mirror;
using gltf::ToDisplay;

namespace {

// Gives a normal to each vertex whose normal is exactly zero, the value ReadPrimitive writes for
// primitives without normals. A vertex shared by several triangles takes the normal of the first
// one that has an area. With a = (0,0,0), b = (1,0,0) and c = (0,1,0) the normal is (0,0,-1).
void FlatNormalsWhereMissing(Mesh& mesh) {
    if (mesh.normals.size() != mesh.positions.size()) return;
    for (const auto& list : mesh.subMeshes)
        for (size_t t = 0; t + 2 < list.size(); t += 3) {
            const uint32_t a = list[t], b = list[t + 1], c = list[t + 2];
            // Counter-clockwise from the front in a left-handed space: the front normal is (c - a) x (b - a).
            glm::vec3 n = glm::cross(mesh.positions[c] - mesh.positions[a], mesh.positions[b] - mesh.positions[a]);
            float length = glm::length(n);
            // A triangle without area has no direction, and dividing by its length would give NaN.
            if (length <= 0) continue;
            for (uint32_t v : {a, b, c})
                if (mesh.normals[v] == glm::vec3(0)) mesh.normals[v] = n / length;
        }
    // What is still zero belongs to no triangle with an area; it points up so that no zero normal
    // is left in the mesh.
    for (glm::vec3& n : mesh.normals)
        if (n == glm::vec3(0)) n = {0, 1, 0};
}

// An unset mode (-1) counts as triangles, glTF's default. ReadMeshes and ReadGeometry both ask
// here, which keeps a mesh's materials in step with its submeshes.
bool IsTriangles(const tinygltf::Primitive& p) { return p.mode == TINYGLTF_MODE_TRIANGLES || p.mode == -1; }

}  // namespace

// Adds one MeshPart per mesh of the file, in the file's order, so that mesh indices stay valid for
// `out.meshes`. `materials` must be filled before this runs, or each primitive gets the default
// one.
bool GltfReader::ReadMeshes() {
    for (size_t m = 0; m < g.meshes.size(); ++m) {
        const auto& gm = g.meshes[m];
        Model::MeshPart part;
        // A null entry is a mesh that failed ahead of time; reading it again here puts the reason
        // in `error`.
        if (ready && m < ready->size() && (*ready)[m]) {
            part.mesh = (*ready)[m];
        } else {
            part.mesh = std::make_shared<Mesh>(gm.name);
            if (!ReadGeometry(gm, *part.mesh)) return false;
        }
        // Done for meshes read ahead as well, since ReadMeshAhead does not know the model's name.
        if (gm.name.empty()) part.mesh->name = out.name;
        for (const auto& p : gm.primitives) {
            if (!IsTriangles(p)) {
                log::Warning("Model {}: a primitive that is not triangles is skipped", out.name);
                continue;
            }
            part.materials.push_back(p.material >= 0 && p.material < static_cast<int>(materials.size())
                                         ? materials[p.material]
                                         : DefaultMaterial());
        }
        out.meshes.push_back(std::move(part));
    }
    return true;
}

std::shared_ptr<Mesh> GltfReader::ReadMeshAhead(const tinygltf::Model& g, size_t index) {
    if (index >= g.meshes.size()) return nullptr;
    Model scratch;
    std::string error;
    // The scratch model and the local error only satisfy the constructor: ReadGeometry writes to
    // the mesh and, on failure, to `error`, so concurrent calls share nothing they write.
    GltfReader reader(g, scratch, error);
    auto mesh = std::make_shared<Mesh>(g.meshes[index].name);
    return reader.ReadGeometry(g.meshes[index], *mesh) ? mesh : nullptr;
}

// Joins the triangle primitives into one set of vertex streams with one submesh each. Only the
// submeshes are cleared and vertices are appended, so the mesh should come in new, as both callers
// pass it. After a failure it may be half filled, and the callers drop it.
bool GltfReader::ReadGeometry(const tinygltf::Mesh& gm, Mesh& mesh) {
    mesh.subMeshes.clear();
    for (const auto& p : gm.primitives)
        if (IsTriangles(p) && !ReadPrimitive(p, mesh)) return false;
    // A mesh without triangle primitives still gets one empty submesh.
    if (mesh.subMeshes.empty()) mesh.subMeshes.emplace_back();
    // An optional stream must end up empty or exactly as long as the positions, because vertices
    // are looked up by one index across all streams.
    if (mesh.colors.size() != mesh.positions.size()) mesh.colors.clear();
    // A file may leave normals out, and then the faces are flat. With none at all the mesh carries none and
    // the shader takes each face's own; where only some primitives lack them, those get their faces'.
    bool anyNormals = false;
    for (const auto& p : gm.primitives) anyNormals = anyNormals || p.attributes.count("NORMAL") > 0;
    if (!anyNormals) {
        mesh.normals.clear();
    } else {
        FlatNormalsWhereMissing(mesh);
    }
    if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
    if (mesh.uvs.size() != mesh.positions.size()) mesh.uvs.clear();
    mesh.MarkChanged();
    return true;
}

// Appends one primitive: its vertices go behind those already in the mesh, and its triangles
// become a new submesh. `base` is the number of vertices before it and `n` the number it adds.
bool GltfReader::ReadPrimitive(const tinygltf::Primitive& p, Mesh& mesh) {
    auto attribute = [&](const char* name) {
        auto it = p.attributes.find(name);
        return it == p.attributes.end() ? -1 : it->second;
    };
    int position = attribute("POSITION");
    if (position < 0) return Fail("a primitive has no positions");
    gltf::Elements positions;
    if (!positions.Open(g, position, error)) return false;
    if (positions.Components() > 3) return Fail("an accessor has more components than expected");
    const size_t base = mesh.positions.size(), n = positions.Count();
    // Triangle corners are stored as 32-bit indices, so this bound also keeps the casts further
    // down from cutting anything off.
    if (base + n > UINT32_MAX) return Fail("a mesh is too large");
    // Room for the primitive's corners at once.
    auto room = [&](auto& stream) {
        // A first primitive reserves exactly what it needs, and later ones leave space for more:
        // with 100 corners each, the first reserves 100 and the third, at a capacity of 200,
        // reserves 400.
        stream.reserve(std::max(base + n, std::min(stream.capacity() * 2, base + n * 2)));
    };
    // Component c of element i, or `fill` past the accessor's components.
    auto at = [](const gltf::Elements& e, size_t i, int c, float fill) {
        return c < e.Components() ? e.Float(i, c) : fill;
    };
    room(mesh.positions);
    for (size_t i = 0; i < n; ++i)
        mesh.positions.push_back(
            Mirror(glm::vec3(at(positions, i, 0, 0), at(positions, i, 1, 0), at(positions, i, 2, 0))));
    // An optional stream covers every vertex once any primitive has it, so that primitives with and without it
    // can share a mesh; one that no primitive has stays empty (most scenery and characters carry neither normals
    // nor texture coordinates, and their corners are many).
    auto stream = [&](const char* name, int width, auto& out, auto&& put, auto absent) {
        int a = attribute(name);
        // A stream whose length differs from the positions' is treated as absent, not as an error.
        const bool present = a >= 0 && gltf::Count(g, a) == n;
        if (!present && out.empty()) return true;
        room(out);
        // Earlier primitives without this stream are filled in now: after 4 vertices without
        // colours, a primitive of 3 with them first gets 4 whites, then its own 3, making 7. If
        // the stream is already `base` long, this does nothing.
        out.resize(base, absent);
        if (!present) {
            out.resize(base + n, absent);
            return true;
        }
        gltf::Elements e;
        if (!e.Open(g, a, error)) return false;
        if (e.Components() > width) return Fail("an accessor has more components than expected");
        for (size_t i = 0; i < n; ++i) out.push_back(put(e, i));
        return true;
    };
    // The && chain stops at the first stream that fails, leaving its reason in `error`. Absent
    // normals are zero, which FlatNormalsWhereMissing looks for, and absent colours are white.
    // Texture v is flipped, so 0.25 in the file becomes 0.75.
    bool ok = stream(
                  "NORMAL", 3, mesh.normals,
                  [&](const gltf::Elements& e, size_t i) {
                      return Mirror(glm::vec3(at(e, i, 0, 0), at(e, i, 1, 0), at(e, i, 2, 0)));
                  },
                  glm::vec3(0)) &&
              stream(
                  "TEXCOORD_0", 2, mesh.uvs,
                  [&](const gltf::Elements& e, size_t i) { return glm::vec2(at(e, i, 0, 0), 1 - at(e, i, 1, 0)); },
                  glm::vec2(0)) &&
              stream(
                  "COLOR_0", 4, mesh.colors,
                  [&](const gltf::Elements& e, size_t i) {
                      // Both branches give the same colours; this one skips the detour through
                      // floats. Alpha is coverage, not light, so it is scaled but not converted to
                      // display values.
                      if (e.NormalisedBytes() && e.Components() == 4)  // scenery's colours: straight from the table
                          return glm::vec4(gltf::ByteToDisplay(e.Byte(i, 0)), gltf::ByteToDisplay(e.Byte(i, 1)),
                                           gltf::ByteToDisplay(e.Byte(i, 2)), e.Byte(i, 3) / 255.0f);
                      return glm::vec4(ToDisplay(at(e, i, 0, 1)), ToDisplay(at(e, i, 1, 1)), ToDisplay(at(e, i, 2, 1)),
                                       at(e, i, 3, 1));
                  },
                  glm::vec4(1));
    if (!ok) return false;
    std::vector<float> v;
    int joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
    // Skinning needs both streams; one without the other is ignored.
    if (joints >= 0 && weights >= 0) {
        std::vector<uint32_t> j;
        if (!gltf::ReadUints(g, joints, 4, j, error) || !gltf::ReadFloats(g, weights, 4, 0, v, error)) return false;
        if (j.size() != n * 4 || v.size() != n * 4) return Fail("joints and weights do not match the vertices");
        mesh.boneIndices.resize(base);
        // Vertices of earlier primitives without skinning follow bone 0 at full weight.
        mesh.boneWeights.resize(base, glm::vec4(1, 0, 0, 0));
        for (size_t i = 0; i < n; ++i) {
            glm::u16vec4 idx;
            // Held at 65535 instead of cut to 16 bits, since 65536 would otherwise wrap to joint 0
            // and pass ReadSkins' range check unnoticed.
            for (int k = 0; k < 4; ++k) idx[k] = static_cast<uint16_t>(std::min<uint32_t>(j[i * 4 + k], UINT16_MAX));
            glm::vec4 w(v[i * 4], v[i * 4 + 1], v[i * 4 + 2], v[i * 4 + 3]);
            float sum = w.x + w.y + w.z + w.w;
            mesh.boneIndices.push_back(idx);
            // Scaled to add up to 1: weights 2, 1, 1, 0 become 0.5, 0.25, 0.25, 0. With no
            // positive sum the vertex follows its first joint alone, which also avoids dividing by
            // zero.
            mesh.boneWeights.push_back(sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0));
        }
    }
    gltf::Elements indices;
    if (p.indices >= 0) {
        if (!indices.Open(g, p.indices, error)) return false;
        if (indices.Components() != 1) return Fail("an index accessor has the wrong shape");
        if (!indices.UnsignedIntegers()) return Fail("indices are not unsigned integers");
    }
    // Without indices the vertices are taken in order, three to a triangle. Leftovers are dropped:
    // a count of 8 gives two triangles.
    const size_t count = p.indices >= 0 ? indices.Count() : n;
    auto& list = mesh.subMeshes.emplace_back();
    list.reserve(count / 3 * 3);
    // Mirroring z keeps a front face counter-clockwise on screen, so the winding stays as the file has it.
    for (size_t t = 0; t + 2 < count; t += 3) {
        uint32_t corner[3];
        for (int k = 0; k < 3; ++k) corner[k] = p.indices >= 0 ? indices.Uint(t + k, 0) : static_cast<uint32_t>(t + k);
        // Checked against this primitive's own vertices before `base` is added; afterwards a bad
        // index could land on another primitive's. With base 4, index 2 becomes 6.
        if (corner[0] >= n || corner[1] >= n || corner[2] >= n) return Fail("an index is out of range");
        for (uint32_t c : corner) list.push_back(static_cast<uint32_t>(base + c));
    }
    return true;
}

// Runs after the nodes and meshes are in `out`, as the skin, mesh and far mesh numbers of a node
// index straight into their lists. The first pass gives meshes their bind poses, the second copies
// the skins, including those no node uses.
bool GltfReader::ReadSkins() {
    auto bind = [&](int meshIndex, const tinygltf::Skin& skin) {
        Mesh& mesh = *out.meshes[meshIndex].mesh;
        if (!mesh.bindPoses.empty()) return true;  // a mesh shared by two skinned nodes keeps the first skin
        std::vector<float> m;
        if (skin.inverseBindMatrices >= 0) {
            if (!gltf::ReadFloats(g, skin.inverseBindMatrices, 16, 0, m, error)) return false;
            if (m.size() != skin.joints.size() * 16) return Fail("a skin's bind poses do not match its joints");
        }
        // Without matrices in the file each bind pose is the identity, glTF's default. The others
        // are mirrored like the positions, or the two would disagree about z.
        for (size_t j = 0; j < skin.joints.size(); ++j)
            mesh.bindPoses.push_back(m.empty() ? glm::mat4(1) : Mirror(glm::make_mat4(&m[j * 16])));
        // All four slots are checked, even those with no weight.
        for (auto& idx : mesh.boneIndices)
            for (int k = 0; k < 4; ++k)
                if (idx[k] >= skin.joints.size()) return Fail("a vertex names a joint the skin does not have");
        return true;
    };
    for (size_t n = 0; n < out.nodes.size(); ++n) {
        const auto& node = out.nodes[n];
        if (node.skin < 0 || node.mesh < 0) continue;
        // A far take is worn by the same skin as the mesh it stands in for.
        if (!bind(node.mesh, g.skins[node.skin]) || (node.farMesh >= 0 && !bind(node.farMesh, g.skins[node.skin])))
            return false;
    }
    for (const auto& skin : g.skins) {
        Model::Skin s;
        for (int j : skin.joints) {
            if (j < 0 || j >= static_cast<int>(out.nodes.size())) return Fail("a skin names a node that is missing");
            // The file's order is kept, because vertex joint indices and bind poses both count
            // along this list.
            s.joints.push_back(j);
        }
        // An invalid skeleton root becomes -1 and the load goes on, whereas an invalid joint fails
        // it.
        s.skeleton = skin.skeleton >= 0 && skin.skeleton < static_cast<int>(out.nodes.size()) ? skin.skeleton : -1;
        out.skins.push_back(std::move(s));
    }
    return true;
}

}  // namespace engine
