/*
 * Appends typed values to the end of a byte buffer and reads them back at a separate position,
 * which writing does not move. The fixed-size reads, ReadBytes and ReadUTF get their bytes through
 * Take, which checks the range and throws TypedCodecError when too few are left. Floating-point
 * values travel as the bits of integers of the same size.
 */
#include "net/byte_array.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>

#include "net/byte_order.h"

namespace net {

// Answers 0 for a position outside the buffer: one past the end makes left negative, and a
// negative one makes left larger than Length().
int ByteArray::BytesAvailable() const {
    int left = Length() - position;
    return left < 0 || left > Length() ? 0 : left;
}

void ByteArray::WriteUShort(std::uint16_t v) {
    std::uint8_t b[2];
    WriteU16(b, v);
    buffer.insert(buffer.end(), b, b + 2);
}

void ByteArray::WriteInt(std::int32_t v) {
    std::uint8_t b[4];
    WriteU32(b, static_cast<std::uint32_t>(v));
    buffer.insert(buffer.end(), b, b + 4);
}

void ByteArray::WriteLong(std::int64_t v) {
    std::uint8_t b[8];
    WriteU64(b, static_cast<std::uint64_t>(v));
    buffer.insert(buffer.end(), b, b + 8);
}

// Carries the exact bit pattern, so 1.0f is written as the integer 0x3F800000 and no rounding
// takes place.
void ByteArray::WriteFloat(float v) { WriteInt(std::bit_cast<std::int32_t>(v)); }
void ByteArray::WriteDouble(double v) { WriteLong(std::bit_cast<std::int64_t>(v)); }

void ByteArray::WriteBytes(const std::vector<std::uint8_t>& bytes, std::size_t offset, std::size_t count) {
    if (offset > bytes.size()) return;
    // With 10 bytes, offset 8 and count 5, two bytes are written. Subtracting the offset avoids an
    // overflow that offset + count could cause.
    count = std::min(count, bytes.size() - offset);
    buffer.insert(buffer.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                  bytes.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

void ByteArray::WriteUTF(std::string_view text) {
    // The limit counts bytes, not characters. It is checked before anything is written, so a throw
    // leaves the buffer unchanged.
    if (text.size() > 32768) throw TypedCodecError("String length cannot be greater then 32768 !");
    WriteUShort(static_cast<std::uint16_t>(text.size()));
    buffer.insert(buffer.end(), text.begin(), text.end());
}

// The pointer leads into the buffer itself and can dangle after the next write, so callers copy at
// once. A failed check leaves the position where it was. The separate test for a negative position
// matters when count is 0, as the comparison with BytesAvailable() would then pass.
const std::uint8_t* ByteArray::Take(int count) {
    if (count < 0 || position < 0 || BytesAvailable() < count)
        throw TypedCodecError(
            fmt::format("Can't read {} byte(s) at position {}: only {} left", count, position, BytesAvailable()));
    const std::uint8_t* at = buffer.data() + position;
    position += count;
    return at;
}

std::uint8_t ByteArray::ReadByte() { return *Take(1); }
std::uint16_t ByteArray::ReadUShort() { return ReadU16(Take(2)); }
std::int32_t ByteArray::ReadInt() { return static_cast<std::int32_t>(ReadU32(Take(4))); }
std::int64_t ByteArray::ReadLong() { return static_cast<std::int64_t>(ReadU64(Take(8))); }
float ByteArray::ReadFloat() { return std::bit_cast<float>(ReadInt()); }
double ByteArray::ReadDouble() { return std::bit_cast<double>(ReadLong()); }

std::vector<std::uint8_t> ByteArray::ReadBytes(int count) {
    const std::uint8_t* at = Take(count);
    return {at, at + count};
}

namespace {

// Length of the well-formed UTF-8 sequence at p (at most left bytes), or 0 when it is broken.
std::size_t Utf8SequenceLength(const std::uint8_t* p, std::size_t left) {
    // The lead byte sets the length. Continuation bytes, C0 and C1 (which could only start
    // overlong forms) and anything above F4 count as broken.
    std::uint8_t c = p[0];
    std::size_t n = c < 0x80                 ? 1
                    : c >= 0xC2 && c <= 0xDF ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    // Rejects a sequence cut off by the end before its later bytes are read.
    if (n == 0 || n > left) return 0;
    for (std::size_t i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    if (c == 0xE0 && p[1] < 0xA0) return 0;  // overlong
    if (c == 0xED && p[1] > 0x9F) return 0;  // surrogate
    if (c == 0xF0 && p[1] < 0x90) return 0;  // overlong
    if (c == 0xF4 && p[1] > 0x8F) return 0;  // past U+10FFFF
    return n;
}

}  // namespace

// The length prefix is consumed first, so if the text is incomplete the throw leaves the position
// just after the prefix.
std::string ByteArray::ReadUTF() {
    int n = ReadUShort();
    const std::uint8_t* at = Take(n);
    std::string text;
    text.reserve(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < static_cast<std::size_t>(n);) {
        std::size_t length = Utf8SequenceLength(at + i, static_cast<std::size_t>(n) - i);
        if (length == 0) {
            text += "\xEF\xBF\xBD";  // the replacement character stands for a broken sequence
            // Moves on one byte only, so valid text after the damage survives: E2 82 41 gives two
            // replacement characters and then "A".
            ++i;
        } else {
            text.append(reinterpret_cast<const char*>(at + i), length);
            i += length;
        }
    }
    return text;
}

}  // namespace net
