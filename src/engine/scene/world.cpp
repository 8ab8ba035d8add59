/*
 * Runs the world: it owns the objects, finds them by name or tag, queues scene loads, and advances
 * everything in Step. A step moves the clock, starts waiting components, then runs fixed updates,
 * updates, routines, animation and late updates, and only then destroys objects and loads scenes.
 * Hooks may add to the lists being walked, so the loops go by index up to a count taken
 * beforehand, and entries are marked first and erased afterwards. Creation hooks can be held back
 * by a nesting counter while templates are built.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/assets/log.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/time.h"
#include "engine/scene/world_impl.h"

namespace engine {

namespace {

World* current = nullptr;

// The last test keeps a component that was started late in step 7 from updating before step 8.
bool Updatable(const Component* c, long long step) {
    return WorldAccess::Started(*c) && c->Enabled() && !WorldAccess::Destroyed(*c) && c->Object().ActiveInHierarchy() &&
           WorldAccess::FirstUpdateStep(*c) <= step;
}

}  // namespace

void WorldAccess::RunCreateHook(Component& c) {
    // Marked before the hook runs, so that a nested release of deferred hooks cannot run it a
    // second time.
    c.created = true;
    c.OnCreate();
    // OnCreate may have destroyed or disabled the component, so its state is read again here.
    if (!c.destroyed && c.IsActiveAndEnabled()) c.OnEnable();
}

void WorldAccess::EndDeferredHooks(World& w) {
    World::Impl& impl = *w.impl;
    // Builds nest, and only the outermost one releases the hooks.
    if (--impl.deferHooks > 0) return;
    std::vector<Component*> list;
    // Hooks may instantiate more templates, which defer hooks of their own. Taking the list away
    // first gives those a fresh one and keeps this loop's intact.
    list.swap(impl.deferredCreate);
    for (Component* c : list)
        if (!c->destroyed && !c->created) RunCreateHook(*c);
}

World::World() : impl(std::make_unique<Impl>()) {
    current = this;
    Time::Reset();
    // A nameless scene stands in until one is loaded, so that objects always have a scene to
    // belong to.
    impl->scenes.push_back(std::make_unique<Scene>(""));
    impl->activeScene = impl->scenes.back().get();
    impl->loader = LoadSceneDocument;
}

World::~World() {
    // Quitting comes first, so hooks that ask for Current() still find a world.
    if (!impl->quit) Quit();
    // A world made later may have taken over; it must not be unset.
    if (current == this) current = nullptr;
}

// Call only while a world exists, since the pointer is null otherwise.
World& World::Current() { return *current; }

Scene* World::ActiveScene() const { return impl->activeScene; }

Object* World::CreateObject(std::string name, Object* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object* o = owned.get();
    o->serial = impl->nextObjectSerial++;
    o->ownedIndex = impl->owned.size();
    impl->owned.push_back(std::move(owned));
    // A parent from another world is ignored and the object becomes a root of this one.
    if (parent && &parent->world == this) {
        o->parent = parent;
        parent->children.push_back(o);
        o->scene = parent->scene;
        // The flag is stored in each object, so a child made under an inactive parent has to start
        // inactive.
        o->activeInHierarchy = parent->activeInHierarchy;
    } else {
        // While a scene is loading, new roots belong to it even if another scene is still the
        // active one.
        o->scene = impl->loadingScene ? impl->loadingScene : impl->activeScene;
        impl->roots.push_back(o);  // the newest serial goes last
    }
    return o;
}

std::vector<Object*> World::Roots() const { return impl->roots; }

namespace {

// Depth first, a parent before its children. An inactive object hides its whole subtree, active
// children included.
Object* FindIn(Object* o, std::string_view name) {
    if (!o->ActiveInHierarchy()) return nullptr;
    if (o->Name() == name) return o;
    for (Object* child : o->Children())
        if (Object* hit = FindIn(child, name)) return hit;
    return nullptr;
}

void CollectTagged(Object* o, std::string_view tag, std::vector<Object*>& out, bool firstOnly) {
    if (!o->ActiveInHierarchy() || (firstOnly && !out.empty())) return;
    if (o->CompareTag(tag)) out.push_back(o);
    for (Object* child : o->Children()) CollectTagged(child, tag, out, firstOnly);
}

}  // namespace

Object* World::Find(std::string_view nameOrPath) const {
    // A leading slash is optional: "/Level/Orc" and "Level/Orc" find the same object.
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    size_t cut = nameOrPath.find('/');
    if (cut == std::string_view::npos) {
        for (Object* root : impl->roots)
            if (Object* hit = FindIn(root, nameOrPath)) return hit;
        return nullptr;
    }
    // For "Level/Enemies/Orc" the root must be named "Level", and "Enemies/Orc" is looked up below
    // it. Roots may share a name, so the search goes on to the next when one has no match.
    std::string_view first = nameOrPath.substr(0, cut), rest = nameOrPath.substr(cut + 1);
    for (Object* root : impl->roots)
        if (root->Name() == first && root->ActiveInHierarchy())
            if (Object* hit = root->Find(rest); hit && hit->ActiveInHierarchy()) return hit;
    return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* root : impl->roots) {
        CollectTagged(root, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<Object*> World::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* root : impl->roots) CollectTagged(root, tag, out, false);
    return out;
}

// Only queued here; the load happens near the end of Step, when no list of components is being
// walked. The flag tells whether the scene is added to those already loaded.
void World::LoadScene(std::string_view name) { impl->requests.push_back({std::string(name), false}); }
void World::LoadSceneOnTop(std::string_view name) { impl->requests.push_back({std::string(name), true}); }

const std::string& World::CurrentSceneName() const {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    return impl->activeScene ? impl->activeScene->Name() : none;
}

bool World::IsSceneLoaded(std::string_view name) const {
    for (auto& s : impl->scenes)
        if (s->Name() == name) return true;
    return false;
}

void World::SetSceneLoader(std::function<bool(World&, std::string_view, Scene&)> loader) {
    impl->loader = std::move(loader);
}

void World::OnPhase(StepPhase phase, std::function<void()> work) { impl->phases.emplace_back(phase, std::move(work)); }

void World::ReportError(std::string message) {
    // Logged before the move below empties the message.
    log::Error(message);
    errors.push_back(std::move(message));
}

namespace {

void RunPhase(WorldAccess::Impl& impl, StepPhase phase) {
    for (size_t i = 0, n = impl.phases.size(); i < n; ++i)
        if (impl.phases[i].first == phase) impl.phases[i].second();
}

// Starts every component that waits and may start now. Those started in the first pass of a step are updated
// in that step; the later passes catch components made during the step, which are updated from the next.
void StartPending(WorldAccess::Impl& impl, long long step, bool firstPass) {
    auto& pending = impl.pendingStart;
    bool anyStarted = false;
    for (size_t i = 0, n = pending.size(); i < n; ++i) {
        Component* c = pending[i];
        // Inactive or disabled components are passed over but stay in the list, and start in the
        // first pass after they are enabled.
        if (WorldAccess::Started(*c) || WorldAccess::Destroyed(*c) || !c->IsActiveAndEnabled() ||
            !WorldAccess::Created(*c))
            continue;
        WorldAccess::Start(*c, firstPass ? step : step + 1);
        anyStarted = true;
    }
    // Erased after the loop, since removing entries earlier would shift the ones still to come.
    // Nothing is scanned when nothing can have changed.
    if (anyStarted || impl.liveHasDestroyed)
        std::erase_if(pending, [](Component* c) { return WorldAccess::Started(*c) || WorldAccess::Destroyed(*c); });
}

}  // namespace

void World::Step() {
    // The clock goes first, so everything in this step reads the same new time.
    Time::Advance();
    const long long step = Time::FrameCount();
    Impl& w = *impl;

    StartPending(w, step, true);

    // Game time is saved up and spent in fixed portions. With a delta of about 0.0167 and a
    // portion of 0.02, the first step runs no fixed update; the second has 0.0333, runs one and
    // carries 0.0133 over. At a time scale of 0 nothing is added.
    w.fixedAccumulator += Time::DeltaTime();
    const double fixed = Time::FixedDeltaTime();
    for (int n = 0; w.fixedAccumulator >= fixed; ++n) {
        // With a portion of 0.001 the same delta would need 16 rounds; ten run and the remaining
        // 0.0067 or so is dropped.
        if (n == 10) {  // a long stall is not caught up on
            w.fixedAccumulator = 0;
            break;
        }
        w.fixedAccumulator -= fixed;
        for (size_t i = 0, count = w.fixedList.size(); i < count; ++i)
            if (Updatable(w.fixedList[i], step)) WorldAccess::FixedUpdate(*w.fixedList[i]);
    }

    for (size_t i = 0, count = w.updateList.size(); i < count; ++i)
        if (Updatable(w.updateList[i], step)) WorldAccess::Update(*w.updateList[i]);

    const double now = Time::TimeSinceStart(), realNow = Time::RealTimeSinceStart();
    for (size_t i = 0, count = w.routines.size(); i < count; ++i) {
        // A routine suspended in this very step is left alone until the next.
        if (w.routines[i].stopped || w.routines[i].suspendedStep == step) continue;
        // A routine ends with its owner and must not be polled again, as it may use the owner's
        // fields.
        if (WorldAccess::Destroyed(*w.routines[i].owner)) {
            w.routines[i].stopped = true;
            w.routinesHaveStopped = true;
            continue;
        }
        w.routines[i].routine.Poll(now, realNow);  // may start routines, which moves the list
        if (w.routines[i].routine.Done()) {
            w.routines[i].stopped = true;
            w.routinesHaveStopped = true;
        }
    }
    // Stopped entries go only now, so that the indices above stay valid.
    if (w.routinesHaveStopped) {
        std::erase_if(w.routines, [](const Impl::RoutineEntry& r) { return r.stopped; });
        w.routinesHaveStopped = false;
    }

    // Components made by updates and routines start before animation runs, and those made by
    // animation start before the late updates.
    StartPending(w, step, false);
    RunPhase(w, StepPhase::Animation);
    StartPending(w, step, false);
    for (size_t i = 0, count = w.lateList.size(); i < count; ++i)
        if (Updatable(w.lateList[i], step)) WorldAccess::LateUpdate(*w.lateList[i]);

    // Destruction waits until every update loop is over, so none of them meets a freed component.
    WorldAccess::DestroyDoomed(*this);
    // Noted before the requests are worked through.
    const bool loads = !w.requests.empty();
    const bool replaced = WorldAccess::LoadRequestedScenes(*this);
    // A picture may be drawn before the next step: a scene just loaded is started now, so that nothing of it is
    // ever shown as its file has it, before its components have set it up. Their first update is still the next
    // step's.
    if (loads) StartPending(w, step, false);
    if (replaced) WorldAccess::LetGoOfTheOldScene(*this);
}

void World::SetApplicationPaused(bool paused) {
    for (size_t i = 0, count = impl->live.size(); i < count; ++i) {
        Component* c = impl->live[i];
        // Disabled components are told as well, as long as their object is active.
        if (WorldAccess::Created(*c) && !WorldAccess::Destroyed(*c) && c->Object().ActiveInHierarchy())
            WorldAccess::Pause(*c, paused);
    }
}

void World::Quit() {
    // Makes the destructor's call harmless after an explicit Quit: the hooks run once.
    if (impl->quit) return;
    quitting = true;
    for (size_t i = 0, count = impl->live.size(); i < count; ++i) {
        Component* c = impl->live[i];
        // Unlike pausing, quitting is also announced to components on inactive objects.
        if (WorldAccess::Created(*c) && !WorldAccess::Destroyed(*c)) WorldAccess::ApplicationQuit(*c);
    }
    // Destroy hooks may make objects of their own; those go too.
    for (int round = 0; round < 8 && !impl->roots.empty(); ++round) {
        // A copy, because destroying a tree changes the list of roots. The limit of eight rounds
        // ends the loop even if hooks keep making new objects.
        std::vector<Object*> roots = impl->roots;
        for (Object* r : roots) WorldAccess::DestroyTree(*this, *r);
        WorldAccess::Bury(*this);
    }
    // Scene loads asked for by the hooks above are dropped.
    impl->requests.clear();
    impl->quit = true;
}

}  // namespace engine
