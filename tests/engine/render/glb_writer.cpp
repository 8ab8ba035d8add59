/*
 * Accessor collects data in `bin` and describes it in `gltf`; the caller adds meshes and nodes
 * that use the answered indices, and Finish packs both into one file.
 */
#include "glb_writer.h"

#include <cstring>

namespace engine::test {

int GlbWriter::Accessor(const void* data, size_t bytes, int componentType, const char* type, size_t count) {
    while (bin.size() % 4) bin.push_back(0);
    // Starts on a multiple of 4: after three 16-bit indices (6 bytes) the next data begins at 8.
    size_t offset = bin.size();
    bin.resize(offset + bytes);
    std::memcpy(bin.data() + offset, data, bytes);
    gltf["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", offset}, {"byteLength", bytes}});
    int view = static_cast<int>(gltf["bufferViews"].size()) - 1;
    gltf["accessors"].push_back(
        {{"bufferView", view}, {"componentType", componentType}, {"type", type}, {"count", count}});
    return static_cast<int>(gltf["accessors"].size()) - 1;
}

std::vector<uint8_t> GlbWriter::Finish() {
    while (bin.size() % 4) bin.push_back(0);
    // A buffer list set by the test is kept, which lets it claim a wrong length. This must precede
    // the dump.
    if (!gltf.contains("buffers")) gltf["buffers"] = {{{"byteLength", bin.size()}}};
    std::string json = gltf.dump();
    while (json.size() % 4) json.push_back(' ');
    std::vector<uint8_t> out;
    auto u32 = [&](uint32_t v) {
        // Lowest byte first, so 2 becomes 2, 0, 0, 0.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    u32(0x46546C67);  // "glTF"
    u32(2);
    u32(static_cast<uint32_t>(12 + 8 + json.size() + 8 + bin.size()));
    u32(static_cast<uint32_t>(json.size()));
    u32(0x4E4F534A);  // "JSON"
    out.insert(out.end(), json.begin(), json.end());
    u32(static_cast<uint32_t>(bin.size()));
    u32(0x004E4942);  // "BIN"
    out.insert(out.end(), bin.begin(), bin.end());
    return out;
}

}  // namespace engine::test
