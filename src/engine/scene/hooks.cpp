// Which step hooks a component's class overrides, so that the step calls only those. A class that does not
// override OnUpdate is left out of the update list, and so on; a collider or a renderer costs the step nothing.

#include <cstdint>
#include <cstring>

#include "engine/scene/world_impl.h"

namespace engine {

namespace {

struct PlainComponent final : Component {};

// The function a virtual hook resolves to for an object, read from its virtual table. A pointer to a virtual
// member function holds its place in the table: in the common C++ ABI as 1 + the byte offset, in the ARM one as
// the offset with the low bit of the adjustment set. Elsewhere we cannot tell, and every hook is called.
template <class Hook>
const void* Resolve(const Component& object, Hook hook) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__))
    struct Representation {
        uintptr_t ptr;
        ptrdiff_t adj;
    };
    static_assert(sizeof(Hook) == sizeof(Representation));
    Representation r;
    std::memcpy(&r, &hook, sizeof r);
#if defined(__aarch64__) || defined(__arm__)
    if (!(r.adj & 1)) return nullptr;
    uintptr_t offset = r.ptr;
#else
    if (!(r.ptr & 1)) return nullptr;
    uintptr_t offset = r.ptr - 1;
#endif
    const char* table;
    std::memcpy(&table, static_cast<const void*>(&object), sizeof table);
    const void* function;
    std::memcpy(&function, table + offset, sizeof function);
    return function;
#else
    (void)object;
    (void)hook;
    return nullptr;
#endif
}

template <class Hook>
bool Overrides(const Component& c, Hook hook) {
    static const PlainComponent plain;
    const void* mine = Resolve(c, hook);
    return !mine || mine != Resolve(plain, hook);
}

}  // namespace

uint8_t WorldAccess::HooksOf(const Component& c) {
    uint8_t hooks = 0;
    if (Overrides(c, &Component::OnFixedUpdate)) hooks |= kFixedHook;
    if (Overrides(c, &Component::OnUpdate)) hooks |= kUpdateHook;
    if (Overrides(c, &Component::OnLateUpdate)) hooks |= kLateHook;
    return hooks;
}

}  // namespace engine
