#pragma once
// Standard Base64 with padding.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Base64Encode(const uint8_t* data, size_t size);
inline std::string Base64Encode(const std::vector<uint8_t>& bytes) { return Base64Encode(bytes.data(), bytes.size()); }
/// nullopt when the text is not valid Base64 (bad character, bad length or padding).
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine
