// The lobby's rules without sockets: each connection's packets are read back with the client's own parsers.
#include <gtest/gtest.h>

#include "net/compression.h"
#include "net/replies.h"
#include "net/requests.h"
#include "server/lobby.h"

namespace server {
namespace {

// Stands in for the client's state: the reply parsers read and set the room and the user through
// it, just as they would in a real client, and the events pile up in arrival order.
struct Model : net::ReplyContext {
    std::shared_ptr<net::RNetRoom> room;
    std::shared_ptr<net::RNetUser> me;
    std::vector<std::pair<int, net::RNetEventData>> heard;
    std::shared_ptr<net::RNetRoom> CurRoom() const override { return room; }
    void SetCurRoom(std::shared_ptr<net::RNetRoom> r) override { room = std::move(r); }
    std::shared_ptr<net::RNetUser> Myself() const override { return me; }
    void SetMyself(std::shared_ptr<net::RNetUser> u) override { me = std::move(u); }
    void OnHeartBeatProess(double) override {}
    // Searches from the newest event backwards, and answers empty data if the code was never
    // heard.
    net::RNetEventData Last(int code) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (it->first == code) return it->second;
        return {};
    }
};

// The fixture is itself the lobby's Outbox, so replies arrive by a direct call to Deliver while a
// request is being handled. That is why the tests can read a model right after Request, with no
// waiting.
class Lobbies : public testing::Test, public Outbox {
protected:
    void Deliver(ClientId client, const SharedBytes& bytes) override {
        net::Packet packet(bytes->data(), static_cast<int>(bytes->size()));
        net::RNetEventData data;
        // Makes the model when a client's first packet arrives.
        Model& model = models[client];
        bool parsed = packet.Protocol() == 1 ? net::CreateSystemDataWithPacket(packet.Command(), packet, model, data)
                                             : net::CreateRoomDataWithPacket(packet.Command(), packet, model, data);
        ASSERT_TRUE(parsed);
        // System and room commands share numbers, so system ones are stored 1000 higher. Login's
        // reply, command 4 of protocol 1, is therefore found under 1004 and cannot be taken for
        // room command 4.
        model.heard.emplace_back(packet.Command() + (packet.Protocol() == 1 ? 1000 : 0), data);
    }

    // Hands a request to the lobby as the server would after unframing it.
    bool Request(ClientId client, const net::RNetRequest& request) {
        const net::Packet& packet = *request.Message();
        // The first ten bytes are the packet header, which the lobby does not expect to see.
        Bytes body(packet.ByteArray() + 10, packet.ByteArray() + packet.Length());
        // Byte 9 is the low half of the compression field. Handle takes plain bodies, so a
        // deflated one is inflated here first.
        if (packet.ByteArray()[9] == 1) body = *net::Inflate(body.data(), body.size(), net::kMaxInflatedBody);
        return lobby.Handle(client, packet.Protocol(), packet.Command(), body);
    }

    // The client number is the connection's and is never used twice in a test. It is not the user
    // id, which the lobby picks itself.
    ClientId Login(const std::string& name) {
        ClientId client = next++;
        lobby.Connected(client);
        EXPECT_TRUE(Request(client, net::LoginRequest(name)));
        return client;
    }

    void Create(ClientId client, const std::string& name = "room") {
        Request(client, net::CreateRoomRequest(name, "", 0, 3, net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, ""));
    }

