#pragma once
// One framed packet of the game-server protocol: a 10-byte big-endian header and a body, at most 4096 bytes.
// A packet owns its zero-filled 4096-byte buffer; pushes and pops are bounded by the packet's length and answer
// false, moving nothing, when the bytes are not there.
#include <array>
#include <cstdint>
#include <memory>

#include "net/protocol.h"

namespace net {

class Packet {
public:
    static constexpr int MAX_PACKET_SIZE = 4096;

    explicit Packet(int length = 0);
    Packet(const std::uint8_t* bytes, int length);  // copies the first length bytes

    void Initialize();
    int Length() const { return CURRENT_LENGTH; }
    int Position() const { return CURRENT_POSITION; }
    void SetPosition(int position) { CURRENT_POSITION = position; }
    std::uint8_t* ByteArray() { return TEMP_BYTE_ARRAY->data(); }
    const std::uint8_t* ByteArray() const { return TEMP_BYTE_ARRAY->data(); }

    bool CheckBytesLeft(int n) const { return CURRENT_LENGTH - CURRENT_POSITION >= n; }
    static bool LengthIsVaild(int length) { return length < MAX_PACKET_SIZE + 1; }

    bool PushByte(std::uint8_t v);
    bool PushUInt16(std::uint16_t v);
    bool PushUInt32(std::uint32_t v);
    bool PushUInt64(std::uint64_t v);
    bool PushByteArray(const std::uint8_t* bytes, int n);
    bool PopByte(std::uint8_t& v);
    bool PopUInt16(std::uint16_t& v);
    bool PopUInt32(std::uint32_t& v);
    bool PopUInt64(std::uint64_t& v);
    bool PopByteArray(std::uint8_t* target, int n);
    bool WatchUInt16(int pos, std::uint16_t& v) const;
    bool WatchUInt32(int pos, std::uint32_t& v) const;

    // The header's protocol and command fields, read without moving the cursor.
    std::uint16_t Protocol() const;
    std::uint16_t Command() const;

private:
    std::unique_ptr<std::array<std::uint8_t, MAX_PACKET_SIZE>> TEMP_BYTE_ARRAY;
    int CURRENT_LENGTH = 0;
    int CURRENT_POSITION = 0;
};

}  // namespace net
