#pragma once
// The schema-free coder of typed payloads. Every failure throws TypedCodecError with a fixed text. Decoding is
// bounded: nesting deeper than kMaxTypedNesting levels fails, and no count is believed before its bytes are there.
#include <functional>
#include <memory>
#include <string>

#include "net/typed_array.h"
#include "net/typed_object.h"

namespace net {

constexpr int kMaxTypedNesting = 32;

class DefaultTypedDataSerializer {
public:
    static constexpr const char* CLASS_MARKER_KEY = "$C";
    static constexpr const char* CLASS_FIELDS_KEY = "$F";
    static constexpr const char* FIELD_NAME_KEY = "N";
    static constexpr const char* FIELD_VALUE_KEY = "V";

    static const DefaultTypedDataSerializer& Instance();

    ByteArray Object2Binary(const TypedObject& object) const;
    ByteArray Array2Binary(const TypedArray& array) const;
    std::shared_ptr<TypedObject> Binary2Object(const ByteArray& bytes) const;
    std::shared_ptr<TypedArray> Binary2Array(const ByteArray& bytes) const;
};

// Registers a class that received CLASS values may be made into. Call before any connection is made.
void RegisterSerializableClass(const std::string& name, std::function<std::shared_ptr<SerializableTypedType>()> make);

}  // namespace net
