// The server's request handling: any sequence of requests from a few connections leaves the lobby consistent.
// Input: records of [connection (low 2 bits) and protocol (bit 7)] [command] [body length] [body], with special
// connection bytes 0x7C (disconnect) and 0x7D (reconnect).
#include <cstdint>
#include <cstdlib>

#include "server/lobby.h"

namespace {

struct CountingOutbox : server::Outbox {
    std::size_t bytes = 0;
    void Deliver(server::ClientId, const server::SharedBytes& packet) override {
        if (!packet || packet->size() < 10 || packet->size() > 4096) std::abort();
        bytes += packet->size();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CountingOutbox outbox;
    server::Lobby lobby(outbox, size % 2 ? "fuzzing-key!" : "", [] { return 1; });
    bool connected[4] = {};
    server::ClientId ids[4] = {1, 2, 3, 4};
    server::ClientId next = 5;
    for (int i = 0; i < 4; ++i) {
        lobby.Connected(ids[i]);
        connected[i] = true;
    }
    std::size_t at = 0;
    while (at + 3 <= size) {
        std::uint8_t who = data[at];
        std::uint8_t command = data[at + 1];
        std::size_t length = data[at + 2];
        at += 3;
        length = std::min(length, size - at);
        int slot = who & 3;
        if ((who & 0x7C) == 0x7C) {
            if (connected[slot]) lobby.Disconnected(ids[slot]);
            ids[slot] = next++;
            lobby.Connected(ids[slot]);
            connected[slot] = true;
            continue;
        }
        if (!connected[slot]) continue;
        server::Bytes body(data + at, data + at + length);
        at += length;
        std::uint16_t protocol = (who & 0x80) ? 1 : 2;
        if (!lobby.Handle(ids[slot], protocol, command, body)) {
            lobby.Disconnected(ids[slot]);
            connected[slot] = false;
        }
    }
    for (int i = 0; i < 4; ++i)
        if (connected[i]) lobby.Disconnected(ids[i]);
    if (lobby.RoomCount() != 0) std::abort();  // every room empties when everybody has gone
    return 0;
}
