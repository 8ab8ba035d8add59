#pragma once
// zlib-format (RFC 1950) deflate at the default level and a bounded inflate, for packet bodies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace net {

std::vector<std::uint8_t> Deflate(const std::uint8_t* data, std::size_t size);

// Inflates the zlib stream at the front of data; bytes after the stream's end are ignored. Answers nothing when
// the stream is broken, ends early, or would inflate past maxOutput bytes.
std::optional<std::vector<std::uint8_t>> Inflate(const std::uint8_t* data, std::size_t size, std::size_t maxOutput);

}  // namespace net
