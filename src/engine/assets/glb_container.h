#pragma once
// The binary glTF container, read alike by the model and the clip readers. A file is refused with a reason when it
// is damaged, when it names a file outside itself, or when the glTF library would read past its bytes; what
// parses is left for each reader to check further.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tinygltf {
class Model;
}

namespace engine {

struct GlbParseOptions {
    bool keepImages = true;       // embedded images kept as their file bytes; otherwise left out undecoded
    bool keepExtrasText = false;  // extras keep their original text, where the clips' events are
};

/// The whole file; `opened` is false, and the bytes empty, when it cannot be opened.
std::vector<uint8_t> ReadGlbFile(const std::filesystem::path& file, bool& opened);

/// Parses a .glb's bytes into `model`; false with the reason in `error`. It touches nothing but its arguments, so
/// helper threads can parse side by side.
bool ParseGlb(const std::vector<uint8_t>& bytes, tinygltf::Model& model, std::string& error, GlbParseOptions options);

}  // namespace engine
