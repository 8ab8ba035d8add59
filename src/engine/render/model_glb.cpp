// Reading a .glb into a Model: nodes, meshes with their materials, skins and the names of the clips.

#include <tiny_gltf.h>

#include <cmath>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <iterator>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/gltf_accessor.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// glTF is right-handed; we mirror z. For matrices that is M' = S M S with S = diag(1, 1, -1).
glm::mat4 Mirror(const glm::mat4& m) {
    glm::mat4 s = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1));
    return s * m * s;
}
glm::vec3 Mirror(const glm::vec3& v) { return {v.x, v.y, -v.z}; }
glm::quat Mirror(const glm::quat& q) { return {q.w, -q.x, -q.y, q.z}; }

// Colours in glTF are linear; ours are as displayed (sRGB).
float ToDisplay(float linear) {
    if (linear <= 0.0031308f) return std::max(linear, 0.0f) * 12.92f;
    return std::min(1.055f * std::pow(linear, 1 / 2.4f) - 0.055f, 1.0f);
}
glm::vec4 ToDisplay(const glm::vec4& c) { return {ToDisplay(c.x), ToDisplay(c.y), ToDisplay(c.z), c.w}; }

// Images stay as their file bytes; Texture decodes them (and turns them bottom row first).
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    image->width = -1;
    return true;
}

// Models are self-contained: no file outside the .glb is ever opened.
bool NoFile(const std::string&, void*) { return false; }
std::string SameName(const std::string& path, void*) { return path; }
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "models may not name external files";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

class Reader {
public:
    Reader(const tinygltf::Model& g, Model& out, std::string& error) : g(g), out(out), error(error) {}

