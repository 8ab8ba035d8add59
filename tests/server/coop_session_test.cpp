// Real clients against the real server on loopback, through what the co-op layer does with them.
#include <gtest/gtest.h>

#include "server_fixture.h"

namespace server::test {
namespace {

using net::RNetEventRoom;

constexpr const char* kKey = "Skarnvale-22";

// Sets the client key before any player is made: a connection reads it once, when it is created.
struct ClientKey {
    explicit ClientKey(const char* key) { net::KeyHolder::SetKey(key); }
};

// The order of the members matters, since they are built from top to bottom: the key is set, the
// server starts, then the players are made. They are destroyed in reverse, so the players are gone
// before their server stops.
class CoopSession : public testing::Test {
protected:
    ClientKey key{kKey};
    std::unique_ptr<ServerThread> server = std::make_unique<ServerThread>(ServerOptions{.key = kKey});
    Player a, b, c, d;
    std::vector<Player*> all{&a, &b, &c, &d};

    // Waits for each step before taking the next: event -999 before the login is sent, and -4
    // before Myself is asked for. Heard keeps everything a player has received, so the comparison
    // with 1 allows one Connect per player. A failed ASSERT leaves only this helper, not the test
    // that called it.
    void Connect(Player& p, const std::string& name) {
        p.client->Connect("127.0.0.1", server->port);
        ASSERT_TRUE(PumpAll(all, [&] { return p.Heard(-999).size() == 1; }));
        p.Send<net::LoginRequest>(name, "", "Skarnvale");
        ASSERT_TRUE(PumpAll(all, [&] { return p.Heard(-4).size() == 1; }));
        ASSERT_TRUE(p.client->Myself());
    }

    // Waits for event 9 rather than 4, because the maker receives both the result of creating and
    // that of entering. Once this returns, CurRoom is set and the room has two free places.
    void Create(Player& p) {
        p.Send<net::CreateRoomRequest>("K1|normal", "", 0, 3, net::RoomCreateCmd::open, net::RoomCreateCmd::Auto,
                                       "come along");
        ASSERT_TRUE(PumpAll(all, [&] { return !p.Heard(9).empty(); }));
    }

    // Joins the room that a is in, so a must be in one. A refused join is answered with event 9
    // too, which is why the helper counts these events and then compares the result; counting from
    // the earlier size lets one player join more than once.
    void Join(Player& p, int expectedResult = 0) {
        std::size_t before = p.Heard(9).size();
        p.Send<net::JoinRoomRequest>(a.client->CurRoom()->Id(), "");
        ASSERT_TRUE(PumpAll(all, [&] { return p.Heard(9).size() == before + 1; }));
        EXPECT_EQ(p.Heard(9).back().GetInt("result"), expectedResult);
    }

    // A room of three: a made it, b and c joined.
    void Gather() {
        Connect(a, "SV00001");
        Connect(b, "SV00002");
        Connect(c, "SV00003");
        Create(a);
        Join(b);
        Join(c);
        // The replies to b and c can arrive before a has been told of them, so the wait is on the
        // view that a has of the room.
        ASSERT_TRUE(PumpAll(all, [&] { return a.client->CurRoom()->UserCount() == 3; }));
    }

    // The number under "c" marks a message, so that a receiver can tell who sent it and in which
    // order.
    static net::TypedObject Command(int n) {
        net::TypedObject message;
        message.PutInt("c", n);
        return message;
    }
};

TEST_F(CoopSession, PlayersLogInListCreateAndJoin) {
    Connect(a, "SV00042");
    Connect(b, "SV00042");
    EXPECT_EQ(a.client->Myself()->Name(), "SV00042");
    EXPECT_NE(b.client->Myself()->Name(), "SV00042") << "two logins with one name get two nicknames";
    EXPECT_NE(a.client->Myself()->Id(), b.client->Myself()->Id());

    net::TypedObject level;
    level.PutInt("lv", 12);
    b.Send<net::SetUserVariableRequest>(net::RNetUserVarType::UserLevel, level);
    ASSERT_TRUE(PumpAll(all, [&] { return !b.Heard(20).empty(); })) << "a variable set outside a room is echoed";
    EXPECT_EQ(b.client->Myself()->GetVariable(0)->GetInt("lv"), 12);

    Create(a);
    ASSERT_EQ(a.Heard(4).size(), 1u);
    EXPECT_EQ(a.Heard(4)[0].GetInt("result"), 0);
    auto room = a.client->CurRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->Id(), a.Heard(4)[0].GetInt("roomId"));
    // Compares pointers: in the maker's own model, the master and Myself must be one object, not
    // two with the same id.
    EXPECT_EQ(room->RoomMaster(), a.client->Myself());
    EXPECT_EQ(room->MaxUsers(), 3);

