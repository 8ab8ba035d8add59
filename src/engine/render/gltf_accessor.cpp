/*
 * Turns typed, possibly interleaved glTF data into floats or unsigned integers. Elements::Open
 * checks the accessor against its buffer view and buffer once and keeps a pointer, stride and
 * component type, so that Float and Uint can then read without checks of their own. ReadFloats and
 * ReadUints wrap that sequence for callers who want a whole stream in a vector. Failures come back
 * as false with a reason in `error`, and Elements borrows the model's bytes, so the model must
 * outlive it.
 */
#include "engine/render/gltf_accessor.h"

#include <algorithm>
#include <cstring>

namespace engine::gltf {

namespace {

// Bytes per component; 0 marks a type that Open refuses, which keeps Float's and Uint's reads to
// the sizes listed here.
int ComponentSize(int type) {
    switch (type) {
        case TINYGLTF_COMPONENT_TYPE_BYTE:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

// Fields are filled in as the checks proceed, so after a false return the object may be half set
// and must not be read.
bool Elements::Open(const tinygltf::Model& m, int index, std::string& error) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return error = "an accessor is missing", false;
    const auto& a = m.accessors[index];
    if (a.sparse.isSparse) return error = "sparse accessors are not supported", false;
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size()))
        return error = "an accessor has no buffer view", false;
    const auto& bv = m.bufferViews[a.bufferView];
    if (bv.buffer < 0 || bv.buffer >= static_cast<int>(m.buffers.size())) return error = "a buffer is missing", false;
    const auto& buffer = m.buffers[bv.buffer].data;
    components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    const int size = ComponentSize(a.componentType);
    if (components <= 0 || size == 0) return error = "an accessor has an unknown type", false;
    componentType = a.componentType;
    componentSize = static_cast<size_t>(size);
    normalized = a.normalized;
    elementSize = static_cast<size_t>(components) * componentSize;
    // A stride of 0 means the elements are tightly packed.
    stride = bv.byteStride ? bv.byteStride : elementSize;
    count = a.count;
    if (stride < elementSize) return error = "a buffer view's stride is smaller than its elements", false;
    size_t viewEnd = bv.byteOffset + bv.byteLength;
    // The first comparison catches a sum of offset and length that wrapped around.
    if (viewEnd < bv.byteOffset || viewEnd > buffer.size()) return error = "a buffer view runs past its buffer", false;
    if (count > 0) {
        // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes at
        // stride 16 need 2 * 16 + 12 = 44 bytes, not 48.
        size_t need = a.byteOffset + (count - 1) * stride + elementSize;
        if (need > bv.byteLength || (count - 1) > SIZE_MAX / stride)
            return error = "an accessor runs past its buffer view", false;
    }
    base = buffer.data() + bv.byteOffset + a.byteOffset;
    return true;
}

// Neither `i` nor `c` is checked here: they must lie below Count() and Components(). Wider values
// are copied out with memcpy because the file's bytes need not be aligned for their type.
float Elements::Float(size_t i, int c) const {
    const uint8_t* p = base + i * stride + static_cast<size_t>(c) * componentSize;
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? *p / 255.0f : *p;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto s = static_cast<int8_t>(*p);
            // The signed range has one more negative step than positive: -128 / 127 is about
            // -1.008, so it is held at -1.
            return normalized ? std::max(s / 127.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t u;
            std::memcpy(&u, p, 2);
            return normalized ? u / 65535.0f : u;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t s;
            std::memcpy(&s, p, 2);
            return normalized ? std::max(s / 32767.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t u;
            std::memcpy(&u, p, 4);
            // Whole numbers above 2^24 may be rounded, as a float has 24 bits of precision.
            return static_cast<float>(u);
        }
    }
    return 0;
}

bool Elements::UnsignedIntegers() const {
    return componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
           componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT ||
           componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
}

uint32_t Elements::Uint(size_t i, int c) const {
    const uint8_t* p = base + i * stride + static_cast<size_t>(c) * componentSize;
    if (componentSize == 1) return *p;
    // Put together low byte first, the order in which glTF stores its data.
    if (componentSize == 2) return static_cast<uint32_t>(p[0] | p[1] << 8);
    uint32_t value = 0;
    std::memcpy(&value, p, 4);
    return value;
}

size_t Count(const tinygltf::Model& m, int index) {
    return index >= 0 && index < static_cast<int>(m.accessors.size()) ? m.accessors[index].count : 0;
}

bool ReadFloats(const tinygltf::Model& m, int index, int width, float fill, std::vector<float>& out,
                std::string& error) {
    Elements e;
    if (!e.Open(m, index, error)) return false;
    if (e.Components() > width) return error = "an accessor has more components than expected", false;
    // Filling first lets a narrower accessor leave its last places at `fill`: with width 4 and
    // three components, out[i * 4 + 3] keeps it. Nothing touches `out` before the checks have
    // passed.
    out.assign(e.Count() * width, fill);
    for (size_t i = 0; i < e.Count(); ++i)
        for (int c = 0; c < e.Components(); ++c) out[i * width + c] = e.Float(i, c);
    return true;
}

bool ReadUints(const tinygltf::Model& m, int index, int width, std::vector<uint32_t>& out, std::string& error) {
    Elements e;
    if (!e.Open(m, index, error)) return false;
    // Unlike ReadFloats, a narrower accessor is refused here, not padded.
    if (e.Components() != width) return error = "an index accessor has the wrong shape", false;
    if (!e.UnsignedIntegers()) return error = "indices are not unsigned integers", false;
    out.resize(e.Count() * width);
    for (size_t i = 0; i < e.Count(); ++i)
        for (int c = 0; c < width; ++c) out[i * width + c] = e.Uint(i, c);
    return true;
}

}  // namespace engine::gltf
