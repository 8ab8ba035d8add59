#include "game/monsters/encounters/proving_ring.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"

ENGINE_COMPONENT(Orvek_ProvingRing);

void Orvek_ProvingRing::Describe(engine::Schema& s) {
    s.Field("quest", quest);
    s.Field("arrangement", arrangement);
}

// Creation hooks all run before the first start, so the spawner reads this bill when it populates the ring.
void Orvek_ProvingRing::OnCreate() {
    if (Orvek_S_QuestParse::currentQuest) return;
    Orvek_S_QuestParse::currentQuest = QuestNode{.name = quest};
    Orvek_S_LevelManager::mapDispose = arrangement;
}
