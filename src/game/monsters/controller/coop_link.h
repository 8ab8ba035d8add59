#pragma once
// What a monster needs of the co-op layer: whether it is networked and owned here, and the command transport.
// The co-op folder sets the hooks when it starts; until then every monster is local and nothing is sent.

#include <functional>
#include <string>

namespace engine {
class Object;
}

struct MonsterCoopLink {
    enum Command { CROSS_FADE_ANIMATION = 5, STOP_ANIMATION = 6, ENEMY_ATTRIBUTE = 15 };
    /// The co-op id of a monster object, -1 when it is not networked.
    static inline std::function<int(engine::Object*)> GetEnemyID;
    static inline std::function<bool(int enemyID)> IsManagedBySelf;
    /// A clip change of a monster: id, clip (empty for all), fade, speed.
    static inline std::function<void(Command, int enemyID, const std::string& clip, float fade, float speed)> SendClip;
    /// The monster's hit points after a change.
    static inline std::function<void(int enemyID, float hp)> SendHp;

    static int EnemyID(engine::Object* obj) { return GetEnemyID ? GetEnemyID(obj) : -1; }
    static bool Owned(int id) { return IsManagedBySelf && IsManagedBySelf(id); }
};
