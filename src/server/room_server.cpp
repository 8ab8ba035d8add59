/*
 * Ties the network to the lobby: it accepts connections, keeps the table of sessions, sweeps out
 * idle ones and carries the lobby's packets to their queues. Everything shares one loop and no
 * locks. A connection to be dropped is first marked closing and removed in a later turn, because
 * the lobby may be in the middle of a request when the need shows. Handlers that wait in the loop
 * hold a weak reference to alive and test it before they touch the server.
 */
#include "server/room_server.h"

#include <fmt/format.h>

#include "server/server_log.h"
#include "server/session.h"

namespace server {
namespace {

// Wall time may jump when the system clock is set, so it serves only as the lobby's clock; Sweep
// measures its timeouts with Session::Clock.
std::uint64_t WallClockMs() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace

// The parameter is moved from, so everything after it reads this->options, which is declared ahead
// of lobby and thus ready in time. The lobby gets this object as its Outbox before sessions
// exists, so it must not deliver anything while it is being built.
RoomServer::RoomServer(asio::io_context& io, ServerOptions options)
    : io(io),
      options(std::move(options)),
      acceptor(io),
      sweepTimer(io),
      lobby(*this, this->options.key, WallClockMs, [](const std::string& line) { LogInfo(line); }) {
    if (!this->options.key.empty()) lobbyCipher = std::make_unique<net::BlowFish>(this->options.key);
}

RoomServer::~RoomServer() {
    Stop();
    alive.reset();
}

bool RoomServer::Listen(std::string& error) {
    asio::error_code ec;
    auto address = asio::ip::make_address(options.host, ec);
    if (ec) {
        error = fmt::format(
            "'{}' is not a numeric IP address; give --listen HOST:PORT with an address such as "
            "127.0.0.1 or 0.0.0.0",
            options.host);
        return false;
    }
    asio::ip::tcp::endpoint endpoint(address, options.port);
    // Each step runs only if those before it succeeded, so ec keeps the first failure. Address
    // reuse must be set before bind to have an effect.
    acceptor.open(endpoint.protocol(), ec);
    if (!ec) acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) acceptor.bind(endpoint, ec);
    if (!ec) acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = ec == asio::error::address_in_use
                    ? fmt::format(
                          "Port {} on {} is already in use: stop the program that holds it, or pick "
                          "another port with --listen HOST:PORT",
                          options.port, options.host)
                    : fmt::format("Cannot listen on {}:{}: {}", options.host, options.port, ec.message());
        // This overwrites ec, so the message is made first.
        acceptor.close(ec);
        return false;
    }
    port = acceptor.local_endpoint().port();
    Accept();
    Sweep();
    return true;
}

void RoomServer::Accept() {
    acceptor.async_accept(
        [this, alive = std::weak_ptr<bool>(alive)](const asio::error_code& error, asio::ip::tcp::socket socket) {
            // The test of alive comes first: once it has expired, stopped is no longer there to
            // read.
            if (alive.expired() || stopped || error == asio::error::operation_aborted) return;
            if (!error) {
                if (sessions.size() >= options.maxConnections) {
                    asio::error_code ignored;
                    socket.close(ignored);
                } else {
                    ClientId client = nextClient++;
                    auto session = std::make_shared<Session>(*this, std::move(socket), client);
                    // The session is in the table and known to the lobby before it starts, so its
                    // first request finds both.
                    sessions.emplace(client, session);
                    lobby.Connected(client);
                    session->Start();
                }
            }
            // One accept waits at a time, and the next is asked for after a refusal or an error as
            // well.
            Accept();
        });
}

