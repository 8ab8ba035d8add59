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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 24 || size > (1u << 20)) return 0;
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

    stbi_set_flip_vertically_on_load_thread(1);
    int w = 0, h = 0;
    stbi_uc* general = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (general && (w != width || h != height || std::memcmp(general, rgba.data(), rgba.size()) != 0)) std::abort();
    stbi_image_free(general);
    return 0;
}
