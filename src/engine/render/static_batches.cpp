#include "engine/render/static_batches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <tuple>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

bool IsSmall(const Mesh::Bounds& b) {
    const glm::vec3 e = b.max - b.min;
    return e.y <= StaticBatches::kFloorHeight && std::max(e.x, e.z) <= StaticBatches::kFloorWidth;
}

// A renderer's place in the order in which a far chunk gives up its plants: a hash of where it stands, so that
// the same plants stay from picture to picture and neighbours do not go together.
uint64_t ChanceRank(const Mesh::Bounds& b) {
    const glm::ivec3 at = glm::ivec3(glm::floor((b.min + b.max) * 50.0f));  // 2 cm steps
    uint64_t h = 1469598103934665603ull;
    h = Mix(h, static_cast<uint32_t>(at.x));
    h = Mix(h, static_cast<uint32_t>(at.y));
    return Mix(h, static_cast<uint32_t>(at.z));
}

// A static renderer as the cutting reads it, gathered on the drawing thread: the cutting threads touch nothing
// but these and the meshes' arrays.
struct Placed {
    uint64_t rank;  // 0 for all but the small things
    float x;
    const MeshRenderer* r;
    const Mesh* mesh;
    const std::vector<std::shared_ptr<Material>>* materials;
    glm::mat4 m;
    Mesh::Bounds wb;
    uint64_t order;
    int layer;
    bool cut;  // larger than two cells: each triangle goes to the cell of its own centre
};

// Where a chunk was begun: the renderer, sub-mesh and triangle that opened it. Cut on one thread, the chunks come
// in this order; cut on several, they are put back in it.
using Opening = std::tuple<size_t, size_t, size_t>;

// The part of the ground's cells that one cutting thread fills. A cell belongs to one part, so a chunk is filled by
// one thread alone, triangle after triangle as a single thread would.
unsigned PartOf(int cellX, int cellZ, bool small, unsigned parts) {
    const uint32_t h =
        static_cast<uint32_t>(cellX) * 73856093u ^ static_cast<uint32_t>(cellZ) * 19349663u ^ (small ? 83492791u : 0u);
    return h % parts;
}

