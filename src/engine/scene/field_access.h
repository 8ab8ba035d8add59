#pragma once
// Reaching a declared field through its FieldInfo: the C++ type behind each FieldType, for the scene loader,
// cloning and the content check.

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/schema.h"

namespace engine {

/// Calls f(std::type_identity<T>{}) with the C++ type that stores one value of the field type. Component
/// references of any declared class are stored alike, as a slot and a generation.
template <class F>
void WithFieldType(FieldType type, F&& f) {
    switch (type) {
        case FieldType::Bool:
            f(std::type_identity<bool>{});
            break;
        case FieldType::Int:
            f(std::type_identity<int>{});
            break;
        case FieldType::Float:
            f(std::type_identity<float>{});
            break;
        case FieldType::Double:
            f(std::type_identity<double>{});
            break;
        case FieldType::String:
            f(std::type_identity<std::string>{});
            break;
        case FieldType::Vec2:
            f(std::type_identity<glm::vec2>{});
            break;
        case FieldType::Vec3:
            f(std::type_identity<glm::vec3>{});
            break;
        case FieldType::Vec4:
            f(std::type_identity<glm::vec4>{});
            break;
        case FieldType::ObjectRef:
            f(std::type_identity<Handle<Object>>{});
            break;
        case FieldType::ComponentRef:
            f(std::type_identity<Handle<Component>>{});
            break;
        case FieldType::TextAssetRef:
            f(std::type_identity<std::shared_ptr<TextAsset>>{});
            break;
        case FieldType::MaterialRef:
            f(std::type_identity<std::shared_ptr<Material>>{});
            break;
        case FieldType::TextureRef:
            f(std::type_identity<std::shared_ptr<Texture>>{});
            break;
        case FieldType::TemplateRef:
            f(std::type_identity<std::shared_ptr<Template>>{});
            break;
        case FieldType::AudioClipRef:
            f(std::type_identity<std::shared_ptr<AudioClip>>{});
            break;
        case FieldType::MeshRef:
            f(std::type_identity<std::shared_ptr<Mesh>>{});
            break;
    }
}

/// Writes a handle into a component reference field of whatever declared class.
inline void StoreComponentHandle(void* slot, Component* target) {
    static_assert(sizeof(Handle<Component>) == 2 * sizeof(uint32_t));
    *static_cast<Handle<Component>*>(slot) = Handle<Component>(target);
}

}  // namespace engine
