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

    // A mesh goes to the cell of its centre; one larger than two cells (a map's whole ground) is cut, each
    // triangle going to the cell of its own centre, into pieces that the cameras can cull. Meshes that carry no
    // normals or texture coordinates go to chunks without them; the shader shades their faces flat.
    using Key = std::tuple<const Material*, int, int, int, bool, bool>;
    std::map<Key, size_t> open;  // the chunk still being filled for each key
    std::optional<Key> lastKey;
    std::vector<glm::vec3> worldPositions;  // the renderer's vertices in world space
    std::map<Key, size_t>::iterator lastChunk = open.end();
    for (MeshRenderer* r : statics) {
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
                const glm::vec3 centre = cut ? (p[0] + p[1] + p[2]) / 3.0f : whole;
                Key key{material.get(),
                        r->Object().Layer(),
                        static_cast<int>(std::floor(centre.x / kCellSize)),
                        static_cast<int>(std::floor(centre.z / kCellSize)),
                        normals,
                        uvs};
                // Neighbouring triangles mostly share a chunk: the last one found is tried first.
                auto it = lastKey && *lastKey == key ? lastChunk : open.find(key);
                if (it == open.end() || chunks[it->second].mesh->positions.size() + 3 > kMaxChunkVertices) {
                    StaticChunk chunk;
                    chunk.mesh = std::make_shared<Mesh>("static chunk");
                    chunk.material = material;
                    chunk.layer = r->Object().Layer();
                    chunk.bounds = {glm::vec3(INFINITY), glm::vec3(-INFINITY)};
                    chunk.order = order;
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
                    if (copiedTo != c) {
                        copiedTo = c;
                        slot = static_cast<uint32_t>(dst.positions.size());
                        dst.positions.push_back(p[k]);
                        if (normals) dst.normals.push_back(glm::normalize(normalMatrix * src.normals[index]));
                        if (uvs) dst.uvs.push_back(src.uvs[index]);
                        dst.colors.push_back(colors ? src.colors[index] : glm::vec4(1));
                        chunk.bounds.min = glm::min(chunk.bounds.min, p[k]);
                        chunk.bounds.max = glm::max(chunk.bounds.max, p[k]);
                    }
                    dst.subMeshes[0].push_back(slot);
                }
            }
        }
    }
    for (auto& chunk : chunks) chunk.mesh->MarkChanged();
    return true;
}

}  // namespace engine
