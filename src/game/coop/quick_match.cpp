#include "game/coop/quick_match.h"

#include "game/coop/rooms.h"

net::RoomList QuickMatch::Matching(const net::RoomList& rooms, int chosen) {
    net::RoomList kept;
    for (const auto& room : rooms)
        if (room && Orvek_RoomManager::NameField(room->Name(), 0) == chosen &&
            Orvek_RoomManager::NameField(room->Name(), 1) == Orvek_RoomManager::QUICK_MATCH)
            kept.push_back(room);
    return kept;
}
