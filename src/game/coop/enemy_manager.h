#pragma once
// The networked monsters of a co-op dungeon: each has an enemy id, the same on every member, and an owner, the one
// member that runs its decisions and sends its movement, clips and hit points. The room master deals the monsters
// out; outside co-op the registry is empty, so every monster is local. Main thread only.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class Orvek_Enemy {
public:
    Orvek_Enemy(int id, engine::Object* obj) : m_uID(id), m_object(obj) {}
    int ID() const { return m_uID; }
    int UserID() const { return m_userID; }
    void UserID(int id) { m_userID = id; }
    engine::Object* Obj() const { return m_object.Get(); }

private:
    int m_uID;
    int m_userID = -1;  // the owner, -1 for none
    engine::Handle<engine::Object> m_object;
};

class Orvek_EnemyManager {
public:
    static Orvek_EnemyManager& Instance();

    bool AddEnemy(int id, engine::Object* obj);
    bool RemoveEnemy(int id);
    Orvek_Enemy* GetEnemy(int id);
    engine::Object* GetEnemyObject(int id);
    int GetEnemyID(const engine::Object* obj) const;
    bool IsManagedBySelf(int id) const;
    /// Records in the order they were added, which is the order of creation on every member.
    const std::vector<Orvek_Enemy>& Enemies() const { return enemies; }
    /// A new dungeon starts with no monsters of the last one.
    void Clear() { enemies.clear(); }
    /// Every monster of this owner becomes unowned; answers their ids.
    std::vector<int> Orphan(int userId);

private:
    std::vector<Orvek_Enemy> enemies;
};

/// One deal: the monsters whose owner is not among the members go round the members in room order, starting
/// with the first. Answers, per member in the order they first received one, the ids dealt, and sets the owners.
std::vector<std::pair<int, std::vector<int>>> DealEnemies(Orvek_EnemyManager& registry,
                                                          const std::vector<int>& members);
