/*
 * Implements scene objects: the hierarchy, the lazily computed world matrix, activity down the
 * tree, components and messages. Setters change local values and mark the subtree dirty, and
 * LocalToWorld recomputes a matrix when it is next asked for. Hooks and message handlers may
 * change the scene while a list is being walked, so those loops fix their count beforehand or go
 * through handles. Destroy only queues an object with the world.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/log.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"
#include "engine/scene/rotation.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world_impl.h"

namespace engine {

namespace {

// Bit for bit, so that a pose left as it was is also left as it would have been computed: a monster standing
// still sets its place on the ground every step, and a clip sets the bones it holds still.
template <class T>
bool SameBits(const T& a, const T& b) {
    // Unlike ==, this tells 0.0 from -0.0, and finds a NaN equal to another with the same bits.
    for (int i = 0; i < T::length(); ++i)
        if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
    return true;
}

// One counter for all objects, so no two recomputed matrices share a revision.
uint64_t matrixRevision = 0;

}  // namespace

Object::Object(World& world, std::string name) : world(world), name(std::move(name)) {}

// Defined here, where Component is a complete type, as the list of unique_ptrs needs to delete its
// elements.
Object::~Object() = default;

// Acts on the whole tree from the root down, even when called on a child.
void Object::KeepAcrossScenes() { Root()->SetSceneOfTree(nullptr); }

void Object::SetLayer(int value) {
    layer = std::clamp(value, 0, 31);
    if (watchers && poseListener) poseListener(*this);
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

// Flags first for the whole subtree, hooks after, so that a hook sees the final state of every object.
void Object::RefreshActive(bool parentActive) {
    std::vector<Object*> changed;
    auto visit = [&changed](auto& self, Object& o, bool above) -> void {
        bool now = above && o.activeSelf;
        // An object whose state stays the same cannot change anything below it, so the walk stops
        // here. A child switched on under an inactive parent ends at once and runs no hooks.
        if (now == o.activeInHierarchy) return;
        o.activeInHierarchy = now;
        changed.push_back(&o);
        for (Object* child : o.children) self(self, *child, now);
    };
    visit(visit, *this, parentActive);
    for (Object* o : changed) {
        // Read again here, as a hook run earlier in this loop may have switched the object back.
        bool now = o->activeInHierarchy;
        // Components that a hook adds lie past this count and are not called here; the second test
        // in the loop guards against a list that has shrunk.
        size_t count = o->components.size();
        for (size_t i = 0; i < count && i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (!c->created || c->destroyed || !c->enabled) continue;
            if (now)
                c->OnEnable();
            else
                c->OnDisable();
        }
    }
}

void Object::SetParent(Object* newParent, bool keepWorldPose) {
    if (newParent == parent) return;
    if (newParent) {
        if (&newParent->world != &world) {
            log::Error("Cannot move '{}' under an object of another world", name);
            return;
        }
        // A parent chosen from the object's own subtree would close a loop, and the walks up the
        // parents, such as Root, would never end.
        for (Object* o = newParent; o; o = o->parent)
            if (o == this) {
                log::Error("Cannot move '{}' under its own descendant '{}'", name, newParent->name);
                return;
            }
    }
    // Taken before the parent changes, because all three are worked out through the old chain of
    // parents.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();

    World::Impl& w = *world.impl;
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        auto it = std::find(w.roots.begin(), w.roots.end(), this);
        if (it != w.roots.end()) w.roots.erase(it);
    }
    parent = newParent;
    if (parent) {
        parent->children.push_back(this);
        // The subtree takes over the new parent's scene; an object that becomes a root keeps the
        // scene it had.
        SetSceneOfTree(parent->scene);
    } else {
        // Roots stay sorted by serial: an object with serial 4, let go among roots 2, 3 and 7,
        // lands between 3 and 7.
        auto at = std::lower_bound(w.roots.begin(), w.roots.end(), serial,
                                   [](const Object* o, uint64_t s) { return o->serial < s; });
        w.roots.insert(at, this);
    }
    // The local values have not changed yet, but the world matrix now depends on another parent.
    MarkDirty();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Where the parent's scale
        // is 0 no local value could restore it, so that axis keeps its own.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0) localScale[i] = scale[i] / parentScale[i];
        // localScale was written directly, without the setter that would have marked the subtree.
        MarkDirty();
    }
    // Comes last because it runs hooks, which should find the new parent and pose in place.
    RefreshActive(parent ? parent->activeInHierarchy : true);
}

Object* Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

int Object::SiblingIndex() const {
    const auto& list = parent ? parent->children : world.impl->roots;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

// Follows the first child with a matching name at each step and never goes back to try a twin. For
// "a/b c" it looks for "a", then for "b c" among that one's children.
Object* Object::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const Object* at = this;
    while (!path.empty()) {
        size_t cut = path.find('/');
        std::string_view part = path.substr(0, cut);
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
        const Object* next = nullptr;
        for (Object* child : at->children)
            if (child->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Object*>(at);
}

Object* Object::Root() {
    Object* o = this;
    while (o->parent) o = o->parent;
    return o;
}

// Relies on everything below a dirty object being dirty too, which lets it stop at the first one.
// A watched object is therefore reported once, then not again until its matrix has been
// recomputed.
void Object::MarkDirty() {
    if (worldDirty) return;  // its descendants are already dirty, and watchers told
    worldDirty = true;
    if (watchers && poseListener) poseListener(*this);
    // After a picture has been drawn the whole tree is clean and out of the cache: the children are asked for
    // together before each is walked.
    for (Object* child : children) __builtin_prefetch(child);
    for (Object* child : children) child->MarkDirty();
}

void Object::SetLocalPosition(const glm::vec3& p) {
    if (SameBits(p, localPosition)) return;
    localPosition = p;
    MarkDirty();
}

void Object::SetLocalRotation(const glm::quat& q) {
    // Normalized before the comparison, since the stored rotation is always of unit length. glm
    // turns a zero quaternion into the identity.
    const glm::quat unit = glm::normalize(q);
    if (SameBits(unit, localRotation)) return;
    localRotation = unit;
    MarkDirty();
}

void Object::SetLocalScale(const glm::vec3& s) {
    if (SameBits(s, localScale)) return;
    localScale = s;
    MarkDirty();
}

glm::vec3 Object::LocalEulerAngles() const { return EulerFromQuat(localRotation); }
void Object::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

const glm::mat4& Object::LocalToWorld() const {
    if (worldDirty) {
        // Translation * rotation * scale, written out: the rotation's columns scaled, the position last.
        glm::mat3 r = glm::mat3_cast(localRotation);
        glm::mat4 local(glm::vec4(r[0] * localScale.x, 0), glm::vec4(r[1] * localScale.y, 0),
                        glm::vec4(r[2] * localScale.z, 0), glm::vec4(localPosition, 1));
        // Asking the parent first also brings every ancestor up to date, so a clean object never
        // sits under a dirty one, as MarkDirty requires.
        worldMatrix = parent ? parent->LocalToWorld() * local : local;
        worldDirty = false;
        worldRevision = ++matrixRevision;
    }
    return worldMatrix;
}

// Inverted anew at each call; only the forward matrix is cached.
glm::mat4 Object::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Object::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Object::SetPosition(const glm::vec3& p) {
    if (!parent) {
        SetLocalPosition(p);
        return;
    }
    const glm::mat4& m = parent->LocalToWorld();
    // A parent squashed to nothing on an axis has no inverse; the local position then stays as it is.
    if (std::abs(glm::determinant(glm::mat3(m))) < 1e-20f) return;
    // Takes the world point into the parent's space: with an unrotated parent at x = 10 and scale
    // 2, a world x of 14 becomes a local x of 2.
    SetLocalPosition(glm::vec3(glm::inverse(m) * glm::vec4(p, 1)));
}

// Built from the rotations alone and not read out of the matrix, so scale cannot distort it.
glm::quat Object::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

// Solves parent * local = q for the local part.
void Object::SetRotation(const glm::quat& q) { SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q); }

glm::vec3 Object::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Object::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

// Multiplies axis by axis and leaves rotation out, so under a turned parent with uneven scale it
// only approximates what the matrix does.
glm::vec3 Object::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

glm::vec3 Object::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Object::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Object::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Object::SetForward(const glm::vec3& direction) {
    if (auto q = LookRotation(direction, {0, 1, 0})) SetRotation(*q);
}

// The turn is multiplied on the right to act about the object's own axes; on the left it would act
// about the parent's.
void Object::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation * QuatFromEuler(eulerDegrees)); }

glm::vec3 Object::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1));
}

glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1));
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner = this;
    // Already set when the component was added by name; otherwise the name is looked up from its
    // C++ class.
    if (c->typeName.empty()) c->typeName = ComponentRegistry::Instance().NameOf(typeid(*c));
    World::Impl& w = *world.impl;
    c->creationOrder = w.nextComponentSerial++;
    components.push_back(std::move(component));
    WorldAccess::Enlist(world, *c);
    // By now the component has its owner and its place in the list, so the creation hook can reach
    // the object and its other components. While hooks are deferred it waits in the queue instead.
    if (w.deferHooks > 0)
        w.deferredCreate.push_back(c);
    else
        WorldAccess::RunCreateHook(*c);
}

Component* Object::AddComponent(std::string_view typeName) {
    std::unique_ptr<Component> c = ComponentRegistry::Instance().Create(typeName);
    if (!c) {
        world.ReportError("Unknown component type '" + std::string(typeName) + "' on '" + name + "'");
        return nullptr;
    }
    c->typeName = std::string(typeName);
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

Component* Object::GetComponent(std::string_view typeName) const {
    for (auto& c : components)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

namespace {

// The events each class declares, learnt from its first Describe, so that a message skips the components that
// cannot answer it without describing them.
bool MayAnswer(Component& c, std::string_view method) {
    // Filled from the first instance of a class and then used for all of them, so a class must
    // declare the same event names in every instance. A class without events is remembered too,
    // with an empty list.
    static std::unordered_map<std::type_index, std::vector<std::string>> known;
    auto [it, fresh] = known.try_emplace(std::type_index(typeid(c)));
    if (fresh) {
        Schema schema = Schema::Of(c);
        for (const EventInfo& e : schema.Events()) it->second.push_back(e.name);
    }
    return std::find(it->second.begin(), it->second.end(), method) != it->second.end();
}

}  // namespace

bool Object::SendMessage(std::string_view method, const EventArg& arg) {
    bool answered = false;
    // A handler may add components; those do not hear this message.
    size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->destroyed || !MayAnswer(*c, method)) continue;
        // Described again for this component, because the cache holds names only and the call has
        // to reach this instance.
        Schema schema = Schema::Of(*c);
        if (const EventInfo* e = schema.FindEvent(method)) {
            e->call(arg);
            answered = true;
        }
    }
    return answered;
}

void Object::BroadcastMessage(std::string_view method, const EventArg& arg) {
    // A handler may destroy this object, so a handle tells whether its children can still be read.
    Handle<Object> self(this);
    SendMessage(method, arg);
    if (!self) return;
    // Handles to a copy of the list, as handlers may move or destroy children on the way. One that
    // is destroyed is skipped; one moved elsewhere still hears the message.
    std::vector<Handle<Object>> kids(children.begin(), children.end());
    for (auto& kid : kids)
        if (Object* o = kid.Get()) o->BroadcastMessage(method, arg);
}

void Object::Destroy(float delaySeconds) {
    World::Impl& w = *world.impl;
    // The due time is fixed now: a delay of 3 at 12 seconds falls due at 15. Until then the object
    // does not count as doomed.
    if (delaySeconds > 0) {
        w.delayed.push_back({Handle<Object>(this), Time::TimeSinceStart() + delaySeconds});
        return;
    }
    // A second call changes nothing, so the object is queued only once.
    if (doomed) return;
    doomed = true;
    w.doomed.emplace_back(this);
}

// Sets the whole subtree, so that children share the scene of the object above them.
void Object::SetSceneOfTree(Scene* value) {
    scene = value;
    for (Object* child : children) child->SetSceneOfTree(value);
}

}  // namespace engine
