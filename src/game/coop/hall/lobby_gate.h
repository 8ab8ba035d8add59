#pragma once
// The world map's way into the co-op lobby: the war table on the island. Released, it prepares the lobby quest and
// follows that quest's map link from the map, which leads to the lobby scene; nothing names the lobby in code. A
// first run's map, which shows only the tutorial's sign, hides it; with no session it tells the player so, as the
// co-op signs do.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace engine {
class TextAsset;
}

class CoopLobbyGate : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> lobbyQuest;               // the quest whose map link leads to the lobby
    std::shared_ptr<engine::TextAsset> equipmentForQuestReward;  // the equipment table the quest parser asks for

    void Describe(engine::Schema& schema) override;

    /// Goes to the lobby; false, doing nothing but the message, when there is no session or no quest.
    bool Enter();

private:
    void OnStart() override;
};
