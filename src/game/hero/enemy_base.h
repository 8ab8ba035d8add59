#pragma once
// What the hero and the monsters know of each other's base controller. A monster's component derives from
// Orvek_EnemyCom (alongside engine::Component); the hero finds it in the monster registry and calls only this.
// Hits from the hero arrive through EnemyHurt with one record shared by every victim of a swing.

#include <glm/vec3.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"

#include "game/hero/attack_info.h"
#include "game/hero/hero_types.h"

namespace engine {
class Object;
}

/// The dungeon's monster registry: unit id to monster object, in the order the monsters were added. The spawner
/// creates it and a monster leaves it when it dies; an entry may still point at an object that is gone. Absent
/// until a spawner exists.
struct Orvek_EnemyWaveController {
    static inline std::optional<std::vector<std::pair<int, engine::Handle<engine::Object>>>> enemyList;
};

class Orvek_EnemyCom {
public:
    virtual ~Orvek_EnemyCom() = default;

    float colliderBodyRadius = 0.5f;  // body radius for pushing, units
    float attackBodyRaduis = 0.5f;    // added to the hero's reach
    OrvekEnemyBodyStyle bodyStyle = OrvekEnemyBodyStyle::Small;

    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& p) = 0;
    /// Alive while its hit points are not below 1.
    virtual bool IsAlive() const = 0;
    /// Keeps the monster off walls when it would move along dir by distance; true when a wall is that near.
    virtual bool CollideToWall(const glm::vec3& dir, float distance) = 0;
    /// 1 attack lock, 2 staggered, 3 stunned, 0 free.
    virtual int NumbLevel() const = 0;
    virtual void ShouldGetAway(bool bShould) = 0;
    /// level: 1 melee hit, 2 hero skill, 3 shield push. True on the killing hit.
    virtual bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) = 0;
    /// Shows the boss's speech bubble.
    virtual void Talk() = 0;
    virtual std::string_view ObjectName() const = 0;
};

/// A chest that the hero can open. The chest puts itself into the hero's reach and takes itself out.
class Orvek_S_AutoDetectionTreasure {
public:
    virtual ~Orvek_S_AutoDetectionTreasure() = default;
    virtual glm::vec3 Position() const = 0;
    virtual void OpenStart() = 0;
    virtual void ShowTreasureLock(bool bShow) = 0;
    virtual void OpenEnd() = 0;
    /// Plays the chest's own opening sound ("fx_unlock") when it has one.
    virtual void PlayUnlockSound() = 0;
};
