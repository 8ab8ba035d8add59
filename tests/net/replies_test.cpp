/*
 * Feeds hand-built replies to the system and room parsers and checks both outcomes: the event data
 * and the changes made to the model. Small byte helpers joined with + spell out a body, Reply puts
 * the header before it, and Room runs the room parser. One model serves a whole test, so later
 * replies depend on earlier ones, as when a master change names a user whom a join notice added. A
 * true return with empty data is a reply that parsed but had nothing to tell; false is a dropped
 * packet.
 */
#include <gtest/gtest.h>

#include "net/byte_order.h"
#include "net/compression.h"
#include "net/replies.h"

namespace net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps what the parsers set, so a test can seed the state before a reply and inspect it after.
// The shared pointers let it check that two places hold the same object, not just equal ids.
struct Model : ReplyContext {
    std::shared_ptr<RNetRoom> room;
    std::shared_ptr<RNetUser> me;
    std::vector<double> heartbeats;
    std::shared_ptr<RNetRoom> CurRoom() const override { return room; }
    void SetCurRoom(std::shared_ptr<RNetRoom> r) override { room = std::move(r); }
    std::shared_ptr<RNetUser> Myself() const override { return me; }
    void SetMyself(std::shared_ptr<RNetUser> u) override { me = std::move(u); }
    void OnHeartBeatProess(double t) override { heartbeats.push_back(t); }
};

// The length field counts the body as framed, so it is worked out after deflating.
Packet Reply(std::uint16_t protocol, std::uint16_t command, const Bytes& body, bool compress = false) {
    Bytes framed = compress ? Deflate(body.data(), body.size()) : body;
    Packet packet(static_cast<int>(framed.size() + 10));
    for (std::uint16_t v : {static_cast<std::uint16_t>(framed.size() + 10), std::uint16_t{1}, protocol, command,
                            static_cast<std::uint16_t>(compress)})
        packet.PushUInt16(v);
    packet.PushByteArray(framed.data(), static_cast<int>(framed.size()));
    return packet;
}

// High byte first: U16(300) gives 1, 44.
Bytes U16(std::uint16_t v) { return {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)}; }

// With a width, the text is padded with zeros or cut to exactly that many bytes. Without one it is
// bare, and the caller puts the count in front with U16.
Bytes Text(const std::string& text, std::size_t width = 0) {
    Bytes bytes(text.begin(), text.end());
    if (width) bytes.resize(width, 0);
    return bytes;
}

// The left side is taken by value, so a chain of + keeps extending a temporary and leaves named
// operands unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One room record is 110 bytes: seven numbers make 14, creator and name take 16 each, and the
// comment takes 64. The fourth and fifth numbers are the user count, 2, and the maximum, 3.
Bytes Record(std::uint16_t id, std::uint16_t master, const std::string& creator, const std::string& name) {
    return U16(id) + U16(0) + U16(master) + U16(2) + U16(3) + U16(0) + U16(1) + Text(creator, 16) + Text(name, 16) +
           Text("comment", 64);
}

// Expects the parse to succeed, so a test that then finds Size() at 0 is looking at an accepted
// reply, not a dropped one.
RNetEventData Room(Model& model, std::uint16_t command, const Bytes& body, bool compress = false) {
    RNetEventData data;
    EXPECT_TRUE(CreateRoomDataWithPacket(command, Reply(2, command, body, compress), model, data));
    return data;
}

TEST(Replies, ALoginSetsMyselfOnlyWhenItSucceeds) {
    Model model;
    RNetEventData data;
    // The body is result, user id, text count and text. Result 1 is a refusal: the data still
    // carries every field, but Myself stays unset until the reply with result 0.
    ASSERT_TRUE(CreateSystemDataWithPacket(4, Reply(1, 4, U16(1) + U16(5) + U16(2) + Text("ab")), model, data));
    EXPECT_EQ(data.GetInt("result"), 1);
    EXPECT_EQ(data.GetInt("userId"), 5);
    EXPECT_EQ(data.GetText("nickName"), "ab");
    EXPECT_FALSE(model.me);

    ASSERT_TRUE(CreateSystemDataWithPacket(4, Reply(1, 4, U16(0) + U16(5) + U16(2) + Text("ab")), model, data));
    ASSERT_TRUE(model.me);
    EXPECT_EQ(model.me->ToString(), "[User: ab, Id: 5, isMe: True]");
    EXPECT_EQ(model.me->SitIndex(), -1);
}

