#include "engine/render/gltf_accessor.h"

#include <cstring>

namespace engine::gltf {

namespace {

struct View {
    const uint8_t* base = nullptr;
    size_t stride = 0;
    size_t elementSize = 0;
    int components = 0;
    int componentType = 0;
    bool normalized = false;
    size_t count = 0;
};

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

bool Open(const tinygltf::Model& m, int index, View& v, std::string& error) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return error = "an accessor is missing", false;
    const auto& a = m.accessors[index];
    if (a.sparse.isSparse) return error = "sparse accessors are not supported", false;
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size()))
        return error = "an accessor has no buffer view", false;
    const auto& bv = m.bufferViews[a.bufferView];
    if (bv.buffer < 0 || bv.buffer >= static_cast<int>(m.buffers.size())) return error = "a buffer is missing", false;
    const auto& buffer = m.buffers[bv.buffer].data;
    v.components = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    int size = ComponentSize(a.componentType);
    if (v.components <= 0 || size == 0) return error = "an accessor has an unknown type", false;
    v.componentType = a.componentType;
    v.normalized = a.normalized;
    v.elementSize = static_cast<size_t>(v.components) * size;
    v.stride = bv.byteStride ? bv.byteStride : v.elementSize;
    v.count = a.count;
    if (v.stride < v.elementSize) return error = "a buffer view's stride is smaller than its elements", false;
    size_t viewEnd = bv.byteOffset + bv.byteLength;
    if (viewEnd < bv.byteOffset || viewEnd > buffer.size()) return error = "a buffer view runs past its buffer", false;
    if (v.count > 0) {
        size_t need = a.byteOffset + (v.count - 1) * v.stride + v.elementSize;
        if (need > bv.byteLength || (v.count - 1) > SIZE_MAX / v.stride)
            return error = "an accessor runs past its buffer view", false;
    }
    v.base = buffer.data() + bv.byteOffset + a.byteOffset;
    return true;
}

float Component(const View& v, const uint8_t* p) {
    switch (v.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: {
            float f;
            std::memcpy(&f, p, 4);
            return f;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return v.normalized ? *p / 255.0f : *p;
        case TINYGLTF_COMPONENT_TYPE_BYTE: {
            auto s = static_cast<int8_t>(*p);
            return v.normalized ? std::max(s / 127.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
            uint16_t u;
            std::memcpy(&u, p, 2);
            return v.normalized ? u / 65535.0f : u;
        }
        case TINYGLTF_COMPONENT_TYPE_SHORT: {
            int16_t s;
            std::memcpy(&s, p, 2);
            return v.normalized ? std::max(s / 32767.0f, -1.0f) : s;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
            uint32_t u;
            std::memcpy(&u, p, 4);
            return static_cast<float>(u);
        }
    }
    return 0;
}

}  // namespace

size_t Count(const tinygltf::Model& m, int index) {
    return index >= 0 && index < static_cast<int>(m.accessors.size()) ? m.accessors[index].count : 0;
}

bool ReadFloats(const tinygltf::Model& m, int index, int width, float fill, std::vector<float>& out,
                std::string& error) {
    View v;
    if (!Open(m, index, v, error)) return false;
    if (v.components > width) return error = "an accessor has more components than expected", false;
    int size = ComponentSize(v.componentType);
    out.assign(v.count * width, fill);
    for (size_t i = 0; i < v.count; ++i)
        for (int c = 0; c < v.components; ++c) out[i * width + c] = Component(v, v.base + i * v.stride + c * size);
    return true;
}

bool ReadUints(const tinygltf::Model& m, int index, int width, std::vector<uint32_t>& out, std::string& error) {
    View v;
    if (!Open(m, index, v, error)) return false;
    if (v.components != width) return error = "an index accessor has the wrong shape", false;
    if (v.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        v.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        v.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
        return error = "indices are not unsigned integers", false;
    int size = ComponentSize(v.componentType);
    v.normalized = false;
    out.resize(v.count * width);
    for (size_t i = 0; i < v.count; ++i)
        for (int c = 0; c < width; ++c) {
            const uint8_t* p = v.base + i * v.stride + c * size;
            uint32_t value = 0;
            if (size == 1)
                value = *p;
            else if (size == 2)
                value = static_cast<uint32_t>(p[0] | p[1] << 8);
            else
                std::memcpy(&value, p, 4);
            out[i * width + c] = value;
        }
    return true;
}

}  // namespace engine::gltf
