#pragma once
// The packets the room server sends, framed exactly as the client's reply parsers read them. Each answers a plain
// packet (header not yet enciphered), or none when the body cannot fit in a packet even deflated.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/packet.h"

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

std::unique_ptr<net::Packet> HeartbeatReply(std::uint64_t serverTimeMs);
std::unique_ptr<net::Packet> LoginReply(std::uint16_t result, std::uint16_t userId, const std::string& nickname);
std::unique_ptr<net::Packet> RoomListReply(std::uint16_t page, std::uint16_t pageCount, std::uint16_t listType,
                                           const std::vector<RoomRecord>& rooms);
std::unique_ptr<net::Packet> CreateReply(std::uint16_t result, std::uint16_t roomId);
std::unique_ptr<net::Packet> ResultReply(std::uint16_t command, std::uint16_t result);  // destroy reply, failed join
std::unique_ptr<net::Packet> EmptyNotice(std::uint16_t command);                        // destroy notice
std::unique_ptr<net::Packet> JoinReply(std::uint16_t seat, const RoomRecord& room);
std::unique_ptr<net::Packet> JoinNotice(std::uint16_t userId, const std::string& nickname, std::uint16_t seat);
// Leave, kick, start and master notices: the user id alone.
std::unique_ptr<net::Packet> UserIdNotice(std::uint16_t command, std::uint16_t userId);
std::unique_ptr<net::Packet> RenameNotice(std::uint16_t userId, const std::string& name);
// Room variable, user variable and status notices: user id, key and the coded object as it was sent.
std::unique_ptr<net::Packet> KeyedObjectNotice(std::uint16_t command, std::uint16_t userId, std::uint16_t key,
                                               const Bytes& object);
std::unique_ptr<net::Packet> MessageNotice(std::uint16_t senderId, const Bytes& object);
std::unique_ptr<net::Packet> LockReply(std::uint16_t command, std::uint16_t result, const std::string& key);

}  // namespace server
