#pragma once
// The world's private state, shared by the sources that build, clone, step and destroy objects.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"

namespace engine {

struct World::Impl {
    std::vector<std::unique_ptr<Object>> owned;  // any order; each object knows its index
    std::vector<Object*> roots;                  // in creation order
    uint64_t nextObjectSerial = 1;
    uint64_t nextComponentSerial = 1;

    // Every attached component in creation order, and those whose class has each update hook; destroyed ones
    // are skipped and swept at the end of the step.
    std::vector<Component*> live;
    std::vector<Component*> fixedList, updateList, lateList;
    std::vector<Component*> pendingStart;
    bool liveHasDestroyed = false;

    std::vector<Handle<Object>> doomed;
    std::vector<Handle<Object>> doomedScratch;
    std::vector<Object*> graveyard;  // roots of destroyed trees, deleted by Bury
    struct Delayed {
        Handle<Object> object;
        double due;  // game time
    };
    std::vector<Delayed> delayed;

    struct RoutineEntry {
        Component* owner;
        Routine routine;
        long long suspendedStep;  // a routine does not resume in the step it suspended
        bool stopped = false;
    };
    std::vector<RoutineEntry> routines;
    bool routinesHaveStopped = false;

    // While objects are built from a document or a clone, creation hooks wait until every field is bound.
    int deferHooks = 0;
    std::vector<Component*> deferredCreate;

    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* activeScene = nullptr;
    Scene* loadingScene = nullptr;
    struct Request {
        std::string name;
        bool onTop;
    };
    std::vector<Request> requests;
    std::function<bool(World&, std::string_view, Scene&)> loader;

    std::deque<std::pair<StepPhase, std::function<void()>>> phases;  // stays in place while work adds work
    double fixedAccumulator = 0;
    bool quit = false;
};

/// Private entry points for the builders of templates and clones.
struct WorldAccess {
    using Impl = World::Impl;
    static World::Impl& Of(World& w) { return *w.impl; }
    static void BeginDeferredHooks(World& w) { ++w.impl->deferHooks; }
    /// Runs the creation hooks held back since the matching Begin, in creation order.
    static void EndDeferredHooks(World& w);
    static void RunCreateHook(Component& c);
    static void SetEnabledSilently(Component& c, bool enabled) { c.enabled = enabled; }
    /// Attaches a component made by the registry under its registered name.
    static void Attach(Object& o, std::unique_ptr<Component> c, const std::string& typeName) {
        c->typeName = typeName;
        o.Attach(std::move(c));
    }

    static constexpr uint8_t kFixedHook = 1, kUpdateHook = 2, kLateHook = 4;
    /// The update hooks that the component's class overrides (all of them where that cannot be told).
    static uint8_t HooksOf(const Component& c);
    /// Puts a new component in the step's lists.
    static void Enlist(World& w, Component& c) {
        Impl& impl = *w.impl;
        impl.live.push_back(&c);
        impl.pendingStart.push_back(&c);
        uint8_t hooks = HooksOf(c);
        if (hooks & kFixedHook) impl.fixedList.push_back(&c);
        if (hooks & kUpdateHook) impl.updateList.push_back(&c);
        if (hooks & kLateHook) impl.lateList.push_back(&c);
    }
    /// Keeps `source` loaded while `o`, an instance of it, lives.
    static void HoldTemplate(Object& o, std::shared_ptr<const Template> source) { o.madeFrom = std::move(source); }
    static const std::shared_ptr<const Template>& HeldTemplate(const Object& o) { return o.madeFrom; }
    static bool Destroyed(const Component& c) { return c.destroyed; }
    static bool Started(const Component& c) { return c.started; }
    static bool Created(const Component& c) { return c.created; }
    static long long FirstUpdateStep(const Component& c) { return c.firstUpdateStep; }
    static void Start(Component& c, long long firstUpdateStep) {
        c.started = true;
        c.firstUpdateStep = firstUpdateStep;
        c.OnStart();
    }
    static void FixedUpdate(Component& c) { c.OnFixedUpdate(); }
    static void Update(Component& c) { c.OnUpdate(); }
    static void LateUpdate(Component& c) { c.OnLateUpdate(); }
    static void Pause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }

    /// Runs the destroy hooks of an object and its descendants and marks them for burial.
    static void DestroyTree(World& w, Object& root);
    /// Forgets the components destroyed so far and deletes their objects.
    static void Bury(World& w);
    /// The end of the step: due delayed destroys, then every doomed object.
    static void DestroyDoomed(World& w);
    /// Answers whether a scene replaced the ones loaded; LetGoOfTheOldScene then frees what only they used.
    static bool LoadRequestedScenes(World& w);
    static void LetGoOfTheOldScene(World& w);
};

}  // namespace engine
