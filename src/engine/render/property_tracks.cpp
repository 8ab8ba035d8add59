// Property clips drive a renderer's colour and texture offset through its own copy of the material, so that
// fading one sign leaves every other sign of that material alone.

#include "engine/animation/property_writers.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

void ForEachMaterial(Object& object, const std::function<void(Material&)>& apply) {
    auto* renderable = object.GetComponent<Renderable>();
    if (!renderable || renderable->materials.empty()) return;
    for (int slot = 0; slot < static_cast<int>(renderable->materials.size()); ++slot)
        if (Material* m = renderable->GetMaterial(slot)) apply(*m);
}

const bool registered = [] {
    RegisterPropertyWriter(
        "color", [](Object& o, const glm::vec4& c) { ForEachMaterial(o, [&](Material& m) { m.color = c; }); });
    RegisterPropertyWriter("offset", [](Object& o, const glm::vec4& v) {
        ForEachMaterial(o, [&](Material& m) { m.textureOffset = glm::vec2(v); });
    });
    return true;
}();

}  // namespace
}  // namespace engine
