// Texture decoding. stb_image is compiled here, static, so it cannot clash with any copy a library carries.
#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

// Pictures are also decoded on helper threads. There the decoder's buffers are mapped straight from the system, so
// that what it takes on a helper thread goes back to the system when freed, instead of staying in a heap of that
// thread's own for the rest of the game; on the drawing thread they come from its heap, whose pages are warm. The
// first bytes of a buffer hold the length of its mapping, or 0 for one from the heap.
constexpr size_t kBufferHeader = 16;
thread_local bool onHelperThread = false;

void* NewPictureBuffer(size_t size) {
    void* base = nullptr;
    size_t length = 0;
    if (onHelperThread) {
        length = size + kBufferHeader;
        base = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) return nullptr;
    } else if (!(base = std::malloc(size + kBufferHeader))) {
        return nullptr;
    }
    std::memcpy(base, &length, sizeof length);
    return static_cast<std::byte*>(base) + kBufferHeader;
}

size_t MappingOf(void* p) {
    size_t length = 0;
    std::memcpy(&length, static_cast<std::byte*>(p) - kBufferHeader, sizeof length);
    return length;
}

void FreePictureBuffer(void* p) {
    if (!p) return;
    std::byte* base = static_cast<std::byte*>(p) - kBufferHeader;
    if (const size_t length = MappingOf(p))
        munmap(base, length);
    else
        std::free(base);
}

void* GrowPictureBuffer(void* p, size_t size, size_t oldSize) {
    if (!p) return NewPictureBuffer(size);
    if (size <= oldSize) return p;
    void* grown = NewPictureBuffer(size);
    if (!grown) return nullptr;
    std::memcpy(grown, p, oldSize);
    FreePictureBuffer(p);
    return grown;
}

}  // namespace

#define STBI_MALLOC(size) NewPictureBuffer(size)
#define STBI_REALLOC_SIZED(p, oldSize, size) GrowPictureBuffer(p, size, oldSize)
#define STBI_FREE(p) FreePictureBuffer(p)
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

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <thread>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/png_decode.h"
#include "engine/render/side_by_side.h"

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : name(std::move(name)), width(width), height(height), pixels(std::move(rgba)) {}

// The GL name is released by the renderer, which owns the context; a texture outliving it just forgets it.
Texture::~Texture() = default;

namespace {

std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return {};
    return bytes;
}

// The size a PNG declares, read from its header alone; false when the bytes are not a PNG.
bool PngSize(const std::vector<uint8_t>& bytes, int& w, int& h) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return false;
    int channels = 0;
    return stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) != 0 && w > 0 &&
           h > 0;
}

}  // namespace

std::shared_ptr<Texture> Texture::DecodePng(const uint8_t* bytes, size_t size, std::string name) {
    if (!bytes || size == 0) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->png.assign(bytes, bytes + size);
    if (!PngSize(t->png, t->width, t->height)) return nullptr;
    t->name = std::move(name);
    t->decoded = false;
    return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::filesystem::path& file, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->png = ReadFile(file);
    if (!PngSize(t->png, t->width, t->height)) {
        log::Error("Cannot read the picture {}: it is missing or not a PNG", file.string());
        return nullptr;
    }
    t->name = std::move(name);
    t->file = file;
    t->decoded = false;
    return t;
}

bool Texture::Decode() const {
    decoded = true;
    if (png.empty() && !file.empty()) png = ReadFile(file);
    // Into the room Prepare() made, if it did.
    png::Result fast = png::DecodeRgba(png.data(), png.size(), width, height, pixels);
    bool whole = fast == png::Result::Decoded;
    if (fast == png::Result::Unsupported) {
        int w = 0, h = 0, channels = 0;
        stbi_set_flip_vertically_on_load_thread(1);  // bottom row first: v counts from the bottom
        stbi_uc* data = png.empty() || png.size() > static_cast<size_t>(INT32_MAX)
                            ? nullptr
                            : stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
        whole = data && w == width && h == height;
        if (whole) pixels.assign(data, data + static_cast<size_t>(w) * h * 4);
        stbi_image_free(data);
    }
    if (!whole) std::vector<uint8_t>().swap(pixels);
    // A file can be read again; the bytes of an embedded picture are all there is of it.
    if (!file.empty()) std::vector<uint8_t>().swap(png);
    return whole;
}

void Texture::Prepare() const {
    if (png.empty() && !file.empty()) png = ReadFile(file);
    pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

void Texture::ReportDamaged() const {
    log::Error("The picture {} is damaged and draws white", file.empty() ? name : file.string());
}

const std::vector<uint8_t>& Texture::Pixels() const {
    if (!decoded && !Decode()) ReportDamaged();
    return pixels;
}

void Texture::DecodeTogether(std::span<Texture* const> textures, const std::function<void()>& meanwhile) {
    std::vector<const Texture*> todo;
    for (const Texture* t : textures)
        if (t && !t->decoded && std::find(todo.begin(), todo.end(), t) == todo.end()) todo.push_back(t);
    if (todo.empty()) {
        if (meanwhile) meanwhile();
        return;
    }
    // The largest first, taken as the helpers start: the batch lasts as long as its slowest picture.
    std::stable_sort(todo.begin(), todo.end(), [](const Texture* a, const Texture* b) {
        return static_cast<size_t>(a->width) * a->height > static_cast<size_t>(b->width) * b->height;
    });
    // The helpers only decode: what stays after them is allocated here.
    for (const Texture* t : todo) t->Prepare();
    std::vector<char> whole(todo.size(), 1);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < todo.size();) whole[i] = todo[i]->Decode() ? 1 : 0;
    };
    auto helper = [&] {
        onHelperThread = true;
        work();
    };
    // A thread that has work of its own to do meanwhile leaves the pictures to one more helper until it is done.
    const size_t helpers = meanwhile ? HelpersFor(todo.size() + 1) : HelpersFor(todo.size());
    RunSideBySide(helpers, helper, [&] {
        if (meanwhile) meanwhile();
        work();
    });
    // The log is the drawing thread's.
    for (size_t i = 0; i < todo.size(); ++i)
        if (!whole[i]) todo[i]->ReportDamaged();
}

void Texture::ReleasePixels() {
    if (png.empty() && file.empty()) return;  // made from pixels: nothing to decode them from again
    std::vector<uint8_t>().swap(pixels);
    decoded = false;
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
