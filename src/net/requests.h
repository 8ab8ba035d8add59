#pragma once
// The requests a client sends: each constructor writes its body, frames it and keeps the packet, which
// RNetObject::Send takes. Sending enciphers the packet's header in place, so a request is sent once; make a new one
// for every send. A body that does not fit in a packet, even deflated, leaves the request without a packet, and
// sending it does nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "net/buffer.h"
#include "net/typed_object.h"

namespace net {

enum class RequestType : int {
    HeartBeat = 0,
    Login = 1,
    Logout = 2,
    GetRoomList = 3,
    JoinRoom = 4,
    AutoJoin = 5,
    CreateRoom = 6,
    GenericMessage = 7,
    ChangeRoomName = 8,
    ChangeRoomPassword = 9,
    ObjectMessage = 10,
    BroadcastMessage = 11,
    SetRoomVariables = 12,
    SetUserVariables = 13,
    SetUserStatus = 14,
    CallExtension = 15,
    LeaveRoom = 16,
    StartRoom = 17,
    DestroyRoom = 18,
    LockSth = 19,
    UnLockSth = 20,
    SubscribeRoomGroup = 21,
    UnsubscribeRoomGroup = 22,
    SpectatorToPlayer = 23,
    PlayerToSpectator = 24,
    ChangeRoomCapacity = 25,
    PublicMessage = 26,
    PrivateMessage = 27,
    ModeratorMessage = 28,
    AdminMessage = 29,
    KickUser = 30,
    BanUser = 31,
    ManualDisconnection = 32,
    FindRooms = 33,
    FindUsers = 34,
    PingPong = 35,
    InitBuddyList = 200,
    AddBuddy = 201,
    BlockBuddy = 202,
    RemoveBuddy = 203,
    SetBuddyVariables = 204,
    GoOnline = 205,
    InviteUser = 300,
    InvitationReply = 301,
    CreateGame = 302,
    QuickJoinGame = 303,
};

namespace RoomDragListCmd {
enum ListType : std::uint16_t { all = 0, not_full = 1, not_full_not_game = 2 };
}
namespace RoomCreateCmd {
enum RoomType : std::uint16_t { open = 0, limit = 1 };
enum RoomSwitchMasterType : std::uint16_t { None = 0, Auto = 1 };
}  // namespace RoomCreateCmd

class RNetRequest {
public:
    virtual ~RNetRequest() = default;
    RequestType Id() const { return id; }
    RequestType Type() const { return id; }
    void SetId(RequestType v) { id = v; }
    Packet* Message() const { return packet.get(); }

protected:
    RNetRequest(RequestType id, const Packer& packer, std::uint16_t protocol, std::uint16_t command)
        : RNetRequest(id, &packer, protocol, command) {}
    RNetRequest(RequestType id, const Packer* packer, std::uint16_t protocol, std::uint16_t command);

private:
    RequestType id;
    std::unique_ptr<Packet> packet;
};

class HeartBeatRequest : public RNetRequest {
public:
    HeartBeatRequest();
};

class LoginRequest : public RNetRequest {
public:
    static constexpr const char* KEY_ZONE_NAME = "zn";
    static constexpr const char* KEY_USER_NAME = "un";
    static constexpr const char* KEY_PASSWORD = "pw";
    static constexpr const char* KEY_PARAMS = "p";
    static constexpr const char* KEY_PRIVILEGE_ID = "pi";
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_ROOMLIST = "rl";
    static constexpr const char* KEY_RECONNECTION_SECONDS = "rs";
    // The wire order is account, password, userName; the game passes its zone name as the account.
    explicit LoginRequest(const std::string& userName, const std::string& password = "",
                          const std::string& account = "");
};

class GetRoomListRequest : public RNetRequest {
public:
    GetRoomListRequest(int groupId, int page, int pageSize, RoomDragListCmd::ListType listType);
};

class JoinRoomRequest : public RNetRequest {
public:
    JoinRoomRequest(int roomId, const std::string& password);
};

class CreateRoomRequest : public RNetRequest {
public:
    CreateRoomRequest(const std::string& name, const std::string& password, int groupId, int maxUsers,
                      RoomCreateCmd::RoomType roomType, RoomCreateCmd::RoomSwitchMasterType masterType,
                      const std::string& comment);
};

class ChangeRoomNameRequest : public RNetRequest {
public:
    explicit ChangeRoomNameRequest(const std::string& name);
};

class ObjectMessageRequest : public RNetRequest {
public:
    ObjectMessageRequest(int userId, const TypedObject& message);
};

class BroadcastMessageRequest : public RNetRequest {
public:
    explicit BroadcastMessageRequest(const TypedObject& message);
};

class SetRoomVariableRequest : public RNetRequest {
public:
    SetRoomVariableRequest(int key, const TypedObject& value);
};

class SetUserVariableRequest : public RNetRequest {
public:
    SetUserVariableRequest(int key, const TypedObject& value);
};

class SetUserStatusRequest : public RNetRequest {
public:
    SetUserStatusRequest(int key, const TypedObject& value);
};

class LeaveRoomRequest : public RNetRequest {
public:
    LeaveRoomRequest();
};

class RoomStartRequest : public RNetRequest {
public:
    RoomStartRequest();
};

class RoomDestroyRequest : public RNetRequest {
public:
    RoomDestroyRequest();
};

class LockSthRequest : public RNetRequest {
public:
    explicit LockSthRequest(const std::string& key);
};

class UnLockSthRequest : public RNetRequest {
public:
    explicit UnLockSthRequest(const std::string& key);
};

class KickUserRequest : public RNetRequest {
public:
    explicit KickUserRequest(int userId);
};

// Appends a coded object preceded by its byte count, as requests and notices carry it. Answers false, writing
// nothing, when the object cannot be coded.
bool PushObject(BufferWriter& writer, const TypedObject& object);

}  // namespace net
