// Reading a .glb into a Model: the file refused or parsed, then its nodes, textures and materials.

#include <tiny_gltf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <iterator>
#include <map>
#include <system_error>
#include <thread>

#include "engine/animation/glb_clips.h"
#include "engine/assets/glb_container.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/gltf_accessor.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/side_by_side.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// A file parsed ahead, with the meshes read from it ahead too (by mesh index; one that was not is empty) and its
// clips.
struct ParsedAhead {
    // Not null for any entry in the map, since ParseAhead stores only files that parsed; LoadGlb
    // relies on this and dereferences it unchecked.
    std::unique_ptr<tinygltf::Model> g;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::shared_ptr<ClipLibrary> clips;
};

// Gives null for a file without animations. The error text is local and dropped, so trouble it
// describes in the clips does not make the model itself fail.
std::shared_ptr<ClipLibrary> ClipsOf(const tinygltf::Model& g) {
    if (g.animations.empty()) return nullptr;
    std::string error;
    return ReadGlbClips(g, error);
}

// Parses made ahead, by file, until a load takes them.
std::map<std::filesystem::path, ParsedAhead>& GlbsParsedAhead() {
    // There is no lock around this map. ParseAhead's workers fill vectors of their own, and only
    // the calling thread moves the results in here.
    static std::map<std::filesystem::path, ParsedAhead> parsed;
    return parsed;
}

std::optional<Model> ModelFromParse(const tinygltf::Model& g, std::string name, std::string& error,
                                    const std::vector<std::shared_ptr<Mesh>>* ready = nullptr) {
    Model model;
    // Set before the reader runs, because unnamed images and materials and the fallback material
    // take the model's name.
    model.name = std::move(name);
    GltfReader reader(g, model, error, ready);
    if (!reader.Run()) return std::nullopt;
    return model;
}

}  // namespace

using gltf::Mirror;
using gltf::ToDisplay;

bool GltfReader::Run() {
    // The order matters: materials look up textures by index, so those must be read first. The
    // first step that fails ends the run and leaves its message in error.
    if (!ReadNodes() || !ReadTextures() || !ReadMaterials() || !ReadMeshes() || !ReadSkins()) return false;
    // Filled even when the caller did not ask for clips, because Build and ToTemplate decide by
    // these names whether the root needs an Animation.
    for (const auto& a : g.animations) out.clipNames.push_back(a.name);
    return CheckTree();
}

// Returns false so that a reading step can report and leave in one statement, return Fail(...).
bool GltfReader::Fail(std::string why) {
    error = std::move(why);
    return false;
}

