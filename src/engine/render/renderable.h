#pragma once
// What every drawn component shares: one material per sub-mesh. The shared materials are the loaded assets; a
// renderer that changes a material for itself alone (a fading number, a tinted spark) calls GetMaterial, which
// swaps in its own copy on first use. The copy keeps the material's name.

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Material;

class Renderable : public Component {
public:
    std::vector<std::shared_ptr<Material>> materials;  // shared; one per sub-mesh, the last repeats

    /// The material of slot 0 (nullptr when there is none), without copying.
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of the material in a slot, made on first use; nullptr when the slot is empty.
    Material* GetMaterial(int slot = 0);
    /// The material drawn for a sub-mesh.
    Material* MaterialFor(size_t subMesh) const;
    /// Order of creation: renderers that draw without depth test in one queue draw in this order.
    uint64_t DrawOrder() const { return drawOrder; }

protected:
    Renderable();
    /// Slots that already hold this renderer's own copy.
    std::vector<bool> ownCopy;

private:
    uint64_t drawOrder;
};

}  // namespace engine