    b.Send<net::GetRoomListRequest>(0, 0, 10, net::RoomDragListCmd::not_full_not_game);
    ASSERT_TRUE(PumpAll(all, [&] { return !b.Heard(2).empty(); }));
    auto rooms = b.Heard(2)[0].GetRoomList("roomList");
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]->Name(), "K1|normal");
    EXPECT_EQ(rooms[0]->CreaterName(), "SV00042");
    EXPECT_EQ(rooms[0]->Commnet(), "come along");
    EXPECT_EQ(rooms[0]->UserCount(), 1);
    EXPECT_EQ(b.Heard(2)[0].GetInt("pageSum"), 1);

    Join(b);
    // The join result alone is not enough, as the members already there are announced after it.
    // The wait is therefore on the user count.
    ASSERT_TRUE(PumpAll(all, [&] { return b.client->CurRoom() && b.client->CurRoom()->UserCount() == 2; }));
    auto seen = b.client->CurRoom()->GetUserById(a.client->Myself()->Id());
    ASSERT_TRUE(seen) << "the newcomer hears of the member already there";
    EXPECT_EQ(b.client->CurRoom()->RoomMaster(), seen);
    // No variable was ever set by a, so an event 20 here can only carry the one b set before
    // joining.
    ASSERT_TRUE(PumpAll(all, [&] { return !a.Heard(20).empty(); }));
    auto newcomer = a.client->CurRoom()->GetUserById(b.client->Myself()->Id());
    ASSERT_TRUE(newcomer);
    ASSERT_TRUE(newcomer->GetVariable(0)) << "and the room hears the newcomer's variables";
    EXPECT_EQ(newcomer->GetVariable(0)->GetInt("lv"), 12);
    EXPECT_NE(newcomer->SitIndex(), a.client->Myself()->SitIndex());
}

TEST_F(CoopSession, NewcomersHearMembersAndTheirVariablesInOrder) {
    Connect(a, "SV00001");
    Connect(b, "SV00002");
    net::TypedObject gear;
    gear.PutInt("g", 3);
    // Set before the room exists, so b can learn of it only through what the server sends on
    // joining.
    a.Send<net::SetUserVariableRequest>(net::RNetUserVarType::UserGearLevel, gear);
    Create(a);
    Join(b);
    Settle(all);
    // Connecting and logging in leave events with negative codes, which are dropped here to keep
    // just the room's own.
    std::vector<int> codes;
    for (int code : b.Codes())
        if (code > 0) codes.push_back(code);
    // The join result comes first, then the member, then that member's variable: the user has to
    // be known before a variable can be attached to it.
    EXPECT_EQ(codes, (std::vector<int>{9, 10, 20}));
    EXPECT_EQ(b.client->CurRoom()->GetUserById(a.client->Myself()->Id())->GetVariable(1)->GetInt("g"), 3);
}

