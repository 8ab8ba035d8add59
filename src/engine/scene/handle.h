#pragma once
// A generation-checked reference to an object or a component. It reads as none once its target is destroyed,
// so game code may keep one across steps where a raw pointer would dangle.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

/// Anything a handle can point at. Each live referent owns one slot of a process-wide table; destroying it
/// bumps the slot's generation, which turns every handle to it into none.
class Referent {
public:
    Referent();
    Referent(const Referent&) = delete;
    Referent& operator=(const Referent&) = delete;
    virtual ~Referent();

    uint32_t Slot() const { return slot; }
    uint32_t Generation() const { return generation; }

    /// The live referent in a slot of that generation, or nullptr.
    static Referent* Resolve(uint32_t slot, uint32_t generation);
    /// Starts fetching a slot's entry into the cache, for a Resolve soon after.
    static void Prefetch(uint32_t slot);

private:
    uint32_t slot;
    uint32_t generation;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) {
            slot = target->Slot();
            generation = target->Generation();
        }
    }
    template <class U>
    Handle(const Handle<U>& other) requires std::is_convertible_v<U*, T*> : Handle(other.Get()) {}

    /// The target, or nullptr once it has been destroyed.
    T* Get() const {
        Referent* r = Referent::Resolve(slot, generation);
        return r ? static_cast<T*>(r) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Two handles are equal when they were made from the same referent, alive or not.
    bool operator==(const Handle& other) const { return slot == other.slot && generation == other.generation; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    uint32_t Slot() const { return slot; }
    uint32_t Generation() const { return generation; }
    void Prefetch() const { Referent::Prefetch(slot); }

private:
    uint32_t slot = 0;
    uint32_t generation = 0;
};

}  // namespace engine
