#pragma once
// The numbers of the game-server protocol: header fields, protocols and commands. A request and its reply or
// notice are neighbours in the command numbering.
#include <cstddef>
#include <cstdint>

namespace net {

struct Header {
    static constexpr std::uint16_t HEADER_LENGTH = 10;
    std::uint16_t m_sLength = 0;  // whole packet in bytes, header included
    std::uint16_t m_sVersion = 0;
    std::uint16_t m_sProtocol = 0;
    std::uint16_t m_sCmd = 0;
    std::uint16_t m_sCompressType = 0;  // 1 when the body is a zlib stream
};

namespace PROTOCOLS {
constexpr std::uint16_t version = 1;
constexpr std::uint16_t none = 0;
constexpr std::uint16_t sys = 1;
constexpr std::uint16_t room = 2;
}  // namespace PROTOCOLS

namespace CMD {
constexpr std::uint16_t sys_none = 0;
constexpr std::uint16_t sys_heartbeat = 1;
constexpr std::uint16_t sys_heartbeat_res = 2;
constexpr std::uint16_t sys_login = 3;
constexpr std::uint16_t sys_login_res = 4;
constexpr std::uint16_t sys_logout = 5;

constexpr std::uint16_t room_none = 0;
constexpr std::uint16_t room_drag_list = 1;
constexpr std::uint16_t room_drag_list_res = 2;
constexpr std::uint16_t room_create = 3;
constexpr std::uint16_t room_create_res = 4;
constexpr std::uint16_t room_destroy = 5;
constexpr std::uint16_t room_destroy_res = 6;
constexpr std::uint16_t room_destroy_notify = 7;
constexpr std::uint16_t room_join = 8;
constexpr std::uint16_t room_join_res = 9;
constexpr std::uint16_t room_join_notify = 10;
constexpr std::uint16_t room_leave = 11;
constexpr std::uint16_t room_leave_notify = 12;
constexpr std::uint16_t room_kick_user = 13;
constexpr std::uint16_t room_kick_user_notify = 14;
constexpr std::uint16_t room_rename = 15;
constexpr std::uint16_t room_rename_notify = 16;
constexpr std::uint16_t room_set_var = 17;
constexpr std::uint16_t room_var_notify = 18;
constexpr std::uint16_t room_set_user_var = 19;
constexpr std::uint16_t room_user_var_notify = 20;
constexpr std::uint16_t room_set_user_status = 21;
constexpr std::uint16_t room_user_status_notify = 22;
constexpr std::uint16_t room_send_msg = 23;
constexpr std::uint16_t room_broadcast_msg = 24;
constexpr std::uint16_t room_msg_notify = 25;
constexpr std::uint16_t room_lock_req = 26;
constexpr std::uint16_t room_lock_res = 27;
constexpr std::uint16_t room_unlock_req = 28;
constexpr std::uint16_t room_unlock_res = 29;
constexpr std::uint16_t room_start = 30;
constexpr std::uint16_t room_start_notify = 31;
constexpr std::uint16_t room_creater_notify = 32;
}  // namespace CMD

// Fixed-width text fields of a room record.
constexpr int kNameFieldBytes = 16;
constexpr int kCommentFieldBytes = 64;
constexpr int kRoomRecordBytes = 7 * 2 + 2 * kNameFieldBytes + kCommentFieldBytes;  // 110

// A deflated body never inflates past this; a stream that would is treated as broken.
constexpr std::size_t kMaxInflatedBody = 64 * 1024;

}  // namespace net
