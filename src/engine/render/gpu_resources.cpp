#include "engine/render/gpu_resources.h"

#include <algorithm>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/gl_shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {

namespace {

// To the nearest whole number, halves away from zero, as std::lround gives it but without its call: a map's
// scenery goes up with some 300,000 corners, seven of these each. Past the range of the packed values (and for
// NaN) the answer is 0, as lround's is once cut to their bits.
int32_t Rounded(float v) {
    const float a = std::fabs(v);
    if (!(a < 65536.0f)) return 0;
    auto whole = static_cast<int32_t>(a);
    whole += a - static_cast<float>(whole) >= 0.5f ? 1 : 0;  // exact: both lie within one power of two
    return v < 0 ? -whole : whole;
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(Rounded(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// A unit normal in four bytes: three signed 10-bit fractions, which light a face as its 12-byte float would.
uint32_t PackNormal(const glm::vec3& n) {
    auto part = [](float v, int shift) {
        const auto q = Rounded(std::clamp(v, -1.0f, 1.0f) * 511.0f);
        return (static_cast<uint32_t>(q) & 0x3ffu) << shift;
    };
    return part(n.x, 0) | part(n.y, 10) | part(n.z, 20);
}

// One row of the level below from two rows of the one above: each texel the rounded mean of two by two.
void HalveRow(const uint8_t* a, const uint8_t* c, uint8_t* out, int count, size_t dx) {
    int x = 0;
#if defined(__SSE2__)
    if (dx == 4) {
        // Two texels at a time, in sixteen-bit lanes.
        const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
        for (; x + 2 <= count; x += 2, a += 16, c += 16, out += 8) {
            const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
            const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
            const __m128i low = _mm_add_epi16(_mm_unpacklo_epi8(top, zero), _mm_unpacklo_epi8(bottom, zero));
            const __m128i high = _mm_add_epi16(_mm_unpackhi_epi8(top, zero), _mm_unpackhi_epi8(bottom, zero));
            const __m128i pairs = _mm_unpacklo_epi64(_mm_add_epi16(low, _mm_srli_si128(low, 8)),
                                                     _mm_add_epi16(high, _mm_srli_si128(high, 8)));
            const __m128i mean = _mm_srli_epi16(_mm_add_epi16(pairs, two), 2);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(mean, mean));
        }
    }
#endif
    for (; x < count; ++x, a += 2 * dx, c += 2 * dx, out += 4)
        for (size_t k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>((a[k] + a[dx + k] + c[k] + c[dx + k] + 2) / 4);
}

// The smaller levels of the bound texture, each the average of two by two texels of the one above (the last row or
// column of an odd size is left out). Made here rather than by glGenerateMipmap, which a software renderer
// carries out by drawing, with shaders it first compiles: the first scene to show a new texture paid for that.
void UploadMipmaps(int w, int h, const std::vector<uint8_t>& top) {
    const uint8_t* from = top.data();
    std::unique_ptr<uint8_t[]> above, below;
    for (int level = 1; w > 1 || h > 1; ++level) {
        const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
        // Not value-initialised: every byte is written below.
        below.reset(new uint8_t[static_cast<size_t>(nw) * nh * 4]);
        HalveLevel(from, w, h, below.get());
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, nw, nh, GL_RGBA, GL_UNSIGNED_BYTE, below.get());
        above.swap(below);
        from = above.get();
        w = nw;
        h = nh;
    }
}

}  // namespace

void HalveLevel(const uint8_t* from, int w, int h, uint8_t* out) {
    const int nw = std::max(1, w / 2), nh = std::max(1, h / 2);
    const size_t dx = w > 1 ? 4 : 0;  // a side of one texel is its own pair
    for (int y = 0; y < nh; ++y) {
        const uint8_t* a = from + static_cast<size_t>(std::min(2 * y, h - 1)) * w * 4;
        const uint8_t* c = from + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * w * 4;
        HalveRow(a, c, out + static_cast<size_t>(y) * nw * 4, nw, dx);
    }
}

GpuResources::~GpuResources() = default;

PackLayout GpuResources::LayoutOf(const engine::Mesh& mesh) {
    PackLayout p;
    // Interleaved, holding only the streams the mesh has: scenery with flat faces and no texture takes 20 bytes a
    // vertex, a skinned character with everything 48.
    const size_t n = mesh.positions.size();
    p.vertexCount = n;
    p.normals = mesh.normals.size() == n;
    p.uvs = mesh.uvs.size() == n;
    p.colors = mesh.colors.size() == n;
    p.skin = mesh.boneIndices.size() == n && mesh.boneWeights.size() == n;
    size_t stride = sizeof(glm::vec3);
    p.normalAt = stride;
    if (p.normals) stride += sizeof(uint32_t);
    p.uvAt = stride;
    if (p.uvs) stride += sizeof(glm::vec2);
    p.colorAt = stride;
    if (p.colors) stride += sizeof(glm::u8vec4);
    p.boneIndexAt = stride;
    if (p.skin) stride += sizeof(glm::u8vec4);
    p.boneWeightAt = stride;
    if (p.skin) stride += sizeof(glm::vec4);
    if (p.skin) {
        p.influences = 1;
        for (const glm::vec4& w : mesh.boneWeights)
            p.influences = std::max(p.influences, (w.x != 0) + (w.y != 0) + (w.z != 0) + (w.w != 0));
    }
    p.stride = stride;
    for (const auto& sub : mesh.subMeshes) p.indexCount += sub.size();
    p.indexType = n <= 65536 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    return p;
}

std::vector<std::pair<uint32_t, uint32_t>> GpuResources::PackInto(const engine::Mesh& mesh, const PackLayout& p,
                                                                  uint8_t* vertices, uint8_t* indices) {
    const size_t n = p.vertexCount, stride = p.stride;
    const int maxBone =
        static_cast<int>(std::min<size_t>(mesh.bindPoses.size(), engine::SkinnedMeshRenderer::kMaxBones)) - 1;
    for (size_t i = 0; i < n; ++i) {
        uint8_t* v = vertices + i * stride;
        std::memcpy(v, &mesh.positions[i], sizeof(glm::vec3));
        if (p.normals) {
            const uint32_t packed = PackNormal(mesh.normals[i]);
            std::memcpy(v + p.normalAt, &packed, sizeof packed);
        }
        if (p.uvs) std::memcpy(v + p.uvAt, &mesh.uvs[i], sizeof(glm::vec2));
        if (p.colors) {
            const glm::vec4& c = mesh.colors[i];
            const glm::u8vec4 b(ToByte(c.x), ToByte(c.y), ToByte(c.z), ToByte(c.w));
            std::memcpy(v + p.colorAt, &b, sizeof b);
        }
        if (p.skin) {
            // An index past the palette falls back to bone 0 with its weight, never outside the array. The bones
            // with a weight go first, in their order, and the empty slots last: the vertex shader stops at the
            // first empty one, and sums the same terms in the same order as over all four.
            glm::u8vec4 index(0);
            glm::vec4 weight(0);
            int used = 0;
            for (int k = 0; k < 4; ++k) {
                const float w = mesh.boneWeights[i][k];
                if (w == 0) continue;
                const int b = mesh.boneIndices[i][k];
                index[used] = static_cast<uint8_t>(b <= maxBone ? b : 0);
                weight[used++] = w;
            }
            std::memcpy(v + p.boneIndexAt, &index, sizeof index);
            std::memcpy(v + p.boneWeightAt, &weight, sizeof weight);
        }
    }

    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    ranges.reserve(mesh.subMeshes.size());
    const bool shortIndices = p.indexType == GL_UNSIGNED_SHORT;
    uint32_t count = 0;
    for (const auto& sub : mesh.subMeshes) {
        const uint32_t first = count;
        for (uint32_t index : sub) {
            if (index >= n) continue;
            if (shortIndices) {
                const auto shortIndex = static_cast<uint16_t>(index);
                std::memcpy(indices + count * sizeof shortIndex, &shortIndex, sizeof shortIndex);
            } else {
                std::memcpy(indices + count * sizeof index, &index, sizeof index);
            }
            ++count;
        }
        // A triangle list cut short by a bad index is trimmed to whole triangles.
        count = first + (count - first) / 3 * 3;
        ranges.emplace_back(first, count - first);
    }
    return ranges;
}

PackedMesh GpuResources::Pack(const engine::Mesh& mesh) {
    PackedMesh p;
    p.layout = LayoutOf(mesh);
    p.vertices.resize(p.layout.VertexBytes());
    p.indices.resize(p.layout.IndexBytes());
    p.ranges = PackInto(mesh, p.layout, p.vertices.data(), p.indices.data());
    p.revision = mesh.Revision();
    return p;
}

void GpuResources::Upload(const engine::Mesh& mesh, GpuMesh& g) { Send(Pack(mesh), g); }

void GpuResources::Describe(const PackLayout& p, GpuMesh& g) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertices);
        glGenBuffers(1, &g.indices);
    }
    if (!defaultsSet) {
        // What a vertex stream that a mesh leaves out reads as. These values belong to the context, not to the
        // vertex arrays, and nothing else sets them.
        glVertexAttrib4f(kNormal, 0, 1, 0, 0);
        glVertexAttrib4f(kUv, 0, 0, 0, 0);
        glVertexAttrib4f(kColor, 1, 1, 1, 1);
        glVertexAttrib4f(kBoneIndex, 0, 0, 0, 0);
        glVertexAttrib4f(kBoneWeight, 1, 0, 0, 0);
        defaultsSet = true;
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    const auto s = static_cast<GLsizei>(p.stride);
    auto stream = [&](GLuint slot, bool present, GLint width, GLenum type, GLboolean normalise, size_t offset) {
        if (!present) {
            glDisableVertexAttribArray(slot);
            return;
        }
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, width, type, normalise, s, at(offset));
    };
    stream(kPosition, true, 3, GL_FLOAT, GL_FALSE, 0);
    stream(kNormal, p.normals, 4, GL_INT_2_10_10_10_REV, GL_TRUE, p.normalAt);
    stream(kUv, p.uvs, 2, GL_FLOAT, GL_FALSE, p.uvAt);
    stream(kColor, p.colors, 4, GL_UNSIGNED_BYTE, GL_TRUE, p.colorAt);
    stream(kBoneIndex, p.skin, 4, GL_UNSIGNED_BYTE, GL_FALSE, p.boneIndexAt);
    stream(kBoneWeight, p.skin, 4, GL_FLOAT, GL_FALSE, p.boneWeightAt);
    g.indexType = p.indexType;
    g.hasNormals = p.normals;
    g.influences = p.skin ? p.influences : 4;
}

