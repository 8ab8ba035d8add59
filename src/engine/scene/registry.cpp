/*
 * Keeps a list of named component factories, searched from front to back by name or by C++ type.
 * Registration goes through the single Instance, built on its first use, so static registrars in
 * other sources can fill it whatever their order of initialisation.
 */
#include "engine/scene/registry.h"

#include "engine/scene/component.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string name, Factory factory, std::type_index type) {
    for (Entry& e : factories)
        if (e.name == name) {
            // Replaced in place, so the entry keeps its position in Names and a name occurs once.
            e.factory = std::move(factory);
            e.type = type;
            return;
        }
    factories.push_back(Entry{std::move(name), std::move(factory), type});
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    for (const Entry& e : factories)
        if (e.name == name) return e.factory();
    return nullptr;
}

bool ComponentRegistry::Has(std::string_view name) const {
    for (const Entry& e : factories)
        if (e.name == name) return true;
    return false;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    out.reserve(factories.size());
    for (const Entry& e : factories) out.push_back(e.name);
    return out;
}

const std::string& ComponentRegistry::NameOf(std::type_index type) const {
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::string none;
    for (const Entry& e : factories)
        if (e.type == type) return e.name;
    return none;
}

}  // namespace engine
