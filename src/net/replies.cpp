/*
 * Turns a reply into event data in three steps: an entry function filters by command, Body unpacks
 * the packet and pops the fields, and the command's branch updates the model through ReplyContext.
 * Pops must follow the wire order, so fields are read in separate statements, often into locals
 * before anything is changed. Commands outside the filters succeed with empty data, and their
 * bodies are not unpacked.
 */
#include "net/replies.h"

#include "net/buffer.h"
#include "net/typed_serializer.h"

namespace net {
namespace {

// Reads a body; pops past what is there fail and leave the field as it was, and the parse goes on with zeros.
class Body : public UnPacker {
public:
    // The cut applies to plain bodies only, since an inflated one can rightly be longer than the
    // packet that carried it.
    bool ParserPacket(const Packet& packet) override {
        if (!UnPacker::ParserPacket(packet)) return false;
        // A plain body ends where the packet does: no count is believed past the bytes that came.
        if (header.m_sCompressType != 1)
            m_data.resize(std::min<std::size_t>(m_data.size(), static_cast<std::size_t>(packet.Length())));
        return true;
    }
    std::int64_t U16() {
        std::uint16_t v = 0;
        PopUInt16(v);
        return v;
    }
    std::string Text() {
        std::string v;
        PopText(v);
        return v;
    }
    // False when the object's bytes are there but do not decode; a missing object reads as none.
    bool Object(std::shared_ptr<TypedObject>& object) {
        std::uint16_t n = 0;
        std::vector<std::uint8_t> bytes;
        // A count that promises more bytes than remain is treated as a missing object: count 20
        // with 5 bytes left returns true and leaves object as it was.
        if (!PopUInt16(n) || !PopByteArray(bytes, n)) return true;
        try {
            object = TypedObject::NewFromBinaryData(net::ByteArray(std::move(bytes)));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
    bool Record(RoomInfo& r) {
        // The order of these pointers is the wire order of the seven numbers, so it must not
        // follow a reordering of RoomInfo.
        std::uint16_t* fields[] = {&r.m_room_id,  &r.m_group_id, &r.m_master_id, &r.m_online_user,
                                   &r.m_max_user, &r.m_state,    &r.m_passworded};
        for (std::uint16_t* field : fields)
            if (!PopUInt16(*field)) return false;
        // The three texts are read together or not at all: they need 96 bytes. On a failure the
        // numbers already popped stay in r.
        if (!CheckBytesLeft(2 * kNameFieldBytes + kCommentFieldBytes)) return false;
        PopFixedText(r.m_creater_name, kNameFieldBytes);
        PopFixedText(r.m_room_name, kNameFieldBytes);
        PopFixedText(r.m_comment, kCommentFieldBytes);
        return true;
    }
};

// While no local user is set, no id counts as mine, not even 0.
bool IsMe(const ReplyContext& target, std::int64_t id) { return target.Myself() && target.Myself()->Id() == id; }

// Leave and kick notices: the member leaves the current room; when it is me, the room is gone for me.
void UserLeft(std::int64_t id, ReplyContext& target, RNetEventData& data) {
    auto room = target.CurRoom();
    if (!room) return;
    if (IsMe(target, id)) {
        data.Set("user", target.Myself());
        target.SetCurRoom(nullptr);
    } else if (auto user = room->GetUserById(static_cast<int>(id))) {
        // The local shared pointer keeps the user alive after the removal, so listeners can still
        // be given it. An id that is not in the room changes nothing and leaves the data empty.
        room->RemoveUser(*user);
        data.Set("user", user);
    }
}

bool RoomReply(int command, Body& body, ReplyContext& target, RNetEventData& data) {
    auto room = target.CurRoom();
    switch (command) {
        case CMD::room_drag_list_res: {
            data.Set("curPage", body.U16());
            data.Set("pageSum", body.U16());
            data.Set("roomListType", body.U16());
            std::int64_t count = body.U16();
            RoomList rooms;
            RoomInfo record;
            // The count is only a claim, so the loop also ends at the first incomplete record: a
            // count of 10 with 250 bytes left gives two rooms, as each record takes 110.
            for (std::int64_t i = 0; i < count && body.Record(record); ++i) rooms.push_back(FromRoomInfo(record));
            data.Set("roomList", std::move(rooms));
            return true;
        }
        case CMD::room_create_res:
            data.Set("result", body.U16());
            data.Set("roomId", body.U16());
            return true;
        case CMD::room_destroy_res:
            data.Set("result", body.U16());
            return true;
        case CMD::room_join_res: {
            std::int64_t result = body.U16();
            std::int64_t seat = body.U16();
            RoomInfo record;
            // The return value is not needed: after a short record, the fields that were not
            // reached keep their zero or empty defaults.
            body.Record(record);
            data.Set("result", result);
            // A refused join keeps the current room and sets no "room" in the data, so listeners
            // must look at "result" first.
            if (result != RoomJoinResCmd::ok) return true;
            auto joined = FromRoomInfo(record);
            if (auto me = target.Myself()) {
                // The record names the master by id and lists no members, so the local user is
                // added here and linked as master when the ids match.
                joined->AddUser(me);
                me->SetIndex(static_cast<int>(seat));
                if (joined->RoomMasterID() == me->Id()) joined->SetRoomMaster(me);
            }
            joined->Joined();
            // The room becomes current only after it is filled in, so CurRoom does not expose it
            // half built.
            target.SetCurRoom(joined);
            data.Set("room", joined);
            return true;
        }
        case CMD::room_join_notify: {
            std::int64_t id = body.U16();
            std::string name = body.Text();
            std::int64_t seat = body.U16();
            auto user = std::make_shared<RNetUser>(static_cast<int>(id), name, false);
            user->SetIndex(static_cast<int>(seat));
            // A repeated notice must not add a member twice, and the local user was already added
            // by the join reply. The event is delivered in these cases too, but with the new user
            // object, not the one the room holds.
            if (target.Myself() && !IsMe(target, id) && room && !room->GetUserById(static_cast<int>(id))) {
                room->AddUser(user);
                // The join reply may have left only a master id; the master's user object is
                // linked once that member appears.
                if (room->RoomMasterID() == id) room->SetRoomMaster(user);
            }
            data.Set("user", user);
            return true;
        }
        case CMD::room_leave_notify:
        case CMD::room_kick_user_notify:
            UserLeft(body.U16(), target, data);
            return true;
        case CMD::room_rename_notify: {
            data.Set("userId", body.U16());
            std::string name = body.Text();
            if (room) room->SetName(name);
            data.Set("roomName", name);
            return true;
        }
        case CMD::room_var_notify: {
            std::int64_t id = body.U16();
            std::int64_t key = body.U16();
            std::shared_ptr<TypedObject> value;
            if (!body.Object(value)) return false;
            // With no current room the event still goes out, but carries neither "user" nor "key".
            if (!room) return true;
            room->SetVariable(static_cast<int>(key), value);
            // The variable is set even when the sender is not a known member; the event then lacks
            // "user".
            if (auto user = room->GetUserById(static_cast<int>(id))) data.Set("user", user);
            data.Set("key", key);
            return true;
        }
        case CMD::room_user_var_notify: {
            std::int64_t id = body.U16();
            std::int64_t key = body.U16();
            std::shared_ptr<TypedObject> value;
            if (!body.Object(value)) return false;
            // The local user is found through Myself, so their variables are updated even with no
            // current room.
            auto user = IsMe(target, id) ? target.Myself() : room ? room->GetUserById(static_cast<int>(id)) : nullptr;
            if (!user) return true;
            user->SetVariable(static_cast<int>(key), value);
            data.Set("user", user);
            data.Set("key", key);
            return true;
        }
        // Status is passed to listeners as it came, with the raw user id; the model does not store
        // it.
        case CMD::room_user_status_notify: {
            data.Set("userId", body.U16());
            data.Set("key", body.U16());
            std::shared_ptr<TypedObject> value;
            if (!body.Object(value)) return false;
            data.Set("value", value);
            return true;
        }
        case CMD::room_msg_notify: {
            std::int64_t id = body.U16();
            std::shared_ptr<TypedObject> message;
            if (!body.Object(message)) return false;
            if (room)
                if (auto user = room->GetUserById(static_cast<int>(id))) data.Set("user", user);
            data.Set("message", message);
            return true;
        }
        case CMD::room_lock_res:
        case CMD::room_unlock_res:
            data.Set("result", body.U16());
            data.Set("key", body.Text());
            return true;
        case CMD::room_start_notify:
            data.Set("userId", body.U16());
            if (room) room->SetIsGaming(true);
            return true;
        case CMD::room_creater_notify: {
            std::int64_t id = body.U16();
            if (!room) return true;
            // Master id and master object change together, and only for a known member. For
            // another id both keep their old values and the event is empty.
            if (auto user = room->GetUserById(static_cast<int>(id))) {
                room->SetRoomMasterID(static_cast<int>(id));
                room->SetRoomMaster(user);
                data.Set("user", user);
            }
            return true;
        }
        default:
            return true;
    }
}

}  // namespace

// Room lists and join replies share this mapping: state 1 means gaming and other values do not,
// and a nonzero password flag means protected. Only the master's id is set, as the record holds no
// user object to link.
std::shared_ptr<RNetRoom> FromRoomInfo(const RoomInfo& record) {
    auto room = std::make_shared<RNetRoom>(record.m_room_id, record.m_room_name, record.m_group_id);
    room->SetIsPasswordProtected(record.m_passworded != 0);
    room->SetUserCount(record.m_online_user);
    room->SetMaxUsers(record.m_max_user);
    room->SetIsGaming(record.m_state == 1);
    room->SetCreaterName(record.m_creater_name);
    room->SetRoomMasterID(record.m_master_id);
    room->SetCommnet(record.m_comment);
    return room;
}

bool CreateSystemDataWithPacket(int command, const Packet& packet, ReplyContext& target, RNetEventData& data) {
    if (command != CMD::sys_heartbeat_res && command != CMD::sys_login_res) return true;
    Body body;
    if (!body.ParserPacket(packet)) return false;
    if (command == CMD::sys_heartbeat_res) {
        std::uint64_t serverTime = 0;
        body.PopUInt64(serverTime);
        // Do not use target after this call: the hook may lead to the connection being dropped,
        // and target is that connection. The event data belongs to the caller and can still be
        // filled.
        target.OnHeartBeatProess(static_cast<double>(serverTime));
        data.Set("serverTime", static_cast<std::int64_t>(serverTime));
        return true;
    }
    std::int64_t result = body.U16();
    std::int64_t userId = body.U16();
    std::string nickname = body.Text();
    // Only a successful login replaces the local user; a refused one leaves the previous user in
    // place.
    if (result == SysLoginResCmd::ok) target.SetMyself(std::make_shared<RNetUser>(userId, nickname, true));
    data.Set("result", result);
    data.Set("userId", userId);
    data.Set("nickName", nickname);
    return true;
}

bool CreateRoomDataWithPacket(int command, const Packet& packet, ReplyContext& target, RNetEventData& data) {
    // These are room command numbers, such as 9 for room_join_res. A new reply needs its number
    // here as well as a case in RoomReply; without it the function returns true before the case is
    // reached.
    static constexpr int kParsed[] = {2, 4, 6, 7, 9, 10, 12, 14, 16, 18, 20, 22, 25, 27, 29, 31, 32};
    if (std::find(std::begin(kParsed), std::end(kParsed), command) == std::end(kParsed)) return true;
    Body body;
    if (!body.ParserPacket(packet)) return false;
    return RoomReply(command, body, target, data);
}

}  // namespace net
