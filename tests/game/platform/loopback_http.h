/*
 * The test's thread sets answers and reads the counts, while one worker thread runs the io_context
 * and with it every handler. Accept and Read chain the asynchronous steps, each handler holding a
 * shared pointer that keeps its connection alive until the next.
 */
#pragma once
// A tiny HTTP server on loopback for the tests of the downloads: it answers each path with a fixed status and
// body, or keeps the connection open and says nothing. It listens on an ephemeral port and stops with the test.

#include <asio.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttp {
public:
    struct Answer {
        int status = 200;
        std::string body;
        bool silent = false;  // accept, read the request, never answer
    };

    // Port 0 lets the system choose a free one. Accept comes before the thread starts, because
    // run() returns at once when there is no work.
    LoopbackHttp() : acceptor(io, asio::ip::tcp::endpoint(asio::ip::address_v4::loopback(), 0)) {
        Accept();
        worker = std::thread([this] { io.run(); });
    }
    // The worker must have ended before the members its handlers use are destroyed.
    ~LoopbackHttp() {
        io.stop();
        worker.join();
    }

    // Can be called while the server runs; a second call for a path replaces its answer.
    void Serve(const std::string& path, Answer answer) {
        std::lock_guard lock(mutex);
        answers[path] = std::move(answer);
    }
    /// "http://127.0.0.1:port"
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port()); }
    // Counts requests whose headers were read, including those answered with 404 or not at all.
    int Requests() const { return requests; }
    std::vector<std::string> Paths() const {
        std::lock_guard lock(mutex);
        return paths;
    }

private:
    struct Connection {
        explicit Connection(asio::io_context& io) : socket(io) {}
        asio::ip::tcp::socket socket;
        asio::streambuf buffer;
        // Kept here because asio::buffer only refers to the text, which must outlast the write.
        std::string reply;
    };

    void Accept() {
        auto connection = std::make_shared<Connection>(io);
        acceptor.async_accept(connection->socket, [this, connection](std::error_code ec) {
            if (ec) return;
            Read(connection);
            Accept();
        });
    }

    void Read(const std::shared_ptr<Connection>& c) {
        asio::async_read_until(c->socket, c->buffer, "\r\n\r\n", [this, c](std::error_code ec, size_t) {
            if (ec) return;
            std::istream in(&c->buffer);
            std::string method, path;
            in >> method >> path;
            ++requests;
            Answer answer{404, "not here", false};
            {
                std::lock_guard lock(mutex);
                paths.push_back(path);
                // The query is cut off for the lookup, so "/ok?x=1" finds "/ok", while paths keeps
                // it whole.
                if (auto it = answers.find(path.substr(0, path.find('?'))); it != answers.end()) answer = it->second;
            }
            if (answer.silent) {
                held.push_back(c);  // kept open until the server stops
                return;
            }
            c->reply = "HTTP/1.1 " + std::to_string(answer.status) +
                       " X\r\nContent-Length: " + std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" +
                       answer.body;
            asio::async_write(c->socket, asio::buffer(c->reply), [c](std::error_code, size_t) {
                std::error_code ignored;
                c->socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            });
        });
    }

    // Declared first so that it is destroyed last, after the sockets in acceptor and held.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    std::thread worker;
    mutable std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<Connection>> held;
    std::atomic<int> requests{0};
};
