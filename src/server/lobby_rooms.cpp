// Rooms: listing, creating, joining, leaving, the master's hand-over and destroying.
#include <fmt/format.h>

#include <algorithm>

#include "net/protocol.h"
#include "net/replies.h"
#include "net/requests.h"
#include "server/lobby_internal.h"

namespace server {

namespace CMD = net::CMD;

// The password itself stays out of the record, which says only whether there is one. The member
// count fits 16 bits because Create limits maxUsers to kMaxRoomUsers.
RoomRecord Lobby::Record(const Room& room) const {
    return {.roomId = room.id,
            .groupId = room.groupId,
            .masterId = room.masterId,
            .onlineUsers = static_cast<std::uint16_t>(room.members.size()),
            .maxUsers = room.maxUsers,
            .gaming = room.gaming,
            .passworded = !room.password.empty(),
            .creatorName = room.creatorName,
            .roomName = room.name,
            .comment = room.comment};
}

// Gathers the matching rooms in creation order, then cuts one page out of them, counting pages
// from 0. A list type other than the two tested below shows full and playing rooms as well.
bool Lobby::List(User& user, Reader& body) {
    std::uint16_t group = 0, page = 0, pageSize = 0, listType = 0;
    if (!body.U16(group) || !body.U16(page) || !body.U16(pageSize) || !body.U16(listType)) return false;
    pageSize = std::min(pageSize, kMaxListPage);
    std::vector<const Room*> matching;
    for (const auto& [serial, room] : rooms) {
        bool full = room->members.size() >= room->maxUsers;
        if (room->groupId != group) continue;
        if (listType == net::RoomDragListCmd::not_full && full) continue;
        if (listType == net::RoomDragListCmd::not_full_not_game && (full || room->gaming)) continue;
        matching.push_back(room.get());
    }
    // Rounds up, and a page size of 0 gives no pages instead of a division by zero. With 80
    // matches and a requested size of 50, the size becomes 37 and there are (80 + 36) / 37 = 3
    // pages; page 2 starts at index 74 and holds 6 rooms. A page past the end comes back empty.
    std::size_t pages = pageSize ? (matching.size() + pageSize - 1) / pageSize : 0;
    std::vector<RoomRecord> records;
    for (std::size_t i = std::size_t{page} * pageSize; i < matching.size() && records.size() < pageSize; ++i)
        records.push_back(Record(*matching[i]));
    Send(user, Seal(RoomListReply(page, static_cast<std::uint16_t>(std::min<std::size_t>(pages, 0xFFFF)), listType,
                                  records)));
    return true;
}

// The whole body is read before anything changes, so a broken request leaves the user in its
// present room.
bool Lobby::Create(User& user, Reader& body) {
    auto room = std::make_unique<Room>();
    if (!body.Text(room->name) || !body.Text(room->password) || !body.U16(room->groupId) || !body.U16(room->maxUsers) ||
        !body.U16(room->roomType) || !body.U16(room->masterType) || !body.Text(room->comment))
        return false;
    // Leaving comes before taking an id: if this closes the old room, its id is back in the pool
    // and can serve when no other is left. When no id is free, the user has still left its old
    // room.
    if (user.room) Leave(user);
    auto id = roomIds.Take();
    if (!id) {
        Send(user, Seal(CreateReply(1, 0)));
        return true;
    }
    room->id = *id;
    room->serial = nextRoomSerial++;
    room->name.resize(std::min(room->name.size(), std::size_t{net::kNameFieldBytes}));
    room->comment.resize(std::min(room->comment.size(), std::size_t{net::kCommentFieldBytes}));
    // A request for 0 users becomes 1, and one for 40 becomes 16.
    room->maxUsers = std::clamp<std::uint16_t>(room->maxUsers, 1, kMaxRoomUsers);
    room->creatorName = user.nickname;
    room->masterId = user.id;
    // The move below empties the pointer but does not move the room itself, so this reference and
    // the one in roomsById stay valid until Destroy.
    Room& made = *room;
    roomsById.emplace(made.id, &made);
    rooms.emplace(made.serial, std::move(room));
    report(fmt::format("user {} ({}) made room {} ({})", user.id, user.nickname, made.id, made.name));
    // The client learns the new id before Enter sends the join reply. Enter checks neither
    // password nor space, so the creator goes straight in.
    Send(user, Seal(CreateReply(0, made.id)));
    Enter(user, made);
    return true;
}

void Lobby::Join(User& user, std::uint16_t roomId, const std::string& password) {
    // This must come before the lookup, since leaving may destroy the room. A user alone in its
    // room then finds it gone and gets no_exist.
    if (user.room && user.room->id == roomId) Leave(user);  // joining one's own room starts over
    auto it = roomsById.find(roomId);
    std::uint16_t result = net::RoomJoinResCmd::ok;
    if (it == roomsById.end())
        result = net::RoomJoinResCmd::no_exist;
    else if (it->second->gaming)
        result = net::RoomJoinResCmd::gaming;
    else if (!it->second->password.empty() && it->second->password != password)
        result = net::RoomJoinResCmd::pwd_error;
    else if (it->second->members.size() >= it->second->maxUsers)
        result = net::RoomJoinResCmd::full;
    if (result != net::RoomJoinResCmd::ok) return Send(user, Seal(ResultReply(CMD::room_join_res, result)));
    Room& room = *it->second;
    // The old room is left only once the new one has accepted, so a refused join costs the user
    // nothing there. The two rooms differ here, so this cannot destroy the one about to be
    // entered.
    if (user.room) Leave(user);
    Enter(user, room);
}

// The caller must have checked that the user may enter and is in no room. The newcomer hears its
// own join first, then the members, then their variables, so each variable belongs to a user it
// already knows.
void Lobby::Enter(User& user, Room& room) {
    std::uint16_t seat = 0;
    // Finds the lowest free seat: with 0, 1 and 3 taken, the newcomer gets 2. The seats of those
    // who left are filled again this way.
    while (std::any_of(room.members.begin(), room.members.end(), [&](const User* m) { return m->seat == seat; }))
        ++seat;
    // Copied before the newcomer is added, so that it is not told about itself.
    std::vector<User*> others = room.members;
    user.room = &room;
    user.seat = seat;
    room.members.push_back(&user);
    report(fmt::format("user {} ({}) joined room {}", user.id, user.nickname, room.id));

    Send(user, Seal(JoinReply(seat, Record(room))));
    for (const User* member : others) Send(user, Seal(JoinNotice(member->id, member->nickname, member->seat)));
    for (const User* member : others)
        for (const auto& [key, object] : member->variables)
            Send(user, Seal(KeyedObjectNotice(CMD::room_user_var_notify, member->id, key, object)));

    SendToRoom(room, Seal(JoinNotice(user.id, user.nickname, seat)), &user);
    for (const auto& [key, object] : user.variables)
        SendToRoom(room, Seal(KeyedObjectNotice(CMD::room_user_var_notify, user.id, key, object)), &user);
}

// The user must be in a room, as the pointer is used unchecked. The room may be destroyed before
// this returns, so a caller must not use it afterwards.
void Lobby::Leave(User& user, bool kicked) {
    Room& room = *user.room;
    // Sent while the user is still a member, so it gets the notice too.
    SendToRoom(room, Seal(UserIdNotice(kicked ? CMD::room_kick_user_notify : CMD::room_leave_notify, user.id)));
    std::erase(room.members, &user);
    // Frees the locks the user held; otherwise nobody left in the room could take or release them.
    std::erase_if(room.locks, [&](const auto& lock) { return lock.second == user.client; });
    user.room = nullptr;
    report(
        fmt::format("user {} ({}) {} room {}", user.id, user.nickname, kicked ? "was kicked from" : "left", room.id));
    if (room.members.empty()) return Destroy(room);
    if (room.masterId != user.id) return;
    if (room.masterType != net::RoomCreateCmd::Auto) return Destroy(room);  // a room without hand-over ends
    // Members stand in joining order, so the one who has been there longest becomes master.
    room.masterId = room.members.front()->id;
    SendToRoom(room, Seal(UserIdNotice(CMD::room_creater_notify, room.masterId)));
}

// Ends a room with or without members. HandleRoom calls it with the master still inside, while
// Leave calls it after the leaver is out, so the leaver gets no second notice.
void Lobby::Destroy(Room& room) {
    // Each member hears that the room is gone, then its own leave, so that its model of the room clears.
    auto gone = Seal(EmptyNotice(CMD::room_destroy_notify));
    for (User* member : room.members) {
        Send(*member, gone);
        Send(*member, Seal(UserIdNotice(CMD::room_leave_notify, member->id)));
        member->room = nullptr;
    }
    report(fmt::format("room {} closed", room.id));
    // Copied because the erase below frees the room, and a reference to its own serial would
    // dangle while the map still works.
    std::uint64_t serial = room.serial;
    roomsById.erase(room.id);
    roomIds.Give(room.id);
    rooms.erase(serial);  // last: the room is gone after this
}

}  // namespace server
