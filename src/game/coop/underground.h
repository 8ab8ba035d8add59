#pragma once
// The scene controller of a co-op dungeon (a scene named "Orvek_Scene_Net_..."): makes this member's avatar at its
// spawn point and every other member's when they announce themselves, applies the master's monster deals, takes a
// leaver's avatar away, and leaves the dungeon when the connection cannot be made or the game goes to the
// background. Without a session or a room it sends the player back to the world map.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/schema.h"
#include "game/coop/commands.h"
#include "game/coop/monster_deal.h"
#include "net/event_data.h"

namespace engine {
class Template;
}

class Orvek_NetworkUnderground : public engine::Component {
public:
    std::shared_ptr<engine::Template> playerTemplate;             // the avatar: a co-op hero with its replication
    std::vector<engine::Handle<engine::Object>> playerLocations;  // the k-th smallest user id starts at the k-th

    void Describe(engine::Schema& schema) override;

    /// Makes a member's avatar; false when the member has one already or there is no template.
    bool InstantiatePlayer(int playerID);
    bool OnInstantiatePlayer(Orvek_CommandDatas& payload);
    void OnUserExitRoom(const net::RNetEventData& event);
    void OnConnectionLost(const net::RNetEventData& event);

    MonsterDeal& Deal() { return deal; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    MonsterDeal deal;
    bool bound = false;
};
