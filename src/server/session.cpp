#include "server/session.h"

#include <cstring>

#include "net/byte_order.h"
#include "net/compression.h"
#include "server/server_log.h"

namespace server {

RoomServer::Session::Session(RoomServer& server, asio::ip::tcp::socket socket, ClientId id)
    : id(id), server(server), socket(std::move(socket)) {
    asio::error_code ignored;
    this->socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    this->socket.non_blocking(true, ignored);
}

// Reads through the reactor, which tries the socket at once and otherwise waits on the readiness it already
// watches, so a read costs one system call and no change of what is watched. The handler runs after what the
// loop holds already, so that one busy sender cannot fill the others' queues before they are written.
void RoomServer::Session::Read() {
    socket.async_read_some(asio::buffer(buffer.data() + filled, buffer.size() - filled),
                           [this, self = shared_from_this()](const asio::error_code& error, std::size_t n) {
                               if (closing || server.stopped) return;
                               if (error || n == 0) return server.Drop(id, "closed the connection");
                               filled += n;
                               lastHeard = Clock::now();
                               Cut();
                               if (!closing) Read();
                           });
}

void RoomServer::Session::Cut() {
    std::size_t at = 0;
    while (!closing && filled - at >= net::Header::HEADER_LENGTH) {
        std::uint8_t* header = buffer.data() + at;
        if (!headerDeciphered && server.lobbyCipher) server.lobbyCipher->DecryptHeader(header);
        headerDeciphered = true;
        std::size_t length = net::ReadU16(header);
        if (length < net::Header::HEADER_LENGTH || length > static_cast<std::size_t>(net::Packet::MAX_PACKET_SIZE))
            return server.Drop(id, "sent a broken packet length");
        if (filled - at < length) break;
        std::uint16_t protocol = net::ReadU16(header + 4);
        std::uint16_t command = net::ReadU16(header + 6);
        const std::uint8_t* body = header + net::Header::HEADER_LENGTH;
        std::size_t bodyLength = length - net::Header::HEADER_LENGTH;
        Bytes plain;
        if (net::ReadU16(header + 8) == 1) {
            auto inflated = net::Inflate(body, bodyLength, net::kMaxInflatedBody);
            if (!inflated) return server.Drop(id, "sent a body that does not inflate");
            plain = std::move(*inflated);
        } else {
            plain.assign(body, body + bodyLength);
        }
        at += length;
        headerDeciphered = false;
        if (!server.lobby.Handle(id, protocol, command, std::move(plain)))
            return server.Drop(id, "sent a request it may not");
    }
    std::memmove(buffer.data(), buffer.data() + at, filled - at);
    filled -= at;
}

bool RoomServer::Session::Queue(const SharedBytes& packet) {
    if (queuedBytes + packet->size() > server.options.maxQueueBytes) return false;
    queue.push_back(packet);
    queuedBytes += packet->size();
    if (!waitingToWrite && !flushQueued) {
        // Written once the handlers that the loop holds now are done, so that what they send to this connection
        // leaves in one write; nothing waits for a timer.
        flushQueued = true;
        server.toFlush.push_back(shared_from_this());
        if (!server.flushPosted) {
            server.flushPosted = true;
            asio::post(server.io, [&server = server, alive = std::weak_ptr<bool>(server.alive)] {
                if (!alive.expired()) server.Flush();
            });
        }
    }
    return true;
}

void RoomServer::Session::WriteNext() {
    while (!queue.empty()) {
        gather.clear();
        std::size_t offered = 0;
        for (std::size_t i = 0; i < queue.size() && i < 64; ++i) {
            gather.emplace_back(asio::buffer(*queue[i]) + (i == 0 ? frontWritten : 0));
            offered += gather.back().size();
        }
        asio::error_code error;
        std::size_t n = socket.write_some(gather, error);
        if (error == asio::error::would_block || error == asio::error::try_again) break;
        if (error) return server.Drop(id, "could not be written to");
        Written(n);
        if (n < offered) break;
    }
    if (queue.empty()) return;
    // The kernel is full: hand what is left to an asynchronous write, which also asks to hear when there is room.
    waitingToWrite = true;
    gather.clear();
    for (std::size_t i = 0; i < queue.size() && i < 64; ++i)
        gather.emplace_back(asio::buffer(*queue[i]) + (i == 0 ? frontWritten : 0));
    socket.async_write_some(gather, [this, self = shared_from_this()](const asio::error_code& error, std::size_t n) {
        waitingToWrite = false;
        if (closing || server.stopped) return;
        if (error) return server.Drop(id, "could not be written to");
        Written(n);
        WriteNext();
    });
}

void RoomServer::Session::Written(std::size_t n) {
    while (n > 0 && !queue.empty()) {
        std::size_t left = queue.front()->size() - frontWritten;
        if (n < left) {
            frontWritten += n;
            return;
        }
        n -= left;
        queuedBytes -= queue.front()->size();
        queue.pop_front();
        frontWritten = 0;
    }
}

void RoomServer::Session::Close() {
    closing = true;
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

}  // namespace server
