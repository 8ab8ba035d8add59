#pragma once
// A model read from a binary glTF (.glb) file, already in our left-handed space: the file's z is mirrored once
// here (positions, normals, rotations, bind poses), and texture v turned to count from the bottom. Building it
// into scene objects gives one object per node, named as the node, under a root named after the file; meshes
// become MeshRenderer or SkinnedMeshRenderer, skins bind their bones by node, and a file with clips gets an
// "Animation" component on the root whose "clipSource" is the model's resource path.
//
// The file is outside input: every index and accessor is checked, and a file that names external files (other
// than embedded data) is refused.

#include <filesystem>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class ClipLibrary;
class Material;
class Template;

struct Model {
    struct Node {
        std::string name;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        std::vector<int> children;
        int mesh = -1;  // into meshes
        int skin = -1;  // into skins
        /// Scenery that never moves ("static": true in the node's extras, or in an ancestor's): its meshes are
        /// merged with others of their material.
        bool isStatic = false;
        /// The render and ray layer ("layer": 0 to 31 in the node's extras, or in an ancestor's); -1 leaves the
        /// objects on the default layer. Screens' models are drawn only by the cameras of their own layer.
        int layer = -1;
        /// A coarser take of the node's skinned mesh ("farMesh": a mesh index in the node's extras), drawn with the
        /// same skin once the node stands more than farFrom metres from the eye ("farFrom"); -1 when it has none.
        int farMesh = -1;
        float farFrom = 0;
    };
    struct MeshPart {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;  // one per sub-mesh
    };
    struct Skin {
        std::vector<int> joints;  // nodes, one per bind pose of the mesh
        int skeleton = -1;        // node
    };

    std::string name;  // the file's, without extension
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<MeshPart> meshes;
    std::vector<Skin> skins;
    std::vector<std::string> clipNames;
    /// The file's clips, read from the same parse when the readers below are asked for them; nullptr when it has
    /// none or they are damaged (loading them by their path then reports why).
    std::shared_ptr<ClipLibrary> clips;

    /// Reads a .glb; nullopt with the reason in `error` when the file is damaged or unsafe.
    static std::optional<Model> FromGlb(const std::vector<uint8_t>& bytes, std::string name, std::string& error,
                                        bool withClips = false);
    static std::optional<Model> LoadGlb(const std::filesystem::path& file, std::string name, std::string& error,
                                        bool withClips = false);

    /// Parses the glTF of these files side by side on helper threads, then reads their meshes and clips likewise,
    /// so that the next LoadGlb of each takes them ready instead of reading them then: a scene that brings
    /// many models at once (a ring of monsters, a map's scenery) waits for the slowest rather than for all in turn. A
    /// file that does not parse is left for LoadGlb to report. What one call parsed and no load took is dropped by the
    /// next call. Call it from the thread that loads.
    static void ParseAhead(const std::vector<std::filesystem::path>& files);

    /// The template that instantiates the model: one object per node under a root named after the file.
    /// `resourcePath` is what the Animation component loads the clips from. Its meshes are shared by clones.
    std::shared_ptr<Template> ToTemplate(std::string_view resourcePath) const;
};

/// Parses ahead (Model::ParseAhead) the models that these templates are built on and that are not loaded yet:
/// each path's .glb, or the models that a .json template and the templates it names are made from.
void PrepareTemplates(const std::vector<std::string>& paths);

/// Teaches Resources the kinds drawing reads: Texture (.png), Material (.json), Template (.glb) and Mesh (.glb, the
/// first mesh). Idempotent.
void RegisterRenderKinds();

}  // namespace engine