void CutPart(const std::vector<Placed>& placed, unsigned part, unsigned parts, std::vector<StaticChunk>& chunks,
             std::vector<Opening>& openings) {
    constexpr float kCellSize = StaticBatches::kCellSize, kFloorCellSize = StaticBatches::kFloorCellSize;
    // A mesh goes to the cell of its centre; one larger than two cells (a map's whole ground) is cut, each
    // triangle going to the cell of its own centre, into pieces that the cameras can cull. Meshes that carry no
    // texture coordinates go to chunks without them. Meshes with flat faces (no normals) go to chunks of their own
    // where each corner is its face's alone and carries the face's normal, so that a face is lit once a corner
    // rather than once a pixel.
    using Key = std::tuple<const Material*, int, int, int, bool, bool, bool>;
    std::map<Key, size_t> open;  // the chunk still being filled for each key
    std::optional<Key> lastKey;
    std::vector<glm::vec3> worldPositions;  // the renderer's vertices in world space
    // By vertex of the sub-mesh being cut: the chunk it was last copied into and its index there. Kept from one
    // renderer to the next, as its room is: a map's ground alone has tens of thousands of corners.
    std::vector<std::pair<uint32_t, uint32_t>> copied;
    std::map<Key, size_t>::iterator lastChunk = open.end();
    const MeshRenderer* lastSmall = nullptr;  // the renderer whose triangles the last small chunk entry ends
    size_t lastSmallChunk = SIZE_MAX;
    std::vector<const MeshRenderer*> runOwners;  // by chunk: the renderer whose run its last piece is
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& pl = placed[i];
        const MeshRenderer* r = pl.r;
        const bool small = pl.rank != 0;
        const Mesh& src = *pl.mesh;
        const glm::mat4& m = pl.m;
        const size_t vertices = src.positions.size();
        const bool normals = src.normals.size() == vertices;
        const bool uvs = src.uvs.size() == vertices;
        const bool colors = src.colors.size() == vertices;
        const Mesh::Bounds& wb = pl.wb;
        const bool cut = pl.cut;
        const glm::vec3 whole = (wb.min + wb.max) * 0.5f;
        const float cell = small ? kFloorCellSize : kCellSize;
        auto cellOf = [&](const glm::vec3& centre) {
            return std::pair{static_cast<int>(std::floor(centre.x / cell)),
                             static_cast<int>(std::floor(centre.z / cell))};
        };
        if (!cut && parts > 1) {
            const auto [cx, cz] = cellOf(whole);
            if (PartOf(cx, cz, small, parts) != part) continue;
        }
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        // Every cutting thread looks at all the triangles of one that is cut, for those in its cells, so each puts
        // all its corners in world space: on the threads side by side, that is sooner than once before them.
        worldPositions.resize(vertices);
        for (size_t v = 0; v < vertices; ++v) worldPositions[v] = glm::vec3(m * glm::vec4(src.positions[v], 1));
        const std::vector<glm::vec3>& world = worldPositions;
        const auto& materials = *pl.materials;
        for (size_t s = 0; s < src.subMeshes.size(); ++s) {
            const auto& triangles = src.subMeshes[s];
            if (triangles.empty() || materials.empty()) continue;
            const std::shared_ptr<Material>& material = materials[std::min(s, materials.size() - 1)];
            if (!material) continue;
            // Sub-meshes share vertices; a chunk copies only the ones its triangles use, once each (a vertex whose
            // triangles fall in two cells is copied into both).
            copied.assign(vertices, {UINT32_MAX, 0});
            for (size_t t = 0; t + 3 <= triangles.size(); t += 3) {
                const uint32_t corner[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
                if (corner[0] >= vertices || corner[1] >= vertices || corner[2] >= vertices) continue;
                glm::vec3 p[3];
                for (int k = 0; k < 3; ++k) p[k] = world[corner[k]];
                const glm::vec3 centre = cut ? (p[0] + p[1] + p[2]) / 3.0f : whole;
                const auto [cx, cz] = cellOf(centre);
                if (cut && parts > 1 && PartOf(cx, cz, small, parts) != part) continue;
                glm::vec3 faceNormal{0, 1, 0};
                if (!normals) {
                    // Counter-clockwise from the front in our left-handed space: the front is (c - a) x (b - a).
                    const glm::vec3 n = glm::cross(p[2] - p[0], p[1] - p[0]);
                    if (const float length = glm::length(n); length > 1e-12f) faceNormal = n / length;
                }
                Key key{material.get(), pl.layer, cx, cz, normals, uvs, small};
                // Neighbouring triangles mostly share a chunk: the last one found is tried first.
                auto it = lastKey && *lastKey == key ? lastChunk : open.find(key);
                if (it == open.end() ||
                    chunks[it->second].mesh->positions.size() + 3 > StaticBatches::kMaxChunkVertices) {
                    StaticChunk chunk;
                    chunk.mesh = std::make_shared<Mesh>("static chunk");
                    chunk.material = material;
                    chunk.layer = pl.layer;
                    chunk.bounds = {glm::vec3(INFINITY), glm::vec3(-INFINITY)};
                    chunk.order = pl.order;
                    chunk.faceNormals = !normals;
                    chunks.push_back(std::move(chunk));
                    openings.emplace_back(i, s, t);
                    it = open.insert_or_assign(key, chunks.size() - 1).first;
                }
                lastKey = key;
                lastChunk = it;
                const auto c = static_cast<uint32_t>(it->second);
                StaticChunk& chunk = chunks[c];
                chunk.largestFace = std::max(
                    {chunk.largestFace, glm::length(p[1] - p[0]), glm::length(p[2] - p[1]), glm::length(p[0] - p[2])});
                Mesh& dst = *chunk.mesh;
                for (int k = 0; k < 3; ++k) {
                    const uint32_t index = corner[k];
                    auto& [copiedTo, slot] = copied[index];
                    if (copiedTo != c || !normals) {
                        copiedTo = c;
                        slot = static_cast<uint32_t>(dst.positions.size());
                        dst.positions.push_back(p[k]);
                        dst.normals.push_back(normals ? glm::normalize(normalMatrix * src.normals[index]) : faceNormal);
                        if (uvs) dst.uvs.push_back(src.uvs[index]);
                        dst.colors.push_back(colors ? src.colors[index] : glm::vec4(1));
                        chunk.bounds.min = glm::min(chunk.bounds.min, p[k]);
                        chunk.bounds.max = glm::max(chunk.bounds.max, p[k]);
                    }
                    dst.subMeshes[0].push_back(slot);
                }
                if (!small) {
                    // A renderer's run goes on while nothing else has been put in the chunk since its last
                    // triangle; one of a mesh cut into cells ends where it would grow wider than a few columns.
                    auto& pieces = chunk.pieces;
                    const auto end = static_cast<uint32_t>(dst.subMeshes[0].size());
                    runOwners.resize(chunks.size(), nullptr);
                    const auto tooWide = [&] {
                        const Mesh::Bounds& b = pieces.back().bounds;
                        const float lo = std::min({b.min.x, p[0].x, p[1].x, p[2].x});
                        const float hi = std::max({b.max.x, p[0].x, p[1].x, p[2].x});
                        return hi - lo > StaticBatches::kCutRunWidth;
                    };
                    if (pieces.empty() || runOwners[c] != r || pieces.back().end + 3 != end || (cut && tooWide()))
                        pieces.push_back({{glm::vec3(INFINITY), glm::vec3(-INFINITY)}, end});
                    runOwners[c] = r;
                    StaticChunk::Piece& piece = pieces.back();
                    piece.end = end;
                    for (const glm::vec3& q : p) {
                        piece.bounds.min = glm::min(piece.bounds.min, q);
                        piece.bounds.max = glm::max(piece.bounds.max, q);
                    }
                } else {
                    auto& ends = chunk.smallEnds;
                    const auto end = static_cast<uint32_t>(dst.subMeshes[0].size());
                    // One entry a renderer: its triangles follow one another in the chunk.
                    if (ends.empty() || lastSmall != r || lastSmallChunk != c)
                        ends.push_back(end);
                    else
                        ends.back() = end;
                    lastSmall = r;
                    lastSmallChunk = c;
                }
            }
        }
    }
}

