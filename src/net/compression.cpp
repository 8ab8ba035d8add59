/*
 * Wraps zlib for whole buffers in memory: Deflate compresses in one call, while Inflate expands
 * through a 4096-byte scratch block so that the output limit is checked as the result grows.
 */
#include "net/compression.h"

#include <zlib.h>

namespace net {

std::vector<std::uint8_t> Deflate(const std::uint8_t* data, std::size_t size) {
    uLongf bound = compressBound(static_cast<uLong>(size));
    std::vector<std::uint8_t> out(bound);
    if (compress2(out.data(), &bound, data, static_cast<uLong>(size), Z_DEFAULT_COMPRESSION) != Z_OK) return {};
    // compress2 has replaced bound with the size it really wrote.
    out.resize(bound);
    return out;
}

std::optional<std::vector<std::uint8_t>> Inflate(const std::uint8_t* data, std::size_t size, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t scratch[4096];
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = scratch;
        stream.avail_out = sizeof scratch;
        status = inflate(&stream, Z_NO_FLUSH);
        std::size_t produced = sizeof scratch - stream.avail_out;
        // Tested before appending, so out never exceeds maxOutput; output of exactly maxOutput
        // bytes still passes.
        if (out.size() + produced > maxOutput) {
            status = Z_DATA_ERROR;
            break;
        }
        out.insert(out.end(), scratch, scratch + produced);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // the input ended before the stream did
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    // Both breaks lead here too, so zlib's state is released on failure as well.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace net
