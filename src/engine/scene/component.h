#pragma once
// The base of every behaviour on an object. The world calls its hooks at fixed points of a step:
// OnCreate inside AddComponent or instantiation (fields already bound), OnStart once on the first step in which
// it is enabled and active, then OnFixedUpdate, OnUpdate and OnLateUpdate each step, and OnDestroy when it or its
// object goes. A disabled component gets no start or update, but still gets messages, clip events and OnDestroy.

#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Schema;
class World;

class Component : public Referent {
public:
    ~Component() override;

    engine::Object& Object() const { return *owner; }
    World& GetWorld() const;
    /// The registered type name, as scenes and templates write it.
    const std::string& TypeName() const { return typeName; }

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object.
    bool IsActiveAndEnabled() const;

    /// Names the fields that scenes set and the clip events and messages it answers, once. Loading, cloning and
    /// the content check all follow from it.
    virtual void Describe(Schema&) {}

    /// Runs a waiting routine owned by this component; it stops when the component is destroyed. It runs at
    /// once up to its first wait, then resumes in the waiting-steps phase of later steps.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Also called when the scene unloads or the game quits: see World::IsUnloading and World::IsQuitting.
    virtual void OnDestroy() {}
    /// The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class engine::Object;
    friend class World;
    friend struct WorldAccess;
    engine::Object* owner = nullptr;
    std::string typeName;
    bool enabled = true;
    bool started = false;
    bool destroyed = false;
    bool created = false;  // the creation hook has run
    uint64_t creationOrder = 0;
    long long firstUpdateStep = 0;  // a component started in the middle of a step is updated from the next one
};

}  // namespace engine
