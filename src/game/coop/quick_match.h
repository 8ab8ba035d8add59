#pragma once
// What the quick games of the world map and of the lobby share: the open quick-match rooms that a player of one
// difficulty may join. A room of another difficulty would start another quest, so only the chosen one counts.

#include "net/event_data.h"

class QuickMatch {
public:
    /// The quick-match rooms of a list that are of this difficulty, in the list's order.
    static net::RoomList Matching(const net::RoomList& rooms, int difficulty);
};
