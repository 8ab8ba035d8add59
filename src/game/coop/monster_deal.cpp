/*
 * Shares the monsters of a room among its members and keeps their ownership current. The room
 * master deals through AssignEnemy, which applies the deal locally and then sends it; the members
 * take it in through OnAssignEnemy. A member leaving or a change of master leads to a new deal.
 * Bind must run before any of these events can arrive, and Unbind takes the same listeners off
 * again.
 */
#include "game/coop/monster_deal.h"

#include "engine/assets/log.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/coop/sync.h"
#include "game/core/system/orvek_sys.h"
#include "game/monsters/controller/enemy_controller.h"

void MonsterDeal::Bind() {
    if (bound) return;
    bound = true;
    // This is a snapshot of who is master, refreshed only in OnRoomMasterChange; the exit handler
    // relies on it.
    m_isServer = Orvek_RoomManager::Instance().IsItMyRoom();
    Orvek_CommandHandler::Instance().AddHandlerFunc(Orvek_Command::ASSIGN_ENEMY,
                                                    Orvek_CommandHandler::Handler<&MonsterDeal::OnAssignEnemy>(this));
    if (net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance()) {
        object->AddEventListener(net::RNetEventRoom::USER_EXIT_ROOM, net::Listen<&MonsterDeal::OnUserExitRoom>(this));
        object->AddEventListener(net::RNetEventRoom::ROOM_MASTER_CHANGE,
                                 net::Listen<&MonsterDeal::OnRoomMasterChange>(this));
    }
}

// Removal names the same method and object pairs as Bind, so a listener added there needs its
// counterpart here. The bound flag makes a second call harmless and lets Bind run again later.
void MonsterDeal::Unbind() {
    if (!bound) return;
    bound = false;
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    if (net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance()) {
        object->RemoveEventListener(net::RNetEventRoom::USER_EXIT_ROOM,
                                    net::Listen<&MonsterDeal::OnUserExitRoom>(this));
        object->RemoveEventListener(net::RNetEventRoom::ROOM_MASTER_CHANGE,
                                    net::Listen<&MonsterDeal::OnRoomMasterChange>(this));
    }
}

// A first deal only switches the monster's components on; a repeated deal only resets their data
// and leaves the enabled state alone. The target counts only in a repeated deal, and null keeps
// the current one. A component the monster lacks is skipped.
void MonsterDeal::Apply(engine::Object* monster, bool isReassign, engine::Object* target) {
    if (!monster) return;
    auto* controller = monster->GetComponent<EnemyController>();
    auto* pose = monster->GetComponent<Orvek_EnemyTransformSync>();
    auto* mirror = monster->GetComponent<Orvek_EnemySync>();
    if (!isReassign) {
        if (controller) controller->SetEnabled(true);
        if (pose) pose->SetEnabled(true);
        if (mirror) mirror->SetEnabled(true);
        return;
    }
    if (controller) {
        controller->ResetDatas();
        if (target) controller->SetPlayerCom(target);
    }
    if (pose) pose->ResetDatas();
    if (mirror) mirror->ResetDatas();
}

void MonsterDeal::AssignEnemy(bool isReassign) {
    engine::log::Warning("AssignEnemy : {}", isReassign ? "True" : "False");
    auto members = Orvek_UserManager::Instance().GetUserIDList();
    if (!members) return;
    auto& registry = Orvek_EnemyManager::Instance();
    auto dealt = DealEnemies(registry, *members);
    auto& users = Orvek_UserManager::Instance();
    engine::Object* mine = users.GetUserObject(users.GetMySelfID());
    // Every dealt monster is updated here, whoever received it, and all of that happens before the
    // first command leaves. If member 3 gets {1, 2} and member 5 gets {4}, Apply runs three times
    // and then two commands are sent, one per member.
    for (const auto& [user, ids] : dealt)
        for (int id : ids) Apply(registry.GetEnemyObject(id), isReassign, mine);
    for (const auto& [user, ids] : dealt)
        Orvek_CommandHandler::Instance().Send(Orvek_Command::ASSIGN_ENEMY, {user, ids, isReassign});
}

bool MonsterDeal::OnAssignEnemy(Orvek_CommandDatas& payload) {
    auto* deal = dynamic_cast<Orvek_AssignEnemyDatas*>(&payload);
    if (!deal) return false;
    auto& registry = Orvek_EnemyManager::Instance();
    auto& users = Orvek_UserManager::Instance();
    const bool toMe = deal->m_userID == users.GetMySelfID();
    for (int id : deal->m_enemyIDs) {
        Orvek_Enemy* record = registry.GetEnemy(id);
        engine::Object* monster = record ? record->Obj() : nullptr;
        // Monsters that this member does not have, or that carry no controller, are passed over,
        // and the rest of the list is still handled.
        if (!monster || !monster->GetComponent<EnemyController>()) continue;
        if (toMe)
            if (engine::Object* avatar = users.GetUserObject(users.GetMySelfID()))
                monster->GetComponent<EnemyController>()->SetPlayerCom(avatar);
        // The owner is recorded on each receiving member, not just on the one who was dealt the
        // monster, so that all agree on who manages it.
        record->UserID(deal->m_userID);
        Apply(monster, deal->m_isReassign, nullptr);
    }
    return false;
}

void MonsterDeal::OnUserExitRoom(const net::RNetEventData& event) {
    engine::log::Info("================user Exit");
    auto user = event.GetUser("user");
    // Nothing is dealt again for an event without a user, while bClear is set, or when the one
    // leaving is this member.
    if (!user || Orvek_Sys::bClear || user->Id() == Orvek_UserManager::Instance().GetMySelfID()) return;
    auto& registry = Orvek_EnemyManager::Instance();
    // Orphan runs on each remaining member, master or not; the loop itself only logs the names of
    // the monsters concerned.
    for (int id : registry.Orphan(user->Id()))
        if (engine::Object* monster = registry.GetEnemyObject(id))
            engine::log::Info("==============================: {}", monster->Name());
    // Only the master deals, as otherwise several members would send competing deals. The others
    // wait for its ASSIGN_ENEMY command.
    if (m_isServer) AssignEnemy(true);
}

void MonsterDeal::OnRoomMasterChange(const net::RNetEventData&) {
    // The role must be read again before the test below, so that a member who has just become
    // master deals at once and a former master stops dealing.
    m_isServer = Orvek_RoomManager::Instance().IsItMyRoom();
    engine::log::Info("================m_isServer: {}", m_isServer ? "True" : "False");
    if (m_isServer) AssignEnemy(true);
}
