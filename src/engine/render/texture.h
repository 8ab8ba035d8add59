#pragma once
// A picture for materials: RGBA8 pixels, uploaded by the renderer on first use. PNG files load through
// Resources::Load<Texture>("Textures/Ground_Jungle"). Rows are stored bottom first, so texture v counts from the
// bottom left as everywhere else in the engine.
//
// A texture read from PNG keeps the file's bytes (or its path) and decodes them only when its pixels are first
// asked for, which is when it is first drawn; once the renderer holds its own copy, the pixels are let go and
// decoded again should they be asked for later. A scene that loads more pictures than it shows pays only for
// those it shows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture {
public:
    enum class Filter { Linear, Point };
    enum class Wrap { Repeat, Clamp };

    Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Reads a PNG; nullptr (and an error in the log naming the file) when it cannot be read or is not a PNG.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string name);
    /// Takes PNG bytes held in memory (images embedded in a model); nullptr when they are not a picture.
    static std::shared_ptr<Texture> DecodePng(const uint8_t* bytes, size_t size, std::string name);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Width x height x 4 bytes, bottom row first, decoded on first call. Empty (with an error in the log) when
    /// the PNG's data turns out to be damaged past its header.
    const std::vector<uint8_t>& Pixels() const;
    /// Lets the decoded pixels go when they can be decoded again (a texture read from PNG); the renderer calls it
    /// once it holds its own copy. A texture made from pixels keeps them.
    void ReleasePixels();
    /// Whether the pixels are at hand, so that Pixels() returns at once.
    bool HasPixels() const { return decoded; }
    /// Decodes the pictures of the list that have no pixels yet, several at once on worker threads: what Pixels()
    /// would do for each, errors logged the same. A scene's first picture then waits for the slowest picture
    /// rather than for all of them in turn. `meanwhile` runs on this thread while the helpers decode, before it
    /// joins them. Call it from the thread that draws.
    static void DecodeTogether(std::span<Texture* const> textures, const std::function<void()>& meanwhile = {});

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;

    /// The GL name once uploaded; 0 before. For the renderer only.
    uint32_t GpuHandle() const { return gpu; }
    void SetGpuHandle(uint32_t handle) { gpu = handle; }

private:
    Texture() = default;
    // Decodes into `pixels`; false when the PNG's data is damaged. It touches nothing but this texture.
    bool Decode() const;
    // Reads the file and makes room for the pixels, on the thread that draws, before a helper decodes.
    void Prepare() const;
    void ReportDamaged() const;

    std::string name;
    int width = 0;
    int height = 0;
    mutable std::vector<uint8_t> pixels;
    mutable bool decoded = true;
    // Where undecoded pixels come from: the PNG's bytes, or its file.
    mutable std::vector<uint8_t> png;
    std::filesystem::path file;
    uint32_t gpu = 0;
};

/// Teaches Resources to read ".png" as a Texture. Idempotent.
void RegisterTextureKind();

}  // namespace engine
