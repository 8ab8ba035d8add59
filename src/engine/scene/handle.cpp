/*
 * Keeps the process-wide table behind handles: a referent claims a slot when constructed and
 * returns it when destroyed, and Resolve gives the pointer back only while slot and generation
 * both match.
 */
#include "engine/scene/handle.h"

#include <vector>

namespace engine {

namespace {

// Slot 0 is never handed out, so a default handle (slot 0, generation 0) always reads as none.
struct SlotTable {
    struct Entry {
        Referent* target = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Entry> entries{Entry{}};
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

Referent::Referent() {
    SlotTable& t = Table();
    if (!t.free.empty()) {
        // A reused slot keeps its raised generation: slot 5 freed at generation 1 comes back at 2,
        // so old handles to (5, 1) stay none.
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.entries.size());
        t.entries.emplace_back();
    }
    t.entries[slot].target = this;
    generation = t.entries[slot].generation;
}

Referent::~Referent() {
    SlotTable& t = Table();
    SlotTable::Entry& e = t.entries[slot];
    e.target = nullptr;
    // On wrapping round, 0 is skipped, as that generation belongs to default handles.
    if (++e.generation == 0) e.generation = 1;
    t.free.push_back(slot);
}

Referent* Referent::Resolve(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Table();
    if (slot >= t.entries.size()) return nullptr;
    const SlotTable::Entry& e = t.entries[slot];
    return e.generation == generation ? e.target : nullptr;
}

void Referent::Prefetch(uint32_t slot) {
    const SlotTable& t = Table();
    if (slot < t.entries.size()) __builtin_prefetch(&t.entries[slot]);
}

}  // namespace engine
