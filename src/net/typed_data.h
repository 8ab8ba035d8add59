#pragma once
// Typed payload values: each remembers its type code, so the coder writes it without a schema and the receiver
// reads it back with the same type. A wrapper's type is the index of the value it holds, so a code and its value
// can never disagree. Nested containers are held by reference: putting one object into two messages shares it.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "net/byte_array.h"

namespace net {

class TypedObject;
class TypedArray;
class SerializableTypedType;

// Type codes, one byte on the wire. NULL_ stands for the code named NULL.
enum class TypedDataType : std::uint8_t {
    NULL_ = 0,
    BOOL = 1,
    BYTE = 2,
    SHORT = 3,
    INT = 4,
    LONG = 5,
    FLOAT = 6,
    DOUBLE = 7,
    UTF_STRING = 8,
    BOOL_ARRAY = 9,
    BYTE_ARRAY = 10,
    SHORT_ARRAY = 11,
    INT_ARRAY = 12,
    LONG_ARRAY = 13,
    FLOAT_ARRAY = 14,
    DOUBLE_ARRAY = 15,
    UTF_STRING_ARRAY = 16,
    TYPED_ARRAY = 17,
    TYPED_OBJECT = 18,
    CLASS = 19,
};

const char* TypeName(TypedDataType type);  // "NULL", "BOOL", ...

// The alternatives are in type-code order: the variant's index is the code.
using TypedValue =
    std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double,
                 std::string, std::vector<bool>, std::shared_ptr<ByteArray>, std::vector<std::int16_t>,
                 std::vector<std::int32_t>, std::vector<std::int64_t>, std::vector<float>, std::vector<double>,
                 std::vector<std::string>, std::shared_ptr<TypedArray>, std::shared_ptr<TypedObject>,
                 std::shared_ptr<SerializableTypedType>>;

// The containers' error kind: a type mismatch, a missing key asked of GetData, a negative index.
class TypedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TypedDataWrapper {
public:
    TypedDataWrapper() = default;
    explicit TypedDataWrapper(TypedValue value) : data(std::move(value)) {}

    TypedDataType Type() const { return static_cast<TypedDataType>(data.index()); }
    const TypedValue& Data() const { return data; }
    bool IsNone() const;  // NULL, or a reference value that is empty

private:
    TypedValue data;
};

// Reads a wrapper as T: the default for an absent value, a TypedError when the value is of another kind (a
// scalar asked of a NULL value included).
template <typename T>
T GetAs(const TypedDataWrapper* wrapper) {
    if (!wrapper) return T{};
    if (const T* value = std::get_if<T>(&wrapper->Data())) return *value;
    if (std::is_class_v<T> && wrapper->Type() == TypedDataType::NULL_) return T{};  // a NULL container reads as none
    throw TypedError(std::string("Wrong type: the value is of type ") + TypeName(wrapper->Type()));
}

// Reads a reference value (text or array) as T: none for an absent or NULL value, a TypedError for another kind.
template <typename T>
std::optional<T> GetOptional(const TypedDataWrapper* wrapper) {
    if (!wrapper || wrapper->Type() == TypedDataType::NULL_) return std::nullopt;
    if (const T* value = std::get_if<T>(&wrapper->Data())) return *value;
    throw TypedError(std::string("Wrong type: the value is of type ") + TypeName(wrapper->Type()));
}

// A class that may travel as a CLASS value: it names itself and lists and sets its fields by name. Only classes
// registered with RegisterSerializableClass can be made from received data.
class SerializableTypedType {
public:
    virtual ~SerializableTypedType() = default;
    virtual std::string ClassName() const = 0;
    virtual std::vector<std::pair<std::string, TypedDataWrapper>> Fields() const = 0;
    virtual bool SetField(const std::string& name, const TypedDataWrapper& value) = 0;  // false: no such field
};

}  // namespace net
