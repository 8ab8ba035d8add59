/*
 * Converts between integers and big-endian bytes by shifting, so the result does not depend on the
 * host's byte order; the caller must supply enough bytes, as no length is checked.
 */
#pragma once
// Big-endian reads and writes over raw bytes: every integer on the game-server wire is big-endian.
#include <cstddef>
#include <cstdint>

namespace net {

inline std::uint16_t ReadU16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
inline std::uint32_t ReadU32(const std::uint8_t* p) {
    // Each byte is widened to unsigned first; as a promoted int, 0x80 shifted by 24 would reach
    // the sign bit.
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}
inline std::uint64_t ReadU64(const std::uint8_t* p) { return std::uint64_t{ReadU32(p)} << 32 | ReadU32(p + 4); }

inline void WriteU16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 8);
    p[1] = static_cast<std::uint8_t>(v);
}
inline void WriteU32(std::uint8_t* p, std::uint32_t v) {
    WriteU16(p, static_cast<std::uint16_t>(v >> 16));
    WriteU16(p + 2, static_cast<std::uint16_t>(v));
}
inline void WriteU64(std::uint8_t* p, std::uint64_t v) {
    WriteU32(p, static_cast<std::uint32_t>(v >> 32));
    WriteU32(p + 4, static_cast<std::uint32_t>(v));
}

}  // namespace net