    bool Run() {
        if (!ReadNodes() || !ReadTextures() || !ReadMaterials() || !ReadMeshes() || !ReadSkins()) return false;
        for (const auto& a : g.animations) out.clipNames.push_back(a.name);
        return CheckTree();
    }

private:
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }

    bool ReadNodes() {
        out.nodes.resize(g.nodes.size());
        for (size_t i = 0; i < g.nodes.size(); ++i) {
            const auto& n = g.nodes[i];
            Model::Node& node = out.nodes[i];
            node.name = n.name.empty() ? "node" + std::to_string(i) : n.name;
            if (n.matrix.size() == 16) {
                glm::mat4 m = Mirror(glm::make_mat4(n.matrix.data()));
                glm::vec3 skew;
                glm::vec4 perspective;
                glm::decompose(m, node.scale, node.rotation, node.position, skew, perspective);
            } else {
                if (n.translation.size() == 3)
                    node.position = Mirror(glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
                if (n.rotation.size() == 4)
                    node.rotation =
                        Mirror(glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                         static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
                if (n.scale.size() == 3) node.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
            }
            for (int c : n.children) {
                if (c < 0 || c >= static_cast<int>(g.nodes.size())) return Fail("a node names a child that is missing");
                node.children.push_back(c);
            }
            if (n.mesh >= static_cast<int>(g.meshes.size())) return Fail("a node names a mesh that is missing");
            if (n.skin >= static_cast<int>(g.skins.size())) return Fail("a node names a skin that is missing");
            node.mesh = n.mesh;
            node.skin = n.skin;
        }
        int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
        if (scene < static_cast<int>(g.scenes.size())) {
            for (int r : g.scenes[scene].nodes) {
                if (r < 0 || r >= static_cast<int>(g.nodes.size()))
                    return Fail("the scene names a node that is missing");
                out.roots.push_back(r);
            }
        } else {
            // No scene: every node that is nobody's child is a root.
            std::vector<bool> child(g.nodes.size());
            for (const auto& n : out.nodes)
                for (int c : n.children) child[c] = true;
            for (size_t i = 0; i < child.size(); ++i)
                if (!child[i]) out.roots.push_back(static_cast<int>(i));
        }
        return true;
    }

    // A node tree must be a tree: no node twice, no cycles.
    bool CheckTree() {
        std::vector<int> seen(out.nodes.size(), 0);
        std::vector<int> stack(out.roots.begin(), out.roots.end());
        while (!stack.empty()) {
            int n = stack.back();
            stack.pop_back();
            if (seen[n]++) return Fail("a node appears twice in the node tree");
            for (int c : out.nodes[n].children) stack.push_back(c);
        }
        return true;
    }

    bool ReadTextures() {
        textures.resize(g.textures.size());
        for (size_t i = 0; i < g.textures.size(); ++i) {
            int source = g.textures[i].source;
            if (source < 0 || source >= static_cast<int>(g.images.size())) continue;
            const auto& image = g.images[source];
            std::vector<uint8_t> bytes = image.image;
            if (bytes.empty() && image.bufferView >= 0 && image.bufferView < static_cast<int>(g.bufferViews.size())) {
                const auto& bv = g.bufferViews[image.bufferView];
                if (bv.buffer >= 0 && bv.buffer < static_cast<int>(g.buffers.size()) &&
                    bv.byteOffset + bv.byteLength <= g.buffers[bv.buffer].data.size())
                    bytes.assign(g.buffers[bv.buffer].data.begin() + bv.byteOffset,
                                 g.buffers[bv.buffer].data.begin() + bv.byteOffset + bv.byteLength);
            }
            textures[i] = Texture::DecodePng(bytes.data(), bytes.size(), image.name.empty() ? out.name : image.name);
            if (!textures[i]) return Fail("an embedded image is not a PNG");
        }
        return true;
    }

    // A material that names a material resource (in its extras, or as its name, as our model kit writes them) is
    // drawn with that resource; any other becomes a vertex-coloured lit material of the file's own.
    bool ReadMaterials() {
        for (const auto& gm : g.materials) {
            std::string path;
            bool named = gm.extras.Has("material") && gm.extras.Get("material").IsString();
            if (named)
                path = gm.extras.Get("material").Get<std::string>();
            else if (Resources::IsSafePath(gm.name) && Resources::Exists<Material>(gm.name))
                path = gm.name;
            std::shared_ptr<Material> m;
            if (!path.empty()) {
                m = Resources::Load<Material>(path);
                if (!m) return Fail("the material " + path + " it names does not load");
            } else {
                bool unlit = gm.extensions.count("KHR_materials_unlit") > 0;
                m = std::make_shared<Material>(gm.name.empty() ? out.name : gm.name,
                                               unlit ? "UnlitVertexColor" : "Lit");
                const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
                if (f.size() == 4) m->color = ToDisplay(glm::vec4(f[0], f[1], f[2], f[3]));
                int t = gm.pbrMetallicRoughness.baseColorTexture.index;
                if (t >= 0 && t < static_cast<int>(textures.size())) m->mainTexture = textures[t];
                if (gm.alphaMode == "BLEND") {
                    m->blend = BlendMode::Alpha;
                    m->depthWrite = false;
                    m->renderQueue = kTransparentQueue;
                }
                if (gm.doubleSided) m->cull = CullMode::None;
            }
            materials.push_back(std::move(m));
        }
        return true;
    }

    std::shared_ptr<Material> DefaultMaterial() {
        if (!fallback) fallback = std::make_shared<Material>(out.name, "Lit");
        return fallback;
    }

    bool ReadMeshes() {
        for (const auto& gm : g.meshes) {
            Model::MeshPart part;
            part.mesh = std::make_shared<Mesh>(gm.name.empty() ? out.name : gm.name);
            part.mesh->subMeshes.clear();
            Mesh& mesh = *part.mesh;
            for (const auto& p : gm.primitives) {
                if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
                    log::Warning("Model {}: a primitive that is not triangles is skipped", out.name);
                    continue;
                }
                if (!ReadPrimitive(p, mesh)) return false;
                part.materials.push_back(p.material >= 0 && p.material < static_cast<int>(materials.size())
                                             ? materials[p.material]
                                             : DefaultMaterial());
            }
            if (mesh.subMeshes.empty()) mesh.subMeshes.emplace_back();
            if (mesh.colors.size() != mesh.positions.size()) mesh.colors.clear();
            if (mesh.normals.size() != mesh.positions.size()) mesh.normals.clear();
            if (mesh.uvs.size() != mesh.positions.size()) mesh.uvs.clear();
            mesh.MarkChanged();
            out.meshes.push_back(std::move(part));
        }
        return true;
    }

    bool ReadPrimitive(const tinygltf::Primitive& p, Mesh& mesh) {
        auto attribute = [&](const char* name) {
            auto it = p.attributes.find(name);
            return it == p.attributes.end() ? -1 : it->second;
        };
        int position = attribute("POSITION");
        if (position < 0) return Fail("a primitive has no positions");
        std::vector<float> v;
        if (!gltf::ReadFloats(g, position, 3, 0, v, error)) return false;
        size_t base = mesh.positions.size(), n = v.size() / 3;
        if (base + n > UINT32_MAX) return Fail("a mesh is too large");
        for (size_t i = 0; i < n; ++i)
            mesh.positions.push_back(Mirror(glm::vec3(v[i * 3], v[i * 3 + 1], v[i * 3 + 2])));
        // Optional streams are filled for every vertex so that primitives with and without them can share a mesh.
        auto stream = [&](const char* name, int width, float fill, auto&& put, auto&& absent) {
            int a = attribute(name);
            if (a >= 0 && gltf::Count(g, a) == n) {
                if (!gltf::ReadFloats(g, a, width, fill, v, error)) return false;
                for (size_t i = 0; i < n; ++i) put(&v[i * width]);
            } else {
                for (size_t i = 0; i < n; ++i) absent();
            }
            return true;
        };
        bool ok =
            stream(
                "NORMAL", 3, 0, [&](const float* f) { mesh.normals.push_back(Mirror(glm::vec3(f[0], f[1], f[2]))); },
                [&] {
                    mesh.normals.push_back({0, 1, 0});
                }) &&
            stream(
                "TEXCOORD_0", 2, 0,
                [&](const float* f) {
                    mesh.uvs.push_back({f[0], 1 - f[1]});
                },
                [&] {
                    mesh.uvs.push_back({0, 0});
                }) &&
            stream(
                "COLOR_0", 4, 1,
                [&](const float* f) { mesh.colors.push_back(ToDisplay(glm::vec4(f[0], f[1], f[2], f[3]))); },
                [&] { mesh.colors.push_back(glm::vec4(1)); });
        if (!ok) return false;
        int joints = attribute("JOINTS_0"), weights = attribute("WEIGHTS_0");
        if (joints >= 0 && weights >= 0) {
            std::vector<uint32_t> j;
            if (!gltf::ReadUints(g, joints, 4, j, error) || !gltf::ReadFloats(g, weights, 4, 0, v, error)) return false;
            if (j.size() != n * 4 || v.size() != n * 4) return Fail("joints and weights do not match the vertices");
            mesh.boneIndices.resize(base);
            mesh.boneWeights.resize(base, glm::vec4(1, 0, 0, 0));
            for (size_t i = 0; i < n; ++i) {
                glm::u16vec4 idx;
                for (int k = 0; k < 4; ++k)
                    idx[k] = static_cast<uint16_t>(std::min<uint32_t>(j[i * 4 + k], UINT16_MAX));
                glm::vec4 w(v[i * 4], v[i * 4 + 1], v[i * 4 + 2], v[i * 4 + 3]);
                float sum = w.x + w.y + w.z + w.w;
                mesh.boneIndices.push_back(idx);
                mesh.boneWeights.push_back(sum > 0 ? w / sum : glm::vec4(1, 0, 0, 0));
            }
        }
        std::vector<uint32_t> indices;
        if (p.indices >= 0) {
            if (!gltf::ReadUints(g, p.indices, 1, indices, error)) return false;
        } else {
            for (size_t i = 0; i < n; ++i) indices.push_back(static_cast<uint32_t>(i));
        }
        auto& list = mesh.subMeshes.emplace_back();
        // Mirroring z keeps a front face counter-clockwise on screen, so the winding stays as the file has it.
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            if (indices[t] >= n || indices[t + 1] >= n || indices[t + 2] >= n) return Fail("an index is out of range");
            for (int k = 0; k < 3; ++k) list.push_back(static_cast<uint32_t>(base + indices[t + k]));
        }
        return true;
    }

    bool ReadSkins() {
        for (size_t n = 0; n < out.nodes.size(); ++n) {
            const auto& node = out.nodes[n];
            if (node.skin < 0 || node.mesh < 0) continue;
            const auto& skin = g.skins[node.skin];
            Mesh& mesh = *out.meshes[node.mesh].mesh;
            if (!mesh.bindPoses.empty()) continue;  // a mesh shared by two skinned nodes keeps the first skin
            std::vector<float> m;
            if (skin.inverseBindMatrices >= 0) {
                if (!gltf::ReadFloats(g, skin.inverseBindMatrices, 16, 0, m, error)) return false;
                if (m.size() != skin.joints.size() * 16) return Fail("a skin's bind poses do not match its joints");
            }
            for (size_t j = 0; j < skin.joints.size(); ++j)
                mesh.bindPoses.push_back(m.empty() ? glm::mat4(1) : Mirror(glm::make_mat4(&m[j * 16])));
            for (auto& idx : mesh.boneIndices)
                for (int k = 0; k < 4; ++k)
                    if (idx[k] >= skin.joints.size()) return Fail("a vertex names a joint the skin does not have");
        }
        for (const auto& skin : g.skins) {
            Model::Skin s;
            for (int j : skin.joints) {
                if (j < 0 || j >= static_cast<int>(out.nodes.size()))
                    return Fail("a skin names a node that is missing");
                s.joints.push_back(j);
            }
            s.skeleton = skin.skeleton >= 0 && skin.skeleton < static_cast<int>(out.nodes.size()) ? skin.skeleton : -1;
            out.skins.push_back(std::move(s));
        }
        return true;
    }

    const tinygltf::Model& g;
    Model& out;
    std::string& error;
    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<std::shared_ptr<Material>> materials;
    std::shared_ptr<Material> fallback;
};

}  // namespace

std::optional<Model> Model::FromGlb(const std::vector<uint8_t>& bytes, std::string name, std::string& error) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepImageBytes, nullptr);
    loader.SetFsCallbacks({NoFile, SameName, NoRead, NoWrite, nullptr});
    tinygltf::Model g;
    std::string warning;
    if (bytes.empty() || bytes.size() > UINT32_MAX ||
        !loader.LoadBinaryFromMemory(&g, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()))) {
        if (error.empty()) error = "not a binary glTF file";
        return std::nullopt;
    }
    Model model;
    model.name = std::move(name);
    Reader reader(g, model, error);
    if (!reader.Run()) return std::nullopt;
    return model;
}

std::optional<Model> Model::LoadGlb(const std::filesystem::path& file, std::string name, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromGlb(bytes, std::move(name), error);
}

}  // namespace engine
