#pragma once
// The body writer and reader of requests and replies. A writer appends big-endian values and cannot fail; a reader
// pops them at its cursor and answers false, moving nothing, when the bytes are not there. Packer frames a written
// body into a Packet (deflating bodies of 256 bytes or more); UnPacker reads a packet's header and prepares its
// body, inflated when it was compressed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/packet.h"

namespace net {

class BufferWriter {
public:
    void SetData(std::vector<std::uint8_t> list) { m_data = std::move(list); }
    void PushByte(std::uint8_t v) { m_data.push_back(v); }
    void PushUInt16(std::uint16_t v);
    void PushUInt32(std::uint32_t v);
    void PushUInt64(std::uint64_t v);
    void PushByteArray(const std::uint8_t* bytes, std::size_t n) { m_data.insert(m_data.end(), bytes, bytes + n); }
    // The SDK text form: a 16-bit byte count and ASCII, with "?" for anything outside ASCII.
    void PushText(std::string_view text);
    std::vector<std::uint8_t> ToByteArray() const { return m_data; }
    const std::vector<std::uint8_t>& Data() const { return m_data; }

protected:
    std::vector<std::uint8_t> m_data;
};

class BufferReader {
public:
    void SetData(std::vector<std::uint8_t> array) {
        m_data = std::move(array);
        m_offset = 0;
    }
    std::size_t Offset() const { return m_offset; }
    void SetOffset(std::size_t offset) { m_offset = offset; }
    const std::vector<std::uint8_t>& ByteArray() const { return m_data; }
    bool CheckBytesLeft(std::size_t n) const { return m_offset <= m_data.size() && m_data.size() - m_offset >= n; }

    bool PopByte(std::uint8_t& v);
    bool PopUInt16(std::uint16_t& v);
    bool PopUInt32(std::uint32_t& v);
    bool PopUInt64(std::uint64_t& v);
    bool PopByteArray(std::uint8_t* target, std::size_t n);
    bool PopByteArray(std::vector<std::uint8_t>& target, std::size_t n);
    // The SDK text form; fails when the count is larger than what remains. Bytes above 127 read as "?".
    bool PopText(std::string& text);
    // A fixed field of width bytes, cut at its first zero byte.
    bool PopFixedText(std::string& text, std::size_t width);

protected:
    std::vector<std::uint8_t> m_data;
    std::size_t m_offset = 0;
};

// Encodes a text as ASCII the way the SDK text form carries it: any byte outside ASCII becomes "?". A UTF-8
// character of several bytes becomes one "?".
std::string ToAscii(std::string_view text);

class Packer : public BufferWriter {
public:
    static constexpr std::size_t COMPRESS_SIZE = 256;
    // Answers none when the framed packet would exceed 4096 bytes.
    std::unique_ptr<Packet> MakePacket(std::uint16_t protocol, std::uint16_t command, bool allow_compress) const;
};

class SysCmd : public Packer {
public:
    std::unique_ptr<Packet> MakePacket(std::uint16_t command) const {
        return Packer::MakePacket(PROTOCOLS::sys, command, true);
    }
};

class RoomCmd : public Packer {
public:
    std::unique_ptr<Packet> MakePacket(std::uint16_t command) const {
        return Packer::MakePacket(PROTOCOLS::room, command, true);
    }
};

class UnPacker : public BufferReader {
public:
    virtual ~UnPacker() = default;
    // Reads the header and points the reader at the body: the rest of the 4096-byte buffer when plain (reads past
    // the packet's end give zero bytes), the inflated bytes when compressed. False when the header cannot be read
    // or the body does not inflate within the bound.
    virtual bool ParserPacket(const Packet& packet);
    Header header;
};

}  // namespace net
