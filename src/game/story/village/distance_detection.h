#pragma once
// The process-wide proximity watcher: reports when one measured object (the hero) comes within a given distance of
// any watched object (the villagers). The tutorial village sets the measured object and steps it once a frame;
// the village story adds the villagers with its callback and drops them once they are reached. Main thread only.
//
// The entries and the callbacks are two independent lists: every callback hears of every entry reached. A watched
// object that is destroyed while watched is skipped, as is a measured object that is gone.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class Orvek_DistanceDetection {
public:
    struct Info {
        engine::Handle<engine::Object> transObj;
        std::string tag;      // the caller's label, never read here
        float distance = 0;   // world units; reached at this distance or nearer
        bool remove = false;  // leaves the list at the next step that reaches it
    };
    /// Stays registered while it answers true.
    using CallbackFunc = std::function<bool(Info&)>;

    static Orvek_DistanceDetection& GetInstance();

    engine::Handle<engine::Object> transMain;

    void AddInfo(engine::Object* trans, float dis, const std::string& tag);
    void AddCallbackFunc(CallbackFunc func);
    void Add(engine::Object* trans, float dis, const std::string& tag, CallbackFunc func);
    void RemoveInfo(Info* info);
    /// Empties both lists; the measured object stays.
    void Clear();
    void Update();

    const std::vector<std::shared_ptr<Info>>& Infos() const { return alInfos; }
    size_t CallbackCount() const { return alCallbackFuncs.size(); }

private:
    // Entries are shared so that one flagged by a callback stays valid while the list changes under it.
    std::vector<std::shared_ptr<Info>> alInfos;
    std::vector<CallbackFunc> alCallbackFuncs;
};
