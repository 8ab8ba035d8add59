#pragma once
// Writes small binary glTF files for the model tests: a JSON document plus one embedded buffer.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine::test {

struct GlbWriter {
    nlohmann::json gltf = {{"asset", {{"version", "2.0"}}}};
    std::vector<uint8_t> bin;

    /// Appends the bytes as a buffer view with one accessor over it; answers the accessor's index.
    int Accessor(const void* data, size_t bytes, int componentType, const char* type, size_t count);
    template <class T>
    int Floats(const std::vector<T>& values, const char* type) {
        return Accessor(values.data(), values.size() * sizeof(T), 5126, type, values.size());
    }
    int Indices(const std::vector<uint16_t>& values) {
        return Accessor(values.data(), values.size() * 2, 5123, "SCALAR", values.size());
    }
    std::vector<uint8_t> Finish();
};

}  // namespace engine::test
