/*
 * Brings a player into a quick-match room of the chosen difficulty and starts the mission once the
 * room is full. Request asks for the room list, the reply leads to joining or creating a room, and
 * a good join lets the once-a-second check begin its work. The master starts a full room and tells
 * the others by command, which they answer with the same Start. Meanwhile LoneRoomRegroup moves a
 * member who waits alone into another room. It sees each list and join event first and takes those
 * it asked for, so the two never act on the same reply. Bind has to come before Request, or the
 * replies go unheard.
 */
#include "game/coop/quick_match.h"

#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "game/coop/command_handler.h"
#include "game/coop/hall/start.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/screens/flow/ray_screen.h"

// Can be called repeatedly: with the session already bound it returns before adding a second set
// of listeners.
void QuickMatch::Bind() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // A new session's connection and transport start with no listeners of the old one.
    if (!object || object == boundTo) return;
    boundTo = object;
    object->AddEventListener(net::RNetEventRoom::GET_ROOM_LIST, net::Listen<&QuickMatch::OnRoomList>(this));
    object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&QuickMatch::OnJoin>(this));
    Orvek_CommandHandler::Instance().AddHandlerFunc(Orvek_Command::START_GAME,
                                                    Orvek_CommandHandler::Handler<&QuickMatch::OnStartGame>(this));
}

void QuickMatch::Unbind() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    // The stored pointer is only compared, never followed, since its session may be gone. If the
    // session has changed, there is nothing of ours to remove from the new one.
    if (!boundTo || boundTo != object) {
        boundTo = nullptr;
        return;
    }
    boundTo = nullptr;
    Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
    {
        object->RemoveEventListener(net::RNetEventRoom::GET_ROOM_LIST, net::Listen<&QuickMatch::OnRoomList>(this));
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&QuickMatch::OnJoin>(this));
    }
}

void QuickMatch::Request(int chosen) {
    difficulty = chosen;
    // Without a session no reply will come, so the flag stays as it was.
    if (AskForRooms()) waitingList = true;
}

// Field 0 of a room's name holds the difficulty and field 1 the room type. The order of the list
// is kept, which LoneRoomRegroup::Target relies on.
net::RoomList QuickMatch::Matching(const net::RoomList& rooms, int chosen) {
    net::RoomList kept;
    for (const auto& room : rooms)
        if (room && Orvek_RoomManager::NameField(room->Name(), 0) == chosen &&
            Orvek_RoomManager::NameField(room->Name(), 1) == Orvek_RoomManager::QUICK_MATCH)
            kept.push_back(room);
    return kept;
}

void QuickMatch::OnRoomList(const net::RNetEventData& event) {
    // The regrouping goes first: a list it asked for must not set off a second join here.
    if (regroup.OnRoomList(event, difficulty) || !waitingList) return;
    waitingList = false;
    JoinOrMake(event, difficulty);
    waitingJoin = true;
}

void QuickMatch::OnJoin(const net::RNetEventData& event) {
    if (regroup.OnJoin() || !waitingJoin) return;
    waitingJoin = false;
    // Any result but 0 leaves the player's state unchanged.
    if (event.GetInt("result") != 0) return;
    inRoom = true;
    started = false;
}

void QuickMatch::Check() {
    if (!inRoom) return;
    // The start is tried first, so one check never both starts the mission and looks for another
    // room.
    if (MasterStartsFullRoom(started))
        Start();
    else
        regroup.Check();
}

bool QuickMatch::AskForRooms() {
    net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
    if (!object) return false;
    net::GetRoomListRequest request(Orvek_RoomManager::QUICK_MATCH, 0, 10, net::RoomDragListCmd::not_full_not_game);
    object->Send(request);
    return true;
}

// A created room carries the same difficulty and type that Matching filters by, so other players'
// searches can find it.
void QuickMatch::JoinOrMake(const net::RNetEventData& event, int chosen) {
    net::RoomList rooms = Matching(event.GetRoomList("roomList"), chosen);
    auto& manager = Orvek_RoomManager::Instance();
    if (!rooms.empty())
        manager.JoinRoom(rooms[engine::Random::Range(0, static_cast<int>(rooms.size()))]->Id());
    else
        manager.CreateRoom("random", chosen, Orvek_RoomManager::QUICK_MATCH);
}

// A room is settled when it is full, in play or already starting; without a room the answer is
// false.
bool QuickMatch::Settled() {
    auto& manager = Orvek_RoomManager::Instance();
    auto room = manager.CurrentRoom();
    return room && (manager.GetRoomUserCount(room.get()) >= manager.GetRoomMaxUserCount(room.get()) ||
                    manager.IsGaming() || coop::CoopStart::Started());
}

