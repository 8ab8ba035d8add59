/*
 * Walks the list once and returns picks that refer to entries by index, so the list must keep its
 * order until the picks are used.
 */
#include "game/hero/effects/reward_chest.h"

namespace hero {

std::vector<RewardPick> PickRewards(std::vector<RewardEntry>& list, float r) {
    std::vector<RewardPick> picks;
    bool equipDropped = false;
    float sum = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        RewardEntry& e = list[i];
        if (e.itemPathName == "Gold") {
            picks.push_back({i, RewardDrop::Gold});
        } else if (e.itemPathName == "Equip" && !equipDropped) {
            if (e.bEquipable) {
                // With probabilities 0.1 and 0.06 the sum runs 0.5, 0.8, so r = 0.6 passes the
                // first entry and takes the second.
                sum += e.itemDropProb * 5;
                if (r < sum) {
                    picks.push_back({i, RewardDrop::Equip});
                    equipDropped = true;
                }
            } else {
                for (; e.itemGoldNum >= 1; --e.itemGoldNum) picks.push_back({i, RewardDrop::Equip});
            }
        }
    }
    return picks;
}

}  // namespace hero
