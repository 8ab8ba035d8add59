#pragma once
// How property clips reach what they drive without the animation code knowing render or audio types: the
// module that owns a property registers a writer under its name, and a clip's curve on that property calls it
// with the blended value each step. Names in use: "color" (r g b a), "offset" (texture u v) and "volume".
//
//   engine::RegisterPropertyWriter("color", [](engine::Object& o, const glm::vec4& c) { ... });
//   engine::RegisterPropertyWriter("volume", [](engine::Object& o, const glm::vec4& v) { ... v.x ... });
//
// A curve on a property that nobody has registered drives nothing.

#include <functional>
#include <glm/glm.hpp>
#include <string_view>

namespace engine {

class Object;

/// Receives the value in its first components: a colour in all four, an offset in x and y, a volume in x.
using PropertyWriter = std::function<void(Object&, const glm::vec4&)>;

/// Registers or replaces the writer for a property name.
void RegisterPropertyWriter(std::string_view property, PropertyWriter writer);
/// The writer for a name, or nullptr. The pointer stays valid for the life of the process.
const PropertyWriter* FindPropertyWriter(std::string_view property);

}  // namespace engine
