#include "server/listen_address.h"

#include <charconv>

namespace server {

std::optional<ListenAddress> ParseListenAddress(const std::string& text) {
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    ListenAddress address{text.substr(0, colon), 0};
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    unsigned port = 0;
    auto [end, error] = std::from_chars(first, last, port);
    if (error != std::errc() || end != last || port > 65535) return std::nullopt;
    address.port = static_cast<std::uint16_t>(port);
    if (address.host.size() > 2 && address.host.front() == '[' && address.host.back() == ']')
        address.host = address.host.substr(1, address.host.size() - 2);
    return address;
}

}  // namespace server
