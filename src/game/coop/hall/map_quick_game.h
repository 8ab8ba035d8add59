#pragma once
// The world map's quick game: asks for the open quick-match rooms, joins a random one of the chosen mission's
// difficulty or makes one, shows the waiting panel with the member count, and starts the mission for all once the
// room is full (the master starts; the others hear START_GAME). Its listeners are added once per session and
// removed by Exit and when the map goes; its time-outs die with it.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/schema.h"
#include "game/coop/commands.h"
#include "game/coop/quick_match.h"
#include "net/event_data.h"

namespace engine {
class TextAsset;
}

class Orvek_Network_QuickGame : public engine::Component {
public:
    std::shared_ptr<engine::TextAsset> cfgScene;  // the co-op dungeon's wave document
    engine::Handle<engine::Object> indicationObj, blackMaskObj, waitPannelObj;
    std::vector<engine::Handle<engine::Object>> m_arrPlayerCountObjs;  // with k members, marker k - 1 shows
    bool allow_OnGetRoomList = false;
    bool allow_OnJoinRoom = false;
    LoneRoomRegroup regroup;  // gathers a member left alone in a room made at the same moment as another's

    void Describe(engine::Schema& schema) override;

    void Run();
    void Exit();

    void OnGetRoomList(const net::RNetEventData& event);
    void OnJoinRoom(const net::RNetEventData& event);
    void OnUserExitRoom(const net::RNetEventData&) {}
    bool OnStartGame(Orvek_CommandDatas& payload);
    bool OnRoomInfoUpdate();
    bool OnOverTime();
    void UpdatePlayerCount();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Register();
    void Unregister();
    const void* boundTo = nullptr;  // the connection its listeners are on, none while unregistered
};
