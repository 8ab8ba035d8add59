// The only source that includes spdlog, whose header is slow to compile.
#include "server/server_log.h"

#include <spdlog/spdlog.h>

namespace server {

void LogInfo(std::string_view text) { spdlog::info("{}", text); }
void LogError(std::string_view text) { spdlog::error("{}", text); }
void SetLogQuiet(bool quiet) { spdlog::set_level(quiet ? spdlog::level::err : spdlog::level::info); }

}  // namespace server
