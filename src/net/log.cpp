#include "net/log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>

namespace net {
namespace {
std::mutex gSinkMutex;
LogSink gSink;
}  // namespace

void SetLogSink(LogSink sink) {
    std::lock_guard lock(gSinkMutex);
    gSink = std::move(sink);
}

void Log(LogLevel level, std::string_view text) {
    std::lock_guard lock(gSinkMutex);
    if (gSink) return gSink(level, text);
    static constexpr const char* kLevels[] = {"info", "warning", "error"};
    // Not fmt::print, which throws when the terminal or a full disk refuses the line: a lost line must not end the
    // game.
    std::fputs(fmt::format("net {}: {}\n", kLevels[static_cast<int>(level)], text).c_str(), stderr);
}

}  // namespace net
