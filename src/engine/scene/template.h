#pragma once
// A template: a tree of object descriptions that instantiation replays into the world. Templates are read from
// JSON documents (see docs/formats.md) or built in code by a model loader; both are cached by Resources under
// their resource path. A template is immutable once made and shared by all its instances.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Component;
class Mesh;
class Object;
class Template;
class World;

struct ComponentDescription {
    std::string type;  // the registered type name
    std::optional<bool> enabled;
    /// Field values as a document writes them: {"timeToDestroy": 2, "playerObj": {"ref": "hero"}}.
    std::shared_ptr<const nlohmann::json> fields;
    /// For templates built in code: sets fields directly (meshes, materials), after the document's fields.
    std::function<void(Component&)> setup;
};

/// One object. Unset values keep the defaults of a new object, or of the template instance it overrides.
struct ObjectDescription {
    std::string id;  // local id for references inside the document
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    std::optional<bool> active;
    std::optional<glm::vec3> position;  // local
    std::optional<glm::quat> rotation;  // local
    std::optional<glm::vec3> scale;
    /// When set, the object is an instance of this template and the rest of the description overrides it:
    /// components are matched by type in order (fields applied), unmatched ones added, children appended.
    std::shared_ptr<const Template> source;
    std::string sourcePath;  // the resource path of `source`, as written
    std::vector<ComponentDescription> components;
    std::vector<ObjectDescription> children;
};

class Template : public std::enable_shared_from_this<Template> {
public:
    /// `name` is what instances are named after; `origin` names the file for messages.
    Template(std::string name, ObjectDescription root, std::string origin = {});

    const std::string& Name() const { return name; }
    const std::string& Origin() const { return origin; }
    const ObjectDescription& Root() const { return root; }

    /// Reads a template document; nullptr when it is not one. Problems that still leave a usable template
    /// (an unknown key, a value of the wrong kind) are added to `problems`. `origin` is the resource path, by
    /// which a template that includes itself is caught.
    static std::shared_ptr<Template> FromJson(const nlohmann::json& document, std::string name, std::string origin,
                                              std::vector<std::string>& problems);

    /// Builds the objects. Creation hooks run once every field of every new object is bound. With `asClone`
    /// the root is named after the template plus "(Clone)". A position or rotation is the world pose.
    Object* Instantiate(World& world, Object* parent = nullptr, const glm::vec3* position = nullptr,
                        const glm::quat* rotation = nullptr, bool asClone = true) const;

    /// Keeps an asset read from the same file alive for as long as the template is: a model's clips, so that a
    /// model that stays loaded from scene to scene does not have its file read again for them. Called by the
    /// loader, before the template is shared.
    void AlsoHold(std::shared_ptr<const void> asset) { held.push_back(std::move(asset)); }

private:
    std::string name;
    std::string origin;
    ObjectDescription root;
    std::vector<std::shared_ptr<const void>> held;
};

/// Meshes that belong to a loaded model are shared by clones; any other mesh on a cloned component is a
/// generated one and is copied, so that editing the clone's mesh leaves the original as it was.
void ShareMeshOnClone(const std::shared_ptr<Mesh>& mesh);
bool IsSharedMesh(const std::shared_ptr<Mesh>& mesh);

}  // namespace engine
