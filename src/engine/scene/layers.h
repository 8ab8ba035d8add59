#pragma once
// Layer names, read from layers.json in the content folder: { "Default": 0, "Ground": 9, ... }.
// Scenes, templates and ray masks name layers through these.

#include <string>
#include <string_view>

namespace engine {

struct Layers {
    /// The layer of that name, or -1 when layers.json names no such layer. "Default" is always 0.
    static int FromName(std::string_view name);
    /// The name of a layer, or empty.
    static std::string Name(int layer);
    /// Forgets the names read, so that they are read again from the current content folder.
    static void Reload();
};

}  // namespace engine
