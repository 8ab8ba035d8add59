// Destroying objects and changing scenes, both at the end of a step.

#include <malloc.h>

#include <algorithm>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/time.h"
#include "engine/scene/world_impl.h"

namespace engine {

void WorldAccess::DestroyTree(World& world, Object& root) {
    World::Impl& w = *world.impl;
    if (root.buried) return;
    root.buried = true;
    std::vector<Object*> tree;
    auto collect = [&tree](auto& self, Object& o) -> void {
        tree.push_back(&o);
        o.doomed = true;
        for (Object* child : o.children) self(self, *child);
    };
    collect(collect, root);
    for (Object* o : tree) {
        // A destroy hook may add a component to its dying object; that one is destroyed as well.
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (c->destroyed) continue;
            if (c->created && c->enabled && o->activeInHierarchy) c->OnDisable();
            c->destroyed = true;
            if (c->created) c->OnDestroy();
        }
    }
    w.liveHasDestroyed = true;
    w.graveyard.push_back(&root);
}

void WorldAccess::Bury(World& world) {
    World::Impl& w = *world.impl;
    if (w.liveHasDestroyed) {
        auto dead = [](const Component* c) { return c->destroyed; };
        std::erase_if(w.live, dead);
        std::erase_if(w.fixedList, dead);
        std::erase_if(w.updateList, dead);
        std::erase_if(w.lateList, dead);
        std::erase_if(w.pendingStart, dead);
        std::erase_if(w.deferredCreate, dead);
        std::erase_if(w.routines, [](const World::Impl::RoutineEntry& r) { return r.stopped || r.owner->destroyed; });
        w.routinesHaveStopped = false;
        w.liveHasDestroyed = false;
    }
    std::vector<Object*> roots;
    roots.swap(w.graveyard);
    // A root inside another destroyed tree goes with that tree. Every doomed object is in some tree here.
    std::erase_if(roots, [](Object* r) {
        for (Object* up = r->parent; up; up = up->parent)
            if (up->doomed) return true;
        return false;
    });
    std::erase_if(w.roots, [](Object* o) { return o->buried; });
    std::vector<Object*> tree;
    for (Object* root : roots) {
        if (root->parent) {
            auto& siblings = root->parent->children;
            siblings.erase(std::find(siblings.begin(), siblings.end(), root));
            root->parent = nullptr;
        }
        tree.clear();
        auto collect = [&tree](auto& self, Object* o) -> void {
            for (Object* child : o->children) self(self, child);
            tree.push_back(o);
        };
        collect(collect, root);
        for (Object* o : tree) {
            size_t at = o->ownedIndex;
            std::swap(w.owned[at], w.owned.back());
            w.owned[at]->ownedIndex = at;
            w.owned.pop_back();
        }
    }
}

void WorldAccess::DestroyDoomed(World& world) {
    World::Impl& w = *world.impl;
    if (!w.delayed.empty()) {
        const double now = Time::TimeSinceStart();
        for (size_t i = 0; i < w.delayed.size(); ++i)
            if (w.delayed[i].due <= now)
                if (Object* o = w.delayed[i].object.Get()) o->Destroy();
        std::erase_if(w.delayed, [now](const World::Impl::Delayed& d) { return d.due <= now || !d.object; });
    }
    while (!w.doomed.empty()) {
        w.doomedScratch.clear();
        w.doomedScratch.swap(w.doomed);
        for (const Handle<Object>& h : w.doomedScratch)
            if (Object* o = h.Get()) DestroyTree(world, *o);
    }
    if (!w.graveyard.empty() || w.liveHasDestroyed) Bury(world);
}

bool WorldAccess::LoadRequestedScenes(World& world) {
    World::Impl& w = *world.impl;
    if (w.requests.empty()) return false;
    std::vector<World::Impl::Request> requests;
    requests.swap(w.requests);
    // Only the last plain load counts, with the loads on top asked after it.
    auto lastPlain = std::find_if(requests.rbegin(), requests.rend(), [](auto& r) { return !r.onTop; });
    const bool replaces = lastPlain != requests.rend();
    if (replaces) requests.erase(requests.begin(), std::prev(lastPlain.base()));

    for (const auto& request : requests) {
        auto fresh = std::make_unique<Scene>(request.name);
        Scene* scene = fresh.get();
        if (!request.onTop) {
            // The new scene exists first, so that whatever a destroy hook makes lands in it rather than in a
            // scene about to go. Every old destroy hook runs before anything new is made.
            std::vector<std::unique_ptr<Scene>> old;
            old.swap(w.scenes);
            w.scenes.push_back(std::move(fresh));
            w.activeScene = scene;
            world.unloading = true;
            std::vector<Object*> roots = w.roots;
            for (Object* r : roots)
                if (r->scene && r->scene != scene) DestroyTree(world, *r);
            world.unloading = false;
            Bury(world);
            std::erase_if(w.doomed, [](const Handle<Object>& h) { return !h; });
        } else {
            w.scenes.push_back(std::move(fresh));
            if (!w.activeScene) w.activeScene = scene;
        }

        Scene* previousLoading = w.loadingScene;
        w.loadingScene = scene;
        BeginDeferredHooks(world);
        bool loaded = w.loader && w.loader(world, request.name, *scene);
        w.loadingScene = previousLoading;
        EndDeferredHooks(world);
        if (!loaded) world.ReportError("The scene '" + request.name + "' could not be loaded");
    }
    return replaces;
}

void WorldAccess::LetGoOfTheOldScene(World& world) {
    // Once the new scene holds what it needs, models, pictures and sounds that only the old one used are let go,
    // so that the game's memory does not grow with every place it has been; the allocator then hands what a whole
    // map took back to the system. Not before the new scene's starts have run: what they make (the hero's HUD and
    // gear) is mostly what the old scene had too, and would otherwise be read, decoded and uploaded again.
    Resources::ReleaseUnused();
    if (world.memoryAfterPictures)
        world.memoryToReturn = true;
    else
        malloc_trim(0);
}

}  // namespace engine