bool GltfReader::ReadNodes() {
    // The file's nodes keep their indexes here, so children, joints and scene roots can be used as
    // written. Nodes made from instances are appended behind them.
    out.nodes.resize(g.nodes.size());
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const auto& n = g.nodes[i];
        Model::Node& node = out.nodes[i];
        node.name = n.name.empty() ? "node" + std::to_string(i) : n.name;
        // A full matrix takes precedence over separate translation, rotation and scale. It is
        // mirrored first and then split, and any skew or perspective in it is dropped, as a node
        // has no place for them.
        if (n.matrix.size() == 16) {
            glm::mat4 m = Mirror(glm::make_mat4(n.matrix.data()));
            glm::vec3 skew;
            glm::vec4 perspective;
            glm::decompose(m, node.scale, node.rotation, node.position, skew, perspective);
        } else {
            if (n.translation.size() == 3)
                node.position = Mirror(glm::vec3(n.translation[0], n.translation[1], n.translation[2]));
            // glTF stores a quaternion as x, y, z, w, while this glm constructor takes w first,
            // hence index 3 in front.
            if (n.rotation.size() == 4)
                node.rotation = Mirror(glm::quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                                                 static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2])));
            if (n.scale.size() == 3) node.scale = glm::vec3(n.scale[0], n.scale[1], n.scale[2]);
        }
        // Checked here because later steps, such as CheckTree and Model::Build, index the node
        // list with these numbers directly.
        for (int c : n.children) {
            if (c < 0 || c >= static_cast<int>(g.nodes.size())) return Fail("a node names a child that is missing");
            node.children.push_back(c);
        }
        // Only the upper bound is checked: a negative index means that the node has no mesh, and
        // likewise no skin below.
        if (n.mesh >= static_cast<int>(g.meshes.size())) return Fail("a node names a mesh that is missing");
        if (n.skin >= static_cast<int>(g.skins.size())) return Fail("a node names a skin that is missing");
        node.mesh = n.mesh;
        node.skin = n.skin;
        node.isStatic = n.extras.Has("static") && n.extras.Get("static").IsBool() && n.extras.Get("static").Get<bool>();
        if (n.extras.Has("layer")) {
            const tinygltf::Value& layer = n.extras.Get("layer");
            if (!layer.IsInt() || layer.GetNumberAsInt() < 0 || layer.GetNumberAsInt() > 31)
                return Fail("node " + node.name + " has a layer that is not a number from 0 to 31");
            node.layer = layer.GetNumberAsInt();
        }
        // A far mesh needs its distance too: without farFrom, Get yields an empty value, IsNumber
        // is false and the file is refused.
        if (n.extras.Has("farMesh")) {
            const tinygltf::Value& far = n.extras.Get("farMesh");
            const tinygltf::Value& from = n.extras.Get("farFrom");
            if (!far.IsInt() || far.GetNumberAsInt() < 0 || far.GetNumberAsInt() >= static_cast<int>(g.meshes.size()) ||
                !from.IsNumber() || from.GetNumberAsDouble() < 0)
                return Fail("node " + node.name + " names a far take that is missing or a distance that is not one");
            node.farMesh = far.GetNumberAsInt();
            node.farFrom = static_cast<float>(from.GetNumberAsDouble());
        }
    }
    // A second pass, because ReadInstances appends to out.nodes, which could move the node that
    // the loop above holds by reference. The bound is the file's own count, so appended nodes are
    // not visited.
    for (size_t i = 0; i < g.nodes.size(); ++i)
        if (!ReadInstances(i)) return false;
    // Without a default scene the first one is used; if the file has no scenes, 0 < 0 fails and
    // the roots are worked out from the children instead.
    int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
    if (scene < static_cast<int>(g.scenes.size())) {
        for (int r : g.scenes[scene].nodes) {
            if (r < 0 || r >= static_cast<int>(g.nodes.size())) return Fail("the scene names a node that is missing");
            out.roots.push_back(r);
        }
    } else {
        // No scene: every node that is nobody's child is a root.
        std::vector<bool> child(out.nodes.size());
        for (const auto& n : out.nodes)
            for (int c : n.children) child[c] = true;
        // Going over the file's nodes is enough, since nodes added for instances are children of
        // the node they came from.
        for (size_t i = 0; i < g.nodes.size(); ++i)
            if (!child[i]) out.roots.push_back(static_cast<int>(i));
    }
    return true;
}