TEST_F(CoopSession, MessagesStayInTheRoomInOneOrderWithoutEcho) {
    Gather();
    Connect(d, "SV00004");
    // The two senders use separate ranges, 0 to 49 for a and 100 to 149 for b, so a number below
    // 100 tells that a sent it.
    for (int i = 0; i < 50; ++i) {
        a.Send<net::BroadcastMessageRequest>(Command(i));
        b.Send<net::BroadcastMessageRequest>(Command(100 + i));
    }
    c.Send<net::ObjectMessageRequest>(b.client->Myself()->Id(), Command(777));
    d.Send<net::BroadcastMessageRequest>(Command(999));  // outside any room: ignored
    // All 100 broadcasts reach c. The 50 from a and the one object message make 51 for b, which
    // does not hear its own.
    ASSERT_TRUE(PumpAll(all, [&] { return c.Heard(25).size() == 100 && b.Heard(25).size() == 51; }));
    // The wait above ends as soon as b and c have enough. This gives surplus or misdirected
    // messages time to show up, without which the checks on a and d would prove little.
    Settle(all);

    auto numbers = [](const Player& p) {
        std::vector<int> n;
        for (const auto& e : p.Heard(25)) n.push_back(e.GetObject("message")->GetInt("c"));
        return n;
    };
    EXPECT_EQ(a.Heard(25).size(), 50u) << "a hears b only, never itself";
    // Order is checked for one sender at a time, since how the two streams interleave is left to
    // the server.
    std::vector<int> fromA;
    for (int n : numbers(c))
        if (n < 100) fromA.push_back(n);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(fromA[static_cast<std::size_t>(i)], i) << "messages are never merged or reordered";
    for (const auto& e : c.Heard(25)) {
        int sender = e.GetObject("message")->GetInt("c") < 100 ? a.client->Myself()->Id() : b.client->Myself()->Id();
        ASSERT_EQ(e.GetUser("user")->Id(), sender) << "the server stamps the sender";
    }
    std::vector<int> bHeard = numbers(b);
    EXPECT_EQ(std::count(bHeard.begin(), bHeard.end(), 777), 1) << "an object message reaches its one member";
    EXPECT_TRUE(d.Heard(25).empty());
    EXPECT_EQ(numbers(a).size(), 50u);
}

TEST_F(CoopSession, TheMasterStartsAndHandsOverWhenLeavingMidGame) {
    Gather();
    c.Send<net::RoomStartRequest>();  // not the master: ignored
    // An ignored request produces no event to wait for, so the test lets traffic settle and then
    // checks that nothing came.
    Settle(all);
    EXPECT_TRUE(a.Heard(31).empty());

    a.Send<net::RoomStartRequest>();
    ASSERT_TRUE(
        PumpAll(all, [&] { return a.Heard(31).size() == 1 && b.Heard(31).size() == 1 && c.Heard(31).size() == 1; }));
    EXPECT_TRUE(b.client->CurRoom()->IsGaming());

    Connect(d, "SV00004");
    d.Send<net::JoinRoomRequest>(a.client->CurRoom()->Id(), "");
    ASSERT_TRUE(PumpAll(all, [&] { return !d.Heard(9).empty(); }));
    EXPECT_EQ(d.Heard(9)[0].GetInt("result"), 3) << "a started room turns newcomers away";

    // Read now, because a has no room and the others no longer list it once the leave is through.
    int aId = a.client->Myself()->Id();
    a.Send<net::LeaveRoomRequest>();
    ASSERT_TRUE(PumpAll(all, [&] {
        return !a.client->CurRoom() && b.Heard(32).size() == 1 && c.Heard(32).size() == 1;
    })) << "the leaver hears its own leave";
    std::vector<int> order;
    // Other events may lie between these two, so the rest is filtered out and only their relative
    // order is compared.
    for (int code : b.Codes())
        if (code == 12 || code == 32) order.push_back(code);
    EXPECT_EQ(order, (std::vector<int>{12, 32})) << "the leave notice, then the master notice";
    EXPECT_EQ(b.Heard(12)[0].GetUser("user")->Id(), aId);
    // The master's place passes to b, who joined before c, and both remaining clients must agree
    // on it.
    EXPECT_EQ(b.client->CurRoom()->RoomMasterID(), b.client->Myself()->Id());
    EXPECT_EQ(c.client->CurRoom()->RoomMaster()->Id(), b.client->Myself()->Id());

    a.Send<net::LeaveRoomRequest>();  // no room: ignored
    a.Send<net::BroadcastMessageRequest>(Command(1));
    Settle(all);
    EXPECT_TRUE(b.Heard(25).empty());
}

TEST_F(CoopSession, AClosedConnectionIsALeaveAndAnEmptyRoomIsGone) {
    Gather();
    int cId = c.client->Myself()->Id();
    // Destroying the client drops the connection without a leave request. The player itself stays
    // in the list with no client, and PumpAll is still called with it.
    c.client.reset();
    ASSERT_TRUE(PumpAll(all, [&] { return a.Heard(12).size() == 1 && b.Heard(12).size() == 1; }));
    EXPECT_EQ(a.Heard(12)[0].GetUser("user")->Id(), cId);

    // Kept before the leave requests go out, since CurRoom is null afterwards.
    int roomId = a.client->CurRoom()->Id();
    a.Send<net::LeaveRoomRequest>();
    b.Send<net::LeaveRoomRequest>();
    ASSERT_TRUE(PumpAll(all, [&] { return !a.client->CurRoom() && !b.client->CurRoom(); }));
    Connect(d, "SV00004");
    d.Send<net::JoinRoomRequest>(roomId, "");
    ASSERT_TRUE(PumpAll(all, [&] { return !d.Heard(9).empty(); }));
    // The number of a room that no longer exists gets the same result as one that never did.
    EXPECT_EQ(d.Heard(9)[0].GetInt("result"), 2);
    d.Send<net::GetRoomListRequest>(0, 0, 10, net::RoomDragListCmd::all);
    ASSERT_TRUE(PumpAll(all, [&] { return !d.Heard(2).empty(); }));
    EXPECT_TRUE(d.Heard(2)[0].GetRoomList("roomList").empty());
}

