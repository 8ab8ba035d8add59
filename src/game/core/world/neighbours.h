#pragma once
// What this folder needs of the folders above it. Each is set by the folder that owns the thing, when it starts;
// until then it does nothing, as outside co-op or before any monster exists.

#include <functional>

namespace engine {
class Object;
}

/// The monster registry of the dungeon scenes.
struct MonsterRegistryLink {
    /// Empties the registry; a new game calls it.
    static inline std::function<void()> Clear;
};
