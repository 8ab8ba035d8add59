/*
 * Builds outgoing requests. Each constructor makes a temporary body writer that pushes its fields
 * while it is constructed, and the RNetRequest base then has it framed under a protocol and
 * command number. Several requests share a writer and differ only in that command. Requests that
 * carry a typed object can fail to code it, and their packet is then null, so code that sends a
 * request must allow for that.
 */
#include "net/requests.h"

namespace net {
namespace {

// The body writers, one per request, each writing its fields in the wire order.
struct SysHeartbeatCmd : SysCmd {};

// The wire order is account, password, user name, which differs from the parameter order. The
// fields carry no names, so swapping two pushes would go unnoticed here.
struct SysLoginCmd : SysCmd {
    SysLoginCmd(const std::string& userName, const std::string& password, const std::string& account) {
        PushText(account);
        PushText(password);
        PushText(userName);
    }
};

struct RoomDragListCmdWriter : RoomCmd {
    RoomDragListCmdWriter(int groupId, int page, int pageSize, std::uint16_t listType) {
        // Numbers are narrowed to 16 bits without a check, here and in the other writers, so
        // callers must stay within 0 to 65535: 65537 would go out as 1.
        PushUInt16(static_cast<std::uint16_t>(groupId));
        PushUInt16(static_cast<std::uint16_t>(page));
        PushUInt16(static_cast<std::uint16_t>(pageSize));
        PushUInt16(listType);
    }
};

struct RoomJoinCmd : RoomCmd {
    RoomJoinCmd(int roomId, const std::string& password) {
        PushUInt16(static_cast<std::uint16_t>(roomId));
        PushText(password);
    }
};

struct RoomCreateCmdWriter : RoomCmd {
    RoomCreateCmdWriter(const std::string& name, const std::string& password, int groupId, int maxUsers,
                        std::uint16_t roomType, std::uint16_t masterType, const std::string& comment) {
        PushText(name);
        PushText(password);
        PushUInt16(static_cast<std::uint16_t>(groupId));
        PushUInt16(static_cast<std::uint16_t>(maxUsers));
        PushUInt16(roomType);
        PushUInt16(masterType);
        PushText(comment);
    }
};

// Serves rename, lock and unlock alike, since each sends a single text.
struct TextCmd : RoomCmd {
    explicit TextCmd(const std::string& text) { PushText(text); }
};

struct KeyedObjectCmd : RoomCmd {
    bool ok;
    KeyedObjectCmd(int key, const TypedObject& object) {
        PushUInt16(static_cast<std::uint16_t>(key));
        // If coding fails, the key has already been pushed and the body is incomplete, so ok has
        // to be checked before framing. Framable does this.
        ok = PushObject(*this, object);
    }
};

struct ObjectCmd : RoomCmd {
    bool ok;
    explicit ObjectCmd(const TypedObject& object) { ok = PushObject(*this, object); }
};

struct UserIdCmd : RoomCmd {
    explicit UserIdCmd(int userId) { PushUInt16(static_cast<std::uint16_t>(userId)); }
};

using RoomSendMsgCmd = KeyedObjectCmd;  // the user id stands where the key would
using RoomBroadcastMsgCmd = ObjectCmd;

}  // namespace

// Codes the object into its own buffer first, so a failure adds nothing to the writer. The bytes
// follow a 16-bit count, the layout that Body::Object reads in replies: an object of 300 coded
// bytes adds 302.
bool PushObject(BufferWriter& writer, const TypedObject& object) {
    ByteArray bytes;
    try {
        bytes = object.ToBinary();
    } catch (const std::exception&) {
        return false;
    }
    writer.PushUInt16(static_cast<std::uint16_t>(bytes.Length()));
    writer.PushByteArray(bytes.Bytes().data(), bytes.Bytes().size());
    return true;
}

// A null packer means the body could not be built: the request keeps its id but has a null packet.
// This constructor uses the pointer only to make the packet and does not store it.
RNetRequest::RNetRequest(RequestType id, const Packer* packer, std::uint16_t protocol, std::uint16_t command)
    : id(id), packet(packer ? packer->MakePacket(protocol, command, true) : nullptr) {}

HeartBeatRequest::HeartBeatRequest()
    : RNetRequest(RequestType::HeartBeat, SysHeartbeatCmd{}, PROTOCOLS::sys, CMD::sys_heartbeat) {}

LoginRequest::LoginRequest(const std::string& userName, const std::string& password, const std::string& account)
    : RNetRequest(RequestType::Login, SysLoginCmd(userName, password, account), PROTOCOLS::sys, CMD::sys_login) {}

GetRoomListRequest::GetRoomListRequest(int groupId, int page, int pageSize, RoomDragListCmd::ListType listType)
    : RNetRequest(RequestType::GetRoomList, RoomDragListCmdWriter(groupId, page, pageSize, listType), PROTOCOLS::room,
                  CMD::room_drag_list) {}

JoinRoomRequest::JoinRoomRequest(int roomId, const std::string& password)
    : RNetRequest(RequestType::JoinRoom, RoomJoinCmd(roomId, password), PROTOCOLS::room, CMD::room_join) {}

CreateRoomRequest::CreateRoomRequest(const std::string& name, const std::string& password, int groupId, int maxUsers,
                                     RoomCreateCmd::RoomType roomType, RoomCreateCmd::RoomSwitchMasterType masterType,
                                     const std::string& comment)
    : RNetRequest(RequestType::CreateRoom,
                  RoomCreateCmdWriter(name, password, groupId, maxUsers, roomType, masterType, comment),
                  PROTOCOLS::room, CMD::room_create) {}

ChangeRoomNameRequest::ChangeRoomNameRequest(const std::string& name)
    : RNetRequest(RequestType::ChangeRoomName, TextCmd(name), PROTOCOLS::room, CMD::room_rename) {}

namespace {
// A writer whose object could not be coded frames nothing.
template <typename Writer>
const Packer* Framable(const Writer& writer) {
    // The writer is a temporary in the caller's initializer and lives until the base constructor
    // returns, so the pointer is valid while the packet is made. It must not be kept beyond that.
    return writer.ok ? &writer : nullptr;
}
}  // namespace

ObjectMessageRequest::ObjectMessageRequest(int userId, const TypedObject& message)
    : RNetRequest(RequestType::ObjectMessage, Framable(RoomSendMsgCmd(userId, message)), PROTOCOLS::room,
                  CMD::room_send_msg) {}

BroadcastMessageRequest::BroadcastMessageRequest(const TypedObject& message)
    : RNetRequest(RequestType::BroadcastMessage, Framable(RoomBroadcastMsgCmd(message)), PROTOCOLS::room,
                  CMD::room_broadcast_msg) {}

// This request and the two below send the same key and object layout. Nothing local changes here;
// the room's variable is set when a room_var_notify is parsed.
SetRoomVariableRequest::SetRoomVariableRequest(int key, const TypedObject& value)
    : RNetRequest(RequestType::SetRoomVariables, Framable(KeyedObjectCmd(key, value)), PROTOCOLS::room,
                  CMD::room_set_var) {}

SetUserVariableRequest::SetUserVariableRequest(int key, const TypedObject& value)
    : RNetRequest(RequestType::SetUserVariables, Framable(KeyedObjectCmd(key, value)), PROTOCOLS::room,
                  CMD::room_set_user_var) {}

SetUserStatusRequest::SetUserStatusRequest(int key, const TypedObject& value)
    : RNetRequest(RequestType::SetUserStatus, Framable(KeyedObjectCmd(key, value)), PROTOCOLS::room,
                  CMD::room_set_user_status) {}

// The body is empty, as for start and destroy below, so no room id is sent.
LeaveRoomRequest::LeaveRoomRequest()
    : RNetRequest(RequestType::LeaveRoom, RoomCmd{}, PROTOCOLS::room, CMD::room_leave) {}

RoomStartRequest::RoomStartRequest()
    : RNetRequest(RequestType::StartRoom, RoomCmd{}, PROTOCOLS::room, CMD::room_start) {}

RoomDestroyRequest::RoomDestroyRequest()
    : RNetRequest(RequestType::DestroyRoom, RoomCmd{}, PROTOCOLS::room, CMD::room_destroy) {}

// The lock reply carries a key beside its result, which lets a listener tell which lock was
// answered.
LockSthRequest::LockSthRequest(const std::string& key)
    : RNetRequest(RequestType::LockSth, TextCmd(key), PROTOCOLS::room, CMD::room_lock_req) {}

UnLockSthRequest::UnLockSthRequest(const std::string& key)
    : RNetRequest(RequestType::UnLockSth, TextCmd(key), PROTOCOLS::room, CMD::room_unlock_req) {}

// The member stays in the local room until a kick notice is parsed and UserLeft removes them.
KickUserRequest::KickUserRequest(int userId)
    : RNetRequest(RequestType::KickUser, UserIdCmd(userId), PROTOCOLS::room, CMD::room_kick_user) {}

}  // namespace net
