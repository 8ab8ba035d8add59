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
    uint64_t order = 0;        // the first renderer's creation order, for stable drawing
    float largestFace = 0;     // metres: the longest edge of any of its triangles
    bool faceNormals = false;  // cut from meshes with flat faces: every corner carries its face's normal
    /// Small things on the floor (tufts, flowers, stones) are merged in a chunk of their own, in an order of
    /// chance, and this lists where each one's triangles end (in indices): a chunk far off draws only the first
    /// part of them, so the floor thins out toward the far edge of the view one plant at a time. Empty for the
    /// rest, which is always drawn whole.
    std::vector<uint32_t> smallEnds;
    /// The rest is kept as runs of one renderer's triangles, in the order of their place from -x to +x, each with
    /// its box and where it ends (in indices): a camera that sees only part of the chunk (a row of trees at the
    /// picture's edge) draws the runs from the first it sees to the last, in one draw. Empty for small things.
    struct Piece {
        Mesh::Bounds bounds;
        uint32_t end = 0;
    };
    std::vector<Piece> pieces;
};

class StaticBatches {
public:
    /// Rebuilds the chunks when the static renderers differ from last time. Answers whether it rebuilt. A large
    /// scenery is cut on `threads` threads (0: as many as pay, up to six), into the same chunks as on one.
    bool Update(World& world, unsigned threads = 0);
    const std::vector<StaticChunk>& Chunks() const { return chunks; }

    static constexpr float kCellSize = 8;       // world units along x and z: a few trees of a map's edge
    static constexpr float kFloorCellSize = 4;  // the floor's small things, in finer cells that thin out apart
    static constexpr size_t kMaxChunkVertices = 65535;
    // Metres: a renderer no taller and no wider than this lies on the floor (a tuft, a flower, a stone), and may
    // thin out.
    static constexpr float kFloorHeight = 0.6f, kFloorWidth = 2.4f;
    // From the eye, in metres: the play camera sees the hero from some 10 m and the ground at the top of the
    // picture from some 26 m, where the fog has begun to hide it.
    static constexpr float kThinFrom = 10, kThinTo = 22, kThinnest = 0.3f;
    // Metres along x: a mesh cut into cells (a map's ground) is kept in runs no wider than this, so that a camera
    // that sees only the side of a cell draws only the columns it sees, when the mesh lists its triangles from -x
    // to +x.
    static constexpr float kCutRunWidth = 1.25f;

    /// The indices of a chunk to draw with its nearest point `distance` metres from the eye: every one near by,
    /// fewer of a small chunk's plants farther off, down to under a third of them at the far edge of the play
    /// view.
    static uint32_t IndicesToDraw(const StaticChunk& chunk, float distance);
    /// The indices to draw of a chunk's pieces, as [first, end), given which boxes the camera sees: the whole
    /// chunk when it has no pieces, nothing when it sees none of them.
    template <class Sees>
    static std::pair<uint32_t, uint32_t> PiecesToDraw(const StaticChunk& chunk, const Sees& sees) {
        if (chunk.pieces.empty()) return {0, UINT32_MAX};
        size_t first = 0, last = chunk.pieces.size();
        while (first < last && !sees(chunk.pieces[first].bounds)) ++first;
        while (last > first && !sees(chunk.pieces[last - 1].bounds)) --last;
        if (first == last) return {0, 0};
        return {first == 0 ? 0 : chunk.pieces[first - 1].end, chunk.pieces[last - 1].end};
    }

private:
    uint64_t signature = 0;
    std::vector<StaticChunk> chunks;
};

}  // namespace engine