// A shape set down in many places may be written once, with its places as instances (EXT_mesh_gpu_instancing):
// each place becomes a node under the written one, named after it and the place's number ("Dressing_00_007"),
// so that the tree reads as if every place had been a node of its own.
bool GltfReader::ReadInstances(size_t index) {
    const tinygltf::Node& n = g.nodes[index];
    auto found = n.extensions.find("EXT_mesh_gpu_instancing");
    if (found == n.extensions.end()) return true;
    // A copy, not a reference: the push_back further down may reallocate the nodes while the name
    // is still needed.
    const std::string name = out.nodes[index].name;
    const tinygltf::Value& attributes = found->second.Get("attributes");
    if (n.mesh < 0 || !attributes.IsObject()) return Fail("node " + name + " has instances but no mesh to place");
    std::vector<float> values[3];
    const char* keys[3] = {"TRANSLATION", "ROTATION", "SCALE"};
    const int widths[3] = {3, 4, 3};
    size_t count = 0;
    // Each attribute is optional, but those present must agree on the number of places: 12
    // translation floats make 12 / 3 = 4 places, so the rotations must hold 16 floats, 16 / 4 = 4.
    for (int a = 0; a < 3; ++a) {
        if (!attributes.Has(keys[a])) continue;
        const tinygltf::Value& accessor = attributes.Get(keys[a]);
        if (!accessor.IsInt() || !gltf::ReadFloats(g, accessor.GetNumberAsInt(), widths[a], 0, values[a], error))
            return Fail("the instances of node " + name + " cannot be read: " + error);
        const size_t places = values[a].size() / static_cast<size_t>(widths[a]);
        if (count && places != count) return Fail("the instances of node " + name + " differ in number");
        count = places;
    }
    const int mesh = out.nodes[index].mesh;
    // The mesh moves from the written node to its places; left here, it would be drawn once more
    // at the written node's own transform.
    out.nodes[index].mesh = -1;
    for (size_t k = 0; k < count; ++k) {
        Model::Node place;
        char number[24];
        // Three digits are a minimum: place 7 becomes _007 and place 1000 becomes _1000. The
        // buffer has room for the longest 64-bit number.
        std::snprintf(number, sizeof number, "_%03zu", k);
        place.name = name + number;
        place.mesh = mesh;
        place.skin = out.nodes[index].skin;
        if (const auto& t = values[0]; !t.empty())
            place.position = Mirror(glm::vec3(t[k * 3], t[k * 3 + 1], t[k * 3 + 2]));
        if (const auto& r = values[1]; !r.empty())
            place.rotation = Mirror(glm::quat(r[k * 4 + 3], r[k * 4], r[k * 4 + 1], r[k * 4 + 2]));
        if (const auto& sc = values[2]; !sc.empty()) place.scale = glm::vec3(sc[k * 3], sc[k * 3 + 1], sc[k * 3 + 2]);
        // The size before the push_back is the index the new node is about to get, so this line
        // must come first.
        out.nodes[index].children.push_back(static_cast<int>(out.nodes.size()));
        out.nodes.push_back(std::move(place));
    }
    // Cleared only after the loop, as each place copies the skin from this node.
    out.nodes[index].skin = -1;
    return true;
}

// A node tree must be a tree: no node twice, no cycles. Scenery marks pass down the tree.
bool GltfReader::CheckTree() {
    std::vector<int> seen(out.nodes.size(), 0);
    std::vector<int> stack(out.roots.begin(), out.roots.end());
    while (!stack.empty()) {
        int n = stack.back();
        stack.pop_back();
        // The count is still zero on a first visit. A second visit means a shared child, a cycle
        // or a root listed twice, and stopping here also keeps a cycle from looping forever.
        if (seen[n]++) return Fail("a node appears twice in the node tree");
        for (int c : out.nodes[n].children) {
            // A parent is popped before its children are pushed, so its own marks are final when
            // they are handed down. Static adds up, while a child's own layer wins: under a parent
            // on layer 5, a child with -1 gets 5 and a child with 7 keeps 7.
            out.nodes[c].isStatic = out.nodes[c].isStatic || out.nodes[n].isStatic;
            if (out.nodes[c].layer < 0) out.nodes[c].layer = out.nodes[n].layer;
            stack.push_back(c);
        }
    }
    return true;
}

