// Fills the hooks that the lower folders declare for co-op: the map's connection and panels, the equipment
// notices of the hero, and the monsters' ownership and broadcasts.

#include "game/screens/flow/links.h"
#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/connect.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/hall/map_buttons.h"
#include "game/coop/hall/start.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/quest_parse.h"
#include "game/monsters/controller/coop_link.h"
#include "game/screens/flow/world_map.h"
#include "net/key_holder.h"

namespace coop {

/// Starts a fresh session and connects with the connect behaviour of the scene, making one when there is none.
void TryToConnect() {
    // The order matters: the old session is retired and destroyed first, and the key is set before
    // the instance fetched afterwards is initialized.
    Orvek_NetworkManager::Retire();
    Orvek_Network::Destroy();
    net::KeyHolder::SetKey(engine::Settings::Get("serverKey"));
    Orvek_Network::Instance().Initialize();
    // The connect object of the scene is reused if its handle still resolves; otherwise a new one
    // takes its place in the local pointer, so both cases reach the same Connect call below.
    engine::Object* holder = Orvek_NetworkConnect::networkConnectObj.Get();
    if (!holder) {
        holder = engine::World::Current().CreateObject("NetworkConnecting");
        holder->AddComponent<Orvek_NetworkConnect>();
    }
    if (auto* connect = holder->GetComponent<Orvek_NetworkConnect>()) connect->Connect();
}

namespace {

// The constructor fills the hooks when the static object at the end is initialized, with no call
// from elsewhere. Each lambda fetches its manager when it is called rather than keeping a
// reference, so the hooks go on working after TryToConnect has destroyed one network instance and
// made another.
struct Links {
    Links() {
        CoopScreens::IsConnected = [] { return Orvek_Network::Instance().IsConnected(); };
        CoopScreens::IsLogined = [] { return Orvek_Network::Instance().IsLogined(); };
        CoopScreens::TryToConnect = [] { TryToConnect(); };
        CoopScreens::LeaveRoom = [] { return Orvek_RoomManager::Instance().LeaveRoom(); };
        CoopScreens::LobbyButton = MapLobbyButton;
        CoopScreens::MySelfObject = [] {
            auto& users = Orvek_UserManager::Instance();
            return users.GetUserObject(users.GetMySelfID());
        };

        CoopLink::IsItMe = [](engine::Object* player) { return Orvek_UserManager::Instance().IsItMe(player); };
        CoopLink::IsJoinedRoom = [] { return Orvek_Network::Instance().IsJoinedRoom(); };
        // The two equipment commands carry a single string, the others the whole list as one
        // value. With {"a", "b"}, PUT_ON_EQUIP sends "a" and drops "b", while another command
        // sends one value holding both. An empty list for an equipment command still sends, with
        // no values.
        CoopLink::Send = [](CoopLink::Command command, const std::vector<std::string>& values) {
            CommandValues v;
            if (command == CoopLink::PUT_ON_EQUIP || command == CoopLink::TAKE_OFF_EQUIP) {
                if (!values.empty()) v.emplace_back(values.front());
            } else {
                v.emplace_back(values);
            }
            // The cast keeps the number, so the entries of CoopLink::Command must have the same
            // values as their counterparts in Orvek_Command.
            Orvek_CommandHandler::Instance().Send(static_cast<Orvek_Command>(command), v);
        };

        MonsterCoopLink::GetEnemyID = [](engine::Object* obj) {
            return Orvek_EnemyManager::Instance().GetEnemyID(obj);
        };
        MonsterCoopLink::IsManagedBySelf = [](int id) { return Orvek_EnemyManager::Instance().IsManagedBySelf(id); };
        // Any command other than the cross fade goes out as STOP_ANIMATION, without fade and
        // speed. A further clip command would therefore need its own branch. The character type
        // comes last in both lists.
        MonsterCoopLink::SendClip = [](MonsterCoopLink::Command command, int id, const std::string& clip, float fade,
                                       float speed) {
            const int type = static_cast<int>(CharacterType::ENEMY);
            if (command == MonsterCoopLink::CROSS_FADE_ANIMATION)
                Orvek_CommandHandler::Instance().Send(Orvek_Command::CROSS_FADE_ANIMATION,
                                                      {id, clip, fade, speed, type});
            else
                Orvek_CommandHandler::Instance().Send(Orvek_Command::STOP_ANIMATION, {id, clip, type});
        };
        MonsterCoopLink::SendHp = [](int id, float hp) {
            Orvek_CommandHandler::Instance().Send(Orvek_Command::ENEMY_ATTRIBUTE,
                                                  {id, static_cast<int>(Orvek_EnemyAttributeDatas::Type::HP), hp});
        };
    }
} links;

}  // namespace
}  // namespace coop