void GpuResources::Send(const PackedMesh& p, GpuMesh& g) {
    Describe(p.layout, g);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(p.vertices.size()), p.vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(p.indices.size()), p.indices.data(), GL_DYNAMIC_DRAW);
    g.ranges = p.ranges;
    g.revision = p.revision;
    glBindVertexArray(0);
}

MappedMesh GpuResources::Map(const std::shared_ptr<const engine::Mesh>& mesh) {
    MappedMesh m;
    m.layout = LayoutOf(*mesh);
    m.revision = mesh->Revision();
    GpuMesh& g = EntryFor(mesh).gpu;
    Describe(m.layout, g);
    // Given no data, the driver takes room it has not touched yet: the packing thread, writing into it, is the one
    // that pays for the fresh memory, not this one.
    auto room = [](GLenum target, size_t bytes) -> uint8_t* {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), nullptr, GL_DYNAMIC_DRAW);
        if (bytes == 0) return nullptr;
        return static_cast<uint8_t*>(glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes),
                                                      GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    };
    m.vertices = room(GL_ARRAY_BUFFER, m.layout.VertexBytes());
    m.indices = room(GL_ELEMENT_ARRAY_BUFFER, m.layout.IndexBytes());
    if (!m) {
        // Nothing mapped, or only half: both go back unwritten and the mesh is sent whole instead.
        if (m.vertices) glUnmapBuffer(GL_ARRAY_BUFFER);
        if (m.indices) glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER);
        m.vertices = m.indices = nullptr;
        m.layout.vertexCount = 0;  // so that the mapping reads as false
    }
    glBindVertexArray(0);
    g.revision = 0;  // not drawable until finished
    return m;
}

