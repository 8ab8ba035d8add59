#pragma once
// What a component says about itself: the fields a scene or template may set, and the clip events and messages
// it answers. A component describes itself once, in Describe; the scene loader binds fields from it, cloning
// copies and remaps them, SendMessage and clip events call through it, and the content check rejects any field
// or event that no component declares.
//
//   void Describe(engine::Schema& schema) override {
//       schema.Field("timeToDestroy", timeToDestroy);
//       schema.Field("playerObj", playerObj);          // Handle<Object>: {"ref": "<object id>"} in a scene
//       schema.Field("enemyAtlas", enemyAtlas);        // shared_ptr<TextAsset>: a resource path
//       schema.Event("OnAttackHit", &Self::OnAttackHit);
//   }

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/event_arg.h"
#include "engine/scene/handle.h"

namespace engine {

class Component;
class Object;
class TextAsset;
class Material;
class Texture;
class Template;
class AudioClip;
class Mesh;

enum class FieldType {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vec2,
    Vec3,
    Vec4,  // also colours, r g b a in 0..1
    ObjectRef,
    ComponentRef,
    TextAssetRef,
    MaterialRef,
    TextureRef,
    TemplateRef,
    AudioClipRef,
    MeshRef,
};

/// One declared field. For list fields, `list` is set and `ptr` points at the std::vector.
struct FieldInfo {
    std::string name;
    FieldType type;
    bool list = false;
    void* ptr = nullptr;
    /// For ComponentRef: whether a component is of the declared type.
    std::function<bool(const Component&)> accepts;
    /// For asset references: the class that Resources loads.
    const std::type_info* assetKind = nullptr;
};

/// The field type of an asset class; Bool for anything that is not an asset.
template <class A>
constexpr FieldType AssetFieldType() {
    if constexpr (std::is_same_v<A, TextAsset>)
        return FieldType::TextAssetRef;
    else if constexpr (std::is_same_v<A, Material>)
        return FieldType::MaterialRef;
    else if constexpr (std::is_same_v<A, Texture>)
        return FieldType::TextureRef;
    else if constexpr (std::is_same_v<A, Template>)
        return FieldType::TemplateRef;
    else if constexpr (std::is_same_v<A, AudioClip>)
        return FieldType::AudioClipRef;
    else if constexpr (std::is_same_v<A, Mesh>)
        return FieldType::MeshRef;
    else
        return FieldType::Bool;
}

enum class EventArgType { None, Int, Float, String, Bool };

struct EventInfo {
    std::string name;
    EventArgType argType;
    std::function<void(const EventArg&)> call;
};

class Schema {
public:
    explicit Schema(Component& owner) : owner(owner) {}

    void Field(std::string_view name, bool& v) { Add(name, FieldType::Bool, &v); }
    void Field(std::string_view name, int& v) { Add(name, FieldType::Int, &v); }
    void Field(std::string_view name, float& v) { Add(name, FieldType::Float, &v); }
    void Field(std::string_view name, double& v) { Add(name, FieldType::Double, &v); }
    void Field(std::string_view name, std::string& v) { Add(name, FieldType::String, &v); }
    void Field(std::string_view name, glm::vec2& v) { Add(name, FieldType::Vec2, &v); }
    void Field(std::string_view name, glm::vec3& v) { Add(name, FieldType::Vec3, &v); }
    void Field(std::string_view name, glm::vec4& v) { Add(name, FieldType::Vec4, &v); }
    void Field(std::string_view name, Handle<Object>& v) { Add(name, FieldType::ObjectRef, &v); }
    /// An asset: shared_ptr to TextAsset, Material, Texture, Template, AudioClip or Mesh, written as its resource
    /// path. The asset's class must be complete where Describe is written, so that loading knows its kind.
    template <class A>
    requires(AssetFieldType<A>() != FieldType::Bool) void Field(std::string_view name, std::shared_ptr<A>& v) {
        Add(name, AssetFieldType<A>(), &v);
        fields.back().assetKind = &typeid(A);
    }
    /// An enum stored as its integer value.
    template <class E>
    requires std::is_enum_v<E>
    void Field(std::string_view name, E& v) {
        static_assert(sizeof(E) == sizeof(int));
        Add(name, FieldType::Int, &v);
    }
    template <class C>
    requires std::is_base_of_v<Component, C>
    void Field(std::string_view name, Handle<C>& v) {
        Add(name, FieldType::ComponentRef, &v,
            [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; });
    }
    /// A list of any of the above, e.g. std::vector<Handle<Object>> or std::vector<std::string>.
    template <class T>
    void Field(std::string_view name, std::vector<T>& list) {
        Schema probe(owner);
        T sample{};
        probe.Field(name, sample);
        FieldInfo info = probe.fields.front();
        info.list = true;
        info.ptr = &list;
        fields.push_back(std::move(info));
    }

    template <class C>
    void Event(std::string_view name, void (C::*method)()) {
        auto* self = static_cast<C*>(&owner);
        AddEvent(name, EventArgType::None, [self, method](const EventArg&) { (self->*method)(); });
    }
    template <class C>
    void Event(std::string_view name, void (C::*method)(int)) {
        auto* self = static_cast<C*>(&owner);
        AddEvent(name, EventArgType::Int, [self, method](const EventArg& a) { (self->*method)(ArgInt(a)); });
    }
    template <class C>
    void Event(std::string_view name, void (C::*method)(float)) {
        auto* self = static_cast<C*>(&owner);
        AddEvent(name, EventArgType::Float, [self, method](const EventArg& a) { (self->*method)(ArgFloat(a)); });
    }
    template <class C>
    void Event(std::string_view name, void (C::*method)(bool)) {
        auto* self = static_cast<C*>(&owner);
        AddEvent(name, EventArgType::Bool, [self, method](const EventArg& a) { (self->*method)(ArgBool(a)); });
    }
    template <class C>
    void Event(std::string_view name, void (C::*method)(const std::string&)) {
        auto* self = static_cast<C*>(&owner);
        AddEvent(name, EventArgType::String, [self, method](const EventArg& a) { (self->*method)(ArgString(a)); });
    }

    const std::vector<FieldInfo>& Fields() const { return fields; }
    const std::vector<EventInfo>& Events() const { return events; }
    const FieldInfo* FindField(std::string_view name) const;
    const EventInfo* FindEvent(std::string_view name) const;

    /// Convenience: the schema of a component, freshly described.
    static Schema Of(Component& component);

private:
    void Add(std::string_view name, FieldType type, void* ptr, std::function<bool(const Component&)> accepts = {}) {
        fields.push_back(FieldInfo{std::string(name), type, false, ptr, std::move(accepts)});
    }
    void AddEvent(std::string_view name, EventArgType type, std::function<void(const EventArg&)> call) {
        events.push_back(EventInfo{std::string(name), type, std::move(call)});
    }
    static int ArgInt(const EventArg& a);
    static float ArgFloat(const EventArg& a);
    static bool ArgBool(const EventArg& a);
    static std::string ArgString(const EventArg& a);

    Component& owner;
    std::vector<FieldInfo> fields;
    std::vector<EventInfo> events;
};

}  // namespace engine
