/*
 * Keeps the living monsters as pairs of unit id and object handle in one shared list, searched
 * from front to back. The functions reach it through List(), which makes it on first use, so they
 * work before a spawner has set it up; the clearing hook empties it only if it exists.
 */
#include <algorithm>

#include "game/core/world/neighbours.h"
#include "game/monsters/controller/enemy_controller.h"

namespace monsters {
namespace {
auto& List() {
    if (!Orvek_EnemyWaveController::enemyList) Orvek_EnemyWaveController::enemyList.emplace();
    return *Orvek_EnemyWaveController::enemyList;
}

// A new game starts with no monsters from the last one.
struct LinkRegistry {
    LinkRegistry() {
        MonsterRegistryLink::Clear = [] {
            if (Orvek_EnemyWaveController::enemyList) Orvek_EnemyWaveController::enemyList->clear();
        };
    }
} linkRegistry;
}  // namespace

void RegistryAdd(int unitId, engine::Object* obj) {
    auto& list = List();
    for (auto& [id, handle] : list)
        if (id == unitId) {
            // A known id has its handle replaced, so an id keeps a single entry.
            handle = obj;
            return;
        }
    list.emplace_back(unitId, obj);
}

void RegistryRemove(int unitId) {
    auto& list = List();
    std::erase_if(list, [unitId](const auto& entry) { return entry.first == unitId; });
}

bool RegistryHas(int unitId) {
    for (auto& [id, handle] : List())
        if (id == unitId) return true;
    return false;
}

engine::Object* RegistryFind(int unitId) {
    for (auto& [id, handle] : List())
        if (id == unitId) return handle.Get();
    return nullptr;
}

std::vector<std::pair<int, engine::Object*>> RegistrySnapshot() {
    std::vector<std::pair<int, engine::Object*>> out;
    // Handles whose object is gone are left out.
    for (auto& [id, handle] : List())
        if (engine::Object* obj = handle.Get()) out.emplace_back(id, obj);
    return out;
}
}  // namespace monsters