TEST(Replies, AHeartbeatReplyFeedsTheClock) {
    Model model;
    RNetEventData data;
    // The server time is an eight-byte big-endian number; 0x3039 is 12345.
    ASSERT_TRUE(CreateSystemDataWithPacket(2, Reply(1, 2, {0, 0, 0, 0, 0, 0, 0x30, 0x39}), model, data));
    EXPECT_EQ(model.heartbeats, std::vector<double>{12345});
    EXPECT_EQ(data.GetInt("serverTime"), 12345);
}

TEST(Replies, RoomListsDeliverWholeRecordsOnly) {
    Model model;
    // The count says 3, but after two whole records only 56 of the third's 110 bytes follow, so it
    // is left out rather than half filled. Both creator names fill their 16 bytes without a zero,
    // so a read that ran on would pull in the room name.
    auto data = Room(model, 2,
                     U16(0) + U16(1) + U16(2) + U16(3) + Record(1, 9, "ABCDEFGHIJKLMNOP", "one") +
                         Record(2, 9, "QRSTUVWXYZABCDEF", "two") + Bytes(14 + 32 + 10, 0));
    auto rooms = data.GetRoomList("roomList");
    ASSERT_EQ(rooms.size(), 2u) << "the third record lacks most of its comment";
    EXPECT_EQ(rooms[0]->CreaterName(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(rooms[1]->CreaterName(), "QRSTUVWXYZABCDEF");
    EXPECT_EQ(rooms[1]->Name(), "two");
    EXPECT_EQ(rooms[0]->UserCount(), 2);
    EXPECT_EQ(rooms[0]->MaxUsers(), 3);
    EXPECT_TRUE(rooms[0]->IsPasswordProtected());
    EXPECT_EQ(data.GetInt("roomListType"), 2);

    auto compressed = Room(model, 2, U16(0) + U16(1) + U16(2) + U16(1) + Record(4, 9, "c", "deflated"), true);
    ASSERT_EQ(compressed.GetRoomList("roomList").size(), 1u);
    EXPECT_EQ(compressed.GetRoomList("roomList")[0]->Name(), "deflated");
}

TEST(Replies, JoiningBuildsTheCurrentRoom) {
    Model model;
    // Set before joining because the reply is matched against it by id: the record names 9 as
    // master, so the room's master must be this very object.
    model.me = std::make_shared<RNetUser>(9, "me", true);
    auto refused = Room(model, 9, U16(1));
    EXPECT_EQ(refused.GetInt("result"), 1);
    EXPECT_EQ(refused.Size(), 1u);
    EXPECT_FALSE(model.room);

    // Result 0, seat 2, then the record. Its user count of 2 gives way to the members known here,
    // at this point just me.
    auto joined = Room(model, 9, U16(0) + U16(2) + Record(4, 9, "me", "hall"));
    ASSERT_TRUE(model.room);
    EXPECT_EQ(joined.GetRoom("room"), model.room);
    EXPECT_TRUE(model.room->IsJoined());
    EXPECT_EQ(model.room->RoomMaster(), model.me);
    EXPECT_EQ(model.me->SitIndex(), 2);
    EXPECT_EQ(model.room->UserCount(), 1) << "a joined room counts its members, not the record";

    Room(model, 10, U16(9) + U16(2) + Text("me") + U16(0));
    EXPECT_EQ(model.room->UserCount(), 1) << "a join notice for my own id adds nobody";
    auto other = Room(model, 10, U16(3) + U16(2) + Text("ot") + U16(1));
    EXPECT_EQ(other.GetUser("user")->Name(), "ot");
    EXPECT_EQ(model.room->UserCount(), 2);

    // Id 77 is not a member, so the master stays 9 and the data is empty. Id 3 is accepted because
    // the join notice above added it.
    auto unknown = Room(model, 32, U16(77));
    EXPECT_EQ(unknown.Size(), 0u);
    EXPECT_EQ(model.room->RoomMasterID(), 9);
    Room(model, 32, U16(3));
    EXPECT_EQ(model.room->RoomMasterID(), 3);
    EXPECT_EQ(model.room->RoomMaster()->Name(), "ot");

    // A message from an unknown sender is still delivered, only without a user. The bytes 0x12, 0,
    // 0 are an empty object, and the 3 before them is its length.
    auto stranger = Room(model, 25, U16(50) + U16(3) + Bytes{0x12, 0, 0});
    EXPECT_FALSE(stranger.GetUser("user"));
    EXPECT_TRUE(stranger.GetObject("message"));
    auto mate = Room(model, 25, U16(3) + U16(3) + Bytes{0x12, 0, 0});
    EXPECT_EQ(mate.GetUser("user")->Id(), 3);

    // Keeps the room alive after the model lets go of it, so its member list can still be read.
    auto room = model.room;
    Room(model, 12, U16(9));
    EXPECT_FALSE(model.room) << "my own leave notice clears the current room";
    EXPECT_EQ(room->UserCount(), 2) << "and leaves its member list as it was";
}

TEST(Replies, NoticesAboutUnknownUsersChangeNothing) {
    Model model;
    // With no room the two notices differ: a join carries the nickname, enough to make a user
    // from, while a leave has only an id and gives empty data.
    auto early = Room(model, 10, U16(3) + U16(2) + Text("ot") + U16(1));
    EXPECT_TRUE(early.GetUser("user")) << "a join notice before any join still names the user";
    EXPECT_EQ(Room(model, 12, U16(3)).Size(), 0u);

    model.me = std::make_shared<RNetUser>(9, "me", true);
    // The body is user id, variable type, object length and object. Type 1 is UserGearLevel, so
    // UserLevel must stay unset.
    auto mine = Room(model, 20, U16(9) + U16(1) + U16(3) + Bytes{0x12, 0, 0});
    EXPECT_EQ(mine.GetUser("user"), model.me) << "my variables are set even with no room";
    EXPECT_TRUE(model.me->GetVariable(RNetUserVarType::UserGearLevel));
    EXPECT_FALSE(model.me->GetVariable(RNetUserVarType::UserLevel));
    EXPECT_EQ(Room(model, 20, U16(4) + U16(1) + U16(3) + Bytes{0x12, 0, 0}).Size(), 0u);
}

TEST(Replies, ShortAndBrokenBodies) {
    Model model;
    auto shortCreate = Room(model, 4, U16(0));
    EXPECT_EQ(shortCreate.GetInt("result"), 0);
    EXPECT_EQ(shortCreate.GetInt("roomId"), 0) << "a missing field reads as zero";

    // The body ends where the object's length would be, so the key is present but holds no object.
    auto noObject = Room(model, 22, U16(1) + U16(2));
    EXPECT_TRUE(noObject.Contains("value"));
    EXPECT_FALSE(noObject.GetObject("value"));

    RNetEventData data;
    EXPECT_FALSE(CreateRoomDataWithPacket(25, Reply(2, 25, U16(1) + U16(3) + Bytes{0x12, 0xFF, 0xFF}), model, data))
        << "an object that does not decode drops the packet";
    Packet garbage = Reply(2, 25, Bytes{1, 2, 3});
    // Byte 9 is the low half of the compression flag, so the parser now tries to inflate three
    // bytes that were not deflated.
    garbage.ByteArray()[9] = 1;
    EXPECT_FALSE(CreateRoomDataWithPacket(25, garbage, model, data)) << "a body that does not inflate drops it";
    EXPECT_TRUE(CreateRoomDataWithPacket(23, Reply(2, 23, {}), model, data)) << "a request number parses to nothing";
}

}  // namespace
}  // namespace net
