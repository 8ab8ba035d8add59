#pragma once
// Runs callbacks at an interval of game time for as long as each asks to go on: true to run again after another
// interval, false to be removed. One-shot delays answer false on their first run. The timer is ticked once per
// frame by the one Orvek_TimerInstance of the process, which the entry scene carries.
//
// A callback is known by its owner and its method name, so Remove finds exactly the entries added for them, and
// an entry whose owner has been destroyed is dropped instead of run.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

class Orvek_Timer {
public:
    struct Callback {
        std::function<bool()> func;
        engine::Handle<engine::Referent> owner;  // none for static methods
        bool hasOwner = false;
        std::string method;

        Callback() = default;
        /// A static method or free function.
        Callback(std::string method, std::function<bool()> func) : func(std::move(func)), method(std::move(method)) {}
        /// A method of a live object or component.
        Callback(engine::Referent* owner, std::string method, std::function<bool()> func)
            : func(std::move(func)), owner(owner), hasOwner(true), method(std::move(method)) {}
        explicit operator bool() const { return static_cast<bool>(func); }
        bool SameAs(const Callback& other) const {
            return hasOwner == other.hasOwner && owner == other.owner && method == other.method;
        }
    };

    struct Info {
        double lastTime = 0;  // game time of the addition or the last run
        float time = 0;       // interval, seconds of game time
        Callback func;
        uint64_t id = 0;  // order of addition
    };

    static Orvek_Timer& GetInstance();

    void Add(float time, Callback func);
    void Remove(const Callback& func);
    void Clear();
    /// Runs the due entries; only Orvek_TimerInstance calls it.
    void Update();

    const std::vector<Info>& Entries() const { return alInfos; }

private:
    std::vector<Info> alInfos;
    uint64_t nextId = 1;
};

/// Ticks the timer once per frame. Only the first one of the process lives; later copies remove themselves. As the
/// one object that lives from the entry scene to the end, it also saves the loaded profile when the game quits.
class Orvek_TimerInstance : public engine::Component {
public:
    static inline bool isTiming = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationQuit() override;
};
