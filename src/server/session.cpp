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
}

void RoomServer::Session::Read() {
    auto self = shared_from_this();
    socket.async_read_some(asio::buffer(buffer.data() + filled, buffer.size() - filled),
                           [this, self](const asio::error_code& error, std::size_t n) {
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
    if (inFlight == 0 && !flushPosted) {
        // Written once the handlers that are running now are done, so that what they send to this connection
        // leaves in one write; nothing waits for a timer.
        flushPosted = true;
        asio::post(socket.get_executor(), [this, self = shared_from_this()] {
            flushPosted = false;
            if (!closing && !server.stopped && inFlight == 0) WriteNext();
        });
    }
    return true;
}

void RoomServer::Session::WriteNext() {
    gather.clear();
    for (std::size_t i = 0; i < queue.size() && i < 64; ++i) gather.emplace_back(asio::buffer(*queue[i]));
    inFlight = gather.size();
    if (inFlight == 0) return;
    auto self = shared_from_this();
    asio::async_write(socket, gather, [this, self](const asio::error_code& error, std::size_t) {
        if (closing || server.stopped) return;
        if (error) return server.Drop(id, "could not be written to");
        for (std::size_t i = 0; i < inFlight; ++i) {
            queuedBytes -= queue.front()->size();
            queue.pop_front();
        }
        inFlight = 0;
        WriteNext();
    });
}

void RoomServer::Session::Close() {
    closing = true;
    asio::error_code ignored;
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

}  // namespace server
