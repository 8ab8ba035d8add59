#include "engine/assets/glb_container.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <fstream>

namespace engine {

namespace {

// Images stay as their file bytes; Texture decodes them (and turns them bottom row first).
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
    image->image.assign(bytes, bytes + size);
    image->width = -1;
    return true;
}

bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// A .glb is self-contained: no file outside it is ever opened.
bool NoFile(const std::string&, void*) { return false; }
std::string SameName(const std::string& path, void*) { return path; }
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "models may not name external files";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

uint32_t LittleEndianWord(const std::vector<uint8_t>& bytes, uint64_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Whether the binary chunk, if there is one, ends inside the file. tinygltf measures that chunk's end without its
// own 8-byte header, so a chunk that claims up to 8 bytes more than the file holds would be read past the end of
// the bytes. The rest of the layout is left to tinygltf, which checks it.
bool BinaryChunkFits(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 20) return true;
    const uint64_t length = std::min<uint64_t>(LittleEndianWord(bytes, 8), bytes.size());
    const uint64_t binaryAt = 20ull + LittleEndianWord(bytes, 12);
    if (binaryAt + 8 > length) return true;
    return binaryAt + 8 + LittleEndianWord(bytes, binaryAt) <= length;
}

}  // namespace

std::vector<uint8_t> ReadGlbFile(const std::filesystem::path& file, bool& opened) {
    std::ifstream in(file, std::ios::binary);
    opened = static_cast<bool>(in);
    if (!in) return {};
    // Read at once, at its size: a map's scenery is a few megabytes.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    return bytes;
}

bool ParseGlb(const std::vector<uint8_t>& bytes, tinygltf::Model& model, std::string& error, GlbParseOptions options) {
    if (!BinaryChunkFits(bytes)) {
        error = "its binary chunk runs past the end of the file";
        return false;
    }
    if (bytes.empty() || bytes.size() > UINT32_MAX) {
        error = "not a binary glTF file";
        return false;
    }
    tinygltf::TinyGLTF loader;
    if (options.keepExtrasText) loader.SetStoreOriginalJSONForExtrasAndExtensions(true);
    loader.SetImageLoader(options.keepImages ? KeepImageBytes : SkipImage, nullptr);
    loader.SetFsCallbacks({NoFile, SameName, NoRead, NoWrite, nullptr});
    std::string warning;
    // tinygltf throws on some damaged files (a first buffer that claims no bytes beside a binary chunk reads an
    // element of an empty list); that is a refusal like any other.
    try {
        if (loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size())))
            return true;
    } catch (const std::exception& e) {
        error = std::string("the glTF reader stopped on it: ") + e.what();
        return false;
    }
    if (error.empty()) error = "not a binary glTF file";
    return false;
}

}  // namespace engine
