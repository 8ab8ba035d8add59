// Pictures are outside input: the game's own reader either decodes a file, refuses it as damaged, or leaves it to
// the general decoder, and never touches memory it does not own. What it decodes, the general decoder, when it reads
// the same file, reads as the same pixels.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/png_decode.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace {

// Every chunk's length lies inside the file. The general decoder sizes its buffer by a chunk's length before it
// reads it, so past the end it asks for gigabytes: such files are left out of the comparison.
bool ChunksInside(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 8; at < size;) {
        if (size - at < 12) return false;
        const std::uint32_t length = (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
                                     (std::uint32_t{data[at + 2]} << 8) | data[at + 3];
        if (length > size - at - 12) return false;
        at += std::size_t{length} + 12;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 33 || size > (1u << 20)) return 0;  // 33: the signature and the header chunk
    // The size the texture takes from the header before it decodes, as a texture does.
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, static_cast<int>(size), &width, &height, &channels) || width <= 0 || height <= 0 ||
        static_cast<int64_t>(width) * height > (1 << 22))
        return 0;
    std::vector<uint8_t> rgba;
    const engine::png::Result result = engine::png::DecodeRgba(data, size, width, height, rgba);
    if (result != engine::png::Result::Decoded) {
        if (!rgba.empty()) std::abort();
        return 0;
    }
    if (rgba.size() != static_cast<size_t>(width) * height * 4) std::abort();

    if (!ChunksInside(data, size)) return 0;
    stbi_set_flip_vertically_on_load_thread(1);
    int w = 0, h = 0;
    stbi_uc* general = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (general && (w != width || h != height)) std::abort();
    // A palette index past the file's palette reads as transparent black here; the general decoder reads whatever
    // its buffer held there, so those pixels are not compared.
    const bool palette = data[25] == 3;
    for (std::size_t i = 0; general && i < rgba.size(); i += 4) {
        const bool unnamed = palette && !rgba[i] && !rgba[i + 1] && !rgba[i + 2] && !rgba[i + 3];
        if (!unnamed && std::memcmp(general + i, &rgba[i], 4) != 0) std::abort();
    }
    stbi_image_free(general);
    return 0;
}