void QuickMatch::ShowMembers(const std::vector<engine::Handle<engine::Object>>& markers, const engine::Object* panel) {
    auto& manager = Orvek_RoomManager::Instance();
    auto room = manager.CurrentRoom();
    if (!Orvek_Network::Instance().RNetObjectInstance() || !room) return;
    const int count = manager.GetRoomUserCount(room.get());
    // Guards the index below: a negative count or too few markers leaves the display as it was.
    if (count < 0 || static_cast<int>(markers.size()) < count) return;
    for (const auto& marker : markers) flow::SetActive(marker.Get(), false);
    // One marker stands for the whole count: with three members only markers[2] is lit.
    if (count > 0 && panel && panel->ActiveSelf()) flow::SetActive(markers[count - 1].Get(), true);
}

bool QuickMatch::Counting(const engine::Object* panel) {
    auto& manager = Orvek_RoomManager::Instance();
    auto room = manager.CurrentRoom();
    return panel && panel->ActiveSelf() && Orvek_Network::Instance().RNetObjectInstance() && room &&
           manager.GetRoomUserCount(room.get()) >= 0 && manager.GetRoomMaxUserCount(room.get()) >= 0;
}

bool QuickMatch::MasterStartsFullRoom(bool startedAlready) {
    auto& manager = Orvek_RoomManager::Instance();
    auto room = manager.CurrentRoom();
    if (startedAlready || !room) return false;
    const int count = manager.GetRoomUserCount(room.get()), max = manager.GetRoomMaxUserCount(room.get());
    // The negative tests are needed besides the comparison, as two counts of -1 would otherwise
    // pass for a full room.
    if (count < 0 || max < 0 || count != max || !manager.IsItMyRoom()) return false;
    manager.StartGame();
    Orvek_CommandHandler::Instance().Send(Orvek_Command::START_GAME);
    return true;
}

void QuickMatch::Tick(float frameTime) {
    sinceCheck += frameTime;
    if (sinceCheck < 1) return;
    // The remainder is dropped, so a frame of 2.5 seconds gives one check, not two.
    sinceCheck = 0;
    Check();
}

bool QuickMatch::OnStartGame(Orvek_CommandDatas&) {
    // The guard makes a repeated command, or one that reaches a client already started, harmless.
    if (inRoom && !started) Start();
    return false;
}

void QuickMatch::Start() {
    // Set before the callback, so that a command or check arriving during it cannot start the
    // mission twice.
    started = true;
    engine::log::Info("Quick match: the room is full, the mission starts");
    if (onStart) onStart();
}

bool LoneRoomRegroup::Alone() {
    auto& manager = Orvek_RoomManager::Instance();
    auto room = manager.CurrentRoom();
    return room && manager.GetRoomType(room.get()) == Orvek_RoomManager::QUICK_MATCH &&
           manager.GetRoomUserCount(room.get()) == 1 && manager.IsItMyRoom() && !QuickMatch::Settled();
}

void LoneRoomRegroup::Check() {
    if (!Alone()) {
        checks = 0;
        return;
    }
    // Checks are counted only while alone and not moving, and company resets them to zero, so a
    // look comes after an unbroken run of kChecksBetweenLooks checks.
    if (moving || ++checks < kChecksBetweenLooks) return;
    checks = 0;
    // Asked again on each round, so that a reply lost with its connection does not stop the looking.
    asked = QuickMatch::AskForRooms();
}

bool LoneRoomRegroup::OnRoomList(const net::RNetEventData& event, int difficulty) {
    if (!asked) return false;
    asked = false;
    auto room = Orvek_RoomManager::Instance().CurrentRoom();
    // Someone may have joined since the question was sent, and moving now would leave them behind.
    // Alone also proves that the room exists, which the lines below rely on. True means the list
    // was taken, not that a move follows.
    if (moving || !Alone()) return true;
    if (auto target = Target(event.GetRoomList("roomList"), room->Id(), difficulty)) {
        engine::log::Info("Quick match: alone in room {}, moving into room {}", room->Id(), target->Id());
        // Stays false if JoinRoom reports failure, so the looking goes on.
        moving = Orvek_RoomManager::Instance().JoinRoom(target->Id());
    }
    return true;
}

// Takes the answer to its own move, whatever the result, and so keeps it from QuickMatch::OnJoin.
bool LoneRoomRegroup::OnJoin() {
    if (!moving) return false;
    moving = false;
    return true;
}

std::shared_ptr<net::RNetRoom> LoneRoomRegroup::Target(const net::RoomList& rooms, int own, int difficulty) {
    std::shared_ptr<net::RNetRoom> best;
    bool ownListed = false;  // the rooms listed after this member's own were made after it
    for (const auto& room : QuickMatch::Matching(rooms, difficulty)) {
        if (room->Id() == own) {
            ownListed = true;
            continue;
        }
        const int members = room->UserCount();
        // Two lone members must not swap rooms. With lone rooms A and B listed in that order, the
        // member in B moves to A, while the one in A skips B and stays. Rooms with two or more
        // members and a free place are open from either side.
        if (members < 1 || members >= room->MaxUsers() || (members == 1 && ownListed)) continue;
        // The fullest room wins, and the strict comparison keeps the earlier of two equals: of 1,
        // 2 and 2 members, the second room is chosen.
        if (!best || members > best->UserCount()) best = room;
    }
    return best;
}
