/*
 * Does the socket work of a connection on its one I/O thread: connecting, cutting the received
 * stream into packets for the event ring, and sending queued buffers in order. Because the
 * handlers share that thread, the socket, receive buffer and write queue need no lock; the status,
 * which the main thread also uses, is guarded by stateMutex. A handler compares its captured
 * attempt with socketAttempt before touching state, as its socket may have been dropped or
 * replaced.
 */
#include "net/connection_worker.h"

#include <cstring>

#include "net/byte_order.h"
#include "net/log.h"

namespace net {

void RNetObject::Worker::Stop() {
    guard.reset();
    io.stop();
    // The destructor calls Stop again, and by then there may be no thread left to join.
    if (thread.joinable()) thread.join();
}

void RNetObject::Worker::StartConnect(asio::ip::tcp::endpoint endpoint, std::uint64_t attempt) {
    DropSocket();
    socket = std::make_unique<asio::ip::tcp::socket>(io);
    socketAttempt = attempt;
    socket->async_connect(endpoint, [this, attempt](const asio::error_code& error) {
        if (!socket || attempt != socketAttempt) return;
        {
            std::lock_guard lock(owner.stateMutex);
            if (owner.m_Status != STATUS::kConnecting || owner.attempt != attempt) return;  // closed meanwhile
            if (!error) owner.m_Status = STATUS::kConnected;
        }
        if (error) return owner.WriteEvent(TYPE::kConnectTimeout);
        asio::error_code ignored;
        socket->set_option(asio::ip::tcp::no_delay(true), ignored);
        owner.socketConnected = true;
        // No read handler can run until this one returns, so kConnected enters the ring ahead of
        // the first packet.
        StartReceive();
        owner.WriteEvent(TYPE::kConnected);
    });
}

void RNetObject::Worker::StartReceive() {
    std::uint64_t attempt = socketAttempt;
    auto* at = owner.m_RecvDataBuffer.data() + owner.m_iRcvLength;
    auto room = static_cast<std::size_t>(DefaultBufferSize - owner.m_iRcvLength);
    socket->async_read_some(asio::buffer(at, room), [this, attempt](const asio::error_code& error, std::size_t n) {
        if (!socket || attempt != socketAttempt) return;  // dropped since: the close was reported already
        if (error || n == 0) return owner.WriteEvent(TYPE::kSystemClose);
        // The worker keeps reading itself: the owner's pointer to it is already cleared while it shuts down.
        if (owner.RecvData(n)) StartReceive();
    });
}

bool RNetObject::RecvData(std::size_t count) {
    m_iRcvLength += static_cast<int>(count);
    for (;;) {
        int length = OnCheckPacket(m_RecvDataBuffer.data(), m_iRcvLength);
        if (length < 0) {
            Log(LogLevel::Error, "!!!!!!!!!!!!!!!!!!!!!!!!!!!!packet error!!!!!!!!!!!!!!!");
            WriteEvent(TYPE::kSystemClose);
            return false;
        }
        if (length == 0) return true;
        WriteEvent(TYPE::kPacked, std::make_unique<Packet>(m_RecvDataBuffer.data(), length));
        m_iRcvLength -= length;
        // If 100 bytes start with a 60-byte packet, the other 40 move to the front, since the next
        // check and the next read both count from the buffer's start.
        std::memmove(m_RecvDataBuffer.data(), m_RecvDataBuffer.data() + length, static_cast<std::size_t>(m_iRcvLength));
    }
}

int RNetObject::OnCheckPacket(std::uint8_t* buffer, int fillCount) {
    if (fillCount < Header::HEADER_LENGTH) return 0;
    // Decryption changes the header in place, so it must happen once per packet: while the body is
    // incomplete m_need_decrpty stays false, and later checks read the length already decrypted.
    if (m_need_security && m_need_decrpty) m_blow_fish->DecryptHeader(buffer);
    int length = ReadU16(buffer);
    // A length below the header's own size could never be cut, and would stall the stream.
    if (length > Packet::MAX_PACKET_SIZE || length < Header::HEADER_LENGTH) return -1;
    if (fillCount >= length) {
        m_need_decrpty = true;
        return length;
    }
    m_need_decrpty = false;
    return 0;
}

void RNetObject::Worker::Write(std::shared_ptr<std::vector<std::uint8_t>> bytes) {
    if (!socket) return;
    writes.push_back(std::move(bytes));
    // One write runs at a time, because overlapping async_write calls on a socket could mix their
    // bytes; later buffers wait in the queue.
    if (!writing) WriteNext();
}

void RNetObject::Worker::WriteNext() {
    writing = true;
    std::uint64_t attempt = socketAttempt;
    asio::async_write(*socket, asio::buffer(*writes.front()),
                      [this, attempt](const asio::error_code& error, std::size_t) {
                          // After a reconnect the queue belongs to the new socket, and popping
                          // here could lose one of its buffers.
                          if (!socket || attempt != socketAttempt) return;
                          writes.pop_front();
                          if (error)
                              writes.clear();  // a failed send is swallowed; the receive side reports the broken socket
                          if (writes.empty())
                              writing = false;
                          else
                              WriteNext();
                      });
}

void RNetObject::Worker::DropSocket() {
    if (socket) {
        asio::error_code ignored;
        socket->shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket->close(ignored);
        socket.reset();
    }
    writes.clear();
    writing = false;
    owner.socketConnected = false;
}

void RNetObject::Worker::Disconnect(TYPE type, std::uint64_t attempt) {
    DropSocket();
    owner.Disconnected(type, attempt);
}

}  // namespace net
