#pragma once
// One client connection of the room server: reads and cuts the stream, queues and writes packets. Private to the
// room server.
#include <array>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "net/packet.h"
#include "server/room_server.h"

namespace server {

class RoomServer::Session : public std::enable_shared_from_this<Session> {
public:
    using Clock = std::chrono::steady_clock;

    Session(RoomServer& server, asio::ip::tcp::socket socket, ClientId id);
    void Start() { Read(); }
    // Queues a packet; answers false when the queue would pass its bound.
    bool Queue(const SharedBytes& packet);
    void Close();

    const ClientId id;
    const Clock::time_point connectedAt = Clock::now();
    Clock::time_point lastHeard = connectedAt;
    bool closing = false;
    bool flushQueued = false;  // in the server's list of connections to write at the end of this turn

    // Writes what the kernel takes at once; what it cannot take yet goes out when the socket has room again.
    void WriteNext();
    bool WaitingForRoom() const { return waitingToWrite; }

private:
    void Read();
    void Cut();
    void Written(std::size_t bytes);  // drops what has left from the queue's front

    RoomServer& server;
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 2 * net::Packet::MAX_PACKET_SIZE> buffer{};
    std::size_t filled = 0;
    bool headerDeciphered = false;  // the header at the front of the buffer has been deciphered
    std::deque<SharedBytes> queue;
    std::size_t queuedBytes = 0;
    std::size_t frontWritten = 0;  // bytes of the queue's front packet already written
    bool waitingToWrite = false;   // the kernel took less than offered; waiting for room
    std::vector<asio::const_buffer> gather;
};

}  // namespace server
