/*
 * Fills a component's declared fields from a JSON object. BindFields looks each key up in the
 * component's schema, BindField finds the C++ type behind the field and deals with lists, and
 * ReadValue checks and converts one value. A value of the wrong kind is reported to the BindTarget
 * with its path, and reading goes on with the next one. References and assets go through the
 * target too, which gets the id or path found in the JSON.
 */
#include <nlohmann/json.hpp>

#include "engine/scene/component.h"
#include "engine/scene/field_access.h"
#include "engine/scene/scene_document.h"

namespace engine {

namespace {

using nlohmann::json;

// The length must match exactly: [1, 2] and [1, 2, 3, 4] are both refused for a vec3.
template <int N>
bool ReadVector(const json& v, glm::vec<N, float>& out) {
    if (!v.is_array() || v.size() != N) return false;
    for (int i = 0; i < N; ++i) {
        if (!v[static_cast<size_t>(i)].is_number()) return false;
        out[i] = v[static_cast<size_t>(i)].get<float>();
    }
    return true;
}

// Reads one value into `slot`; answers what it expected when the value is of another kind.
template <class T>
const char* ReadValue(const json& v, T& slot, const FieldInfo& field, BindTarget& target) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return "true or false";
        slot = v.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        // A number written as a float passes when it survives the trip through int: 3.0 is stored
        // as 3, while 3.5 is refused.
        if (v.is_number_integer())
            slot = v.get<int>();
        else if (v.is_number_float() && v.get<double>() == static_cast<double>(static_cast<int>(v.get<double>())))
            slot = static_cast<int>(v.get<double>());
        else
            return "a whole number";
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        if (!v.is_number()) return "a number";
        slot = v.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return "a string";
        slot = v.get<std::string>();
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        if (!ReadVector<2>(v, slot)) return "[x, y]";
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        if (!ReadVector<3>(v, slot)) return "[x, y, z]";
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        if (!ReadVector<4>(v, slot)) return "[x, y, z, w]";
    } else if constexpr (std::is_same_v<T, Handle<Object>> || std::is_same_v<T, Handle<Component>>) {
        constexpr bool isObject = std::is_same_v<T, Handle<Object>>;
        // Cleared before any check, so that null or a malformed reference leaves none here and not
        // an earlier target.
        slot = T();
        if (v.is_null()) return nullptr;
        if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string())
            return isObject ? "{\"ref\": \"<id>\"} or null" : "{\"ref\": \"<id>\", \"type\": \"<Type>\"} or null";
        std::string type;
        if constexpr (!isObject) {
            if (!v.contains("type") || !v["type"].is_string()) return "{\"ref\": \"<id>\", \"type\": \"<Type>\"}";
            type = v["type"].get<std::string>();
        }
        // The slot itself still reads as none here; the target gets its address together with the
        // id and type.
        target.Reference(&slot, field, v["ref"].get<std::string>(), std::move(type));
    } else {
        // An asset: its resource path, or null for none.
        slot = nullptr;
        if (v.is_null()) return nullptr;
        if (!v.is_string()) return "a resource path";
        // The cast is not checked at run time, so the target has to return an asset of the kind
        // that the field declares.
        slot = std::static_pointer_cast<typename T::element_type>(target.Asset(field, v.get<std::string>()));
    }
    return nullptr;
}

void BindField(const FieldInfo& field, const json& value, BindTarget& target, const std::string& where) {
    WithFieldType(field.type, [&]<class T>(std::type_identity<T>) {
        if (!field.list) {
            if (const char* expected = ReadValue(value, *static_cast<T*>(field.ptr), field, target))
                target.Problem(where + " needs " + expected);
            return;
        }
        if (!value.is_array()) {
            target.Problem(where + " needs a list");
            return;
        }
        auto& list = *static_cast<std::vector<T>*>(field.ptr);
        // Sized before any element is read, because ReadValue may pass an element's address to the
        // target and a vector that grew later would move it.
        list.assign(value.size(), T{});
        for (size_t i = 0; i < value.size(); ++i) {
            const char* expected;
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;  // std::vector<bool> has no element to point at
                expected = ReadValue(value[i], b, field, target);
                list[i] = b;
            } else {
                expected = ReadValue(value[i], list[i], field, target);
            }
            // A bad element does not stop the list: if the second of three is wrong, the message
            // names index [1] and the third is still read.
            if (expected) target.Problem(where + "[" + std::to_string(i) + "] needs " + expected);
        }
    });
}

}  // namespace

// Only keys present in the JSON are touched, so a field left out keeps the value the component
// already had.
void BindFields(Component& component, const std::string& typeName, const json& fields, BindTarget& target) {
    if (!fields.is_object()) {
        target.Problem(typeName + ": \"fields\" must be an object");
        return;
    }
    // The schema is taken from this very component, since BindField writes through the pointers it
    // holds.
    Schema schema = Schema::Of(component);
    for (auto& [key, value] : fields.items()) {
        const FieldInfo* field = schema.FindField(key);
        if (!field) {
            target.Problem(typeName + " has no field '" + key + "'");
            continue;
        }
        BindField(*field, value, target, typeName + "." + key);
    }
}

}  // namespace engine
