#pragma once
// Parsing of what the server sends: each reply or notice is read by its protocol and command, updates the client's
// room model and fills the event data its listeners receive. A body that stops early leaves the fields it did not
// reach at zero or none and is still delivered; a body that does not inflate, or a coded object that does not
// decode, drops the packet.
#include <cstdint>
#include <memory>
#include <string>

#include "net/event_data.h"
#include "net/packet.h"

namespace net {

// The model a reply updates: the connection's current room and local user, and its heartbeat hook.
class ReplyContext {
public:
    virtual ~ReplyContext() = default;
    virtual std::shared_ptr<RNetRoom> CurRoom() const = 0;
    virtual void SetCurRoom(std::shared_ptr<RNetRoom> room) = 0;
    virtual std::shared_ptr<RNetUser> Myself() const = 0;
    virtual void SetMyself(std::shared_ptr<RNetUser> user) = 0;
    virtual void OnHeartBeatProess(double serverTimeMs) = 0;
};

// One room record as a room list or a join reply carries it.
struct RoomInfo {
    std::uint16_t m_room_id = 0;
    std::uint16_t m_group_id = 0;
    std::uint16_t m_master_id = 0;
    std::uint16_t m_online_user = 0;
    std::uint16_t m_max_user = 0;
    std::uint16_t m_state = 0;  // 1 while the room's game runs
    std::uint16_t m_passworded = 0;
    std::string m_creater_name;  // at most 16 bytes on the wire
    std::string m_room_name;     // at most 16 bytes
    std::string m_comment;       // at most 64 bytes
};

std::shared_ptr<RNetRoom> FromRoomInfo(const RoomInfo& record);

namespace SysLoginResCmd {
enum Result : std::uint16_t { ok = 0, error_pwd = 1 };
}
namespace RoomCreateResCmd {
enum Result : std::uint16_t { ok = 0, full = 1 };
}
namespace RoomDestroyResCmd {
enum Result : std::uint16_t { ok = 0 };
}
namespace RoomJoinResCmd {
enum Result : std::uint16_t { ok = 0, full = 1, no_exist = 2, gaming = 3, pwd_error = 4 };
}
namespace RoomLockResCmd {
enum Result : std::uint16_t { ok = 0, error = 1 };
}
namespace RoomUnlockResCmd = RoomLockResCmd;

// Makes the event data of a system (protocol 1) or room (protocol 2) packet, updating the model on the way. A
// command without a reply parser gives empty data. False: the packet is dropped and no event is delivered.
bool CreateSystemDataWithPacket(int command, const Packet& packet, ReplyContext& target, RNetEventData& data);
bool CreateRoomDataWithPacket(int command, const Packet& packet, ReplyContext& target, RNetEventData& data);

}  // namespace net
