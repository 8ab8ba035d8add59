/*
 * Keeps one avatar per room member in Orvek_UserManager, keyed by user id, for as long as the
 * dungeon scene lives. OnCreate either turns back to the map or subscribes to commands and network
 * events, and after that the work is driven by those callbacks. The own avatar and the announced
 * ones both go through InstantiatePlayer, and OnUserExitRoom undoes its work for a leaver. The
 * bound flag records that the subscriptions were made, so teardown and pause handling do nothing
 * in a scene that was turned back.
 */
#include "game/coop/underground.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/fight/warrior_network.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/world/level_manager.h"

ENGINE_COMPONENT(Orvek_NetworkUnderground);

void Orvek_NetworkUnderground::Describe(engine::Schema& schema) {
    schema.Field("playerTemplate", playerTemplate);
    schema.Field("playerLocations", playerLocations);
}

void Orvek_NetworkUnderground::OnCreate() {
    auto& session = Orvek_Network::Instance();
    if (!session.RNetObjectInstance() || !session.IsJoinedRoom()) {
        Orvek_S_LevelManager::LoadLevel("Orvek_UI_Map", false, true);
        return;
    }
    // Set only past the check above, because OnDestroy must not unbind or remove what was never
    // registered.
    bound = true;
    Orvek_CommandHandler::Instance().AddHandlerFunc(
        Orvek_Command::INSTANTIATE_PLAYER,
        Orvek_CommandHandler::Handler<&Orvek_NetworkUnderground::OnInstantiatePlayer>(this));
    net::RNetObject* object = session.RNetObjectInstance();
    object->AddEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                             net::Listen<&Orvek_NetworkUnderground::OnUserExitRoom>(this));
    object->AddEventListener(net::RNetEventSystem::CONNECTION_TIMEOUT,
                             net::Listen<&Orvek_NetworkUnderground::OnConnectionLost>(this));
    // A new dungeon: nothing of the last one's monsters may stay in the registry, frozen under stale ids.
    Orvek_EnemyManager::Instance().Clear();
    deal.Bind();
    // An id of -1 means there is no own user yet, and then no avatar is made here.
    const int me = Orvek_UserManager::Instance().GetMySelfID();
    if (me != -1) InstantiatePlayer(me);
}

void Orvek_NetworkUnderground::OnDestroy() {
    if (!bound) return;
    deal.Unbind();
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    if (net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance()) {
        object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                                    net::Listen<&Orvek_NetworkUnderground::OnUserExitRoom>(this));
        object->RemoveEventListener(net::RNetEventSystem::CONNECTION_TIMEOUT,
                                    net::Listen<&Orvek_NetworkUnderground::OnConnectionLost>(this));
    }
}

bool Orvek_NetworkUnderground::InstantiatePlayer(int playerID) {
    auto& users = Orvek_UserManager::Instance();
    // A repeated announcement stops here, so a member never gets a second avatar.
    if (!playerTemplate || users.IsUserExisted(playerID)) return false;
    // The spawn pose is read by the hero when it starts, so it is set before the avatar is made.
    if (auto ids = users.GetUserIDList()) {
        // Sorting makes the spawn index depend on the ids alone, not on the order of the list:
        // with ids 12, 5 and 9, member 9 gets index 1.
        std::sort(ids->begin(), ids->end());
        auto at = std::find(ids->begin(), ids->end(), playerID);
        const std::size_t k = static_cast<std::size_t>(at - ids->begin());
        // A member not in the list, or one beyond the last location, leaves the level manager's
        // pose as it was, and the avatar starts there.
        if (at != ids->end() && k < playerLocations.size())
            if (engine::Object* spot = playerLocations[k].Get()) {
                Orvek_S_LevelManager::playerPosition = spot->Position();
                Orvek_S_LevelManager::playerForward = spot->Forward();
            }
    }
    engine::Object* avatar = playerTemplate->Instantiate(GetWorld());
    if (!avatar) return false;
    avatar->SetPosition(Orvek_S_LevelManager::playerPosition);
    // Registered before the replica is told to start, so a lookup by id already finds the avatar.
    users.Add(playerID, avatar);
    // The replica listens from now on; whatever it answers, the handler that called this stays registered, or
    // the next member would never appear.
    if (auto* replica = avatar->GetComponent<Orvek_PlayerSync>()) replica->OnInstantiatePlayer();
    return true;
}

bool Orvek_NetworkUnderground::OnInstantiatePlayer(Orvek_CommandDatas& payload) {
    // Answers false whatever happened: the handler stays for the members still to come.
    InstantiatePlayer(payload.SenderId());
    return false;
}

void Orvek_NetworkUnderground::OnUserExitRoom(const net::RNetEventData& event) {
    auto user = event.GetUser("user");
    auto& users = Orvek_UserManager::Instance();
    if (!user || user->Id() == users.GetMySelfID()) return;
    // The object is destroyed before its entry is removed, since the entry is what leads to it.
    if (engine::Object* avatar = users.GetUserObject(user->Id())) avatar->Destroy();
    users.Remove(user->Id());
}

void Orvek_NetworkUnderground::OnConnectionLost(const net::RNetEventData&) { Orvek_S_LevelManager::BackToVillage(); }

void Orvek_NetworkUnderground::OnApplicationPause(bool paused) {
    // The call that reports resuming is ignored. On a pause the room is left first and the map
    // loaded after it.
    if (!paused || !bound) return;
    Orvek_RoomManager::Instance().LeaveRoom();
    Orvek_S_LevelManager::LoadLevel("Orvek_UI_Map", false, true);
}
