#include <cmath>

#include "engine/scene/registry.h"
#include "game/coop/network_monsters.h"

void coop::NetworkMonsterRules::DropForKiller(EnemyController& monster, engine::Object* killer, const AttackInfo& atk) {
    if (!FromMe(killer) || monster.dropList.empty()) return;
    OrvekDropList drops = monster.dropList;
    if (drops.front().itemPathName == "Gold")
        drops.front().itemGoldNum = static_cast<int>(std::trunc(atk.goldDropAdjust * drops.front().itemGoldNum));
    Orvek_CommonOperation::DropItems(drops, monster.Position(), killer);
}

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Boar_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Small_Slime_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Small_Goblin_Network);
