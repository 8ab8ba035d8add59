/*
 * Keeps one record per enemy, tying its id and scene object to the user who runs it, with -1 for
 * nobody. AddEnemy refuses a known id, so lookups by id have one answer. Orphan resets one user's
 * enemies to -1, and DealEnemies shares out those whose user is not in the member list.
 */
#include "game/coop/enemy_manager.h"

#include <algorithm>

#include "game/coop/rooms.h"

Orvek_EnemyManager& Orvek_EnemyManager::Instance() {
    static Orvek_EnemyManager instance;
    return instance;
}

bool Orvek_EnemyManager::AddEnemy(int id, engine::Object* obj) {
    if (!obj || GetEnemy(id)) return false;
    enemies.emplace_back(id, obj);
    return true;
}

bool Orvek_EnemyManager::RemoveEnemy(int id) {
    return std::erase_if(enemies, [id](const Orvek_Enemy& e) { return e.ID() == id; }) != 0;
}

Orvek_Enemy* Orvek_EnemyManager::GetEnemy(int id) {
    for (auto& e : enemies)
        if (e.ID() == id) return &e;
    return nullptr;
}

engine::Object* Orvek_EnemyManager::GetEnemyObject(int id) {
    Orvek_Enemy* e = GetEnemy(id);
    return e ? e->Obj() : nullptr;
}

int Orvek_EnemyManager::GetEnemyID(const engine::Object* obj) const {
    if (!obj) return -1;
    for (const auto& e : enemies)
        if (e.Obj() == obj) return e.ID();
    return -1;
}

bool Orvek_EnemyManager::IsManagedBySelf(int id) const {
    const int me = Orvek_UserManager::Instance().GetMySelfID();
    // The -1 test matters for orphans: with no own id yet, -1 would otherwise match their user.
    for (const auto& e : enemies)
        if (e.ID() == id) return me != -1 && e.UserID() == me;
    return false;
}

std::vector<int> Orvek_EnemyManager::Orphan(int userId) {
    std::vector<int> ids;
    for (auto& e : enemies)
        if (e.UserID() == userId) {
            e.UserID(-1);
            ids.push_back(e.ID());
        }
    return ids;
}

std::vector<std::pair<int, std::vector<int>>> DealEnemies(Orvek_EnemyManager& registry,
                                                          const std::vector<int>& members) {
    std::vector<std::pair<int, std::vector<int>>> dealt;
    if (members.empty()) return dealt;
    std::size_t next = 0;
    for (const Orvek_Enemy& record : registry.Enemies()) {
        // Enemies of a listed member stay put and do not advance the turn. With members 4 and 7
        // and orphans 10, 11 and 12, user 4 gets 10 and 12, and user 7 gets 11.
        if (std::find(members.begin(), members.end(), record.UserID()) != members.end()) continue;
        const int user = members[next];
        next = (next + 1) % members.size();
        auto it = std::find_if(dealt.begin(), dealt.end(), [user](const auto& d) { return d.first == user; });
        if (it == dealt.end()) it = dealt.insert(dealt.end(), {user, {}});
        it->second.push_back(record.ID());
        registry.GetEnemy(record.ID())->UserID(user);
    }
    return dealt;
}
