/*
 * Turns trees of object descriptions into live objects, in two passes. Build creates the objects,
 * attaches components and binds their fields, queueing each reference it meets; Resolve then fills
 * the queued slots, once every id of the document is known. Template::Instantiate and
 * BuildDocument wrap both passes in deferred hooks, so that no creation hook sees a half-bound
 * object. The end of the file keeps the register of meshes that clones share.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/field_access.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/world_impl.h"

namespace engine {

Template::Template(std::string name, ObjectDescription root, std::string origin)
    : name(std::move(name)), origin(std::move(origin)), root(std::move(root)) {}

namespace {

// Builds the objects of one document. Ids are local to it: a template instance inside a scene is built by a
// builder of its own, and the scene's overrides by the scene's.
class Builder final : public BindTarget {
public:
    Builder(World& world, std::string origin) : world(world), origin(std::move(origin)) {}

    Object* Build(const ObjectDescription& d, Object* parent, const std::string* nameOverride) {
        Object* o;
        if (d.source) {
            // The caller's name wins, then the description's own, then the template's.
            std::string n = nameOverride ? *nameOverride : d.name.value_or(d.source->Name());
            Builder inner(world, d.source->Origin().empty() ? d.sourcePath : d.source->Origin());
            o = inner.Build(d.source->Root(), parent, &n);
            // The template's own references are filled before this document's overrides are bound
            // below. Resolved later, they would overwrite a reference that the override had set.
            inner.Resolve();
            WorldAccess::HoldTemplate(*o, d.source);
        } else {
            o = world.CreateObject(nameOverride ? *nameOverride : d.name.value_or("Object"), parent);
        }
        // Messages name the object being built. It is set after the template is built and before
        // the children are, since each child's Build replaces it.
        objectName = o->Name();
        // The first object keeps a repeated id; later references go to that one.
        if (!d.id.empty() && !ids.emplace(d.id, o).second) Problem("the id '" + d.id + "' is used twice");
        if (d.tag) o->SetTag(*d.tag);
        if (d.layer) o->SetLayer(*d.layer);
        if (d.position) o->SetLocalPosition(*d.position);
        if (d.rotation) o->SetLocalRotation(*d.rotation);
        if (d.scale) o->SetLocalScale(*d.scale);

        std::map<std::string, int, std::less<>> matched;  // per type, how many of the instance's are taken
        for (const ComponentDescription& cd : d.components) {
            Component* c = nullptr;
            if (d.source) {
                // The n-th description of a type goes to the n-th such component of the instance.
                // With two of type T present, the first description gets skip 0 and takes the
                // first; the second gets skip 1, passes over one and takes the second. A third
                // finds none and is added as new.
                int skip = matched[cd.type]++;
                for (auto& existing : o->Components())
                    if (existing->TypeName() == cd.type && skip-- == 0) {
                        c = existing.get();
                        break;
                    }
            }
            if (!c) {
                std::unique_ptr<Component> made = ComponentRegistry::Instance().Create(cd.type);
                if (!made) {
                    Problem("unknown component type '" + cd.type + "'");
                    // Only this component is dropped; the object and the rest of its components
                    // are still built.
                    continue;
                }
                c = made.get();
                WorldAccess::Attach(*o, std::move(made), cd.type);
            }
            if (cd.enabled) WorldAccess::SetEnabledSilently(*c, *cd.enabled);
            if (cd.fields) BindFields(*c, cd.type, *cd.fields, *this);
            if (cd.setup) cd.setup(*c);
        }
        if (d.active) o->SetActive(*d.active);  // no hooks yet: none of these components is created
        // Children come last and take their own names, as the override is for the root only.
        for (const ObjectDescription& child : d.children) Build(child, o, nullptr);
        return o;
    }

    // A reference that cannot be filled is reported and its slot left as it was; the others are
    // still filled. Waiting until now lets an object refer to one that comes later in the
    // document.
    void Resolve() {
        for (Pending& r : refs) {
            auto it = ids.find(r.id);
            if (it == ids.end()) {
                Report(r.where + " refers to '" + r.id + "', which is not in this document");
                continue;
            }
            // No component type means the slot is a Handle<Object>; otherwise it is a component
            // handle of some type known only to `accepts`.
            if (r.componentType.empty()) {
                *static_cast<Handle<Object>*>(r.slot) = Handle<Object>(it->second);
                continue;
            }
            // The slot is untyped, so the component has to pass `accepts` before it is stored: the
            // handle would otherwise point at an object of another class.
            Component* c = it->second->GetComponent(r.componentType);
            if (!c)
                Report(r.where + " refers to a " + r.componentType + " on '" + r.id + "', which has none");
            else if (r.accepts && !r.accepts(*c))
                Report(r.where + " cannot hold a " + r.componentType);
            else
                StoreComponentHandle(r.slot, c);
        }
        refs.clear();
    }

    void Problem(std::string message) override { Report("'" + objectName + "': " + message); }

    // The slot is kept as a raw address until Resolve, so the field, or the list element it lies
    // in, must not move in between. The object's name is copied into the message now, because
    // objectName will have changed by then.
    void Reference(void* slot, const FieldInfo& field, std::string id, std::string componentType) override {
        refs.push_back(
            {slot, std::move(id), std::move(componentType), field.accepts, "'" + objectName + "' " + field.name});
    }

    std::shared_ptr<void> Asset(const FieldInfo& field, const std::string& path) override {
        if (!field.assetKind) return nullptr;
        std::shared_ptr<void> asset = Resources::Load(std::type_index(*field.assetKind), path);
        if (!asset) Problem(field.name + ": cannot load '" + path + "'");
        return asset;
    }

private:
    struct Pending {
        void* slot;
        std::string id;
        std::string componentType;
        std::function<bool(const Component&)> accepts;
        std::string where;
    };

    void Report(const std::string& message) { world.ReportError(origin + ": " + message); }

    World& world;
    std::string origin;
    std::string objectName;
    std::unordered_map<std::string, Object*> ids;
    std::vector<Pending> refs;
};

// Entries are weak, so the register keeps no mesh alive. They are ordered by owner rather than
// address, which keeps the order stable when a mesh expires and stops a new mesh at a reused
// address from matching an old entry.
std::set<std::weak_ptr<Mesh>, std::owner_less<std::weak_ptr<Mesh>>>& SharedMeshes() {
    static std::set<std::weak_ptr<Mesh>, std::owner_less<std::weak_ptr<Mesh>>> meshes;
    return meshes;
}

}  // namespace

Object* Template::Instantiate(World& world, Object* parent, const glm::vec3* position, const glm::quat* rotation,
                              bool asClone) const {
    WorldAccess::BeginDeferredHooks(world);
    Builder builder(world, origin.empty() ? name : origin);
    std::string n = asClone ? name + "(Clone)" : name;
    Object* o = builder.Build(root, parent, &n);
    builder.Resolve();
    WorldAccess::HoldTemplate(*o, weak_from_this().lock());  // none for a template that no pointer shares
    // The pose is set after the parent link exists and before the hooks are released, so creation
    // hooks already see the object in its final place.
    if (position) o->SetPosition(*position);
    if (rotation) o->SetRotation(*rotation);
    WorldAccess::EndDeferredHooks(world);
    return o;
}

void BuildDocument(World& world, const std::vector<ObjectDescription>& objects, const std::string& origin) {
    WorldAccess::BeginDeferredHooks(world);
    // One builder serves all the roots, so ids are unique across the whole document and a
    // reference may cross from one root to another.
    Builder builder(world, origin);
    for (const ObjectDescription& d : objects) builder.Build(d, nullptr, nullptr);
    builder.Resolve();
    WorldAccess::EndDeferredHooks(world);
}

Object* World::Instantiate(const Template& source, Object* parent) { return source.Instantiate(*this, parent); }

Object* World::Instantiate(const Template& source, const glm::vec3& position, const glm::quat& rotation,
                           Object* parent) {
    return source.Instantiate(*this, parent, &position, &rotation);
}

void ShareMeshOnClone(const std::shared_ptr<Mesh>& mesh) {
    auto& meshes = SharedMeshes();
    // Expired entries are swept only above 256, to keep most calls cheap. Live ones stay, so the
    // set can remain larger: 300 entries with 40 expired shrink to 260, and the next call sweeps
    // again.
    if (meshes.size() > 256) std::erase_if(meshes, [](const std::weak_ptr<Mesh>& m) { return m.expired(); });
    meshes.insert(mesh);
}

bool IsSharedMesh(const std::shared_ptr<Mesh>& mesh) { return SharedMeshes().count(mesh) > 0; }

}  // namespace engine
