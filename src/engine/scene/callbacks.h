#pragma once
// A list of callbacks with owners. A callback is removed by its owner and method, as it was added, and dies with
// its owner: once the owner is destroyed it is never called again. Calling the list is safe while callbacks add
// or remove others; one added during a call is first called by the next one.
//
//   onGoldChanged.Add(this, &Orvek_HUD::OnGoldChanged);   // in OnCreate
//   onGoldChanged.Remove(this, &Orvek_HUD::OnGoldChanged);  // in OnDestroy

#include <array>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/scene/handle.h"

namespace engine {

template <class... Args>
class CallbackList {
public:
    template <class O, class C>
    requires std::is_base_of_v<C, O> && std::is_base_of_v<Referent, O>
    void Add(O* owner, void (C::*method)(Args...)) {
        C* target = owner;
        entries.push_back({owner->Slot(), owner->Generation(), KeyOf(method),
                           [target, method](Args... args) { (target->*method)(args...); }});
    }
    /// A callback that is not a method; it goes with RemoveAll or with its owner.
    template <class F>
    requires std::is_invocable_v<F, Args...>
    void Add(const Referent* owner, F&& function) {
        entries.push_back({owner->Slot(), owner->Generation(), Key{}, std::function<void(Args...)>(function)});
    }

    template <class O, class C>
    void Remove(O* owner, void (C::*method)(Args...)) {
        Key key = KeyOf(method);
        for (Entry& e : entries)
            if (!e.removed && e.slot == owner->Slot() && e.generation == owner->Generation() && e.key == key) {
                e.removed = true;
                break;
            }
        Compact();
    }
    void RemoveAll(const Referent* owner) {
        for (Entry& e : entries)
            if (e.slot == owner->Slot() && e.generation == owner->Generation()) e.removed = true;
        Compact();
    }
    void Clear() {
        for (Entry& e : entries) e.removed = true;
        Compact();
    }

    void Invoke(Args... args) {
        ++depth;
        for (size_t i = 0, n = entries.size(); i < n; ++i) {
            Entry& e = entries[i];  // a deque keeps this in place while callbacks add more
            if (e.removed) continue;
            if (!Referent::Resolve(e.slot, e.generation)) {
                e.removed = true;
                continue;
            }
            e.function(args...);
        }
        --depth;
        Compact();
    }

    /// Callbacks whose owners are alive.
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : entries)
            if (!e.removed && Referent::Resolve(e.slot, e.generation)) ++n;
        return n;
    }

private:
    struct Key {
        std::type_index type = typeid(void);
        std::array<unsigned char, 2 * sizeof(void*)> bytes{};
        bool operator==(const Key&) const = default;
    };
    template <class C>
    static Key KeyOf(void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Key::bytes));
        Key key{typeid(C)};
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    struct Entry {
        uint32_t slot;
        uint32_t generation;
        Key key;
        std::function<void(Args...)> function;
        bool removed = false;
    };
    void Compact() {
        if (depth == 0) std::erase_if(entries, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> entries;
    int depth = 0;
};

}  // namespace engine
