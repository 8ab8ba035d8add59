#pragma once
// A picture for materials: RGBA8 pixels kept on the CPU, uploaded by the renderer on first use. PNG files load
// through Resources::Load<Texture>("Textures/Ground_Jungle"). Rows are stored bottom first, so texture v counts
// from the bottom left as everywhere else in the engine.

#include <cstdint>
#include <filesystem>
#include <memory>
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

    /// Decodes a PNG; nullptr (and an error in the log naming the file) when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string name);
    /// Decodes PNG bytes held in memory (images embedded in a model); nullptr when they are not a picture.
    static std::shared_ptr<Texture> DecodePng(const uint8_t* bytes, size_t size, std::string name);

    const std::string& Name() const { return name; }
    int Width() const { return width; }
    int Height() const { return height; }
    /// Width x height x 4 bytes, bottom row first.
    const std::vector<uint8_t>& Pixels() const { return pixels; }

    Filter filter = Filter::Linear;
    Wrap wrap = Wrap::Repeat;

    /// The GL name once uploaded; 0 before. For the renderer only.
    uint32_t GpuHandle() const { return gpu; }
    void SetGpuHandle(uint32_t handle) { gpu = handle; }

private:
    std::string name;
    int width;
    int height;
    std::vector<uint8_t> pixels;
    uint32_t gpu = 0;
};

/// Teaches Resources to read ".png" as a Texture. Idempotent.
void RegisterTextureKind();

}  // namespace engine
