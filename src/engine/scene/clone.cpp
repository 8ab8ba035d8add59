// Cloning a live object: its tree, its components with their described fields, references inside the tree
// turned to the copy, generated meshes copied.

#include <unordered_map>

#include "engine/render/mesh.h"
#include "engine/scene/field_access.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world_impl.h"

namespace engine {

namespace {

// CopyTree fills these for the whole tree before CopyFields reads any of them. The pointers own
// nothing. The vector keeps the pairs in the order they were made, and the two maps answer "what
// became of this one?" for CopyValue.
struct CloneMaps {
    std::unordered_map<const Object*, Object*> objects;
    std::vector<std::pair<Component*, Component*>> components;  // original, copy
    std::unordered_map<const Component*, Component*> componentCopies;
};

// Walks depth first, parent before children, and copies structure only: described fields keep
// their fresh values until CopyFields runs.
Object* CopyTree(World& world, const Object& original, Object* parent, std::string name, CloneMaps& maps) {
    Object* copy = world.CreateObject(std::move(name), parent);
    maps.objects[&original] = copy;
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    WorldAccess::HoldTemplate(*copy, WorldAccess::HeldTemplate(original));
    for (auto& c : original.Components()) {
        std::unique_ptr<Component> made = ComponentRegistry::Instance().Create(c->TypeName());
        if (!made) {
            world.ReportError("Cannot clone the component of unregistered type '" + c->TypeName() + "' on '" +
                              original.Name() + "'");
            // With no entry in the maps, a handle to this component from inside the tree goes on
            // naming the original's.
            continue;
        }
        // Taken before the move into Attach empties `made`.
        Component* raw = made.get();
        WorldAccess::SetEnabledSilently(*raw, c->Enabled());
        WorldAccess::Attach(*copy, std::move(made), c->TypeName());
        maps.components.emplace_back(c.get(), raw);
        maps.componentCopies[c.get()] = raw;
    }
    // Children keep their names; only the root gets the "(Clone)" that World::Clone adds.
    for (Object* child : original.Children()) CopyTree(world, *child, copy, child->Name(), maps);
    copy->SetActive(original.ActiveSelf());
    return copy;
}

// A handle to a child inside the cloned tree becomes a handle to that child's copy; one to an
// object outside it, or one that resolves to nothing, is copied as it stands.
template <class T>
void CopyValue(const T& from, T& to, const CloneMaps& maps) {
    if constexpr (std::is_same_v<T, Handle<Object>>) {
        Object* target = from.Get();
        auto it = target ? maps.objects.find(target) : maps.objects.end();
        to = it != maps.objects.end() ? Handle<Object>(it->second) : from;
    } else if constexpr (std::is_same_v<T, Handle<Component>>) {
        Component* target = from.Get();
        auto it = target ? maps.componentCopies.find(target) : maps.componentCopies.end();
        if (it != maps.componentCopies.end())
            StoreComponentHandle(&to, it->second);
        else
            to = from;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Mesh>>) {
        // Each field gets a mesh of its own, so two fields that held the same generated mesh end
        // up with two copies.
        to = from && !IsSharedMesh(from) ? std::make_shared<Mesh>(*from) : from;
    } else {
        to = from;
    }
}

// Fields are paired by their place in the two schemas, and a pair that differs in name, type or
// listness is skipped. A field that Describe leaves out keeps what the new component was
// constructed with.
void CopyFields(Component& from, Component& to, const CloneMaps& maps) {
    Schema source = Schema::Of(from), target = Schema::Of(to);
    const auto& a = source.Fields();
    const auto& b = target.Fields();
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i].name != b[i].name || a[i].type != b[i].type || a[i].list != b[i].list) continue;
        WithFieldType(a[i].type, [&]<class T>(std::type_identity<T>) {
            if (!a[i].list) {
                CopyValue(*static_cast<const T*>(a[i].ptr), *static_cast<T*>(b[i].ptr), maps);
                return;
            }
            const auto& list = *static_cast<const std::vector<T>*>(a[i].ptr);
            auto& out = *static_cast<std::vector<T>*>(b[i].ptr);
            // std::vector<bool> hands out proxies, not bool&, so its elements cannot go through
            // CopyValue.
            if constexpr (std::is_same_v<T, bool>) {
                out = list;
            } else {
                out.resize(list.size());
                for (size_t k = 0; k < list.size(); ++k) CopyValue(list[k], out[k], maps);
            }
        });
    }
}

}  // namespace

// Two passes, because a field on the root may point to a child whose copy exists only once the
// whole tree is built. Hooks are held back until the fields are in place, so that OnCreate finds
// them bound.
Object* World::Clone(const Object& original, Object* parent) {
    WorldAccess::BeginDeferredHooks(*this);
    CloneMaps maps;
    Object* copy = CopyTree(*this, original, parent, original.Name() + "(Clone)", maps);
    for (auto& [from, to] : maps.components) CopyFields(*from, *to, maps);
    WorldAccess::EndDeferredHooks(*this);
    return copy;
}

}  // namespace engine
