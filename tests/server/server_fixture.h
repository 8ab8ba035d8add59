#pragma once
// A real room server on a loopback port of its own, run on a thread of its own, and players that are real client
// connections to it, each with a game clock the test steps by hand.
#include <asio.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "net/connection.h"
#include "net/key_holder.h"
#include "net_test_support.h"
#include "server/room_server.h"

namespace server::test {

using namespace std::chrono_literals;

class ServerThread {
public:
    explicit ServerThread(ServerOptions options = {}) {
        options.port = 0;
        server = std::make_unique<RoomServer>(io, options);
        std::string error;
        if (!server->Listen(error)) throw std::runtime_error(error);
        port = server->Port();
        thread = std::thread([this] { io.run(); });
    }
    ~ServerThread() {
        asio::post(io, [this] {
            server->Stop();
            io.stop();
        });
        thread.join();
    }
    std::uint16_t port = 0;

private:
    asio::io_context io;
    std::unique_ptr<RoomServer> server;
    std::thread thread;
};

struct RoomEvent {
    int code;
    net::RNetEventData data;
};

// One player: a connection, its clock and every room and login event it heard, in order.
class Player {
public:
    Player() : client(std::make_unique<net::RNetObject>(clock.Clock())) {
        for (int code : {2, 4, 6, 7, 9, 10, 12, 14, 16, 18, 20, 22, 25, 27, 29, 31, 32})
            client->AddEventListener(static_cast<net::RNetEventRoom>(code),
                                     {this, nullptr, [this, code](const net::RNetEventData& d) {
                                          events.push_back({code, d});
                                      }});
        client->AddEventListener(net::RNetEventSystem::LOGIN, {this, nullptr, [this](const net::RNetEventData& d) {
                                                                   events.push_back({-4, d});
                                                               }});
        for (auto code : {net::RNetEventSystem::CONNECTION, net::RNetEventSystem::CONNECTION_KILLED,
                          net::RNetEventSystem::REVERSE_HEART_WAITING, net::RNetEventSystem::REVERSE_HEART_RENEW})
            client->AddEventListener(code, {this, nullptr, [this, code](const net::RNetEventData& d) {
                                                events.push_back({-static_cast<int>(code), d});
                                            }});
    }

    // The events of one code heard so far (login is -4, connection events their negated codes).
    std::vector<net::RNetEventData> Heard(int code) const {
        std::vector<net::RNetEventData> found;
        for (const auto& e : events)
            if (e.code == code) found.push_back(e.data);
        return found;
    }
    std::vector<int> Codes() const {
        std::vector<int> codes;
        for (const auto& e : events) codes.push_back(e.code);
        return codes;
    }

    template <typename Request, typename... Args>
    void Send(Args&&... args) {
        Request request(std::forward<Args>(args)...);
        client->Send(request);
    }

    net::test::ManualClock clock;
    std::unique_ptr<net::RNetObject> client;
    std::vector<RoomEvent> events;
};

// Pumps every player until done() holds; false after a few seconds.
inline bool PumpAll(const std::vector<Player*>& players, const std::function<bool()>& done,
                    std::chrono::milliseconds limit = 5000ms) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        for (Player* p : players)
            if (p->client) p->client->Update(0);
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// Lets queued traffic arrive, then pumps once more: for checking that nothing further comes.
inline void Settle(const std::vector<Player*>& players, std::chrono::milliseconds wait = 150ms) {
    PumpAll(
        players, [] { return false; }, wait);
}

}  // namespace server::test
