#pragma once
// Component types by name. Each game folder registers its own components from its sources:
//
//   ENGINE_COMPONENT(Orvek_S_AutoDestroy);
//
// so that scenes and templates can name them, and no central list needs editing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();
    void Register(std::string name, Factory factory);
    /// A new, unattached component of that type; nullptr when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;

private:
    std::vector<std::pair<std::string, Factory>> factories;
};

namespace detail {
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, ComponentRegistry::Factory factory) {
        ComponentRegistry::Instance().Register(name, std::move(factory));
    }
};
}  // namespace detail

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                                 \
    static const ::engine::detail::ComponentRegistrar registrar_##Type {       \
#Type, [] { return std::unique_ptr<::engine::Component>(new Type()); } \
    }