    // Declared before the lobby so that it is built first and destroyed last, because Deliver
    // writes into it whenever the lobby sends.
    std::map<ClientId, Model> models;
    Lobby lobby{*this, "", [] { return 1000; }};
    ClientId next = 1;
};

TEST_F(Lobbies, NicknamesAreUniqueAsciiAndShort) {
    // The cases build on each other, as nobody logs out between them: the third SV00042 becomes #3
    // because #2 is taken. A name holds at most 16 characters with its suffix, so the second long
    // name is cut to 14 to make room for "#2". The two bytes of the accented letter become a
    // single question mark.
    const std::pair<std::string, std::string> cases[] = {
        {"SV00042", "SV00042"},
        {"SV00042", "SV00042#2"},
        {"SV00042", "SV00042#3"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMN#2"},
        {"h\xC3\xA9llo", "h?llo"},
        {"", "Player"},
    };
    for (const auto& [asked, given] : cases) {
        ClientId client = Login(asked);
        ASSERT_TRUE(models[client].me) << asked;
        EXPECT_EQ(models[client].me->Name(), given) << asked;
    }
}

TEST_F(Lobbies, IdsAreReusedOnlyAfterTheOthers) {
    ClientId first = Login("a");
    int firstId = models[first].me->Id();
    // Frees both the id and the nickname, which are then treated differently: the next login gets
    // the nickname back but another id.
    lobby.Disconnected(first);
    ClientId second = Login("a");
    EXPECT_NE(models[second].me->Id(), firstId) << "a freed id waits its turn";
    EXPECT_EQ(models[second].me->Name(), "a") << "a freed nickname is free at once";
}

TEST_F(Lobbies, RoomRequestsBeforeLoginCostTheConnection) {
    lobby.Connected(99);
    EXPECT_FALSE(Request(99, net::GetRoomListRequest(0, 0, 10, net::RoomDragListCmd::all)));
    // A false answer from Handle only reports that the connection should end; the lobby still
    // knows client 99, and a heartbeat needs no login.
    EXPECT_TRUE(Request(99, net::HeartBeatRequest()));
    // The body announces a text of nine bytes and then ends.
    EXPECT_FALSE(lobby.Handle(99, 1, 3, {0, 9})) << "a body cut short";
}

TEST_F(Lobbies, ListsPageFromZeroInAStableOrderAndFitAPacket) {
    std::vector<ClientId> makers;
    for (int i = 0; i < 45; ++i) {
        makers.push_back(Login("m" + std::to_string(i)));
        Create(makers.back(), "r" + std::to_string(i));
    }
    // The maker is the only member, so leaving removes the room. Of 45 rooms 44 remain, and the
    // numbering has a gap after r2.
    Request(makers[3], net::LeaveRoomRequest());  // r3 is gone
    ClientId looker = Login("looker");
    Request(looker, net::GetRoomListRequest(0, 0, 100, net::RoomDragListCmd::all));
    auto page0 = models[looker].Last(2);
    auto rooms = page0.GetRoomList("roomList");
    // The request asks for 100 rooms and gets 37, and the page count is worked out from that
    // reduced size: 44 rooms at 37 a page make 2 pages.
    ASSERT_EQ(rooms.size(), 37u) << "never more than a packet holds";
    EXPECT_EQ(rooms[0]->Name(), "r0");
    EXPECT_EQ(rooms[3]->Name(), "r4");
    EXPECT_EQ(page0.GetInt("pageSum"), 2);
    // Asks with the size the lobby really used, so page 1 starts at the 38th room and holds the
    // remaining 7, ending with r44.
    Request(looker, net::GetRoomListRequest(0, 1, 37, net::RoomDragListCmd::all));
    auto page1 = models[looker].Last(2).GetRoomList("roomList");
    ASSERT_EQ(page1.size(), 7u);
    EXPECT_EQ(page1.back()->Name(), "r44");
    Request(looker, net::GetRoomListRequest(1, 0, 10, net::RoomDragListCmd::all));
    EXPECT_TRUE(models[looker].Last(2).GetRoomList("roomList").empty()) << "another group";
}

TEST_F(Lobbies, ListTypesLeaveOutFullAndStartedRooms) {
    ClientId a = Login("a"), b = Login("b"), c = Login("c"), d = Login("d");
    Create(a, "full");
    Request(b, net::JoinRoomRequest(models[a].room->Id(), ""));
    // Together with a and b this fills the three places. The other room has one member and is
    // started, so each room is left out for one reason alone.
    Request(c, net::JoinRoomRequest(models[a].room->Id(), ""));
    Create(d, "started");
    Request(d, net::RoomStartRequest());
    ClientId looker = Login("looker");
    // Indexed by the numeric value of the list type: 0 shows both rooms, 1 leaves out the full
    // one, 2 leaves out the started one as well. The loop below relies on that numbering.
    std::vector<std::vector<std::string>> expected = {{"full", "started"}, {"started"}, {}};
    for (std::uint16_t type = 0; type < 3; ++type) {
        Request(looker, net::GetRoomListRequest(0, 0, 10, static_cast<net::RoomDragListCmd::ListType>(type)));
        std::vector<std::string> names;
        for (const auto& room : models[looker].Last(2).GetRoomList("roomList")) names.push_back(room->Name());
        EXPECT_EQ(names, expected[type]) << type;
    }
}

TEST_F(Lobbies, JoinResultsNameTheReason) {
    ClientId a = Login("a"), b = Login("b");
    Request(a, net::CreateRoomRequest("locked", "pw", 0, 1, net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, ""));
    int id = models[a].room->Id();
    Request(b, net::JoinRoomRequest(id + 100, ""));
    EXPECT_EQ(models[b].Last(9).GetInt("result"), 2);
    // The room is already full with its maker inside, yet the answer is about the password, so the
    // password is checked before the places. The next request, with the right one, gets as far as
    // the full room.
    Request(b, net::JoinRoomRequest(id, "wrong"));
    EXPECT_EQ(models[b].Last(9).GetInt("result"), 4);
    Request(b, net::JoinRoomRequest(id, "pw"));
    EXPECT_EQ(models[b].Last(9).GetInt("result"), 1) << "a room of one is full";
    EXPECT_EQ(models[a].room->Name(), "locked");
}

TEST_F(Lobbies, CreatingFromInsideARoomLeavesItFirst) {
    ClientId a = Login("a"), b = Login("b");
    Create(a, "first");
    Request(b, net::JoinRoomRequest(models[a].room->Id(), ""));
    // No leave request is sent by b; the lobby has to take it out of the first room itself and
    // tell a, who hears event 12.
    Create(b, "second");
    EXPECT_EQ(models[a].Last(12).GetUser("user")->Name(), "b");
    EXPECT_EQ(models[b].room->Name(), "second");
    EXPECT_EQ(models[b].room->CreaterName(), "b");
}

TEST_F(Lobbies, VariablesAreBoundedPerConnection) {
    ClientId a = Login("a");
    net::TypedObject big;
    big.PutUtfString("t", std::string(4000, 'x'));
    int echoed = 0;
    for (int key = 0; key < 10; ++key) {
        // A refused variable gets no reply, so a growing list of events is the sign that it was
        // accepted.
        std::size_t before = models[a].heard.size();
        Request(a, net::SetUserVariableRequest(key, big));
        echoed += models[a].heard.size() > before ? 1 : 0;
    }
    // Each variable codes to 4009 bytes: 3 to open the object, 3 for the key and its length, 1 for
    // the type, 2 for the text length and 4000 of text. The whole-number division gives how many
    // fit under the limit.
    EXPECT_EQ(echoed, static_cast<int>(Lobby::kMaxVariableBytes / 4009));
    std::size_t before = models[a].heard.size();
    // An empty object takes 3 bytes, so replacing key 0 lowers the total although the limit had
    // been reached.
    Request(a, net::SetUserVariableRequest(0, net::TypedObject()));
    EXPECT_GT(models[a].heard.size(), before) << "replacing a variable frees its bytes";
}

}  // namespace
}  // namespace server
