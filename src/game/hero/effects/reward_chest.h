#pragma once
// The reward chest of a finished mission: which entries of the stars' drop list it drops. Coins always; of the
// equipable entries at most one, chosen by one draw against a running sum; stacks of potions or tokens whole.

#include <string>
#include <vector>

namespace hero {

struct RewardEntry {
    std::string itemPathName;  // "Gold" or "Equip"
    bool bEquipable = false;
    float itemDropProb = 0;
    int itemGoldNum = 0;  // coins, or the stack size of a non-equipable item
};

enum class RewardDrop { Gold, Equip };

struct RewardPick {
    size_t entry;
    RewardDrop kind;
};

/// The drops, in order, for the draw r in [0, 1]. Stacks are counted down in `list` as they are dropped.
std::vector<RewardPick> PickRewards(std::vector<RewardEntry>& list, float r);

}  // namespace hero
