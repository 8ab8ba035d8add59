#pragma once
// The co-op room server: accepts TCP connections, cuts each stream into packets (deciphering headers with the
// shared key and inflating bodies), hands requests to the Lobby and writes what it sends. Runs on the thread that
// runs its I/O context. A connection that sends a broken stream, never logs in, falls silent in a room or stops
// reading until its queue is full is closed; nobody else waits for it.
#include <asio.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/lobby.h"

namespace server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = 7002;  // 0 picks a free port
    std::string key;            // the header-cipher key; empty: no cipher
    std::chrono::milliseconds loginTimeout{10'000};
    std::chrono::milliseconds roomSilence{30'000};  // a room member silent this long is dropped
    std::size_t maxQueueBytes = 256 * 1024;         // unsent bytes one connection may hold
    std::size_t maxConnections = 20'000;
};

class RoomServer : public Outbox {
public:
    RoomServer(asio::io_context& io, ServerOptions options);
    // Stops first; never throws, so that a failure while the lobby says goodbye cannot end the program.
    ~RoomServer() override;

    // Binds and starts accepting; on failure answers false with a message for a person.
    bool Listen(std::string& error);
    std::uint16_t Port() const { return port; }
    // Closes the listener and every connection, then tells the lobby they left. Never throws: when the lobby
    // fails on the way (out of memory), the connections are closed all the same.
    void Stop() noexcept;

    void Deliver(ClientId client, const SharedBytes& packet) override;
    std::size_t ConnectionCount() const { return sessions.size(); }

private:
    class Session;
    friend class Session;

    void Accept();
    void Sweep();
    // Writes every connection that queued packets in this turn of the loop, each with one send.
    void Flush();
    // Closes a connection after the current request is done, so the lobby is never re-entered.
    void Drop(ClientId client, const char* reason);

    asio::io_context& io;
    ServerOptions options;
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer sweepTimer;
    Lobby lobby;
    std::unique_ptr<net::BlowFish> lobbyCipher;  // deciphers request headers; none when the key is empty
    std::unordered_map<ClientId, std::shared_ptr<Session>> sessions;
    std::vector<std::shared_ptr<Session>> toFlush;  // connections with packets queued in this turn
    bool flushPosted = false;
    // Handlers still waiting in the loop when the server is gone find this expired and do nothing.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    ClientId nextClient = 1;
    std::uint16_t port = 0;
    bool stopped = false;
};

}  // namespace server
