#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform, children and components.
// Objects are owned by the world; game code refers to them through Handle<Object> and never deletes them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/event_arg.h"
#include "engine/scene/handle.h"

namespace engine {

class Component;
class World;
class Scene;
class Template;

class alignas(64) Object final : public Referent {
public:
    Object(World& world, std::string name);
    ~Object() override;

    World& GetWorld() const { return world; }
    /// The scene this object belongs to; nullptr for objects kept across scene changes.
    Scene* GetScene() const { return scene; }
    /// Keeps the object (a root) and its children alive across scene changes.
    void KeepAcrossScenes();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    /// The template this object was made from, if it was.
    const std::shared_ptr<const Template>& MadeFrom() const { return madeFrom; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// Render and ray layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    /// Active when it and all its ancestors are; inactive objects get no updates and are skipped by finds and rays.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Hierarchy. Child order is kept; re-parenting is immediate and keeps the world pose unless told otherwise.
    Object* Parent() const { return parent; }
    void SetParent(Object* newParent, bool keepWorldPose = true);
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object* Child(int index) const;
    int SiblingIndex() const;
    /// A descendant by path of child names, "a/b c"; inactive children are found too. nullptr when missing.
    Object* Find(std::string_view path) const;
    Object* Root();

    // Local transform.
    const glm::vec3& LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& q);
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& s);
    /// Euler angles in degrees, applied z, then x, then y; read back in [0, 360).
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World transform (left-handed, y up).
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 LossyScale() const;
    glm::vec3 Forward() const;  // +z of the object
    glm::vec3 Right() const;    // +x
    glm::vec3 Up() const;       // +y
    /// Turns the object so that +z points along the direction, keeping world up; a zero vector changes nothing.
    void SetForward(const glm::vec3& direction);
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    void Rotate(const glm::vec3& eulerDegrees);  // about local axes
    const glm::mat4& LocalToWorld() const;
    glm::mat4 WorldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    // Components, in the order they were added. Adding runs the component's creation hook at once.
    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// Adds a component by its registered type name; nullptr when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (Object* child : children)
            if (includeInactive || child->ActiveSelf())
                if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    Component* GetComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls the event or message named on every component of this object that declares it
    /// (see Schema::Event). Disabled components receive it too. Answers whether anyone did.
    bool SendMessage(std::string_view method, const EventArg& arg = {});
    /// As SendMessage, on this object and then on every descendant.
    void BroadcastMessage(std::string_view method, const EventArg& arg = {});

    /// Destroys the object and its children at the end of this step; with a delay, after that many seconds
    /// of game time.
    void Destroy(float delaySeconds = 0);
    void DestroyAfter(float delaySeconds) { Destroy(delaySeconds); }
    bool IsDoomed() const { return doomed; }
    /// Changes whenever this object's world matrix is recomputed.
    uint64_t WorldRevision() const { return worldRevision; }

    /// Ray casting keeps the world bounds of objects with colliders. It watches those objects, and hears through
    /// the listener when a watched object's world transform or layer may have changed.
    using PoseListener = void (*)(Object&);
    static void SetPoseListener(PoseListener listener) { poseListener = listener; }
    void Watch(bool on) { watchers = on ? watchers + 1 : watchers - 1; }

private:
    friend class World;
    friend struct WorldAccess;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    void MarkDirty();
    void RefreshActive(bool parentActive);
    void SetSceneOfTree(Scene* value);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Object* child : children)
            if (includeInactive || child->ActiveSelf()) child->CollectInChildren<T>(out, includeInactive);
    }

    inline static PoseListener poseListener = nullptr;

    // What a step reads and writes of most objects (animation setting a bone, a drifting thing moving, an update
    // asking whether its object is active) lies together at the front, in the object's first cache line.
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localPosition{0};
    int watchers = 0;
    glm::vec3 localScale{1};
    mutable bool worldDirty = true;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;
    mutable glm::mat4 worldMatrix{1};
    Object* parent = nullptr;
    std::vector<Object*> children;
    mutable uint64_t worldRevision = 0;

    World& world;
    Scene* scene = nullptr;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool buried = false;    // destroyed; deleted at the end of the step
    uint64_t serial = 0;    // creation order across the world
    size_t ownedIndex = 0;  // place in the world's list of owned objects
    std::vector<std::unique_ptr<Component>> components;
    // The template this object is an instance of. Held so that the template, with the meshes and pictures it
    // shares with its instances, stays loaded while one lives: the next scene that uses it finds it ready.
    std::shared_ptr<const Template> madeFrom;
};

}  // namespace engine