void RoomServer::Sweep() {
    auto tick = std::min(options.loginTimeout, options.roomSilence) / 4;
    // A quarter of the shorter timeout, within 10 ms to 1 s: the defaults give 2500 ms, cut to
    // 1000, while a timeout of 100 ms gives 25. A connection may thus outlast its limit by about
    // one tick.
    tick = std::clamp(tick, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
    sweepTimer.expires_after(tick);
    sweepTimer.async_wait([this, alive = std::weak_ptr<bool>(alive)](const asio::error_code& error) {
        if (error || alive.expired() || stopped) return;
        auto now = Session::Clock::now();
        std::vector<std::pair<ClientId, const char*>> doomed;
        for (const auto& [client, session] : sessions) {
            if (session->closing) continue;
            // A user who is logged in but in no room falls under neither limit.
            if (!lobby.IsLoggedIn(client) && now - session->connectedAt > options.loginTimeout)
                doomed.emplace_back(client, "did not log in in time");
            else if (lobby.IsInRoom(client) && now - session->lastHeard > options.roomSilence)
                doomed.emplace_back(client, "fell silent in a room");
        }
        for (const auto& [client, reason] : doomed) Drop(client, reason);
        Sweep();
    });
}

// The lobby calls this in the middle of a request, so a full queue leads to Drop, which only marks
// the session and leaves the lobby's records alone.
void RoomServer::Deliver(ClientId client, const SharedBytes& packet) {
    if (stopped) return;
    auto it = sessions.find(client);
    if (it == sessions.end() || it->second->closing) return;
    if (!it->second->Queue(packet)) Drop(client, "stopped reading and its queue is full");
}

void RoomServer::Drop(ClientId client, const char* reason) {
    auto it = sessions.find(client);
    if (it == sessions.end() || it->second->closing) return;
    // Ends further deliveries at once and makes a second Drop do nothing, so one reason is logged
    // per connection.
    it->second->closing = true;
    LogInfo(fmt::format("connection {} {}", client, reason));
    asio::post(io, [this, client, alive = std::weak_ptr<bool>(alive)] {
        if (alive.expired() || stopped) return;
        auto found = sessions.find(client);
        if (found == sessions.end()) return;
        // Keeps the session alive past the erase, until Close is done. The lobby's goodbye may in
        // turn drop other connections, and those wait for a turn of their own.
        auto session = found->second;
        sessions.erase(found);
        lobby.Disconnected(client);
        session->Close();
    });
}

void RoomServer::Flush() {
    flushPosted = false;
    std::vector<std::shared_ptr<Session>> batch;
    // Takes the whole list away first, so a session queued during the writes lands in a fresh list
    // and does not disturb this loop.
    batch.swap(toFlush);
    for (const auto& session : batch) {
        session->flushQueued = false;
        if (!session->closing && !stopped && !session->WaitingForRoom()) session->WriteNext();
    }
    batch.clear();
    if (toFlush.empty()) toFlush.swap(batch);  // keeps the list's room for the next turn
}

void RoomServer::Stop() noexcept {
    if (stopped) return;
    // Set before anything else, so that Deliver and the waiting handlers do nothing from here on.
    // It also makes a second call, such as the destructor's, return at once.
    stopped = true;
    asio::error_code ignored;
    acceptor.close(ignored);
    try {
        sweepTimer.cancel();
    } catch (...) {
        // A timer that cannot be cancelled finds the server stopped when it fires.
    }
    // The sockets first: closing allocates nothing and cannot fail, so every connection ends whatever the
    // lobby does next. Nothing is sent any more, so the lobby's goodbyes only tidy its records and log.
    for (auto& [client, session] : sessions) session->Close();
    std::vector<ClientId> clients;
    try {
        // If memory runs out here, the list stays empty and the lobby is told nothing, but the
        // sockets are already closed.
        clients.reserve(sessions.size());
        for (const auto& entry : sessions) clients.push_back(entry.first);
    } catch (...) {
    }
    for (ClientId client : clients) {
        try {
            lobby.Disconnected(client);
        } catch (...) {
            // Out of memory while tidying up: the connection is closed already, and the lobby goes with us.
        }
    }
    sessions.clear();
    toFlush.clear();
}

}  // namespace server
