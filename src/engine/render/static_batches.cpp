#include "engine/render/static_batches.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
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

}  // namespace

bool StaticBatches::Update(World& world) {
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
    struct Ranked {
        uint64_t rank;  // 0 for the rest
        float x;
        MeshRenderer* r;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(statics.size());
    for (MeshRenderer* r : statics) {
        const Mesh::Bounds b = r->WorldBounds();
        ranked.push_back({IsSmall(b) ? ChanceRank(b) | 1ull : 0ull, (b.min.x + b.max.x) * 0.5f, r});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        const bool aSmall = a.rank != 0, bSmall = b.rank != 0;
        if (aSmall != bSmall) return bSmall;
        return aSmall ? a.rank < b.rank : a.x < b.x;
    });

    // A mesh goes to the cell of its centre; one larger than two cells (a map's whole ground) is cut, each
    // triangle going to the cell of its own centre, into pieces that the cameras can cull. Meshes that carry no
    // texture coordinates go to chunks without them. Meshes with flat faces (no normals) go to chunks of their own
    // where each corner is its face's alone and carries the face's normal, so that a face is lit once a corner
    // rather than once a pixel.
    using Key = std::tuple<const Material*, int, int, int, bool, bool, bool>;
    std::map<Key, size_t> open;  // the chunk still being filled for each key
    std::optional<Key> lastKey;
    std::vector<glm::vec3> worldPositions;  // the renderer's vertices in world space
    std::map<Key, size_t>::iterator lastChunk = open.end();
    const MeshRenderer* lastSmall = nullptr;  // the renderer whose triangles the last small chunk entry ends
    size_t lastSmallChunk = SIZE_MAX;
    std::vector<const MeshRenderer*> runOwners;  // by chunk: the renderer whose run its last piece is
    for (auto [rank, x, r] : ranked) {
        const bool small = rank != 0;
        const uint64_t order = r->DrawOrder();
        const Mesh& src = *r->mesh;
        const glm::mat4& m = r->Object().LocalToWorld();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        const size_t vertices = src.positions.size();
        const bool normals = src.normals.size() == vertices;
        const bool uvs = src.uvs.size() == vertices;
        const bool colors = src.colors.size() == vertices;
        const Mesh::Bounds wb = r->WorldBounds();
        const glm::vec3 extent = wb.max - wb.min;
        const bool cut = std::max(extent.x, extent.z) > 2 * kCellSize;
        const glm::vec3 whole = (wb.min + wb.max) * 0.5f;
        worldPositions.resize(vertices);
        for (size_t v = 0; v < vertices; ++v) worldPositions[v] = glm::vec3(m * glm::vec4(src.positions[v], 1));
        for (size_t s = 0; s < src.subMeshes.size(); ++s) {
            const auto& triangles = src.subMeshes[s];
            if (triangles.empty() || r->materials.empty()) continue;
            std::shared_ptr<Material> material = r->materials[std::min(s, r->materials.size() - 1)];
            if (!material) continue;
            // Sub-meshes share vertices; a chunk copies only the ones its triangles use, once each (a vertex whose
            // triangles fall in two cells is copied into both).
            std::vector<std::pair<size_t, uint32_t>> copied(vertices, {SIZE_MAX, 0});  // chunk and index there
            for (size_t t = 0; t + 3 <= triangles.size(); t += 3) {
                const uint32_t corner[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
                if (corner[0] >= vertices || corner[1] >= vertices || corner[2] >= vertices) continue;
                glm::vec3 p[3];
                for (int k = 0; k < 3; ++k) p[k] = worldPositions[corner[k]];
                glm::vec3 faceNormal{0, 1, 0};
                if (!normals) {
                    // Counter-clockwise from the front in our left-handed space: the front is (c - a) x (b - a).
                    const glm::vec3 n = glm::cross(p[2] - p[0], p[1] - p[0]);
                    if (const float length = glm::length(n); length > 1e-12f) faceNormal = n / length;
                }
                const glm::vec3 centre = cut ? (p[0] + p[1] + p[2]) / 3.0f : whole;
                const float cell = small ? kFloorCellSize : kCellSize;
                Key key{material.get(),
                        r->Object().Layer(),
                        static_cast<int>(std::floor(centre.x / cell)),
                        static_cast<int>(std::floor(centre.z / cell)),
                        normals,
                        uvs,
                        small};
                // Neighbouring triangles mostly share a chunk: the last one found is tried first.
                auto it = lastKey && *lastKey == key ? lastChunk : open.find(key);
                if (it == open.end() || chunks[it->second].mesh->positions.size() + 3 > kMaxChunkVertices) {
                    StaticChunk chunk;
                    chunk.mesh = std::make_shared<Mesh>("static chunk");
                    chunk.material = material;
                    chunk.layer = r->Object().Layer();
                    chunk.bounds = {glm::vec3(INFINITY), glm::vec3(-INFINITY)};
                    chunk.order = order;
                    chunk.faceNormals = !normals;
                    chunks.push_back(std::move(chunk));
                    it = open.insert_or_assign(key, chunks.size() - 1).first;
                }
                lastKey = key;
                lastChunk = it;
                const size_t c = it->second;
                StaticChunk& chunk = chunks[c];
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
                        return hi - lo > kCutRunWidth;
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
