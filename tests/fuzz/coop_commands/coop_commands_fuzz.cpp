// Peer messages fed to a co-op dungeon: the first byte picks the sender (the master, another member, a stranger
// or this client), the rest is the message as the server would deliver it. Monsters with their mirrors and pose
// copies, and the deal, are listening; the world steps after each message so the copies act on what they took.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/scene/world.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/monster_deal.h"
#include "game/coop/network_monsters.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/coop/sync.h"
#include "net/room_model.h"

namespace {

struct Dungeon {
    Dungeon() {
        Orvek_Network::clock = [] { return 0.0; };
        Orvek_Network::Instance().Initialize();
        net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
        room = std::make_shared<net::RNetRoom>(1, "5|1|", 1);
        me = std::make_shared<net::RNetUser>(3, "SV00003", true);
        for (int id : {1, 2}) {
            senders[id - 1] = std::make_shared<net::RNetUser>(id, "SV0000" + std::to_string(id));
            room->AddUser(senders[id - 1]);
        }
        room->AddUser(me);
        room->SetRoomMasterID(1);
        room->Joined();
        object->SetMyself(me);
        object->SetCurRoom(room);
        senders[2] = std::make_shared<net::RNetUser>(9, "SV00009");
        senders[3] = me;
        for (int i = 0; i < 4; ++i) {
            engine::Object* monster = world.CreateObject("Monster");
            auto* goblin = monster->AddComponent<Orvek_EnemyCom_Small_Goblin_Network>();
            goblin->HP = goblin->hp = 1000;
            monster->AddComponent<Orvek_EnemySync>();
            monster->AddComponent<Orvek_EnemyTransformSync>();
            Orvek_EnemyManager::Instance().AddEnemy(-2147483647 - 1 + i, monster);
        }
        Orvek_EnemyManager::Instance().GetEnemy(-2147483647)->UserID(3);
        Orvek_UserManager::Instance().Add(2, world.CreateObject("MembersAvatar"));
        deal.Bind();
        world.Step();
    }
    engine::World world;
    std::shared_ptr<net::RNetRoom> room;
    std::shared_ptr<net::RNetUser> me;
    std::shared_ptr<net::RNetUser> senders[4];
    MonsterDeal deal;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Dungeon dungeon;
    if (size < 1) return 0;
    std::shared_ptr<net::TypedObject> message;
    try {
        net::ByteArray bytes(std::vector<std::uint8_t>(data + 1, data + size));
        message = net::TypedObject::NewFromBinaryData(bytes);
    } catch (const std::exception&) {
        return 0;
    }
    Orvek_CommandHandler::Instance().Deliver(dungeon.senders[data[0] % 4], message);
    dungeon.world.Step();
    return 0;
}
