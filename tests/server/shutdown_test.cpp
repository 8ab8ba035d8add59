// Stopping the server: whatever fails while the lobby tidies up, the connections close and nothing escapes the
// destructor (which would end the program).
#include <gtest/gtest.h>

#include <asio.hpp>
#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "net/byte_order.h"
#include "net/requests.h"
#include "server/room_server.h"

// The replacements below pair malloc with free, which the compiler cannot tell from a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

// While set, every allocation of this test program fails, as it would once memory has run out.
std::atomic<bool> failAllocations{false};

}  // namespace

void* operator new(std::size_t size) {
    if (failAllocations.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace server::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Request(const net::RNetRequest& request) {
    auto* packet = request.Message();
    return Bytes(packet->ByteArray(), packet->ByteArray() + packet->Length());
}

// Reads packets with plain headers until one of the command comes.
bool ReadUntil(asio::ip::tcp::socket& socket, std::uint16_t protocol, std::uint16_t command) {
    for (int i = 0; i < 20; ++i) {
        Bytes header(10);
        asio::error_code error;
        asio::read(socket, asio::buffer(header), error);
        if (error) return false;
        Bytes body(net::ReadU16(header.data()) - 10u);
        asio::read(socket, asio::buffer(body), error);
        if (error) return false;
        if (net::ReadU16(header.data() + 4) == protocol && net::ReadU16(header.data() + 6) == command) return true;
    }
    return false;
}

bool ClosedByServer(asio::ip::tcp::socket& socket) {
    std::uint8_t scratch[4096];
    asio::error_code error;
    while (!error) socket.read_some(asio::buffer(scratch), error);
    return error == asio::error::eof || error == asio::error::connection_reset;
}

TEST(RoomServerShutdown, RunningOutOfMemoryWhileStoppingStillClosesEveryConnection) {
    asio::io_context io;
    ServerOptions options;
    options.port = 0;
    auto server = std::make_unique<RoomServer>(io, options);
    std::string error;
    ASSERT_TRUE(server->Listen(error)) << error;
    std::thread loop([&io] {
        auto guard = asio::make_work_guard(io);
        io.run();
    });

    // Two players in one room, so that the lobby has leave notices to make when the server stops.
    asio::io_context clientIo;
    asio::ip::tcp::socket host(clientIo), guest(clientIo);
    const asio::ip::tcp::endpoint at(asio::ip::make_address("127.0.0.1"), server->Port());
    host.connect(at);
    guest.connect(at);
    asio::write(host, asio::buffer(Request(net::LoginRequest("host", "", "Skarnvale"))));
    ASSERT_TRUE(ReadUntil(host, 1, 4));
    asio::write(host, asio::buffer(Request(net::CreateRoomRequest("room", "", 0, 3, net::RoomCreateCmd::open,
                                                                  net::RoomCreateCmd::Auto, ""))));
    ASSERT_TRUE(ReadUntil(host, 2, 9));
    asio::write(guest, asio::buffer(Request(net::LoginRequest("guest", "", "Skarnvale"))));
    ASSERT_TRUE(ReadUntil(guest, 1, 4));
    asio::write(guest, asio::buffer(Request(net::JoinRoomRequest(1, ""))));
    ASSERT_TRUE(ReadUntil(guest, 2, 9));

    asio::post(io, [&io] { io.stop(); });
    loop.join();
    failAllocations = true;
    server.reset();
    failAllocations = false;

    EXPECT_TRUE(ClosedByServer(host));
    EXPECT_TRUE(ClosedByServer(guest));
}

}  // namespace
}  // namespace server::test