void GpuResources::Finish(const std::shared_ptr<const engine::Mesh>& mesh, const MappedMesh& m) {
    GpuMesh& g = EntryFor(mesh).gpu;
    glBindVertexArray(g.vao);
    bool whole = true;
    if (m.layout.VertexBytes() > 0) {
        glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
        whole = glUnmapBuffer(GL_ARRAY_BUFFER) == GL_TRUE;
    }
    if (m.layout.IndexBytes() > 0) whole = glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER) == GL_TRUE && whole;
    glBindVertexArray(0);
    g.ranges = m.ranges;
    // A buffer whose contents the driver lost while mapped draws nothing rather than garbage; the mesh is sent
    // again if it ever changes.
    if (!whole)
        for (auto& range : g.ranges) range.second = 0;
    g.revision = m.revision;
}

GpuResources::MeshEntry& GpuResources::EntryFor(const std::shared_ptr<const engine::Mesh>& mesh) {
    MeshEntry& e = meshes[mesh.get()];
    auto owner = e.owner.lock();
    if (owner != mesh) {
        e.owner = mesh;
        e.gpu.revision = 0;
    }
    return e;
}

void GpuResources::Put(const std::shared_ptr<const engine::Mesh>& mesh, const PackedMesh& packed) {
    Send(packed, EntryFor(mesh).gpu);
}

