// The server's packets byte for byte, as the protocol lays them out; the client tests check the same layouts from
// the other side, so a mistake shared by both ends shows here.
#include <gtest/gtest.h>

#include "server/server_replies.h"

namespace server {
namespace {

// Taking the packet by value turns whatever a reply function returns into Bytes, so that both
// sides of each comparison have one type.
Bytes Of(Bytes packet) { return packet; }

TEST(ServerReplies, SmallRepliesAreLaidOutAsTheProtocolSays) {
    // Numbers go high byte first. The leading 18 counts the whole packet: a 10-byte header, with
    // protocol 1 at byte 4 and command 4 at byte 6, then 8 bytes of body.
    EXPECT_EQ(Of(LoginReply(0, 0x0102, "ab")), (Bytes{0, 18, 0, 1, 0, 1, 0, 4, 0, 0, 0, 0, 1, 2, 0, 2, 'a', 'b'}));
    EXPECT_EQ(Of(HeartbeatReply(0x0102030405060708)), (Bytes{0, 18, 0, 1, 0, 1, 0, 2, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Of(CreateReply(0, 7)), (Bytes{0, 14, 0, 1, 0, 2, 0, 4, 0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(Of(UserIdNotice(32, 5)), (Bytes{0, 12, 0, 1, 0, 2, 0, 32, 0, 0, 0, 5}));
    // A text carries a two-byte length and no terminator: 10 + 4 + 2 + 1 + 2 = 17.
    EXPECT_EQ(Of(JoinNotice(5, "n", 2)), (Bytes{0, 17, 0, 1, 0, 2, 0, 10, 0, 0, 0, 5, 0, 1, 'n', 0, 2}));
    EXPECT_EQ(Of(MessageNotice(5, {0x12, 0, 0})), (Bytes{0, 17, 0, 1, 0, 2, 0, 25, 0, 0, 0, 5, 0, 3, 0x12, 0, 0}));
    // The first argument becomes the command in the header, here 20.
    EXPECT_EQ(Of(KeyedObjectNotice(20, 5, 1, {0x12, 0, 0})),
              (Bytes{0, 19, 0, 1, 0, 2, 0, 20, 0, 0, 0, 5, 0, 1, 0, 3, 0x12, 0, 0}));
    EXPECT_EQ(Of(LockReply(27, 1, "k")), (Bytes{0, 15, 0, 1, 0, 2, 0, 27, 0, 0, 0, 1, 0, 1, 'k'}));
}

TEST(ServerReplies, ARoomRecordIs110BytesWithFixedTexts) {
    RoomRecord room{.roomId = 1,
                    .groupId = 2,
                    .masterId = 3,
                    .onlineUsers = 2,
                    .maxUsers = 3,
                    .gaming = true,
                    .passworded = true,
                    .creatorName = "ABCDEFGHIJKLMNOPQRS",
                    .roomName = "hall",
                    .comment = "c"};
    Bytes packet = Of(JoinReply(1, room));
    // An assertion that stops the test, since the iterators below would run past a shorter packet.
    ASSERT_EQ(packet.size(), 10u + 4 + 110);
    Bytes head(packet.begin() + 10, packet.begin() + 28);
    EXPECT_EQ(head, (Bytes{0, 0, 0, 1, 0, 1, 0, 2, 0, 3, 0, 2, 0, 3, 0, 1, 0, 1}));
    // The field is full, so no zero ends it; a reader must stop at 16 bytes.
    EXPECT_EQ(std::string(packet.begin() + 28, packet.begin() + 44), "ABCDEFGHIJKLMNOP") << "cut to 16 bytes";
    EXPECT_EQ(std::string(packet.begin() + 44, packet.begin() + 48), "hall");
    EXPECT_EQ(packet[48], 0);
    // The texts start at 28, 44 (28 + 16) and 60 (44 + 16), which leaves 64 bytes for the comment.
    EXPECT_EQ(packet[60], 'c');

    // 37 records take 4070 bytes, and a 38th would make 4180, over the 4096 checked below.
    std::vector<RoomRecord> full(37, room);
    auto list = RoomListReply(0, 1, 2, full);
    // Checked first because an empty result would also pass the size limit.
    ASSERT_FALSE(list.empty()) << "37 records fill one packet";
    EXPECT_LE(list.size(), 4096u);
}

}  // namespace
}  // namespace server
