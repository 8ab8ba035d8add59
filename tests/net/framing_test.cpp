/*
 * Pins down the byte layout of packets and the readers and writers around it. Commands are filled
 * with body bytes, MakePacket puts a 10-byte header in front and deflates larger bodies, and the
 * tests compare the result with exact bytes or pass it back through UnPacker. Oversized packets,
 * truncated fields and streams that inflate too far must come back as a false or empty result.
 */
#include <gtest/gtest.h>

#include "net/buffer.h"
#include "net/compression.h"

namespace net {
namespace {

std::vector<std::uint8_t> Bytes(const Packet& packet) {
    return {packet.ByteArray(), packet.ByteArray() + packet.Length()};
}

TEST(Framing, EmptyBodyIsATenByteHeader) {
    // The header is five big-endian numbers: length 10, a constant 1, protocol 2 for a room
    // command, command 8 and compression flag 0.
    RoomCmd body;
    auto packet = body.MakePacket(CMD::room_join);
    ASSERT_TRUE(packet);
    EXPECT_EQ(Bytes(*packet), (std::vector<std::uint8_t>{0x00, 0x0A, 0x00, 0x01, 0x00, 0x02, 0x00, 0x08, 0x00, 0x00}));
}

TEST(Framing, BodiesOf256BytesOrMoreAreDeflated) {
    struct Case {
        std::size_t body;
        int flag;
    };
    // The two sizes sit on either side of the threshold: 255 bytes go out plain, 265 with the
    // header, and 256 bytes set the flag.
    for (Case c : {Case{255, 0}, Case{256, 1}}) {
        SysCmd body;
        std::vector<std::uint8_t> bytes(c.body, 'x');
        body.PushByteArray(bytes.data(), bytes.size());
        auto packet = body.MakePacket(CMD::sys_login);
        ASSERT_TRUE(packet);
        std::uint16_t flag = 0, length = 0;
        // WatchUInt16 reads at a given offset: 8 is the compression flag, 0 the total length,
        // which counts the body as sent, after any deflating.
        packet->WatchUInt16(8, flag);
        packet->WatchUInt16(0, length);
        EXPECT_EQ(flag, c.flag) << c.body;
        EXPECT_EQ(length, packet->Length());
        if (c.flag == 0) {
            EXPECT_EQ(length, 265);
        } else {
            // The header itself is not deflated, so the stream starts at byte 10.
            auto inflated = Inflate(packet->ByteArray() + 10, packet->Length() - 10, kMaxInflatedBody);
            ASSERT_TRUE(inflated);
            EXPECT_EQ(*inflated, bytes);
        }
    }
}

// Bytes that deflate poorly, from a fixed-seed generator.
std::vector<std::uint8_t> Noise(std::size_t n, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) {
        // Unsigned arithmetic wraps, so a seed gives the same bytes on every platform. The top
        // byte is used because the low bits of such a generator repeat after short periods.
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

TEST(Framing, APacketPast4096BytesAfterDeflatingIsNotMade) {
    RoomCmd fits;
    // As it stands this body of 7000 bytes is past the limit, but the 5000 equal ones shrink to
    // almost nothing, which leaves little more than the 2000 of noise.
    auto small = std::vector<std::uint8_t>(5000, 'a');
    auto noise = Noise(2000, 7);
    small.insert(small.end(), noise.begin(), noise.end());
    fits.PushByteArray(small.data(), small.size());
    EXPECT_TRUE(fits.MakePacket(CMD::room_broadcast_msg));

    RoomCmd tooLarge;
    auto big = Noise(4200, 9);
    tooLarge.PushByteArray(big.data(), big.size());
    EXPECT_FALSE(tooLarge.MakePacket(CMD::room_broadcast_msg));
}

TEST(Framing, TextsTravelAsAsciiWithACount) {
    // The two UTF-8 bytes of the accented letter become one question mark, 0x3F, and the count is
    // 2, the characters written, not the 3 input bytes. The literal is split because a hex escape
    // swallows every hex digit that follows it, so the 1 would become part of it.
    BufferWriter writer;
    writer.PushText(
        "\xC3\xA9"
        "1");  // an accented letter, then the digit 1
    EXPECT_EQ(writer.Data(), (std::vector<std::uint8_t>{0x00, 0x02, 0x3F, 0x31}));

    BufferReader reader;
    // 0xE9 is outside ASCII and reads as a question mark. The second count claims 5 bytes where
    // one is left, and the failed read leaves the offset at 4, before that count.
    reader.SetData({0x00, 0x02, 0xE9, 0x31, 0x00, 0x05, 0x61});
    std::string text;
    ASSERT_TRUE(reader.PopText(text));
    EXPECT_EQ(text, "?1");
    EXPECT_FALSE(reader.PopText(text)) << "a count larger than what remains fails the read";
    EXPECT_EQ(reader.Offset(), 4u);
}

TEST(Framing, FixedTextsStopAtTheirFirstZeroByte) {
    std::vector<std::uint8_t> field = {'A', 'b', 'c', 'd'};
    // The first field is padded with zeros and the second fills its 16 bytes with no terminator,
    // so only the width ends it. The first read must consume its padding too, or the second would
    // start inside it.
    field.resize(16, 0);
    std::vector<std::uint8_t> full(16, 'Z');
    field.insert(field.end(), full.begin(), full.end());
    BufferReader reader;
    reader.SetData(field);
    std::string first, second;
    ASSERT_TRUE(reader.PopFixedText(first, 16));
    ASSERT_TRUE(reader.PopFixedText(second, 16));
    EXPECT_EQ(first, "Abcd");
    EXPECT_EQ(second, std::string(16, 'Z'));
}

TEST(Framing, ReadersNeverReadPastTheirBytes) {
    // Three bytes hold one number and leave one byte over, so a second push or pop, or a watch at
    // offset 2, needs a byte that is not there.
    Packet packet(3);
    std::uint16_t v = 0;
    EXPECT_TRUE(packet.PushUInt16(0xBEEF));
    EXPECT_FALSE(packet.PushUInt16(1)) << "a push past the packet's length writes nothing";
    packet.SetPosition(0);
    EXPECT_TRUE(packet.PopUInt16(v));
    EXPECT_EQ(v, 0xBEEF);
    EXPECT_FALSE(packet.PopUInt16(v));
    EXPECT_FALSE(packet.WatchUInt16(2, v));
}

TEST(Framing, UnpackingInflatesACompressedBody) {
    RoomCmd body;
    std::vector<std::uint8_t> bytes(600, 'q');
    body.PushByteArray(bytes.data(), bytes.size());
    auto packet = body.MakePacket(CMD::room_msg_notify);
    ASSERT_TRUE(packet);
    // After parsing, ByteArray gives the inflated 600 bytes while the header still says 1, so the
    // flag tells how the body travelled, not its present state.
    UnPacker reader;
    ASSERT_TRUE(reader.ParserPacket(*packet));
    EXPECT_EQ(reader.ByteArray(), bytes);
    EXPECT_EQ(reader.header.m_sCompressType, 1);
    EXPECT_EQ(reader.header.m_sCmd, CMD::room_msg_notify);
}

TEST(Framing, InflatingIsBounded) {
    // 200 KiB of zeros deflate to less than the 4086 bytes that a 4096-byte packet leaves after
    // its header, so the packet limit alone does not bound the inflated size. A limit equal to the
    // exact size is enough to succeed.
    std::vector<std::uint8_t> huge(200 * 1024, 0);
    auto stream = Deflate(huge.data(), huge.size());
    ASSERT_LT(stream.size(), 4086u);
    EXPECT_FALSE(Inflate(stream.data(), stream.size(), kMaxInflatedBody));
    EXPECT_TRUE(Inflate(stream.data(), stream.size(), huge.size()));

    Packet packet(static_cast<int>(10 + stream.size()));
    for (std::uint16_t v : {static_cast<std::uint16_t>(packet.Length()), std::uint16_t{1}, std::uint16_t{2},
                            std::uint16_t{25}, std::uint16_t{1}})
        packet.PushUInt16(v);
    packet.PushByteArray(stream.data(), static_cast<int>(stream.size()));
    UnPacker reader;
    EXPECT_FALSE(reader.ParserPacket(packet)) << "a body that inflates past 64 KiB is a failed parse";

    // A malformed stream gives the same empty result as one that is too long.
    std::vector<std::uint8_t> broken = {0x78, 0x9C, 0xFF, 0xFF, 0xFF};
    EXPECT_FALSE(Inflate(broken.data(), broken.size(), kMaxInflatedBody));
}

}  // namespace
}  // namespace net
