#pragma once
// Static scenery merged into chunks: the sub-meshes of static renderers that share a material, a layer and a
// cell of the ground are baked into one world-space mesh, so a busy scene costs a few dozen draws. The chunks are
// rebuilt only when the set of static renderers (or their meshes) changes. For the renderer only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class Material;
class World;

struct StaticChunk {
    std::shared_ptr<Mesh> mesh;  // world space
    std::shared_ptr<Material> material;
    int layer = 0;
    Mesh::Bounds bounds;
    uint64_t order = 0;  // the first renderer's creation order, for stable drawing
};

class StaticBatches {
public:
    /// Rebuilds the chunks when the static renderers differ from last time. Answers whether it rebuilt.
    bool Update(World& world);
    const std::vector<StaticChunk>& Chunks() const { return chunks; }

    static constexpr float kCellSize = 8;  // world units along x and z: a few trees of a map's edge
    static constexpr size_t kMaxChunkVertices = 65535;

private:
    uint64_t signature = 0;
    std::vector<StaticChunk> chunks;
};

}  // namespace engine
