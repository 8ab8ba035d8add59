/*
 * Reads and writes a fixed buffer through one cursor that pushes and pops share, so a packet just
 * written needs its position set back before it is read. The integer methods convert through a
 * small scratch array and leave the bounds check and the cursor move to PushByteArray and
 * PopByteArray. The Watch methods read at a given offset instead.
 */
#include "net/packet.h"

#include <algorithm>
#include <cstring>

#include "net/byte_order.h"

namespace net {

Packet::Packet(int length) : TEMP_BYTE_ARRAY(std::make_unique<std::array<std::uint8_t, MAX_PACKET_SIZE>>()) {
    TEMP_BYTE_ARRAY->fill(0);
    // A length out of range is clamped, not refused: 5000 becomes 4096 and -1 becomes 0.
    CURRENT_LENGTH = std::clamp(length, 0, MAX_PACKET_SIZE);
}

Packet::Packet(const std::uint8_t* bytes, int length) : Packet(length) {
    if (CURRENT_LENGTH > 0) std::memcpy(TEMP_BYTE_ARRAY->data(), bytes, static_cast<std::size_t>(CURRENT_LENGTH));
}

void Packet::Initialize() {
    TEMP_BYTE_ARRAY->fill(0);
    CURRENT_LENGTH = 0;
    CURRENT_POSITION = 0;
}

bool Packet::PushByte(std::uint8_t v) { return PushByteArray(&v, 1); }

bool Packet::PushUInt16(std::uint16_t v) {
    std::uint8_t b[2];
    WriteU16(b, v);
    return PushByteArray(b, 2);
}

bool Packet::PushUInt32(std::uint32_t v) {
    std::uint8_t b[4];
    WriteU32(b, v);
    return PushByteArray(b, 4);
}

bool Packet::PushUInt64(std::uint64_t v) {
    std::uint8_t b[8];
    WriteU64(b, v);
    return PushByteArray(b, 8);
}

bool Packet::PushByteArray(const std::uint8_t* bytes, int n) {
    // The packet's length is the limit, not the buffer size: with length 10 and cursor 8, two
    // bytes fit and three are refused. The cursor's sign needs its own test because SetPosition
    // takes any value, and a negative one would pass the count check.
    if (n < 0 || CURRENT_POSITION < 0 || !CheckBytesLeft(n)) return false;
    if (n > 0) std::memcpy(TEMP_BYTE_ARRAY->data() + CURRENT_POSITION, bytes, static_cast<std::size_t>(n));
    CURRENT_POSITION += n;
    return true;
}

bool Packet::PopByte(std::uint8_t& v) { return PopByteArray(&v, 1); }

bool Packet::PopUInt16(std::uint16_t& v) {
    std::uint8_t b[2];
    if (!PopByteArray(b, 2)) return false;
    v = ReadU16(b);
    return true;
}

bool Packet::PopUInt32(std::uint32_t& v) {
    std::uint8_t b[4];
    if (!PopByteArray(b, 4)) return false;
    v = ReadU32(b);
    return true;
}

bool Packet::PopUInt64(std::uint64_t& v) {
    std::uint8_t b[8];
    if (!PopByteArray(b, 8)) return false;
    v = ReadU64(b);
    return true;
}

bool Packet::PopByteArray(std::uint8_t* target, int n) {
    if (n < 0 || CURRENT_POSITION < 0 || !CheckBytesLeft(n)) return false;
    if (n > 0) std::memcpy(target, TEMP_BYTE_ARRAY->data() + CURRENT_POSITION, static_cast<std::size_t>(n));
    CURRENT_POSITION += n;
    return true;
}

bool Packet::WatchUInt16(int pos, std::uint16_t& v) const {
    // Subtracting keeps a huge pos from overflowing, as pos + 2 could. With length 10, the last
    // valid pos is 8.
    if (pos < 0 || CURRENT_LENGTH - pos < 2) return false;
    v = ReadU16(TEMP_BYTE_ARRAY->data() + pos);
    return true;
}

bool Packet::WatchUInt32(int pos, std::uint32_t& v) const {
    if (pos < 0 || CURRENT_LENGTH - pos < 4) return false;
    v = ReadU32(TEMP_BYTE_ARRAY->data() + pos);
    return true;
}

std::uint16_t Packet::Protocol() const {
    std::uint16_t v = 0;
    // A packet shorter than 6 bytes reads as protocol 0, which is PROTOCOLS::none.
    WatchUInt16(4, v);
    return v;
}

std::uint16_t Packet::Command() const {
    std::uint16_t v = 0;
    WatchUInt16(6, v);
    return v;
}

}  // namespace net
