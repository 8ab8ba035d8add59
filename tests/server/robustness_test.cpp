// The server against clients that misbehave: broken streams, silence, slow readers; and its own start-up errors.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <csignal>

#include "net/byte_order.h"
#include "net/compression.h"
#include "server_fixture.h"

namespace server::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A hand-driven client socket, blocking, for streams no real client would send.
class RawClient {
public:
    explicit RawClient(std::uint16_t port) { socket.connect({asio::ip::make_address("127.0.0.1"), port}); }
    void Write(const Bytes& bytes) {
        // The server may close the connection while bytes are still being written. That is an
        // expected outcome here, so the error is dropped and ClosedWithin finds out what happened.
        asio::error_code ignored;
        asio::write(socket, asio::buffer(bytes), ignored);
    }
    // True when the server closes the connection within the limit (whatever it sent before).
    bool ClosedWithin(std::chrono::milliseconds limit) {
        // The socket stays non-blocking afterwards, so ReadPacket, which counts on blocking reads,
        // has to come before this call.
        socket.non_blocking(true);
        auto deadline = std::chrono::steady_clock::now() + limit;
        std::uint8_t scratch[4096];
        while (std::chrono::steady_clock::now() < deadline) {
            asio::error_code error;
            socket.read_some(asio::buffer(scratch), error);
            // An orderly close shows as end of file, while a close with unread data can show as a
            // reset. Any other error except "nothing to read yet" counts as closed too.
            if (error == asio::error::eof || error == asio::error::connection_reset) return true;
            if (error && error != asio::error::would_block) return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    // Reads one packet with a plain header.
    Bytes ReadPacket() {
        Bytes header(10);
        asio::read(socket, asio::buffer(header));
        // The length field covers the ten header bytes as well, so they are taken off to get what
        // is left to read.
        Bytes rest(net::ReadU16(header.data()) - 10u);
        asio::read(socket, asio::buffer(rest));
        header.insert(header.end(), rest.begin(), rest.end());
        return header;
    }

private:
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
};

// Builds a packet by hand: five two-byte fields, then the body. With the default length the true
// size is written, 10 for an empty body; a value of zero or more is written as it is, which lets a
// test send a header that does not match its body.
Bytes Packet(std::uint16_t protocol, std::uint16_t command, const Bytes& body, int compress = 0, int length = -1) {
    Bytes bytes(10 + body.size());
    std::copy(body.begin(), body.end(), bytes.begin() + 10);
    net::WriteU16(bytes.data(), static_cast<std::uint16_t>(length >= 0 ? length : 10 + static_cast<int>(body.size())));
    net::WriteU16(bytes.data() + 2, 1);
    net::WriteU16(bytes.data() + 4, protocol);
    net::WriteU16(bytes.data() + 6, command);
    net::WriteU16(bytes.data() + 8, static_cast<std::uint16_t>(compress));
    return bytes;
}

Bytes Login() { return Packet(1, 3, {0, 0, 0, 0, 0, 2, 'r', 'w'}); }

class Robustness : public testing::Test {
protected:
    // Headers in the clear, set before the players below are made: a connection reads the key when created.
    struct NoKey {
        NoKey() { net::KeyHolder::SetKey(""); }
    } noKey;
    static ServerOptions Options(std::chrono::milliseconds roomSilence = 30s) {
        ServerOptions options;
        // Short enough for a test to wait out. Room silence stays at 30 seconds unless a test asks
        // for less, so members are not dropped while other things are checked, and the small queue
        // limit makes a reader that stopped reach it soon.
        options.loginTimeout = 1000ms;
        options.roomSilence = roomSilence;
        options.maxQueueBytes = 64 * 1024;
        return options;
    }
    std::unique_ptr<ServerThread> server = std::make_unique<ServerThread>(Options());
    Player host, guest;
    std::vector<Player*> all{&host, &guest};

    // Without create, the player joins the room the host is in, so the host has to enter first.
    void Enter(Player& p, const std::string& name, bool create) {
        p.client->Connect("127.0.0.1", server->port);
        ASSERT_TRUE(PumpAll(all, [&] { return p.Heard(-999).size() == 1; }));
        p.Send<net::LoginRequest>(name);
        ASSERT_TRUE(PumpAll(all, [&] { return p.client->Myself() != nullptr; }));
        if (create)
            p.Send<net::CreateRoomRequest>("room", "", 0, 3, net::RoomCreateCmd::open, net::RoomCreateCmd::Auto, "");
        else
            p.Send<net::JoinRoomRequest>(host.client->CurRoom()->Id(), "");
        ASSERT_TRUE(PumpAll(all, [&] { return p.client->CurRoom() != nullptr; }));
    }
};

TEST_F(Robustness, BadInputCostsOnlyThatConnection) {
    Enter(host, "host", true);
    Enter(guest, "guest", false);
    Bytes bomb(200 * 1024, 0);
    // Zeros deflate to a tiny body that fits the packet limit of 4096, so the excess shows only
    // when the server inflates it.
    Bytes inflatesTooFar = net::Deflate(bomb.data(), bomb.size());
    const std::pair<const char*, Bytes> cases[] = {
        {"length below ten", Packet(1, 1, {}, 0, 5)},
        {"length above 4096", Packet(1, 1, {}, 0, 5000)},
        {"a body that does not inflate", Packet(1, 3, {1, 2, 3, 4}, 1)},
        {"a body that inflates past 64 KiB", Packet(1, 3, inflatesTooFar, 1)},
        {"a room request before login", Packet(2, 1, {0, 0, 0, 0, 0, 10, 0, 0})},
        {"a login cut short", Packet(1, 3, {0, 5, 'a'})},
    };
    for (const auto& [what, bytes] : cases) {
        // A fresh connection for each case, while host and guest stay in their room throughout.
        // The broadcast after the loop shows that they were not affected.
        RawClient raw(server->port);
        raw.Write(bytes);
        EXPECT_TRUE(raw.ClosedWithin(2000ms)) << what;
    }
    host.Send<net::BroadcastMessageRequest>(net::TypedObject());
    ASSERT_TRUE(PumpAll(all, [&] { return guest.Heard(25).size() == 1; })) << "the room goes on";
}

TEST_F(Robustness, SplitAndMergedRequestsAreAllAnswered) {
    RawClient raw(server->port);
    Bytes stream = Login();
    Bytes heartbeat = Packet(1, 1, {});
    stream.insert(stream.end(), heartbeat.begin(), heartbeat.end());
    // The login takes 18 bytes and the heartbeat 10, so the 28 bytes leave in ten writes, the last
    // holding a single byte. No write contains a whole header, so the server has to keep what it
    // has until the rest arrives.
    for (std::size_t at = 0; at < stream.size(); at += 3) {
        raw.Write(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(at),
                        stream.begin() + static_cast<std::ptrdiff_t>(std::min(at + 3, stream.size()))));
        // The pause makes it likely that the pieces arrive one by one instead of being joined on
        // the way.
        std::this_thread::sleep_for(2ms);
    }
    Bytes login = raw.ReadPacket();
    // Replies come in the order of the requests: command 4 answers the login, then 2 answers the
    // heartbeat, with 8 bytes of body after the header.
    EXPECT_EQ(net::ReadU16(login.data() + 6), 4);
    EXPECT_EQ(net::ReadU16(login.data() + 10), 0) << "login accepted";
    Bytes beat = raw.ReadPacket();
    EXPECT_EQ(net::ReadU16(beat.data() + 6), 2);
    EXPECT_EQ(beat.size(), 18u);
}

TEST_F(Robustness, AConnectionThatNeverLogsInIsClosed) {
    RawClient idle(server->port);
    // The server gives up after one second. The longer limit leaves room for a slow machine.
    EXPECT_TRUE(idle.ClosedWithin(5000ms));
}

TEST_F(Robustness, SilentRoomMembersAreDroppedButThoseOutsideAreNot) {
    // Replaces the fixture's server by one that allows a single second of silence in a room. This
    // has to happen before anyone connects, since the old server and its port go away here.
    server = std::make_unique<ServerThread>(Options(1000ms));
    RawClient lobbyOnly(server->port);
    lobbyOnly.Write(Login());
    // Waits for the login reply, so this connection is no longer subject to the login timeout when
    // its silence begins.
    lobbyOnly.ReadPacket();
    Enter(host, "host", true);
    Enter(guest, "guest", false);
    // The guest's game clock stands still, so it sends nothing; the host keeps talking.
    auto until = std::chrono::steady_clock::now() + 5000ms;
    bool dropped = false;
    while (std::chrono::steady_clock::now() < until && !dropped) {
        host.Send<net::HeartBeatRequest>();
        // Only the host is pumped, and a condition that is never true makes the call last its full
        // 50 ms. Passing the whole list would drive the guest too and could keep it alive.
        PumpAll(
            {&host}, [] { return false; }, 50ms);
        dropped = !host.Heard(12).empty();
    }
    ASSERT_TRUE(dropped) << "the silent guest was dropped";
    EXPECT_EQ(host.Heard(12)[0].GetUser("user")->Name(), "guest");
    EXPECT_FALSE(host.Heard(12).empty());
    EXPECT_TRUE(host.client->CurRoom()) << "the host, who kept talking, stays";
    // By now this connection has been silent for longer than the second that cost the guest its
    // place.
    EXPECT_FALSE(lobbyOnly.ClosedWithin(100ms)) << "a logged-in connection outside a room may stay silent";
}

TEST_F(Robustness, AMemberThatStopsReadingIsDroppedAndDelaysNobody) {
    Enter(host, "host", true);
    Enter(guest, "guest", false);
    RawClient deaf(server->port);
    deaf.Write(Login());
    // Just one byte of the room id is filled in, so the id has to be below 256. Nothing is read
    // from this socket from here on.
    deaf.Write(Packet(2, 8, {0, static_cast<std::uint8_t>(host.client->CurRoom()->Id()), 0, 0}));
    ASSERT_TRUE(PumpAll(all, [&] { return host.client->CurRoom()->UserCount() == 3; }));

    net::TypedObject big;
    big.PutUtfString("pad", std::string(3000, 'x'));  // deflates well, inflates to 3 KB at the reader
    // A small generator with a fixed start gives the same text in every run. The top byte is
    // reduced to 90 values, giving characters 33 to 122. Such text deflates poorly, so each
    // message stays large and the unread ones soon fill the queue.
    std::uint32_t seed = 5;
    std::string noise;
    for (int i = 0; i < 3000; ++i) {
        seed = seed * 1664525u + 1013904223u;
        noise.push_back(static_cast<char>(33 + (seed >> 24) % 90));
    }
    // Replaces the earlier text under the same key, so the noise is what gets sent.
    big.PutUtfString("pad", noise);
    int sent = 0;
    while (sent < 2000 && host.Heard(12).empty()) {
        host.Send<net::BroadcastMessageRequest>(big);
        ++sent;
        // Gives both players regular turns: the guest must keep reading to stay under its own
        // queue limit, and the host must be able to hear that the deaf member has left, which ends
        // the loop.
        if (sent % 20 == 0)
            PumpAll(
                all, [] { return false; }, 5ms);
    }
    ASSERT_TRUE(PumpAll(all, [&] { return !host.Heard(12).empty(); })) << "the deaf member is dropped";
    // Compared with the number actually sent, since how many it takes to fill the queue depends on
    // the system's socket buffers.
    ASSERT_TRUE(PumpAll(all, [&] { return guest.Heard(25).size() == static_cast<std::size_t>(sent); }))
        << "the reading member got every message";
}

TEST(RoomServerStart, APortInUseIsAClearError) {
    asio::io_context io;
    ServerOptions options;
    // Port 0 lets the system choose a free one. The second server then asks for that very port
    // while the first still holds it.
    options.port = 0;
    RoomServer first(io, options);
    std::string error;
    ASSERT_TRUE(first.Listen(error));
    options.port = first.Port();
    RoomServer second(io, options);
    EXPECT_FALSE(second.Listen(error));
    EXPECT_NE(error.find("already in use"), std::string::npos) << error;
}

TEST(RoomServerStart, TheProgramStopsCleanlyOnATerminateSignal) {
    for (int signal : {SIGTERM, SIGINT}) {
        std::string listen = "127.0.0.1:0";
        // Port 0 again avoids clashes with other programs, and the null pointer ends the argument
        // list, as posix_spawn requires.
        const char* args[] = {SKARNVALE_SERVER_PATH, "--listen", listen.c_str(), "--key", "secret-key-1", nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, SKARNVALE_SERVER_PATH, nullptr, nullptr, const_cast<char**>(args), environ), 0);
        // Gives the program time to set up its signal handling. A signal that came earlier would
        // end it by default action, and the exit check would fail.
        std::this_thread::sleep_for(300ms);
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // True only if the program ended by itself; death by the signal would make it false, and
        // the exit status below would mean nothing.
        EXPECT_TRUE(WIFEXITED(status)) << signal;
        EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
    }
}

}  // namespace
}  // namespace server::test
