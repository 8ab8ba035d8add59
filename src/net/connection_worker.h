#pragma once
// The socket side of a connection: one worker thread running the connection's own I/O context. Every socket
// operation runs there, in the order the main thread asked for it; completions of an older socket are recognised
// by their connect attempt and ignored. Private to the networking client.
#include <asio.hpp>

#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include "net/connection.h"

namespace net {

struct RNetObject::Worker {
    explicit Worker(RNetObject& owner) : owner(owner), thread([this] { io.run(); }) {}
    ~Worker() { Stop(); }
    void Stop();  // stops and joins the thread; the worker stays in place until then

    void StartConnect(asio::ip::tcp::endpoint endpoint, std::uint64_t attempt);
    void StartReceive();
    void Write(std::shared_ptr<std::vector<std::uint8_t>> bytes);
    void WriteNext();
    void Disconnect(TYPE type, std::uint64_t attempt);
    void DropSocket();

    RNetObject& owner;
    asio::io_context io;
    asio::executor_work_guard<asio::io_context::executor_type> guard{io.get_executor()};
    std::unique_ptr<asio::ip::tcp::socket> socket;
    std::uint64_t socketAttempt = 0;  // the connect attempt the current socket belongs to
    std::deque<std::shared_ptr<std::vector<std::uint8_t>>> writes;
    bool writing = false;
    std::thread thread;  // last, so that it starts once the rest is built
};

}  // namespace net
