// Texture decoding. stb_image is compiled here, static, so it cannot clash with any copy a library carries.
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

#include "engine/render/texture.h"

#include <fstream>
#include <iterator>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name(std::move(name)), width(width), height(height), pixels(std::move(rgba)) {}

// The GL name is released by the renderer, which owns the context; a texture outliving it just forgets it.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::DecodePng(const uint8_t* bytes, size_t size, std::string name) {
    if (!bytes || size == 0 || size > static_cast<size_t>(INT32_MAX)) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);  // bottom row first: v counts from the bottom
    stbi_uc* data = stbi_load_from_memory(bytes, static_cast<int>(size), &w, &h, &channels, 4);
    if (!data) return nullptr;
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(std::move(name), w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = DecodePng(bytes.data(), bytes.size(), std::move(name));
    if (!texture) log::Error("Cannot read the picture {}: it is missing or not a PNG", file.string());
    return texture;
}

void RegisterTextureKind() {
    static bool done = false;
    if (done) return;
    done = true;
    Resources::RegisterKind<Texture>({".png"}, [](const std::filesystem::path& file, std::string_view path) {
        auto slash = path.rfind('/');
        return Texture::LoadPng(file, std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    });
}

}  // namespace engine
