#pragma once
// One player of the relay benchmark: a raw asynchronous connection that logs in, makes or joins its trio's room and
// then broadcasts stamped messages, timing the ones it hears from its mates. Runs on the thread of its I/O context.
#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "net/blow_fish.h"

namespace bench {

using SteadyClock = std::chrono::steady_clock;

struct RelayTotals {
    std::atomic<int> loggedIn{0}, joined{0}, failures{0};
    std::atomic<std::int64_t> sent{0}, received{0};
};

class BenchClient : public std::enable_shared_from_this<BenchClient> {
public:
    BenchClient(asio::io_context& io, const net::BlowFish& cipher, RelayTotals& totals, int index);

    void Start(const asio::ip::tcp::endpoint& server);
    void JoinRoom(std::uint16_t roomId);  // from the trio's maker, through post()
    void StartSending(SteadyClock::time_point until);
    std::vector<std::uint32_t> TakeLatencies() { return std::move(latenciesUs); }
    std::int64_t SentCount() const { return sequence; }
    std::int64_t ReceivedCount() const { return receivedCount; }

    std::shared_ptr<BenchClient> maker;                 // the trio's first player
    std::vector<std::shared_ptr<BenchClient>> joiners;  // set on the maker only

private:
    void Read();
    void OnPacket(std::uint16_t protocol, std::uint16_t command, const std::uint8_t* body, std::size_t size);
    void Send(std::vector<std::uint8_t> packet);
    void WriteNext();
    void Tick();

    asio::io_context& io;
    const net::BlowFish& cipher;
    RelayTotals& totals;
    const int index;
    asio::ip::tcp::socket socket;
    asio::steady_timer timer;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(64 * 1024);
    std::size_t filled = 0;
    std::deque<std::vector<std::uint8_t>> writes;
    bool writing = false;
    bool loggedIn = false;
    int pendingRoom = -1;
    std::int32_t sequence = 0;
    std::int64_t receivedCount = 0;
    SteadyClock::time_point sendUntil;
    std::vector<std::uint32_t> latenciesUs;
};

}  // namespace bench
