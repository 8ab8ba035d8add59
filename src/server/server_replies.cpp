/*
 * Turns each answer and notice of the room server into the bytes of one packet. Every builder
 * pushes its fields into a Packer in a fixed order, and Frame puts the header in front. That order
 * is the wire format, so a field moved or added here must change in the client's reader too. The
 * functions keep no state, and the caller picks who gets the result.
 */
#include "server/server_replies.h"

#include <algorithm>

#include "net/buffer.h"
#include "net/byte_order.h"

namespace server {
namespace {

// Frames straight into the packet's own bytes; a short body (the usual case) is copied once and never deflated.
Bytes Frame(const net::Packer& body, std::uint16_t protocol, std::uint16_t command) {
    const Bytes& plain = body.Data();
    // Bodies from this size on go through MakePacket; when it yields nothing, the result is an
    // empty byte array and not a packet.
    if (plain.size() >= net::Packer::COMPRESS_SIZE) {
        auto packet = body.MakePacket(protocol, command, true);
        if (!packet) return {};
        return Bytes(packet->ByteArray(), packet->ByteArray() + packet->Length());
    }
    Bytes bytes(net::Header::HEADER_LENGTH + plain.size());
    // The first field is the length of the whole packet, header included. The five fields take 2
    // bytes each, at offsets 0 to 8.
    std::uint16_t header[] = {static_cast<std::uint16_t>(bytes.size()), net::PROTOCOLS::version, protocol, command, 0};
    for (std::size_t i = 0; i < 5; ++i) net::WriteU16(bytes.data() + 2 * i, header[i]);
    std::copy(plain.begin(), plain.end(), bytes.begin() + net::Header::HEADER_LENGTH);
    return bytes;
}

// Writes exactly width bytes with no length in front: longer text is cut, shorter text is filled
// with zeros. Text that fills the field has no zero at its end. The width is applied after the
// conversion, so it counts the bytes really sent.
void PushFixed(net::Packer& body, const std::string& text, std::size_t width) {
    std::string ascii = net::ToAscii(text);
    ascii.resize(width, '\0');
    body.PushByteArray(reinterpret_cast<const std::uint8_t*>(ascii.data()), width);
}

// Seven numbers take 14 bytes and the three texts the other 96 of a record's 110.
// Lobby::kMaxListPage counts on that size, so a new field here means a smaller page.
void PushRecord(net::Packer& body, const RoomRecord& room) {
    for (std::uint16_t v : {room.roomId, room.groupId, room.masterId, room.onlineUsers, room.maxUsers,
                            static_cast<std::uint16_t>(room.gaming), static_cast<std::uint16_t>(room.passworded)})
        body.PushUInt16(v);
    PushFixed(body, room.creatorName, net::kNameFieldBytes);
    PushFixed(body, room.roomName, net::kNameFieldBytes);
    PushFixed(body, room.comment, net::kCommentFieldBytes);
}

// The length goes first in 16 bits. Objects read by Lobby::Reader came with such a length
// themselves, so it fits.
void PushObject(net::Packer& body, const Bytes& object) {
    body.PushUInt16(static_cast<std::uint16_t>(object.size()));
    body.PushByteArray(object.data(), object.size());
}

}  // namespace

Bytes HeartbeatReply(std::uint64_t serverTimeMs) {
    net::Packer body;
    body.PushUInt64(serverTimeMs);
    return Frame(body, net::PROTOCOLS::sys, net::CMD::sys_heartbeat_res);
}

// The nickname is sent back because it is the one the server settled on for this user, next to its
// id.
Bytes LoginReply(std::uint16_t result, std::uint16_t userId, const std::string& nickname) {
    net::Packer body;
    body.PushUInt16(result);
    body.PushUInt16(userId);
    body.PushText(nickname);
    return Frame(body, net::PROTOCOLS::sys, net::CMD::sys_login_res);
}

// The head takes 8 bytes, so a full page of 37 records makes a body of 8 + 37 * 110 = 4078 bytes.
// The record count tells the reader where to stop, as the last page may be short.
Bytes RoomListReply(std::uint16_t page, std::uint16_t pageCount, std::uint16_t listType,
                    const std::vector<RoomRecord>& rooms) {
    net::Packer body;
    body.PushUInt16(page);
    body.PushUInt16(pageCount);
    body.PushUInt16(listType);
    body.PushUInt16(static_cast<std::uint16_t>(rooms.size()));
    for (const auto& room : rooms) PushRecord(body, room);
    return Frame(body, net::PROTOCOLS::room, net::CMD::room_drag_list_res);
}

// A refusal carries room id 0, which IdPool never hands out.
Bytes CreateReply(std::uint16_t result, std::uint16_t roomId) {
    net::Packer body;
    body.PushUInt16(result);
    body.PushUInt16(roomId);
    return Frame(body, net::PROTOCOLS::room, net::CMD::room_create_res);
}

// Also carries a refused join, under the same command as JoinReply but with the result alone, so a
// reader must look at the result before it expects a seat and a record.
Bytes ResultReply(std::uint16_t command, std::uint16_t result) {
    net::Packer body;
    body.PushUInt16(result);
    return Frame(body, net::PROTOCOLS::room, command);
}

Bytes EmptyNotice(std::uint16_t command) { return Frame(net::Packer{}, net::PROTOCOLS::room, command); }

// The leading 0 is the result of a join that succeeded.
Bytes JoinReply(std::uint16_t seat, const RoomRecord& room) {
    net::Packer body;
    body.PushUInt16(0);
    body.PushUInt16(seat);
    PushRecord(body, room);
    return Frame(body, net::PROTOCOLS::room, net::CMD::room_join_res);
}

// Serves both ways in Lobby::Enter: it tells the newcomer about each member and the members about
// the newcomer. The seat comes after a text of varying length, so it has no fixed offset.
Bytes JoinNotice(std::uint16_t userId, const std::string& nickname, std::uint16_t seat) {
    net::Packer body;
    body.PushUInt16(userId);
    body.PushText(nickname);
    body.PushUInt16(seat);
    return Frame(body, net::PROTOCOLS::room, net::CMD::room_join_notify);
}

// Leaving, a kick, a new master and the start of a game share this layout; the command alone tells
// them apart.
Bytes UserIdNotice(std::uint16_t command, std::uint16_t userId) {
    net::Packer body;
    body.PushUInt16(userId);
    return Frame(body, net::PROTOCOLS::room, command);
}

// The name goes as text with its own length here, not in the fixed field that PushRecord uses.
Bytes RenameNotice(std::uint16_t userId, const std::string& name) {
    net::Packer body;
    body.PushUInt16(userId);
    body.PushText(name);
    return Frame(body, net::PROTOCOLS::room, net::CMD::room_rename_notify);
}

// Carries user variables, room variables and statuses. The user id is that of the one who set the
// value, also for a room variable.
Bytes KeyedObjectNotice(std::uint16_t command, std::uint16_t userId, std::uint16_t key, const Bytes& object) {
    net::Packer body;
    body.PushUInt16(userId);
    body.PushUInt16(key);
    PushObject(body, object);
    return Frame(body, net::PROTOCOLS::room, command);
}

// Names the sender only, so a direct message and a broadcast look the same to the receiver.
Bytes MessageNotice(std::uint16_t senderId, const Bytes& object) {
    net::Packer body;
    body.PushUInt16(senderId);
    PushObject(body, object);
    return Frame(body, net::PROTOCOLS::room, net::CMD::room_msg_notify);
}

// The key is sent back, on refusal too, so that a client with several requests under way can match
// each reply.
Bytes LockReply(std::uint16_t command, std::uint16_t result, const std::string& key) {
    net::Packer body;
    body.PushUInt16(result);
    body.PushText(key);
    return Frame(body, net::PROTOCOLS::room, command);
}

}  // namespace server
