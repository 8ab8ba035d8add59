#pragma once
// Who runs which monster. The room master deals the dungeon's monsters round the members once they all exist, and
// again whenever monsters are orphaned: a member leaving, or the master itself leaving and another taking over.
// Every member applies the deals it hears, for the monsters it has already made. The co-op dungeon owns one and
// binds it for the scene's life.

#include "game/coop/commands.h"
#include "net/event_data.h"

namespace engine {
class Object;
}

class MonsterDeal {
public:
    /// Registers for deals, leaves and master changes; m_isServer starts as whether this client is the master.
    void Bind();
    void Unbind();

    /// On the master: deals the unowned monsters and tells each member its share.
    void AssignEnemy(bool isReassign);
    bool OnAssignEnemy(Orvek_CommandDatas& payload);
    void OnUserExitRoom(const net::RNetEventData& event);
    void OnRoomMasterChange(const net::RNetEventData& event);

    /// Wakes a monster's controller and replication on its first deal, or makes them re-read whose it is.
    static void Apply(engine::Object* monster, bool isReassign, engine::Object* target);

    bool m_isServer = false;

private:
    bool bound = false;
};
