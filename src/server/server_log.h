#pragma once
// The room server's log. Never given a password or the key.
#include <string_view>

namespace server {

void LogInfo(std::string_view text);
void LogError(std::string_view text);
void SetLogQuiet(bool quiet);  // errors only

}  // namespace server
