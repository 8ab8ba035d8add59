#pragma once
// The packets the room server sends, framed exactly as the client's reply parsers read them. Each answers the
// packet's bytes with the header not yet enciphered, or no bytes when the body cannot fit in a packet even
// deflated.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol.h"

namespace server {

using Bytes = std::vector<std::uint8_t>;

// One room as a room list or a join reply describes it; texts longer than their fields are cut.
struct RoomRecord {
    std::uint16_t roomId = 0;
    std::uint16_t groupId = 0;
    std::uint16_t masterId = 0;
    std::uint16_t onlineUsers = 0;
    std::uint16_t maxUsers = 0;
    bool gaming = false;
    bool passworded = false;
    std::string creatorName;
    std::string roomName;
    std::string comment;
};

Bytes HeartbeatReply(std::uint64_t serverTimeMs);
Bytes LoginReply(std::uint16_t result, std::uint16_t userId, const std::string& nickname);
Bytes RoomListReply(std::uint16_t page, std::uint16_t pageCount, std::uint16_t listType,
                    const std::vector<RoomRecord>& rooms);
Bytes CreateReply(std::uint16_t result, std::uint16_t roomId);
Bytes ResultReply(std::uint16_t command, std::uint16_t result);  // destroy reply, failed join
Bytes EmptyNotice(std::uint16_t command);                        // destroy notice
Bytes JoinReply(std::uint16_t seat, const RoomRecord& room);
Bytes JoinNotice(std::uint16_t userId, const std::string& nickname, std::uint16_t seat);
// Leave, kick, start and master notices: the user id alone.
Bytes UserIdNotice(std::uint16_t command, std::uint16_t userId);
Bytes RenameNotice(std::uint16_t userId, const std::string& name);
// Room variable, user variable and status notices: user id, key and the coded object as it was sent.
Bytes KeyedObjectNotice(std::uint16_t command, std::uint16_t userId, std::uint16_t key, const Bytes& object);
Bytes MessageNotice(std::uint16_t senderId, const Bytes& object);
Bytes LockReply(std::uint16_t command, std::uint16_t result, const std::string& key);

}  // namespace server
