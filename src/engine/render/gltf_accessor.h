#pragma once
// Checked reads from glTF accessors: every element is bounds-checked against its buffer view and buffer, and
// normalised integers are turned into floats as the format defines. For the model reader only.

#include <tiny_gltf.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::gltf {

/// An accessor opened and checked as a whole, then read element by element straight into where the values go:
/// a map's scenery has some 100,000 corners, and a copy of each stream on the way cost its load fresh memory.
class Elements {
public:
    /// False with a reason when the accessor is missing, sparse, of an unknown type or runs past its buffer.
    bool Open(const tinygltf::Model& m, int index, std::string& error);
    size_t Count() const { return count; }
    int Components() const { return components; }
    /// Component `c` of element `i` as a float, normalised integers as the format defines.
    float Float(size_t i, int c) const;
    /// Component `c` of element `i` as an unsigned integer; for accessors of unsigned integers.
    uint32_t Uint(size_t i, int c) const;
    bool UnsignedIntegers() const;
    /// Whether its components are normalised bytes, which Byte reads as they are stored.
    bool NormalisedBytes() const {
        return normalized && componentSize == 1 && componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    }
    uint8_t Byte(size_t i, int c) const { return base[i * stride + static_cast<size_t>(c)]; }

private:
    const uint8_t* base = nullptr;
    size_t stride = 0, elementSize = 0, componentSize = 0, count = 0;
    int components = 0, componentType = 0;
    bool normalized = false;
};

/// Reads accessor `index` as `width` floats per element (fewer components are filled with `fill`). False with
/// a reason when the accessor is missing, sparse, of the wrong shape or runs past its buffer.
bool ReadFloats(const tinygltf::Model& m, int index, int width, float fill, std::vector<float>& out,
                std::string& error);
/// Reads an accessor of unsigned integers (indices, joints), `width` per element.
bool ReadUints(const tinygltf::Model& m, int index, int width, std::vector<uint32_t>& out, std::string& error);
/// The element count of an accessor; 0 when it does not exist.
size_t Count(const tinygltf::Model& m, int index);

}  // namespace engine::gltf
