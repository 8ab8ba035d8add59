#pragma once
// What this folder needs of the folders above it. Each hook is set by the folder that owns the thing when its
// library starts; until then it does nothing, as outside co-op or before any monster exists.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/drops/orvek_drop_items.h"

namespace engine {
class Object;
}

/// The monster registry of the dungeon scenes.
struct MonsterRegistryLink {
    /// Empties the registry; a new game calls it.
    static inline std::function<void()> Clear;
};

/// The loot pick-ups (monsters' side) and the loot motion (hero's side) that the drops put on their objects.
struct LootLink {
    /// Gives a coin heap its pick-up: the living hero walking into it sends the coins flying and removes the heap.
    static inline std::function<void(engine::Object* heap, engine::Object* hero)> AddGoldPickUp;
    /// Gives an equipment, token or quest-element pick-up its collecting component.
    static inline std::function<void(engine::Object* pickUp, engine::Object* hero, const OrvekDropItems& item)>
        AddItemPickUp;
    /// The burst of a coin from the drop point, settling on the ground found by a ray.
    static inline std::function<void(engine::Object* coin, glm::vec3 origin, glm::vec2 direction)> SetBlastRaycast;
    /// A pick-up thrown along a direction, or laid where it was dropped.
    static inline std::function<void(engine::Object* pickUp, glm::vec2 direction, engine::Object* hero)>
        SetBlastDirection;
    static inline std::function<void(engine::Object* pickUp)> SetNotBlast;
};

/// The hero controller on the hero's object.
struct HeroLink {
    /// Adds experience to the hero, counting it and handling a level-up.
    static inline std::function<void(engine::Object* hero, float exp)> SetEXP;
};

/// The co-op layer: whose body an object is, and the command transport of a room.
struct CoopLink {
    enum Command { PUT_ON_EQUIP = 3, TAKE_OFF_EQUIP = 4, BIND_WEAPON_LIGHT = 11, BIND_EQUIP_EFFECT = 12 };
    /// True for the character object of the local player in a co-op room.
    static inline std::function<bool(engine::Object* player)> IsItMe;
    static inline std::function<bool()> IsJoinedRoom;
    /// Broadcasts a command: one text for the put-on and take-off notices, the array of texts for the others.
    static inline std::function<void(Command command, const std::vector<std::string>& values)> Send;

    static bool Mine(engine::Object* player) { return player && IsItMe && IsItMe(player); }
    static bool InRoom() { return IsJoinedRoom && IsJoinedRoom(); }
    static void Broadcast(Command command, const std::vector<std::string>& values) {
        if (Send) Send(command, values);
    }
};

/// The village's story, which a new game starts again from its beginning.
struct VillageLink {
    /// Forgets the tutorial village's progress in this run; the options board's erase calls it.
    static inline std::function<void()> Reset;
};

/// The analytics bridge of the platform services. It changes no game state; unset, events go nowhere.
struct AnalyticsLink {
    static inline std::function<void(std::string_view event, std::string_view value, std::string_view valueName)>
        LogEvent;

    static void Send(std::string_view event, std::string_view value, std::string_view valueName) {
        if (LogEvent) LogEvent(event, value, valueName);
    }
};
