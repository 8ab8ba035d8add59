#include "engine/animation/property_writers.h"

#include <deque>
#include <string>
#include <utility>

namespace engine {

namespace {

// A deque, so that the pointers handed out stay put when more writers are registered.
std::deque<std::pair<std::string, PropertyWriter>>& Writers() {
    static std::deque<std::pair<std::string, PropertyWriter>> writers;
    return writers;
}

}  // namespace

void RegisterPropertyWriter(std::string_view property, PropertyWriter writer) {
    for (auto& [name, existing] : Writers())
        if (name == property) {
            existing = std::move(writer);
            return;
        }
    Writers().emplace_back(std::string(property), std::move(writer));
}

const PropertyWriter* FindPropertyWriter(std::string_view property) {
    for (auto& [name, writer] : Writers())
        if (name == property) return &writer;
    return nullptr;
}

}  // namespace engine
