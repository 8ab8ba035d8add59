/*
 * Accepts clients on a loopback port of its own and joins each to the real server with two pipes,
 * one for each direction. A pipe reads a chunk, lets a timer hold it, then queues it for writing.
 * All socket work runs on one background thread, so the queues and buffers need no lock.
 */
#pragma once
// A loopback TCP proxy that holds every chunk of bytes, both ways, for a fixed delay before passing it on: a slow
// link between one client and the real server, in order and unmerged in meaning.

#include <asio.hpp>

#include <chrono>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

namespace coop::test {

class DelayProxy {
public:
    // Port 0 lets the system choose a free port, which Port() reports. Accept() must come before
    // the thread starts, because run() returns at once when no work is pending.
    DelayProxy(std::uint16_t serverPort, std::chrono::milliseconds delay)
        : serverPort(serverPort),
          delay(delay),
          acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        Accept();
        thread = std::thread([this] { io.run(); });
    }
    // The acceptor is closed on the thread that uses it. stop() is needed because open pipes still
    // have reads pending, which would keep run() going and the join waiting.
    ~DelayProxy() {
        asio::post(io, [this] {
            asio::error_code ignored;
            acceptor.close(ignored);
            io.stop();
        });
        thread.join();
    }
    std::uint16_t Port() const { return acceptor.local_endpoint().port(); }

private:
    // One direction of one connection: reads, waits out the delay, writes, keeping the order.
    struct Pipe : std::enable_shared_from_this<Pipe> {
        Pipe(asio::io_context& io, std::shared_ptr<asio::ip::tcp::socket> from,
             std::shared_ptr<asio::ip::tcp::socket> to, std::chrono::milliseconds delay)
            : io(io), from(std::move(from)), to(std::move(to)), delay(delay) {}
        void Read() {
            // Nothing stores a pipe; the handlers' copies of this pointer are what keep it alive.
            auto self = shared_from_this();
            from->async_read_some(asio::buffer(buffer), [self](asio::error_code ec, std::size_t n) {
                if (ec) {
                    asio::error_code ignored;
                    self->to->shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
                    return;
                }
                // The bytes are copied because the next read starts at once and reuses the buffer.
                auto chunk =
                    std::make_shared<std::vector<std::uint8_t>>(self->buffer.begin(), self->buffer.begin() + n);
                auto timer = std::make_shared<asio::steady_timer>(self->io, self->delay);
                // The handler holds its own timer, since destroying a timer cancels its wait.
                // Reading goes on meanwhile, so the delay adds latency without pacing the stream:
                // with 50 ms, chunks read at 0 and 10 ms come due at 50 and 60.
                timer->async_wait([self, chunk, timer](asio::error_code) {
                    self->queue.push_back(chunk);
                    // A chunk stays at the front until its write completes, so a size of one means
                    // no write is running. Starting a second would let two writes mix their bytes
                    // on the socket.
                    if (self->queue.size() == 1) self->Write();
                });
                self->Read();
            });
        }
        void Write() {
            auto self = shared_from_this();
            asio::async_write(*to, asio::buffer(*queue.front()), [self](asio::error_code ec, std::size_t) {
                if (ec) return;
                self->queue.pop_front();
                if (!self->queue.empty()) self->Write();
            });
        }
        asio::io_context& io;
        std::shared_ptr<asio::ip::tcp::socket> from, to;
        std::chrono::milliseconds delay;
        std::array<std::uint8_t, 8192> buffer{};
        std::deque<std::shared_ptr<std::vector<std::uint8_t>>> queue;
    };

    void Accept() {
        auto client = std::make_shared<asio::ip::tcp::socket>(io);
        acceptor.async_accept(*client, [this, client](asio::error_code ec) {
            if (ec) return;
            auto server = std::make_shared<asio::ip::tcp::socket>(io);
            // This connect blocks the proxy's only thread until it finishes. If it fails, the
            // client's socket is released with the handler and accepting goes on.
            server->connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), serverPort), ec);
            if (!ec) {
                std::make_shared<Pipe>(io, client, server, delay)->Read();
                std::make_shared<Pipe>(io, server, client, delay)->Read();
            }
            Accept();
        });
    }

    std::uint16_t serverPort;
    std::chrono::milliseconds delay;
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    std::thread thread;
};

}  // namespace coop::test