GpuMesh& GpuResources::Mesh(const std::shared_ptr<const engine::Mesh>& mesh) {
    MeshEntry& e = EntryFor(mesh);
    if (e.gpu.revision != mesh->Revision()) Upload(*mesh, e.gpu);
    return e.gpu;
}

GLuint GpuResources::Texture(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) {
        if (!white) {
            const uint8_t pixel[4] = {255, 255, 255, 255};
            glGenTextures(1, &white);
            glBindTexture(GL_TEXTURE_2D, white);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        return white;
    }
    if (texture->GpuHandle()) return texture->GpuHandle();
    const std::vector<uint8_t>& pixels = texture->Pixels();
    if (pixels.size() != static_cast<size_t>(texture->Width()) * texture->Height() * 4)
        return Texture(nullptr);  // damaged: drawn white, as the texture has said in the log
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    bool point = texture->filter == engine::Texture::Filter::Point;
    // Every level is allocated once, up front: given level by level, the driver would move the texture each time.
    int levels = 1;
    if (!point)
        for (int side = std::max(texture->Width(), texture->Height()); side > 1; side /= 2) ++levels;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, texture->Width(), texture->Height());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture->Width(), texture->Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (!point) UploadMipmaps(texture->Width(), texture->Height(), pixels);
    texture->ReleasePixels();  // the driver holds its own copy now
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture->wrap == engine::Texture::Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    texture->SetGpuHandle(id);
    textures.emplace_back(texture, id);
    return id;
}

void GpuResources::Free(GpuMesh& g) {
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    if (g.vertices) glDeleteBuffers(1, &g.vertices);
    if (g.indices) glDeleteBuffers(1, &g.indices);
    g = {};
}

void GpuResources::Collect() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.owner.expired()) {
            Free(it->second.gpu);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(textures, [](auto& entry) {
        if (!entry.first.expired()) return false;
        glDeleteTextures(1, &entry.second);
        return true;
    });
}

void GpuResources::Release() {
    for (auto& [key, entry] : meshes) Free(entry.gpu);
    meshes.clear();
    for (auto& [weak, id] : textures) {
        if (auto t = weak.lock()) t->SetGpuHandle(0);
        glDeleteTextures(1, &id);
    }
    textures.clear();
    if (white) glDeleteTextures(1, &white);
    white = 0;
}

}  // namespace engine::gl
