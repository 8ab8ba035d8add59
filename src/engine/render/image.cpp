// Screenshots to PNG. stb_image_write is compiled here, static.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>

#include "engine/render/renderer.h"

namespace engine {

// Expects rgba to hold height rows of width * 4 bytes, the bottom row first. An empty image or a
// failed write answers false.
bool Image::SavePng(const std::filesystem::path& file) const {
    if (width <= 0 || height <= 0) return false;
    size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> topFirst(rgba.size());
    // PNG stores the top row first, so the rows are turned over: at height 3, row 0 of the output
    // comes from row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(&rgba[static_cast<size_t>(height - 1 - y) * stride], stride, &topFirst[y * stride]);
    return stbi_write_png(file.string().c_str(), width, height, 4, topFirst.data(), static_cast<int>(stride)) != 0;
}

}  // namespace engine
