#include "engine/render/static_batches.h"

#include <cmath>
#include <map>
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

    using Key = std::tuple<const Material*, int, int, int>;
    std::map<Key, size_t> open;  // the chunk still being filled for each key
    for (MeshRenderer* r : statics) {
        uint64_t order = r->DrawOrder();
        const Mesh& src = *r->mesh;
        const glm::mat4& m = r->Object().LocalToWorld();
        glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
        Mesh::Bounds wb = r->WorldBounds();
        glm::vec3 centre = (wb.min + wb.max) * 0.5f;
        int cx = static_cast<int>(std::floor(centre.x / kCellSize));
        int cz = static_cast<int>(std::floor(centre.z / kCellSize));
        bool normals = src.normals.size() == src.positions.size();
        for (size_t s = 0; s < src.subMeshes.size(); ++s) {
            const auto& triangles = src.subMeshes[s];
            if (triangles.empty() || r->materials.empty()) continue;
            std::shared_ptr<Material> material = r->materials[std::min(s, r->materials.size() - 1)];
            if (!material) continue;
            Key key{material.get(), r->Object().Layer(), cx, cz};
            auto it = open.find(key);
            if (it == open.end() || chunks[it->second].mesh->positions.size() + triangles.size() > kMaxChunkVertices) {
                StaticChunk chunk;
                chunk.mesh = std::make_shared<Mesh>("static chunk");
                chunk.material = material;
                chunk.layer = r->Object().Layer();
                chunk.bounds = {glm::vec3(INFINITY), glm::vec3(-INFINITY)};
                chunk.order = order;
                chunks.push_back(std::move(chunk));
                it = open.insert_or_assign(key, chunks.size() - 1).first;
            }
            StaticChunk& chunk = chunks[it->second];
            Mesh& dst = *chunk.mesh;
            // Sub-meshes share vertices; copy only the ones this list uses.
            std::map<uint32_t, uint32_t> remap;
            for (uint32_t index : triangles) {
                if (index >= src.positions.size()) continue;
                auto [slot, fresh] = remap.try_emplace(index, static_cast<uint32_t>(dst.positions.size()));
                if (fresh) {
                    glm::vec3 p = glm::vec3(m * glm::vec4(src.positions[index], 1));
                    dst.positions.push_back(p);
                    // Meshes without normals get flat normals of their first face in the chunk.
                    dst.normals.push_back(normals ? glm::normalize(normalMatrix * src.normals[index]) : glm::vec3(0));
                    dst.uvs.push_back(index < src.uvs.size() ? src.uvs[index] : glm::vec2(0));
                    dst.colors.push_back(index < src.colors.size() ? src.colors[index] : glm::vec4(1));
                    chunk.bounds.min = glm::min(chunk.bounds.min, p);
                    chunk.bounds.max = glm::max(chunk.bounds.max, p);
                }
                dst.subMeshes[0].push_back(slot->second);
            }
            if (!normals) {
                auto& list = dst.subMeshes[0];
                for (size_t t = list.size() - list.size() % 3; t >= 3; t -= 3) {
                    uint32_t a = list[t - 3], b = list[t - 2], c = list[t - 1];
                    // Counter-clockwise from the front in a left-handed space: the front normal is (c - a) x (b - a).
                    glm::vec3 n = glm::cross(dst.positions[c] - dst.positions[a], dst.positions[b] - dst.positions[a]);
                    float len = glm::length(n);
                    if (len <= 0) continue;
                    for (uint32_t v : {a, b, c})
                        if (dst.normals[v] == glm::vec3(0)) dst.normals[v] = n / len;
                }
            }
        }
    }
    for (auto& chunk : chunks) chunk.mesh->MarkChanged();
    return true;
}

}  // namespace engine
