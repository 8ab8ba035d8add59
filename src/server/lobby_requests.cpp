// The room requests of a logged-in user: one case per command, with variables and locks.
#include "net/protocol.h"
#include "server/lobby_internal.h"

namespace server {

// Answers false only when the body lacks a field, which closes the connection. A request the user
// has no right to make, or one made outside a room, still answers true and is ignored or gets a
// refusal reply.
bool Lobby::HandleRoom(User& user, std::uint16_t command, Reader& body) {
    namespace CMD = net::CMD;
    // Create, Join, Leave and Destroy may change user.room or free the room, so each case that
    // calls one returns without touching this pointer again.
    Room* room = user.room;
    bool master = room && room->masterId == user.id;
    std::uint16_t u16 = 0, key = 0;
    std::string text, password;
    Bytes object;
    switch (command) {
        case CMD::room_drag_list:
            return List(user, body);
        case CMD::room_create:
            return Create(user, body);
        case CMD::room_join:
            if (!body.U16(u16) || !body.Text(password)) return false;
            Join(user, u16, password);
            return true;
        case CMD::room_leave:
            if (room) Leave(user);
            return true;
        case CMD::room_kick_user: {
            if (!body.U16(u16)) return false;
            auto target = usersById.find(u16);
            // A kick needs the master, a target in the same room and a target other than the
            // master. The master therefore stays a member, and Leave neither empties the room nor
            // hands it over here.
            if (master && target != usersById.end() && target->second->room == room && target->second != &user)
                Leave(*target->second, true);
            return true;
        }
        case CMD::room_rename:
            if (!body.Text(text)) return false;
            if (master) {
                // The cut counts bytes, not characters, and the notice carries the cut name, so
                // members hear what the room really stores.
                room->name = text.substr(0, net::kNameFieldBytes);
                SendToRoom(*room, Seal(RenameNotice(user.id, room->name)));
            }
            return true;
        case CMD::room_destroy:
            if (!master) {
                Send(user, Seal(ResultReply(CMD::room_destroy_res, 1)));
                return true;
            }
            // The reply goes out before Destroy, so the master hears the result first and then, as
            // a member, the notices of the closing.
            Send(user, Seal(ResultReply(CMD::room_destroy_res, 0)));
            Destroy(*room);
            return true;
        case CMD::room_set_var:
            if (!body.U16(key) || !body.Object(object)) return false;
            SetRoomVariable(user, key, std::move(object));
            return true;
        case CMD::room_set_user_var:
            if (!body.U16(key) || !body.Object(object)) return false;
            SetUserVariable(user, key, std::move(object));
            return true;
        case CMD::room_set_user_status: {
            if (!body.U16(key) || !body.Object(object)) return false;
            // A status is passed on but not stored, so a user who joins later does not get it.
            // Outside a room the sender alone gets it back.
            auto notice = Seal(KeyedObjectNotice(CMD::room_user_status_notify, user.id, key, object));
            room ? SendToRoom(*room, notice) : Send(user, notice);
            return true;
        }
        case CMD::room_send_msg: {
            if (!body.U16(u16) || !body.Object(object)) return false;
            auto target = usersById.find(u16);
            // Sender and target must share a room; otherwise the message is dropped without a
            // reply. Nothing excludes the sender, so a message to one's own id comes back.
            if (room && target != usersById.end() && target->second->room == room)
                Send(*target->second, Seal(MessageNotice(user.id, object)));
            return true;
        }
        case CMD::room_broadcast_msg:
            if (!body.Object(object)) return false;
            if (room) SendToRoom(*room, Seal(MessageNotice(user.id, object)), &user);
            return true;
        case CMD::room_lock_req:
        case CMD::room_unlock_req:
            if (!body.Text(text)) return false;
            Lock(user, command, text);
            return true;
        case CMD::room_start:
            // A second start is ignored, so members get one start notice. From then on Join
            // refuses newcomers with the gaming result.
            if (master && !room->gaming) {
                room->gaming = true;
                SendToRoom(*room, Seal(UserIdNotice(CMD::room_start_notify, user.id)));
            }
            return true;
        // An unknown command is ignored and the connection stays open.
        default:
            return true;
    }
}

namespace {

// Stores a variable unless the owner's total would pass the bound; answers whether it was kept.
bool StoreVariable(std::map<std::uint16_t, Bytes>& variables, std::size_t& total, std::uint16_t key, Bytes object) {
    // The total already includes the old object under this key, so it is taken off before the new
    // one is weighed, and the subtraction cannot go below zero. With a total of 16000 and an old
    // object of 1000 bytes, a new one of 1300 gives 16300 and is kept; one of 1400 gives 16400,
    // over 16384, and the old object stays.
    auto it = variables.find(key);
    std::size_t old = it == variables.end() ? 0 : it->second.size();
    if (total - old + object.size() > Lobby::kMaxVariableBytes) return false;
    total = total - old + object.size();
    variables[key] = std::move(object);
    return true;
}

}  // namespace

// The setter gets the notice as confirmation even outside a room, and the other members get the
// same packet. When the bound refuses the object, nobody hears anything.
void Lobby::SetUserVariable(User& user, std::uint16_t key, Bytes object) {
    // The notice is built first because the next line moves the object away.
    auto notice = Seal(KeyedObjectNotice(net::CMD::room_user_var_notify, user.id, key, object));
    if (!StoreVariable(user.variables, user.variableBytes, key, std::move(object))) return;
    Send(user, notice);
    if (user.room) SendToRoom(*user.room, notice, &user);
}

void Lobby::SetRoomVariable(User& user, std::uint16_t key, Bytes object) {
    if (!user.room) return;
    auto notice = Seal(KeyedObjectNotice(net::CMD::room_var_notify, user.id, key, object));
    // The setter is a member too, so this one call also confirms the change to it.
    if (StoreVariable(user.room->variables, user.room->variableBytes, key, std::move(object)))
        SendToRoom(*user.room, notice);
}

// A lock is granted or refused at once; nobody waits in line. Result 0 means done and 1 refused,
// which is also the answer outside a room, for a key over kMaxLockKey bytes, or for unlocking what
// another user holds.
void Lobby::Lock(User& user, std::uint16_t command, const std::string& key) {
    bool locking = command == net::CMD::room_lock_req;
    std::uint16_t result = 1;
    if (Room* room = user.room; room && key.size() <= kMaxLockKey) {
        auto it = room->locks.find(key);
        bool mine = it != room->locks.end() && it->second == user.client;
        // Locking again what one already holds succeeds even at the limit: with 64 locks taken,
        // the holder of a key gets 0 for it, while a new key gets 1.
        if (locking && (mine || (it == room->locks.end() && room->locks.size() < kMaxLocks))) {
            room->locks[key] = user.client;
            result = 0;
        } else if (!locking && mine) {
            room->locks.erase(it);
            result = 0;
        }
    }
    auto reply = locking ? net::CMD::room_lock_res : net::CMD::room_unlock_res;
    Send(user, Seal(LockReply(reply, result, key)));
}

}  // namespace server
