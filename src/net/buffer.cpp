/*
 * Turns values into big-endian body bytes and back, and frames bodies as packets. Writers append
 * to m_data, and readers check the remaining bytes before they copy and advance m_offset. Packer
 * puts five 16-bit header fields before the body, and UnPacker reads them at the same offsets, so
 * both must change together. The compression flag in the header decides how UnPacker prepares the
 * body for the pops that follow.
 */
#include "net/buffer.h"

#include <algorithm>

#include "net/byte_order.h"
#include "net/compression.h"

namespace net {

void BufferWriter::PushUInt16(std::uint16_t v) {
    std::uint8_t b[2];
    WriteU16(b, v);
    PushByteArray(b, 2);
}

void BufferWriter::PushUInt32(std::uint32_t v) {
    std::uint8_t b[4];
    WriteU32(b, v);
    PushByteArray(b, 4);
}

void BufferWriter::PushUInt64(std::uint64_t v) {
    std::uint8_t b[8];
    WriteU64(b, v);
    PushByteArray(b, 8);
}

// "é" in UTF-8 is the two bytes C3 A9 and gives one "?". A stray continuation byte, 0x80 to 0xBF,
// gives a "?" of its own.
std::string ToAscii(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('?');
            // Skip the continuation bytes of a UTF-8 sequence, so one character becomes one "?".
            if (c >= 0xC0)
                while (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

void BufferWriter::PushText(std::string_view text) {
    std::string ascii = ToAscii(text);
    // The count is 16 bits wide, so a longer text is cut to 65535 bytes to keep count and content
    // in step. The cut follows the conversion because that can shorten the text.
    if (ascii.size() > 0xFFFF) ascii.resize(0xFFFF);
    PushUInt16(static_cast<std::uint16_t>(ascii.size()));
    PushByteArray(reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size());
}

bool BufferReader::PopByte(std::uint8_t& v) { return PopByteArray(&v, 1); }

bool BufferReader::PopUInt16(std::uint16_t& v) {
    if (!CheckBytesLeft(2)) return false;
    v = ReadU16(m_data.data() + m_offset);
    m_offset += 2;
    return true;
}

bool BufferReader::PopUInt32(std::uint32_t& v) {
    if (!CheckBytesLeft(4)) return false;
    v = ReadU32(m_data.data() + m_offset);
    m_offset += 4;
    return true;
}

bool BufferReader::PopUInt64(std::uint64_t& v) {
    if (!CheckBytesLeft(8)) return false;
    v = ReadU64(m_data.data() + m_offset);
    m_offset += 8;
    return true;
}

// The target must have room for n bytes; it is left untouched on failure.
bool BufferReader::PopByteArray(std::uint8_t* target, std::size_t n) {
    if (!CheckBytesLeft(n)) return false;
    std::copy_n(m_data.begin() + static_cast<std::ptrdiff_t>(m_offset), n, target);
    m_offset += n;
    return true;
}

bool BufferReader::PopByteArray(std::vector<std::uint8_t>& target, std::size_t n) {
    if (!CheckBytesLeft(n)) return false;
    auto from = m_data.begin() + static_cast<std::ptrdiff_t>(m_offset);
    target.assign(from, from + static_cast<std::ptrdiff_t>(n));
    m_offset += n;
    return true;
}

bool BufferReader::PopText(std::string& text) {
    std::uint16_t n = 0;
    // PopUInt16 moves the cursor past the count, so the start is kept to put it back when the text
    // itself is not all there.
    std::size_t start = m_offset;
    if (!PopUInt16(n)) return false;
    if (!CheckBytesLeft(n)) {
        m_offset = start;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(m_data.data() + m_offset), n);
    for (char& c : text)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    m_offset += n;
    return true;
}

// The cursor moves by the full width wherever the text ends: a width of 8 holding "AB" and zeros
// gives "AB" and skips 8 bytes. With no zero byte, the text takes the whole width.
bool BufferReader::PopFixedText(std::string& text, std::size_t width) {
    if (!CheckBytesLeft(width)) return false;
    const char* from = reinterpret_cast<const char*>(m_data.data() + m_offset);
    std::size_t length = 0;
    while (length < width && from[length] != 0) ++length;
    text.assign(from, length);
    for (char& c : text)
        if (static_cast<unsigned char>(c) > 127) c = '?';
    m_offset += width;
    return true;
}

std::unique_ptr<Packet> Packer::MakePacket(std::uint16_t protocol, std::uint16_t command, bool allow_compress) const {
    const std::vector<std::uint8_t>* body = &m_data;
    std::vector<std::uint8_t> deflated;
    std::uint16_t flag = 0;
    // A body of 255 bytes stays plain and one of 256 is deflated. The deflated form is used even
    // if it is no shorter.
    if (allow_compress && m_data.size() >= COMPRESS_SIZE) {
        deflated = Deflate(m_data.data(), m_data.size());
        if (deflated.empty()) return nullptr;
        body = &deflated;
        flag = 1;
    }
    // The size limit is checked after compression, so a body too large when plain can still fit.
    // The length field counts the header as well.
    std::size_t total = body->size() + Header::HEADER_LENGTH;
    if (total > static_cast<std::size_t>(Packet::MAX_PACKET_SIZE)) return nullptr;
    auto packet = std::make_unique<Packet>(static_cast<int>(total));
    packet->PushUInt16(static_cast<std::uint16_t>(total));
    packet->PushUInt16(PROTOCOLS::version);
    packet->PushUInt16(protocol);
    packet->PushUInt16(command);
    packet->PushUInt16(flag);
    packet->PushByteArray(body->data(), static_cast<int>(body->size()));
    return packet;
}

// The header fields are filled in before the body is handled, so they hold the new values even
// when inflating fails, while the reader's old data and cursor remain.
bool UnPacker::ParserPacket(const Packet& packet) {
    const std::uint8_t* bytes = packet.ByteArray();
    header.m_sLength = ReadU16(bytes);
    header.m_sVersion = ReadU16(bytes + 2);
    header.m_sProtocol = ReadU16(bytes + 4);
    header.m_sCmd = ReadU16(bytes + 6);
    header.m_sCompressType = ReadU16(bytes + 8);
    if (header.m_sCompressType != 1) {
        SetData(std::vector<std::uint8_t>(bytes, bytes + Packet::MAX_PACKET_SIZE));
        // Must follow SetData, which resets the cursor to 0. The plain copy still includes the
        // header, whereas inflated data starts directly with the body.
        m_offset = Header::HEADER_LENGTH;
        return true;
    }
    auto inflated =
        Inflate(bytes + Header::HEADER_LENGTH, Packet::MAX_PACKET_SIZE - Header::HEADER_LENGTH, kMaxInflatedBody);
    if (!inflated) return false;
    SetData(std::move(*inflated));
    return true;
}

}  // namespace net
