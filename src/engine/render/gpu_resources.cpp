#include "engine/render/gpu_resources.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/gl_shaders.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/texture.h"

namespace engine::gl {

namespace {

// One interleaved vertex: 56 bytes.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    glm::u8vec4 color;
    glm::u8vec4 boneIndex;
    glm::vec4 boneWeight;
};

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

GpuResources::~GpuResources() = default;

void GpuResources::Upload(const engine::Mesh& mesh, GpuMesh& g) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vertices);
        glGenBuffers(1, &g.indices);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
        auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
        glEnableVertexAttribArray(kPosition);
        glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
        glEnableVertexAttribArray(kNormal);
        glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(kUv);
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
        glEnableVertexAttribArray(kColor);
        glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
        glEnableVertexAttribArray(kBoneIndex);
        glVertexAttribPointer(kBoneIndex, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                              at(offsetof(Vertex, boneIndex)));
        glEnableVertexAttribArray(kBoneWeight);
        glVertexAttribPointer(kBoneWeight, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, boneWeight)));
    } else {
        glBindVertexArray(g.vao);
    }
    size_t n = mesh.positions.size();
    std::vector<Vertex> vertices(n);
    bool normals = mesh.normals.size() == n;
    bool uvs = mesh.uvs.size() == n;
    bool colors = mesh.colors.size() == n;
    bool skin = mesh.boneIndices.size() == n && mesh.boneWeights.size() == n;
    int maxBone = static_cast<int>(std::min<size_t>(mesh.bindPoses.size(), engine::SkinnedMeshRenderer::kMaxBones)) - 1;
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = vertices[i];
        v.position = mesh.positions[i];
        v.normal = normals ? mesh.normals[i] : glm::vec3(0, 1, 0);
        v.uv = uvs ? mesh.uvs[i] : glm::vec2(0);
        v.color = colors ? glm::u8vec4(ToByte(mesh.colors[i].x), ToByte(mesh.colors[i].y), ToByte(mesh.colors[i].z),
                                       ToByte(mesh.colors[i].w))
                         : glm::u8vec4(255);
        v.boneIndex = glm::u8vec4(0);
        v.boneWeight = glm::vec4(1, 0, 0, 0);
        if (skin) {
            // An index past the palette falls back to bone 0 with its weight, never outside the array.
            for (int k = 0; k < 4; ++k) {
                int b = mesh.boneIndices[i][k];
                v.boneIndex[k] = static_cast<uint8_t>(b <= maxBone ? b : 0);
            }
            v.boneWeight = mesh.boneWeights[i];
        }
    }
    std::vector<uint32_t> indices;
    g.ranges.clear();
    for (const auto& sub : mesh.subMeshes) {
        uint32_t first = static_cast<uint32_t>(indices.size());
        for (uint32_t index : sub)
            if (index < n) indices.push_back(index);
        // A triangle list cut short by a bad index is trimmed to whole triangles.
        indices.resize(first + (indices.size() - first) / 3 * 3);
        g.ranges.emplace_back(first, static_cast<uint32_t>(indices.size()) - first);
    }
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    g.hasNormals = normals;
    g.revision = mesh.Revision();
    glBindVertexArray(0);
}

GpuMesh& GpuResources::Mesh(const std::shared_ptr<const engine::Mesh>& mesh) {
    MeshEntry& e = meshes[mesh.get()];
    auto owner = e.owner.lock();
    if (owner != mesh) {
        e.owner = mesh;
        e.gpu.revision = 0;
    }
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
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->Pixels().data());
    bool point = texture->filter == engine::Texture::Filter::Point;
    if (!point) glGenerateMipmap(GL_TEXTURE_2D);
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
