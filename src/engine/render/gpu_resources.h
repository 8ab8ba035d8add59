#pragma once
// GPU copies of meshes and textures, made on first draw and refreshed when a mesh's revision changes. Entries
// whose asset has gone are released a few pictures later. For the renderer only.

#include <GLES3/gl3.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::gl {

struct GpuMesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    uint64_t revision = 0;
    bool hasNormals = false;
    int influences = 4;                                 // skinned: the most bones that any vertex hangs on
    GLenum indexType = GL_UNSIGNED_INT;                 // 16 bits where the vertices allow
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  // first index and count, per sub-mesh
};

/// How a mesh's vertices lie interleaved and its indices as the GPU takes them: only the streams the mesh has.
struct PackLayout {
    size_t vertexCount = 0, stride = 0, normalAt = 0, uvAt = 0, colorAt = 0, boneIndexAt = 0, boneWeightAt = 0;
    size_t indexCount = 0;  // at most: indices past the vertices are left out when packed
    int influences = 0;     // skinned: the most bones with a weight that any vertex hangs on, at least 1
    bool normals = false, uvs = false, colors = false, skin = false;
    GLenum indexType = GL_UNSIGNED_INT;
    size_t VertexBytes() const { return vertexCount * stride; }
    size_t IndexBytes() const { return indexCount * (indexType == GL_UNSIGNED_SHORT ? 2 : 4); }
};

/// A mesh packed on any thread, as the GPU takes it.
struct PackedMesh {
    PackLayout layout;
    std::vector<uint8_t> vertices, indices;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;  // first index and count, per sub-mesh
    uint64_t revision = 0;
};

/// A mesh's GPU buffers, made and mapped for writing on the drawing thread, so that another thread can pack the
/// mesh straight into them (PackInto) before the drawing thread finishes them (Finish).
struct MappedMesh {
    PackLayout layout;
    uint8_t* vertices = nullptr;
    uint8_t* indices = nullptr;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    uint64_t revision = 0;
    explicit operator bool() const { return vertices && (indices || layout.indexCount == 0); }
};

/// The mipmap level below a w x h RGBA8 level: max(1, w / 2) x max(1, h / 2) texels, each the rounded mean of
/// two by two of the level above (an odd side leaves its last row or column out; a side of one pairs with itself).
void HalveLevel(const uint8_t* from, int w, int h, uint8_t* out);

class GpuResources {
public:
    ~GpuResources();
    /// The uploaded mesh, refreshed if it changed since.
    GpuMesh& Mesh(const std::shared_ptr<const engine::Mesh>& mesh);
    /// Uploads into a mesh owned by the caller (particles, every picture).
    void Upload(const engine::Mesh& mesh, GpuMesh& into);
    /// Touches no GL, so that many meshes can be packed side by side; Put then uploads one packed so.
    static PackedMesh Pack(const engine::Mesh& mesh);
    static PackLayout LayoutOf(const engine::Mesh& mesh);
    /// Writes the mesh in its layout into room for VertexBytes() and IndexBytes(); answers the sub-meshes' ranges.
    static std::vector<std::pair<uint32_t, uint32_t>> PackInto(const engine::Mesh& mesh, const PackLayout& layout,
                                                               uint8_t* vertices, uint8_t* indices);
    void Put(const std::shared_ptr<const engine::Mesh>& mesh, const PackedMesh& packed);
    /// Room on the GPU for the mesh, mapped: false when the driver maps no buffer, and then Pack and Put do.
    MappedMesh Map(const std::shared_ptr<const engine::Mesh>& mesh);
    /// Unmaps what PackInto wrote, with its ranges, and makes the mesh ready to draw.
    void Finish(const std::shared_ptr<const engine::Mesh>& mesh, const MappedMesh& mapped);
    /// The texture's GL name; the white texture for none.
    GLuint Texture(const std::shared_ptr<engine::Texture>& texture);
    /// Frees what belongs to assets that are gone.
    void Collect();
    void Release();
    void Free(GpuMesh& mesh);

private:
    struct MeshEntry {
        std::weak_ptr<const engine::Mesh> owner;
        GpuMesh gpu;
    };
    MeshEntry& EntryFor(const std::shared_ptr<const engine::Mesh>& mesh);
    void Send(const PackedMesh& packed, GpuMesh& into);
    void Describe(const PackLayout& layout, GpuMesh& into);
    std::unordered_map<const engine::Mesh*, MeshEntry> meshes;
    std::vector<std::pair<std::weak_ptr<engine::Texture>, GLuint>> textures;
    GLuint white = 0;
    bool defaultsSet = false;
};

}  // namespace engine::gl
