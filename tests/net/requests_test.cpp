/*
 * Checks the exact bytes that requests put on the wire. A request turns its constructor arguments
 * into a packet, which Message() gives, or null when the content cannot be coded or is too large.
 * Body and Header split the packet at byte 10, so that tables of requests can be compared with
 * literal bytes.
 */
#include <gtest/gtest.h>

#include "net/requests.h"

namespace net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Message() must not be null here, so callers assert that first.
Bytes Body(const RNetRequest& request) {
    const Packet* packet = request.Message();
    return {packet->ByteArray() + 10, packet->ByteArray() + packet->Length()};
}

Bytes Header(const RNetRequest& request) {
    const Packet* packet = request.Message();
    return {packet->ByteArray(), packet->ByteArray() + 10};
}

TEST(Requests, EmptyRequestsAreBareHeaders) {
    struct Case {
        std::unique_ptr<RNetRequest> request;
        Bytes header;
    };
    // A plain array, because the cases own their requests: a vector filled from braces would have
    // to copy each unique_ptr, which does not compile.
    Case cases[] = {
        {std::make_unique<HeartBeatRequest>(), {0, 10, 0, 1, 0, 1, 0, 1, 0, 0}},
        {std::make_unique<LeaveRoomRequest>(), {0, 10, 0, 1, 0, 2, 0, 11, 0, 0}},
        {std::make_unique<RoomStartRequest>(), {0, 10, 0, 1, 0, 2, 0, 30, 0, 0}},
        {std::make_unique<RoomDestroyRequest>(), {0, 10, 0, 1, 0, 2, 0, 5, 0, 0}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.request->Message());
        EXPECT_EQ(c.request->Message()->Length(), 10);
        EXPECT_EQ(Header(*c.request), c.header);
    }
}

TEST(Requests, BodiesFollowTheWireOrder) {
    struct Case {
        std::unique_ptr<RNetRequest> request;
        std::uint16_t command;
        Bytes body;
    };
    // A text is a two-byte count and its characters, and an object is a two-byte length and its
    // coded bytes, 0x12, 0, 0 when empty. Argument order is not always wire order: LoginRequest
    // takes "Zone" last but sends it first.
    Case cases[] = {
        {std::make_unique<JoinRoomRequest>(7, ""), 8, {0x00, 0x07, 0x00, 0x00}},
        {std::make_unique<JoinRoomRequest>(7, "ab"), 8, {0x00, 0x07, 0x00, 0x02, 0x61, 0x62}},
        {std::make_unique<LoginRequest>("SV00042", "", "Zone"),
         3,
         {0, 4, 'Z', 'o', 'n', 'e', 0, 0, 0, 7, 'S', 'V', '0', '0', '0', '4', '2'}},
        {std::make_unique<GetRoomListRequest>(0, 0, 10, RoomDragListCmd::not_full),
         1,
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x01}},
        {std::make_unique<CreateRoomRequest>("r", "", 0, 3, RoomCreateCmd::open, RoomCreateCmd::Auto, "c"),
         3,
         {0, 1, 'r', 0, 0, 0, 0, 0, 3, 0, 0, 0, 1, 0, 1, 'c'}},
        {std::make_unique<ChangeRoomNameRequest>("n"), 15, {0, 1, 'n'}},
        {std::make_unique<KickUserRequest>(0x1234), 13, {0x12, 0x34}},
        {std::make_unique<LockSthRequest>("k"), 26, {0, 1, 'k'}},
        {std::make_unique<UnLockSthRequest>("k"), 28, {0, 1, 'k'}},
        {std::make_unique<SetUserVariableRequest>(1, TypedObject()), 19, {0, 1, 0, 3, 0x12, 0, 0}},
        {std::make_unique<SetRoomVariableRequest>(2, TypedObject()), 17, {0, 2, 0, 3, 0x12, 0, 0}},
        {std::make_unique<SetUserStatusRequest>(3, TypedObject()), 21, {0, 3, 0, 3, 0x12, 0, 0}},
        {std::make_unique<ObjectMessageRequest>(9, TypedObject()), 23, {0, 9, 0, 3, 0x12, 0, 0}},
        {std::make_unique<BroadcastMessageRequest>(TypedObject()), 24, {0, 3, 0x12, 0, 0}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.request->Message()) << c.command;
        EXPECT_EQ(Body(*c.request), c.body) << c.command;
        Bytes header = Header(*c.request);
        // Header numbers are big-endian, so bytes 7 and 1 are the low halves of command and
        // length, which is enough while both stay under 256. A kick has 2 body bytes, so its
        // length is 12.
        EXPECT_EQ(header[7], c.command);
        EXPECT_EQ(header[1], c.body.size() + 10);
    }
}

TEST(Requests, LargeMessagesAreDeflatedAndTooLargeOnesHaveNoPacket) {
    TypedObject message;
    message.PutUtfString("t", std::string(292, 'z'));  // 3 + 3 + 1 + 2 + 292 = 301 bytes coded
    // The object follows its own two-byte length, which makes 301 + 2 = 303 bytes, past the 256 at
    // which deflating starts.
    BroadcastMessageRequest request(message);
    ASSERT_TRUE(request.Message());
    EXPECT_EQ(Header(request)[9], 1) << "a body of 303 bytes goes out deflated";

    TypedObject noise;
    std::string text;
    std::uint32_t seed = 1;
    // A random choice among 26 letters carries about 4.7 bits, so 9000 of them need some 5290
    // bytes even when deflated, more than the 4096 a packet may have. One repeated letter would
    // shrink and fit.
    for (int i = 0; i < 9000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        text.push_back(static_cast<char>('a' + (seed >> 24) % 26));
    }
    noise.PutUtfString("t", text);
    EXPECT_FALSE(BroadcastMessageRequest(noise).Message());

    TypedObject uncodable;
    // These equal letters would deflate to far less than a packet, so the null comes from coding
    // the object, not from the packet limit.
    uncodable.PutUtfString("t", std::string(40000, 'a'));
    EXPECT_FALSE(BroadcastMessageRequest(uncodable).Message()) << "an object that cannot be coded is not sent";
}

}  // namespace
}  // namespace net
