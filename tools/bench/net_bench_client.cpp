/*
 * Drives one player's connection as a chain of callbacks on its I/O context. Start connects,
 * begins the read loop and logs in; from there each reply, decoded in Read and handed to OnPacket,
 * triggers the next step, from login to room to joining. Once StartSending is called, Tick
 * broadcasts a time-stamped message per interval, and OnPacket turns the stamps it receives into
 * latencies. Callbacks hold a shared pointer to the client, so it outlives its pending operations.
 */
#include "net_bench_client.h"

#include <cstring>

#include "net/byte_order.h"
#include "net/compression.h"
#include "net/requests.h"
#include "net/typed_object.h"

namespace bench {

namespace {
constexpr auto kSendInterval = std::chrono::milliseconds(100);  // ten messages a second

// Stamps are compared across clients, which works because they share this process's steady clock;
// it never jumps when the wall clock is set.
std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now().time_since_epoch()).count();
}
}  // namespace

BenchClient::BenchClient(asio::io_context& io, const net::BlowFish& cipher, RelayTotals& totals, int index)
    : io(io), cipher(cipher), totals(totals), index(index), socket(io), timer(io) {}

void BenchClient::Start(const asio::ip::tcp::endpoint& server) {
    auto self = shared_from_this();
    socket.async_connect(server, [this, self](const asio::error_code& error) {
        if (error) {
            ++totals.failures;
            return;
        }
        // Sends small packets at once; otherwise the kernel could hold them back to merge them,
        // and that delay would count as relay time.
        socket.set_option(asio::ip::tcp::no_delay(true));
        Read();
        net::LoginRequest login("B" + std::to_string(index), "", "Skarnvale");
        Send({login.Message()->ByteArray(), login.Message()->ByteArray() + login.Message()->Length()});
    });
}

// Encrypts the header in this call's own copy, then queues it. Only one async_write runs at a
// time, since two at once could interleave their bytes on the stream.
void BenchClient::Send(std::vector<std::uint8_t> packet) {
    cipher.EncryptHeader(packet.data());
    writes.push_back(std::move(packet));
    if (!writing) WriteNext();
}

void BenchClient::WriteNext() {
    writing = true;
    auto self = shared_from_this();
    // The buffer points into the front element, which must stay queued until the write completes;
    // push_back on a deque does not move it.
    asio::async_write(socket, asio::buffer(writes.front()), [this, self](const asio::error_code& error, std::size_t) {
        if (error) {
            ++totals.failures;
            return;
        }
        writes.pop_front();
        if (writes.empty())
            writing = false;
        else
            WriteNext();
    });
}

void BenchClient::Read() {
    auto self = shared_from_this();
    // Appends behind the bytes of an incomplete packet left by the previous read.
    socket.async_read_some(asio::buffer(buffer.data() + filled, buffer.size() - filled),
                           [this, self](const asio::error_code& error, std::size_t n) {
                               if (error) return;
                               filled += n;
                               std::size_t at = 0;
                               while (filled - at >= 10) {
                                   std::uint8_t header[8];
                                   // Decrypts a copy, because an incomplete packet stays in the
                                   // buffer and its header is decrypted again after the next read.
                                   std::memcpy(header, buffer.data() + at, 8);
                                   cipher.DecryptHeader(header);
                                   std::size_t length = net::ReadU16(header);
                                   // The length includes the 10 header bytes, so a smaller value
                                   // would make length - 10 wrap around. With 18 of 30 bytes here,
                                   // the loop stops and waits for more.
                                   if (length < 10 || filled - at < length) break;
                                   const std::uint8_t* body = buffer.data() + at + 10;
                                   if (net::ReadU16(buffer.data() + at + 8) == 1) {
                                       auto plain = net::Inflate(body, length - 10, net::kMaxInflatedBody);
                                       if (plain)
                                           OnPacket(net::ReadU16(header + 4), net::ReadU16(header + 6), plain->data(),
                                                    plain->size());
                                   } else {
                                       OnPacket(net::ReadU16(header + 4), net::ReadU16(header + 6), body, length - 10);
                                   }
                                   at += length;
                               }
                               // Moves the unfinished tail to the front: after packets of 20 and
                               // 20 in 50 bytes, 10 remain. Body pointers given to OnPacket are
                               // therefore valid only during that call.
                               std::memmove(buffer.data(), buffer.data() + at, filled - at);
                               filled -= at;
                               Read();
                           });
}

