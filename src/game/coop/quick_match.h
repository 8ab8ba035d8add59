#pragma once
// A quick game with no board: asks the server for the open quick-match rooms, keeps only those of the chosen
// difficulty (a room of another one would start another quest), joins one at random or makes one, and waits
// until it is full; the room master then starts the game for everybody and the others start when they hear it.
// Each room starts once. The map's and the lobby's panels choose rooms by its Matching; play scripts drive the
// whole of it. Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/handle.h"
#include "game/coop/commands.h"
#include "net/event_data.h"

namespace engine {
class Object;
}

/// Two players who quick-match at the same moment can each find no room, make one and wait apart for ever. So a
/// member alone in the quick-match room it made looks at the open rooms again every few checks of its waiting
/// panel, and moves into one of its difficulty that has more members, or as many and was made earlier (the server
/// lists rooms oldest first), so that lone rooms gather into one and fill. A refused move leaves it where it was.
/// Each waiting panel holds one; main thread only.
class LoneRoomRegroup {
public:
    /// One check of the waiting panel: asks for the open rooms every few checks while this member waits alone.
    void Check();
    /// A room-list reply: when this asked for it, joins the room to move into, if any; true when it was this one's.
    bool OnRoomList(const net::RNetEventData& event, int difficulty);
    /// A join reply: true when it answers a move.
    bool OnJoin();
    void Reset() { *this = {}; }
    /// A move has been asked for and not yet answered.
    bool Moving() const { return moving; }

    /// The room of a list that a member alone in room `own` moves into, none when it should stay.
    static std::shared_ptr<net::RNetRoom> Target(const net::RoomList& rooms, int own, int difficulty);
    /// This member waits alone in a quick-match room that it can still leave.
    static bool Alone();

    static constexpr int kChecksBetweenLooks = 3;

private:
    int checks = 0;
    bool asked = false, moving = false;
};

class QuickMatch {
public:
    /// The co-op start sequence into the mission; run once per room, on every member.
    std::function<void()> onStart;

    void Bind();
    void Unbind();
    /// Looks for a room of this difficulty.
    void Request(int difficulty);
    /// The repeating member-count check: the master starts a full room.
    void Check();
    /// Runs the check once a second of frame time.
    void Tick(float frameTime);

    bool OnStartGame(Orvek_CommandDatas& payload);
    void OnRoomList(const net::RNetEventData& event);
    void OnJoin(const net::RNetEventData& event);

    /// The rooms of a list that are of this difficulty, in the list's order.
    static net::RoomList Matching(const net::RoomList& rooms, int difficulty);

    // The steps that the map's quick game, the lobby's quick match and this driver share.
    /// Asks for the first page of open quick-match rooms; false with no connection.
    static bool AskForRooms();
    /// Joins a room of this difficulty from a room-list reply, one at random, or makes one when there is none.
    static void JoinOrMake(const net::RNetEventData& event, int difficulty);
    /// The joined room can no longer be left from a waiting panel: it is full or its game has started.
    static bool Settled();
    /// Shows the marker of the room's member count, all hidden while the waiting panel is.
    static void ShowMembers(const std::vector<engine::Handle<engine::Object>>& markers, const engine::Object* panel);
    /// A waiting panel's check applies: the panel shows, a connection is held and the room's counts are known.
    static bool Counting(const engine::Object* panel);
    /// The master of a full room starts its game and tells the others; true when this member must now run its
    /// own start. Nothing while the counts are unknown or once this member has started.
    static bool MasterStartsFullRoom(bool startedAlready);

    bool waitingList = false;
    bool waitingJoin = false;
    bool inRoom = false;
    bool started = false;
    int difficulty = 0;

private:
    void Start();
    LoneRoomRegroup regroup;
    const void* boundTo = nullptr;  // the connection its listeners are on
    float sinceCheck = 0;
};