bool GltfReader::ReadTextures() {
    textures.resize(g.textures.size());
    for (size_t i = 0; i < g.textures.size(); ++i) {
        int source = g.textures[i].source;
        // A texture without a usable image stays null in its slot and is not an error, so the
        // indexes of the others still match the file.
        if (source < 0 || source >= static_cast<int>(g.images.size())) continue;
        const auto& image = g.images[source];
        std::vector<uint8_t> bytes = image.image;
        // When the parser left no bytes in the image itself, they are taken from the buffer view
        // it names, provided that view lies within its buffer.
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
bool GltfReader::ReadMaterials() {
    for (const auto& gm : g.materials) {
        std::string path;
        // A resource named in the extras must load or the whole model fails. A material's plain
        // name counts only if such a resource exists; otherwise it is just a name.
        bool named = gm.extras.Has("material") && gm.extras.Get("material").IsString();
        if (named)
            path = gm.extras.Get("material").Get<std::string>();
        else if (Resources::IsSafePath(gm.name) && Resources::Exists<Material>(gm.name))
            path = gm.name;
        std::shared_ptr<Material> m;
        if (!path.empty()) {
            // The resource is used as it is: the colour, texture and blend settings in the file
            // are not applied to it.
            m = Resources::Load<Material>(path);
            if (!m) return Fail("the material " + path + " it names does not load");
        } else {
            bool unlit = gm.extensions.count("KHR_materials_unlit") > 0;
            m = std::make_shared<Material>(gm.name.empty() ? out.name : gm.name, unlit ? "UnlitVertexColor" : "Lit");
            const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
            if (f.size() == 4) m->color = ToDisplay(glm::vec4(f[0], f[1], f[2], f[3]));
            int t = gm.pbrMetallicRoughness.baseColorTexture.index;
            if (t >= 0 && t < static_cast<int>(textures.size())) m->mainTexture = textures[t];
            // Blended surfaces do not write depth, so they do not hide what is drawn behind them
            // later. Any other alpha mode keeps the material's defaults.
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

std::shared_ptr<Material> GltfReader::DefaultMaterial() {
    // Made on the first request and then shared, so a file that needs no fallback creates none.
    if (!fallback) fallback = std::make_shared<Material>(out.name, "Lit");
    return fallback;
}

std::optional<Model> Model::FromGlb(const std::vector<uint8_t>& bytes, std::string name, std::string& error,
                                    bool withClips) {
    tinygltf::Model g;
    if (!ParseGlb(bytes, g, error, {.keepExtrasText = withClips})) return std::nullopt;
    std::optional<Model> model = ModelFromParse(g, std::move(name), error);
    // Clips come from the same parse as the model, so the file is not read twice for them.
    if (model && withClips) model->clips = ClipsOf(g);
    return model;
}

std::optional<Model> Model::LoadGlb(const std::filesystem::path& file, std::string name, std::string& error,
                                    bool withClips) {
    auto& ahead = GlbsParsedAhead();
    // The key is compared as written, so a file is found only under the same path that ParseAhead
    // was given.
    if (auto found = ahead.find(file); found != ahead.end()) {
        // Moved out before the entry is erased. One load uses up the parse, and a later load of
        // the same file reads it from disk again.
        ParsedAhead parsed = std::move(found->second);
        ahead.erase(found);
        std::optional<Model> model = ModelFromParse(*parsed.g, std::move(name), error, &parsed.meshes);
        if (model && withClips) model->clips = std::move(parsed.clips);
        return model;
    }
    bool opened = false;
    const std::vector<uint8_t> bytes = ReadGlbFile(file, opened);
    if (!opened) {
        error = "the file cannot be opened";
        return std::nullopt;
    }
    return FromGlb(bytes, std::move(name), error, withClips);
}

// Works in two parallel rounds, first parsing the files, then reading their meshes and clips, and
// leaves the results for LoadGlb. A file that fails gets no entry, so its load takes the ordinary
// way and reports the error there.
void Model::ParseAhead(const std::vector<std::filesystem::path>& files) {
    auto& ahead = GlbsParsedAhead();
    // Drops parses from an earlier call that no load has taken, even when the new list is empty.
    ahead.clear();
    std::vector<std::filesystem::path> todo;
    for (const auto& f : files)
        if (std::find(todo.begin(), todo.end(), f) == todo.end()) todo.push_back(f);
    if (todo.empty()) return;
    // The largest first, so that the helpers start on them and no large file is left for last.
    std::vector<std::uintmax_t> sizes;
    sizes.reserve(todo.size());
    for (const auto& f : todo) {
        std::error_code ec;
        // The error_code form does not throw for a missing file; such a file counts as size 0 and
        // goes to the end.
        const std::uintmax_t size = std::filesystem::file_size(f, ec);
        sizes.push_back(ec ? 0 : size);
    }
    std::vector<size_t> order(todo.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    std::vector<std::filesystem::path> sorted;
    sorted.reserve(todo.size());
    for (size_t i : order) sorted.push_back(todo[i]);
    todo.swap(sorted);
    std::vector<std::unique_ptr<tinygltf::Model>> parsed(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // fetch_add hands each index to one worker, which writes only parsed[i]; the vector is not
        // resized meanwhile, so no lock is needed.
        for (size_t i; (i = next.fetch_add(1)) < todo.size();) {
            try {
                bool opened = false;
                const std::vector<uint8_t> bytes = ReadGlbFile(todo[i], opened);
                auto g = std::make_unique<tinygltf::Model>();
                std::string error;
                if (opened && ParseGlb(bytes, *g, error, {.keepExtrasText = true})) parsed[i] = std::move(g);
            } catch (const std::exception&) {
                // Left for the load to parse again, and to report.
            }
        }
    };
    RunSideBySide(HelpersFor(todo.size()), work, work);

    // Then their meshes, the largest first: a map's scenery alone has some 100,000 corners to mirror and colour.
    // A file's clips are one job more, as large as its keys.
    struct MeshJob {
        // For a clips job, corners holds the number of keys instead, so both kinds of work are
        // sorted by one measure.
        size_t file, mesh, corners;  // mesh: SIZE_MAX for the clips
    };
    std::vector<MeshJob> jobs;
    std::vector<std::vector<std::shared_ptr<Mesh>>> meshes(todo.size());
    std::vector<std::shared_ptr<ClipLibrary>> clips(todo.size());
    for (size_t i = 0; i < todo.size(); ++i) {
        if (!parsed[i]) continue;
        const tinygltf::Model& g = *parsed[i];
        size_t keys = 0;
        // Adds up the key times of every sampler: two samplers with 30 and 60 keys make a job of
        // 90.
        for (const auto& a : g.animations)
            for (const auto& sampler : a.samplers) keys += gltf::Count(g, sampler.input);
        if (!g.animations.empty()) jobs.push_back({i, SIZE_MAX, keys});
        // Sized before the workers start, so each job fills a slot of its own. A slot whose read
        // throws stays null.
        meshes[i].resize(g.meshes.size());
        for (size_t m = 0; m < g.meshes.size(); ++m) {
            size_t corners = 0;
            for (const auto& p : g.meshes[m].primitives)
                if (auto a = p.attributes.find("POSITION"); a != p.attributes.end())
                    corners += gltf::Count(g, a->second);
            jobs.push_back({i, m, corners});
        }
    }
    std::stable_sort(jobs.begin(), jobs.end(),
                     [](const MeshJob& a, const MeshJob& b) { return a.corners > b.corners; });
    // The counter is shared by both rounds, so it may be reset only after every parsing worker has
    // finished.
    next = 0;
    auto read = [&] {
        for (size_t k; (k = next.fetch_add(1)) < jobs.size();) {
            try {
                // Several jobs may use the same parsed file at once; they take it as const and
                // write to separate slots.
                const MeshJob& job = jobs[k];
                if (job.mesh == SIZE_MAX)
                    clips[job.file] = ClipsOf(*parsed[job.file]);
                else
                    meshes[job.file][job.mesh] = GltfReader::ReadMeshAhead(*parsed[job.file], job.mesh);
            } catch (const std::exception&) {
                // Left for the load to read again, and to report.
            }
        }
    };
    RunSideBySide(HelpersFor(jobs.size()), read, read);
    // Back on the calling thread, the parse, its meshes and its clips are moved into the map
    // together; the clips may be null.
    for (size_t i = 0; i < todo.size(); ++i)
        if (parsed[i])
            ahead.emplace(todo[i], ParsedAhead{std::move(parsed[i]), std::move(meshes[i]), std::move(clips[i])});
}

}  // namespace engine