void BenchClient::OnPacket(std::uint16_t protocol, std::uint16_t command, const std::uint8_t* body, std::size_t size) {
    if (protocol == 1 && command == 4) {
        loggedIn = true;
        ++totals.loggedIn;
        // No maker means this client is the maker itself, so it creates the room; a joiner enters
        // now only if the room id came before its login.
        if (!maker) {
            net::CreateRoomRequest create("T" + std::to_string(index), "", 0, 3, net::RoomCreateCmd::open,
                                          net::RoomCreateCmd::Auto, "");
            Send({create.Message()->ByteArray(), create.Message()->ByteArray() + create.Message()->Length()});
        } else if (pendingRoom >= 0) {
            JoinRoom(static_cast<std::uint16_t>(pendingRoom));
        }
    } else if (protocol == 2 && command == 4 && size >= 4) {
        std::uint16_t roomId = net::ReadU16(body + 2);
        // Posting runs JoinRoom on the joiner's own context, so loggedIn and pendingRoom need no
        // lock.
        for (auto& joiner : joiners) asio::post(joiner->io, [joiner, roomId] { joiner->JoinRoom(roomId); });
    } else if (protocol == 2 && command == 9 && size >= 2) {
        if (net::ReadU16(body) == 0)
            ++totals.joined;
        else
            ++totals.failures;
    } else if (protocol == 2 && command == 25 && size >= 4) {
        std::size_t count = net::ReadU16(body + 2);
        // Drops a message whose stated size runs past the body, before the bytes are copied.
        if (size < 4 + count) return;
        auto message = net::TypedObject::NewFromBinaryData(net::ByteArray({body + 4, body + 4 + count}));
        std::int64_t sentAt = message->GetLong("t");
        // Nanoseconds to microseconds: a gap of 2,500,000 ns is stored as 2500.
        latenciesUs.push_back(static_cast<std::uint32_t>((NowNs() - sentAt) / 1000));
        ++totals.received;
        ++receivedCount;
    }
}

void BenchClient::JoinRoom(std::uint16_t roomId) {
    if (!loggedIn) {
        pendingRoom = roomId;
        return;
    }
    net::JoinRoomRequest join(roomId, "");
    Send({join.Message()->ByteArray(), join.Message()->ByteArray() + join.Message()->Length()});
}

void BenchClient::StartSending(SteadyClock::time_point until) {
    sendUntil = until;
    // Spread the players over the interval so that the load is even.
    timer.expires_after(std::chrono::microseconds((index * 7919) % 100'000));
    auto self = shared_from_this();
    timer.async_wait([this, self](const asio::error_code& error) {
        if (!error) Tick();
    });
}

void BenchClient::Tick() {
    // Returning without rearming the timer ends the chain.
    if (SteadyClock::now() >= sendUntil) return;
    net::TypedObject message;
    message.PutInt("c", 1);
    message.PutLong("t", NowNs());
    // The sequence also serves as SentCount, so it must rise once per broadcast.
    message.PutInt("s", sequence++);
    net::BroadcastMessageRequest broadcast(message);
    Send({broadcast.Message()->ByteArray(), broadcast.Message()->ByteArray() + broadcast.Message()->Length()});
    ++totals.sent;
    // Counts from the previous deadline, not from now, so lateness does not add up: a tick due at
    // 100 ms that runs at 105 is followed by one at 200.
    timer.expires_at(timer.expiry() + kSendInterval);
    auto self = shared_from_this();
    timer.async_wait([this, self](const asio::error_code& error) {
        if (!error) Tick();
    });
}

}  // namespace bench
