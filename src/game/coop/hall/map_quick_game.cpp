/*
 * Runs a quick game as a chain of replies, each let through by its own flag. Run asks for rooms
 * and sets allow_OnGetRoomList; the first list reply clears it, joins or makes a room and sets
 * allow_OnJoinRoom; the join reply clears that and starts the repeating member count. A late or
 * repeated reply therefore finds its flag cleared and starts no second join. regroup is offered
 * the list and join replies first and may keep them for itself.
 */
#include "game/coop/hall/map_quick_game.h"

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/hall/start.h"
#include "game/coop/quick_match.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/ray_screen.h"
#include "game/screens/flow/world_map.h"
#include "net/requests.h"

ENGINE_COMPONENT(Orvek_Network_QuickGame);

void Orvek_Network_QuickGame::Describe(engine::Schema& s) {
    s.Field("cfgScene", cfgScene);
    s.Field("indicationObj", indicationObj);
    s.Field("blackMaskObj", blackMaskObj);
    s.Field("waitPannelObj", waitPannelObj);
    s.Field("m_arrPlayerCountObjs", m_arrPlayerCountObjs);
}

void Orvek_Network_QuickGame::OnCreate() {
    coop::EnsureTimer();
    coop::CoopStart::Reset();
}

void Orvek_Network_QuickGame::Register() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // Already being on this connection ends the call, so pressing the button twice adds no second
    // set of listeners. On a new connection Unregister first drops the command handlers left from
    // the old one.
    if (!object || boundTo == object) return;
    Unregister();
    boundTo = object;
    object->AddEventListener(net::RNetEventRoom::GET_ROOM_LIST,
                             net::Listen<&Orvek_Network_QuickGame::OnGetRoomList>(this));
    object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&Orvek_Network_QuickGame::OnJoinRoom>(this));
    object->AddEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                             net::Listen<&Orvek_Network_QuickGame::OnUserExitRoom>(this));
    Orvek_CommandHandler::Instance().AddHandlerFunc(
        Orvek_Command::START_GAME, Orvek_CommandHandler::Handler<&Orvek_Network_QuickGame::OnStartGame>(this));
}

void Orvek_Network_QuickGame::Unregister() {
    // Comes before the boundTo test, so the member count stops even when no listener is bound.
    Orvek_Timer::GetInstance().Remove({this, "OnRoomInfoUpdate", nullptr});
    if (!boundTo) return;
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    // The listeners went with their connection when the session ended.
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (object == boundTo) {
        object->RemoveEventListener(net::RNetEventRoom::GET_ROOM_LIST,
                                    net::Listen<&Orvek_Network_QuickGame::OnGetRoomList>(this));
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN,
                                    net::Listen<&Orvek_Network_QuickGame::OnJoinRoom>(this));
        object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                                    net::Listen<&Orvek_Network_QuickGame::OnUserExitRoom>(this));
    }
    boundTo = nullptr;
}

void Orvek_Network_QuickGame::Run() {
    if (!Orvek_Network::Instance().RNetObjectInstance()) return;
    Register();
    QuickMatch::AskForRooms();
    flow::SetActive(indicationObj.Get(), true);
    // A second Run replaces the earlier time-out; otherwise the first one could end the new search
    // too soon.
    Orvek_Timer::GetInstance().Remove({this, "OnOverTime", nullptr});
    Orvek_Timer::GetInstance().Add(10, {this, "OnOverTime", [this] { return OnOverTime(); }});
    coop::CoopStart::HandWaves(cfgScene);
    regroup.Reset();
    allow_OnGetRoomList = true;
}

void Orvek_Network_QuickGame::OnGetRoomList(const net::RNetEventData& event) {
    // regroup sees the reply even when the flag is cleared, because it does its work after the
    // first search is over.
    if (regroup.OnRoomList(event, Orvek_UI_Map::multiRoomDifficulty) || !allow_OnGetRoomList) return;
    allow_OnGetRoomList = false;
    QuickMatch::JoinOrMake(event, Orvek_UI_Map::multiRoomDifficulty);
    allow_OnJoinRoom = true;
}

void Orvek_Network_QuickGame::OnJoinRoom(const net::RNetEventData& event) {
    // When regroup takes the join, the waiting panel and the count step are already there, so only
    // the markers need refreshing.
    if (regroup.OnJoin()) {
        UpdatePlayerCount();
        return;
    }
    if (!allow_OnJoinRoom) return;
    allow_OnJoinRoom = false;
    flow::SetActive(indicationObj.Get(), false);
    // The time-out covers the search up to the join reply; waiting for members afterwards is not
    // bound by it.
    Orvek_Timer::GetInstance().Remove({this, "OnOverTime", nullptr});
    // A refusal or a missing result, read as -1, gives the attempt up.
    if (event.GetInt("result").value_or(-1) != 0) {
        Exit();
        return;
    }
    flow::SetActive(waitPannelObj.Get(), true);
    UpdatePlayerCount();
    Orvek_Timer::GetInstance().Remove({this, "OnRoomInfoUpdate", nullptr});
    Orvek_Timer::GetInstance().Add(1, {this, "OnRoomInfoUpdate", [this] { return OnRoomInfoUpdate(); }});
}

// Each pass refreshes the markers, then either starts the mission, if this player is the master of
// a full room, or lets regroup look at the room. It returns true even when Counting says no, so
// the step goes on.
bool Orvek_Network_QuickGame::OnRoomInfoUpdate() {
    if (!QuickMatch::Counting(waitPannelObj.Get())) return true;
    UpdatePlayerCount();
    if (QuickMatch::MasterStartsFullRoom(coop::CoopStart::Started())) {
        engine::log::Info("StartGame");
        coop::CoopStart::Run(coop::CoopStart::kFromMap);
    } else {
        regroup.Check();
    }
    return true;
}

bool Orvek_Network_QuickGame::OnStartGame(Orvek_CommandDatas&) {
    engine::log::Info("StartGame");
    coop::CoopStart::Run(coop::CoopStart::kFromMap);
    return true;
}

void Orvek_Network_QuickGame::UpdatePlayerCount() {
    QuickMatch::ShowMembers(m_arrPlayerCountObjs, waitPannelObj.Get());
}

void Orvek_Network_QuickGame::Exit() {
    // Once the match is settled neither the cancel button nor the time-out undoes it: flags,
    // panels, room and listeners stay as they are.
    if (QuickMatch::Settled()) return;
    auto& manager = Orvek_RoomManager::Instance();
    auto room = manager.CurrentRoom();
    allow_OnGetRoomList = false;
    allow_OnJoinRoom = false;
    regroup.Reset();
    flow::SetActive(blackMaskObj.Get(), false);
    flow::SetActive(indicationObj.Get(), false);
    flow::SetActive(waitPannelObj.Get(), false);
    // The flags are cleared before the room is left, so a reply still on its way cannot join
    // another one.
    if (room) manager.LeaveRoom();
    Unregister();
}

bool Orvek_Network_QuickGame::OnOverTime() {
    Exit();
    // False makes this a one-shot step, unlike OnRoomInfoUpdate.
    return false;
}

// Unlike Exit, this takes off the steps and listeners but does not leave the room, so a room
// already joined outlives the component.
void Orvek_Network_QuickGame::OnDestroy() {
    Orvek_Timer::GetInstance().Remove({this, "OnOverTime", nullptr});
    Unregister();
}
