#pragma once
// Reads the server's --listen value, HOST:PORT, into its parts.
#include <cstdint>
#include <optional>
#include <string>

namespace server {

struct ListenAddress {
    std::string host;
    std::uint16_t port = 0;
};

std::optional<ListenAddress> ParseListenAddress(const std::string& text);

}  // namespace server
