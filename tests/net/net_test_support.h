#pragma once
// Helpers for tests that put a real connection on loopback: a game clock the test steps by hand, a raw peer that
// writes and reads exact bytes, and a pump that runs Update until something holds.
#include <asio.hpp>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "net/buffer.h"
#include "net/connection.h"

namespace net::test {

using Bytes = std::vector<std::uint8_t>;

struct ManualClock {
    double now = 0;
    GameClock Clock() {
        return [this] { return now; };
    }
};

// Runs Update with no frame time until done() holds or a few seconds of real time pass.
inline bool PumpUntil(RNetObject& client, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        client.Update(0);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Records the system events a connection raises, in order.
struct SystemEvents {
    std::vector<int> codes;
    void Watch(RNetObject& client) {
        for (auto code : {RNetEventSystem::CONNECTION, RNetEventSystem::DISCONNECT, RNetEventSystem::CONNECTION_KILLED,
                          RNetEventSystem::CONNECTION_TIMEOUT, RNetEventSystem::REVERSE_HEART_TIMEOUT,
                          RNetEventSystem::REVERSE_HEART_WAITING, RNetEventSystem::REVERSE_HEART_RENEW})
            client.AddEventListener(
                code, {this, nullptr, [this, code](const RNetEventData&) { codes.push_back(static_cast<int>(code)); }});
    }
    int Count(int code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }
};

// A peer on loopback that accepts one connection and then reads and writes raw bytes, blocking.
class RawPeer {
public:
    RawPeer() : acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}
    int Port() const { return acceptor.local_endpoint().port(); }
    void Accept() { socket = acceptor.accept(); }
    void Write(const Bytes& bytes) { asio::write(socket, asio::buffer(bytes)); }
    Bytes Read(std::size_t n) {
        Bytes bytes(n);
        asio::read(socket, asio::buffer(bytes));
        return bytes;
    }
    void Close() {
        asio::error_code ignored;
        socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

private:
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    asio::ip::tcp::socket socket{io};
};

// A framed packet as the server would send it, header in the clear.
inline Bytes Frame(std::uint16_t protocol, std::uint16_t command, const Bytes& body, std::uint16_t length = 0) {
    Packer packer;
    packer.PushByteArray(body.data(), body.size());
    auto packet = packer.MakePacket(protocol, command, true);
    Bytes bytes(packet->ByteArray(), packet->ByteArray() + packet->Length());
    if (length) {
        bytes[0] = static_cast<std::uint8_t>(length >> 8);
        bytes[1] = static_cast<std::uint8_t>(length);
    }
    return bytes;
}

}  // namespace net::test
