#pragma once
// HTTP GET of a small text document, run on a worker thread so that the main loop never waits. Only http and
// https addresses are fetched; https certificates and host names are checked. A transfer that takes longer than
// its time-out or grows past its size limit fails. The caller polls Done() once per frame (or waits on it in a
// routine) and then reads the outcome; dropping the request abandons the transfer.

#include <chrono>
#include <memory>
#include <string>

namespace platform {

struct HttpResult {
    std::string text;   // the body, when ok
    std::string error;  // what failed, for the log; empty when ok
    long status = 0;    // the HTTP status, 0 when none arrived
    bool Ok() const { return error.empty(); }
};

class HttpGet {
public:
    struct Limits {
        std::chrono::milliseconds timeout{10000};
        size_t maxBytes = 64 * 1024;
    };

    /// Starts the transfer at once; an address that is not http or https fails without any request.
    explicit HttpGet(std::string url);
    HttpGet(std::string url, Limits limits);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    bool Done() const;
    /// The outcome; valid once Done() answers true.
    const HttpResult& Result() const;

    /// The limits of requests made without their own; tests shorten the time-out.
    static Limits& DefaultLimits();

    /// The state the main loop shares with the worker thread.
    struct Shared;

private:
    std::shared_ptr<Shared> shared;
};

}  // namespace platform