// A map's scenery runs to some hundred thousand corners, and cutting it was a fifth of a village's load: it is
// shared between threads once there is that much of it.
constexpr size_t kCornersToShare = 20'000;
constexpr unsigned kMostCuttingThreads = 6;

}  // namespace

bool StaticBatches::Update(World& world, unsigned threads) {
    std::vector<MeshRenderer*> statics;
    uint64_t h = 1469598103934665603ull;
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>()) {
        if (!r->isStatic || !r->IsActiveAndEnabled() || !r->mesh) continue;
        statics.push_back(r);
        h = Mix(h, (uint64_t(r->Slot()) << 32) | r->Generation());
        h = Mix(h, reinterpret_cast<uintptr_t>(r->mesh.get()));
        h = Mix(h, r->mesh->Revision());
        h = Mix(h, static_cast<uint64_t>(r->Object().Layer()));
        for (auto& m : r->materials) h = Mix(h, reinterpret_cast<uintptr_t>(m.get()));
    }
    if (h == signature) return false;
    signature = h;
    chunks.clear();
    // The small ones go last, in their order of chance; the rest go from -x to +x, so that the part of a chunk a
    // camera sees past the picture's side is one run of it.
    std::vector<Placed> placed;
    placed.reserve(statics.size());
    size_t corners = 0;
    for (MeshRenderer* r : statics) {
        const Mesh::Bounds b = r->WorldBounds();
        const glm::vec3 extent = b.max - b.min;
        const bool cut = std::max(extent.x, extent.z) > 2 * kCellSize;
        placed.push_back({IsSmall(b) ? ChanceRank(b) | 1ull : 0ull, (b.min.x + b.max.x) * 0.5f, r, r->mesh.get(),
                          &r->materials, r->Object().LocalToWorld(), b, r->DrawOrder(), r->Object().Layer(), cut});
        corners += r->mesh->positions.size();
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        const bool aSmall = a.rank != 0, bSmall = b.rank != 0;
        if (aSmall != bSmall) return bSmall;
        return aSmall ? a.rank < b.rank : a.x < b.x;
    });

    if (threads == 0)
        threads =
            corners < kCornersToShare ? 1 : std::clamp(std::thread::hardware_concurrency(), 1u, kMostCuttingThreads);
    std::vector<std::vector<StaticChunk>> partChunks(threads);
    std::vector<std::vector<Opening>> partOpenings(threads);
    std::vector<std::thread> helpers;
    try {
        for (unsigned part = 1; part < threads; ++part)
            helpers.emplace_back(CutPart, std::cref(placed), part, threads, std::ref(partChunks[part]),
                                 std::ref(partOpenings[part]));
    } catch (const std::system_error&) {
        // No thread to be had: this one cuts the parts that none took.
        for (unsigned part = static_cast<unsigned>(helpers.size()) + 1; part < threads; ++part)
            CutPart(placed, part, threads, partChunks[part], partOpenings[part]);
    }
    CutPart(placed, 0, threads, partChunks[0], partOpenings[0]);
    for (std::thread& t : helpers) t.join();

    // Back in the order in which one thread would have begun them.
    std::vector<std::pair<Opening, StaticChunk*>> all;
    for (unsigned part = 0; part < threads; ++part)
        for (size_t c = 0; c < partChunks[part].size(); ++c)
            all.emplace_back(partOpenings[part][c], &partChunks[part][c]);
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    chunks.reserve(all.size());
    for (auto& [opening, chunk] : all) chunks.push_back(std::move(*chunk));
    for (auto& chunk : chunks) chunk.mesh->MarkChanged();
    return true;
}

uint32_t StaticBatches::IndicesToDraw(const StaticChunk& chunk, float distance) {
    if (chunk.smallEnds.empty()) return UINT32_MAX;
    if (distance <= kThinFrom) return chunk.smallEnds.back();
    const float keep = std::max(kThinnest, 1 - (1 - kThinnest) * (distance - kThinFrom) / (kThinTo - kThinFrom));
    const auto wanted = static_cast<size_t>(std::lround(keep * static_cast<float>(chunk.smallEnds.size())));
    return wanted == 0 ? 0 : chunk.smallEnds[wanted - 1];
}

}  // namespace engine
