#pragma once
// Where the networking client's log lines go. The application points it at its own log; until then lines go to
// the standard error stream. The sink may be called from socket threads.
#include <functional>
#include <string_view>

namespace net {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void SetLogSink(LogSink sink);  // an empty sink restores the default
void Log(LogLevel level, std::string_view text);

}  // namespace net
