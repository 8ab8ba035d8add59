/*
 * Reads layers.json at the first lookup into a table of 32 names, and answers both name and number
 * lookups from it until Reload clears the loaded flag.
 */
#include "engine/scene/layers.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"

namespace engine {

namespace {

struct LayerNames {
    bool loaded = false;
    std::array<std::string, 32> names;
};

LayerNames& Names() {
    static LayerNames names;
    if (!names.loaded) {
        // Set before the file is opened, so that a missing or malformed file is not tried again at
        // every lookup.
        names.loaded = true;
        names.names = {};
        names.names[0] = "Default";
        std::filesystem::path file = Resources::Root() / "layers.json";
        std::ifstream in(file);
        if (!in) return names;
        // Parses without exceptions and allows comments; a syntax error gives a discarded value,
        // which the object test below turns away.
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false, true);
        if (!doc.is_object()) {
            log::Error("{} is not a JSON object of layer names", file.string());
            return names;
        }
        for (auto& [name, value] : doc.items()) {
            if (!value.is_number_integer() || value.get<int>() < 0 || value.get<int>() > 31) {
                log::Error("{}: the layer '{}' needs a number from 0 to 31", file.string(), name);
                continue;
            }
            // If two names share a number, the later one in key order replaces the earlier.
            names.names[value.get<size_t>()] = name;
        }
    }
    return names;
}

}  // namespace

int Layers::FromName(std::string_view name) {
    const LayerNames& n = Names();
    for (size_t i = 0; i < n.names.size(); ++i)
        if (!n.names[i].empty() && n.names[i] == name) return static_cast<int>(i);
    // "Default" gets this far only when the file has given layer 0 another name.
    return name == "Default" ? 0 : -1;
}

std::string Layers::Name(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names().names[static_cast<size_t>(layer)];
}

void Layers::Reload() { Names().loaded = false; }

}  // namespace engine
