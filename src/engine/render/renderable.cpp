/*
 * Gives each renderer its creation number and decides, slot by slot, whether it uses a shared
 * material or its own copy.
 */
#include "engine/render/renderable.h"

#include "engine/render/material.h"

namespace engine {

namespace {
uint64_t nextDrawOrder = 1;
}

Renderable::Renderable() : drawOrder(nextDrawOrder++) {}

void Renderable::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials.empty()) materials.resize(1);
    materials[0] = std::move(material);
    // Without this, GetMaterial would take the new shared material for a private copy and hand it
    // out for changes.
    if (!ownCopy.empty()) ownCopy[0] = false;
}

Material* Renderable::GetMaterial(int slot) {
    if (slot < 0 || slot >= static_cast<int>(materials.size()) || !materials[slot]) return nullptr;
    if (ownCopy.size() < materials.size()) ownCopy.resize(materials.size(), false);
    if (!ownCopy[slot]) {
        materials[slot] = materials[slot]->Copy();
        ownCopy[slot] = true;
    }
    return materials[slot].get();
}

Material* Renderable::MaterialFor(size_t subMesh) const {
    if (materials.empty()) return nullptr;
    // With two materials, sub-mesh 5 gets slot 1.
    return materials[std::min(subMesh, materials.size() - 1)].get();
}

}  // namespace engine