TEST_F(CoopSession, OnlyTheMasterKicksRenamesAndDestroys) {
    Gather();
    int cId = c.client->Myself()->Id();
    // Of these three refused requests, only the destroy request is answered, with event 6 and a
    // result other than 0. It is sent last on the same connection, so its reply shows that the
    // server has got past the other two.
    b.Send<net::KickUserRequest>(cId);
    b.Send<net::ChangeRoomNameRequest>("mine");
    b.Send<net::RoomDestroyRequest>();
    ASSERT_TRUE(PumpAll(all, [&] { return !b.Heard(6).empty(); }));
    EXPECT_NE(b.Heard(6)[0].GetInt("result"), 0);
    Settle(all);
    EXPECT_TRUE(c.Heard(14).empty());
    EXPECT_TRUE(c.Heard(16).empty());

    a.Send<net::KickUserRequest>(cId);
    // The kicked player loses its room and the others are told through event 14, once.
    ASSERT_TRUE(PumpAll(all, [&] { return !c.client->CurRoom() && b.Heard(14).size() == 1; }));
    a.Send<net::ChangeRoomNameRequest>("renamed");
    ASSERT_TRUE(PumpAll(all, [&] { return b.client->CurRoom()->Name() == "renamed"; }));
    a.Send<net::RoomDestroyRequest>();
    ASSERT_TRUE(PumpAll(all, [&] { return !a.client->CurRoom() && !b.client->CurRoom(); }));
    EXPECT_EQ(a.Heard(6)[0].GetInt("result"), 0);
    // The master gets the result as event 6, while the other member learns of the end through
    // event 7.
    EXPECT_EQ(b.Heard(7).size(), 1u);
}

TEST_F(CoopSession, LocksBelongToOneMember) {
    Gather();
    a.Send<net::LockSthRequest>("chest");
    // Requests from two connections have no order between them, so b may ask only after a has its
    // answer.
    ASSERT_TRUE(PumpAll(all, [&] { return !a.Heard(27).empty(); }));
    b.Send<net::LockSthRequest>("chest");
    b.Send<net::UnLockSthRequest>("chest");
    ASSERT_TRUE(PumpAll(all, [&] { return !b.Heard(27).empty() && !b.Heard(29).empty(); }));
    EXPECT_EQ(a.Heard(27)[0].GetInt("result"), 0);
    EXPECT_EQ(b.Heard(27)[0].GetInt("result"), 1);
    // Unlocking fails as well: b cannot release what a holds.
    EXPECT_EQ(b.Heard(29)[0].GetInt("result"), 1);
    EXPECT_EQ(b.Heard(27)[0].GetText("key"), "chest");
}

TEST_F(CoopSession, SilenceOnTheHandedClockIsReportedAndRenewed) {
    Connect(a, "SV00001");
    a.clock.now = 10.5;
    // One update by hand, not PumpAll, so that the report of silence can be checked before the
    // test starts to wait for the reply.
    a.client->Update(10.5f);  // a heartbeat leaves, and nothing has answered for 10.5 s of game time
    EXPECT_EQ(a.Heard(-994).size(), 1u);
    ASSERT_TRUE(PumpAll(all, [&] { return a.Heard(-993).size() == 1; })) << "the server's reply renews";
    EXPECT_TRUE(a.client->TimeManager().IsSynchronized());
    // Milliseconds counted from 1970 exceed this bound, while a clock that started with the server
    // process would stay far below it.
    EXPECT_GT(a.client->TimeManager().NetworkTime(), 1.7e12) << "the server's clock is wall time in ms";
}

}  // namespace
}  // namespace server::test
