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
#include <typeindex>
#include <vector>

namespace engine {

class Component;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static ComponentRegistry& Instance();
    /// A second registration of a name replaces the first.
    void Register(std::string name, Factory factory, std::type_index type = typeid(void));
    /// A new, unattached component of that type; nullptr when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// Registered names, in the order they were registered.
    std::vector<std::string> Names() const;
    /// The registered name of a C++ type, or empty when it was not registered with ENGINE_COMPONENT.
    const std::string& NameOf(std::type_index type) const;

private:
    struct Entry {
        std::string name;
        Factory factory;
        std::type_index type;
    };
    std::vector<Entry> factories;
};

namespace detail {
struct ComponentRegistrar {
    ComponentRegistrar(const char* name, ComponentRegistry::Factory factory, std::type_index type) {
        ComponentRegistry::Instance().Register(name, std::move(factory), type);
    }
};
}  // namespace detail

}  // namespace engine

#define ENGINE_COMPONENT(Type)                                                               \
    static const ::engine::detail::ComponentRegistrar registrar_##Type {                     \
#Type, [] { return std::unique_ptr<::engine::Component>(new Type()); }, typeid(Type) \
    }
