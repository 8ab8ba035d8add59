#include "net/typed_serializer.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace net {
namespace {

using Factory = std::function<std::shared_ptr<SerializableTypedType>()>;

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, Factory>& Registry() {
    static std::map<std::string, Factory> registry;
    return registry;
}

void EncodeObject(ByteArray& out, const TypedDataWrapper& wrapper);
void EncodeTypedObject(ByteArray& out, const TypedObject& object);

template <typename T, typename Write>
void EncodeList(ByteArray& out, const std::vector<T>& list, Write write) {
    if (list.size() > 32767) throw TypedCodecError(fmt::format("Array too large: {} elements", list.size()));
    out.WriteShort(static_cast<std::int16_t>(list.size()));
    for (const T& v : list) write(v);
}

void EncodeTypedArray(ByteArray& out, const TypedArray& array) {
    if (array.Size() > 32767) throw TypedCodecError(fmt::format("TypedArray too large: {} elements", array.Size()));
    out.WriteByte(static_cast<std::uint8_t>(TypedDataType::TYPED_ARRAY));
    out.WriteShort(static_cast<std::int16_t>(array.Size()));
    for (const auto& element : array.Elements()) EncodeObject(out, element);
}

std::shared_ptr<TypedObject> ClassToObject(const SerializableTypedType& instance) {
    auto object = TypedObject::NewInstance();
    object->PutUtfString(DefaultTypedDataSerializer::CLASS_MARKER_KEY, instance.ClassName());
    auto fields = TypedArray::NewInstance();
    for (const auto& [name, value] : instance.Fields()) {
        auto field = TypedObject::NewInstance();
        field->PutUtfString(DefaultTypedDataSerializer::FIELD_NAME_KEY, name);
        field->Put(DefaultTypedDataSerializer::FIELD_VALUE_KEY, value);
        fields->AddTypedObject(field);
    }
    object->PutTypedArray(DefaultTypedDataSerializer::CLASS_FIELDS_KEY, fields);
    return object;
}

void EncodeObject(ByteArray& out, const TypedDataWrapper& wrapper) {
    auto code = static_cast<std::uint8_t>(wrapper.Type());
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::shared_ptr<TypedArray>>) {
                if (!v) return out.WriteByte(0);
                EncodeTypedArray(out, *v);
            } else if constexpr (std::is_same_v<V, std::shared_ptr<TypedObject>>) {
                if (!v) return out.WriteByte(0);
                EncodeTypedObject(out, *v);
            } else if constexpr (std::is_same_v<V, std::shared_ptr<SerializableTypedType>>) {
                if (!v) return out.WriteByte(0);
                EncodeTypedObject(out, *ClassToObject(*v));
            } else if constexpr (std::is_same_v<V, std::shared_ptr<ByteArray>>) {
                if (!v) return out.WriteByte(0);
                out.WriteByte(code);
                out.WriteInt(v->Length());
                out.WriteBytes(v->Bytes());
            } else {
                out.WriteByte(code);
                if constexpr (std::is_same_v<V, bool>)
                    out.WriteBool(v);
                else if constexpr (std::is_same_v<V, std::uint8_t>)
                    out.WriteByte(v);
                else if constexpr (std::is_same_v<V, std::int16_t>)
                    out.WriteShort(v);
                else if constexpr (std::is_same_v<V, std::int32_t>)
                    out.WriteInt(v);
                else if constexpr (std::is_same_v<V, std::int64_t>)
                    out.WriteLong(v);
                else if constexpr (std::is_same_v<V, float>)
                    out.WriteFloat(v);
                else if constexpr (std::is_same_v<V, double>)
                    out.WriteDouble(v);
                else if constexpr (std::is_same_v<V, std::string>)
                    out.WriteUTF(v);
                else if constexpr (std::is_same_v<V, std::vector<bool>>)
                    EncodeList(out, v, [&](bool b) { out.WriteBool(b); });
                else if constexpr (std::is_same_v<V, std::vector<std::int16_t>>)
                    EncodeList(out, v, [&](std::int16_t x) { out.WriteShort(x); });
                else if constexpr (std::is_same_v<V, std::vector<std::int32_t>>)
                    EncodeList(out, v, [&](std::int32_t x) { out.WriteInt(x); });
                else if constexpr (std::is_same_v<V, std::vector<std::int64_t>>)
                    EncodeList(out, v, [&](std::int64_t x) { out.WriteLong(x); });
                else if constexpr (std::is_same_v<V, std::vector<float>>)
                    EncodeList(out, v, [&](float x) { out.WriteFloat(x); });
                else if constexpr (std::is_same_v<V, std::vector<double>>)
                    EncodeList(out, v, [&](double x) { out.WriteDouble(x); });
                else if constexpr (std::is_same_v<V, std::vector<std::string>>)
                    EncodeList(out, v, [&](const std::string& x) { out.WriteUTF(x); });
            }
        },
        wrapper.Data());
}

void EncodeTypedObject(ByteArray& out, const TypedObject& object) {
    if (object.Size() > 32767) throw TypedCodecError(fmt::format("TypedObject too large: {} entries", object.Size()));
    out.WriteByte(static_cast<std::uint8_t>(TypedDataType::TYPED_OBJECT));
    out.WriteShort(static_cast<std::int16_t>(object.Size()));
    for (const auto& [key, value] : object.Entries()) {
        out.WriteUTF(key);
        EncodeObject(out, value);
    }
}

// Fails unless count elements of at least elementBytes each can still be there.
void RequireBytes(const ByteArray& in, std::int64_t count, int elementBytes) {
    if (count * elementBytes > in.BytesAvailable())
        throw TypedCodecError(fmt::format("Count of {} needs more bytes than the {} left", count, in.BytesAvailable()));
}

std::shared_ptr<TypedObject> DecodeTypedObject(ByteArray& in, int depth);
std::shared_ptr<TypedArray> DecodeTypedArray(ByteArray& in, int depth);

template <typename T, typename Read>
std::vector<T> DecodeList(ByteArray& in, int elementBytes, Read read) {
    std::int16_t count = in.ReadShort();
    if (count < 0) throw TypedCodecError(fmt::format("Array negative size: {}", count));
    RequireBytes(in, count, elementBytes);
    std::vector<T> list;
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list.push_back(read());
    return list;
}

std::shared_ptr<SerializableTypedType> ObjectToClass(const TypedObject& object) {
    auto name = object.GetUtfString(DefaultTypedDataSerializer::CLASS_MARKER_KEY);
    if (!name) throw TypedCodecError("The TypedObject passed does not represent any serialized class.");
    Factory make;
    {
        std::lock_guard lock(RegistryMutex());
        auto it = Registry().find(*name);
        if (it == Registry().end()) throw TypedCodecError("Cannot find type: " + *name);
        make = it->second;
    }
    auto instance = make();
    auto fields = object.GetTypedArray(DefaultTypedDataSerializer::CLASS_FIELDS_KEY);
    for (int i = 0; fields && i < fields->Size(); ++i) {
        auto field = fields->GetTypedObject(i);
        if (!field) continue;
        std::string fieldName = field->GetUtfString(DefaultTypedDataSerializer::FIELD_NAME_KEY).value_or("");
        const TypedDataWrapper* value = nullptr;
        if (field->ContainsKey(DefaultTypedDataSerializer::FIELD_VALUE_KEY))
            value = &field->GetData(DefaultTypedDataSerializer::FIELD_VALUE_KEY);
        if (!instance->SetField(fieldName, value ? *value : TypedDataWrapper()))
            throw TypedCodecError(
                fmt::format("The deserialized class ({}) doesn't contain the field: {}", *name, fieldName));
    }
    return instance;
}

TypedDataWrapper DecodeObject(ByteArray& in, int depth) {
    std::uint8_t code = in.ReadByte();
    switch (static_cast<TypedDataType>(code)) {
        case TypedDataType::NULL_:
            return {};
        case TypedDataType::BOOL:
            return TypedDataWrapper(in.ReadBool());
        case TypedDataType::BYTE:
            return TypedDataWrapper(in.ReadByte());
        case TypedDataType::SHORT:
            return TypedDataWrapper(in.ReadShort());
        case TypedDataType::INT:
            return TypedDataWrapper(in.ReadInt());
        case TypedDataType::LONG:
            return TypedDataWrapper(in.ReadLong());
        case TypedDataType::FLOAT:
            return TypedDataWrapper(in.ReadFloat());
        case TypedDataType::DOUBLE:
            return TypedDataWrapper(in.ReadDouble());
        case TypedDataType::UTF_STRING:
            return TypedDataWrapper(in.ReadUTF());
        case TypedDataType::BOOL_ARRAY:
            return TypedDataWrapper(DecodeList<bool>(in, 1, [&] { return in.ReadBool(); }));
        case TypedDataType::BYTE_ARRAY: {
            std::int32_t count = in.ReadInt();
            if (count < 0) throw TypedCodecError(fmt::format("Array negative size: {}", count));
            return TypedDataWrapper(std::make_shared<ByteArray>(in.ReadBytes(count)));
        }
        case TypedDataType::SHORT_ARRAY:
            return TypedDataWrapper(DecodeList<std::int16_t>(in, 2, [&] { return in.ReadShort(); }));
        case TypedDataType::INT_ARRAY:
            return TypedDataWrapper(DecodeList<std::int32_t>(in, 4, [&] { return in.ReadInt(); }));
        case TypedDataType::LONG_ARRAY:
            return TypedDataWrapper(DecodeList<std::int64_t>(in, 8, [&] { return in.ReadLong(); }));
        case TypedDataType::FLOAT_ARRAY:
            return TypedDataWrapper(DecodeList<float>(in, 4, [&] { return in.ReadFloat(); }));
        case TypedDataType::DOUBLE_ARRAY:
            return TypedDataWrapper(DecodeList<double>(in, 8, [&] { return in.ReadDouble(); }));
        case TypedDataType::UTF_STRING_ARRAY:
            return TypedDataWrapper(DecodeList<std::string>(in, 2, [&] { return in.ReadUTF(); }));
        case TypedDataType::TYPED_ARRAY:
            in.SetPosition(in.Position() - 1);
            return TypedDataWrapper(DecodeTypedArray(in, depth + 1));
        case TypedDataType::TYPED_OBJECT: {
            in.SetPosition(in.Position() - 1);
            auto object = DecodeTypedObject(in, depth + 1);
            if (object->ContainsKey(DefaultTypedDataSerializer::CLASS_MARKER_KEY) &&
                object->ContainsKey(DefaultTypedDataSerializer::CLASS_FIELDS_KEY))
                return TypedDataWrapper(ObjectToClass(*object));
            return TypedDataWrapper(object);
        }
        default:
            throw TypedCodecError(fmt::format("Unknow TypedDataType ID: {}", code));
    }
}

void CheckDepth(int depth) {
    if (depth > kMaxTypedNesting)
        throw TypedCodecError(fmt::format("Typed payload nested deeper than {} levels", kMaxTypedNesting));
}

std::shared_ptr<TypedObject> DecodeTypedObject(ByteArray& in, int depth) {
    CheckDepth(depth);
    std::uint8_t code = in.ReadByte();
    if (code != static_cast<std::uint8_t>(TypedDataType::TYPED_OBJECT))
        throw TypedCodecError(fmt::format("Invalid TypedDataType. Expected: TYPED_OBJECT, found: {}", code));
    std::int16_t count = in.ReadShort();
    if (count < 0) throw TypedCodecError(fmt::format("Can't decode TypedObject. Size is negative: {}", count));
    RequireBytes(in, count, 3);
    auto object = TypedObject::NewInstance();
    for (int i = 0; i < count; ++i) {
        std::string key = in.ReadUTF();
        object->Put(key, DecodeObject(in, depth));
    }
    return object;
}

std::shared_ptr<TypedArray> DecodeTypedArray(ByteArray& in, int depth) {
    CheckDepth(depth);
    std::uint8_t code = in.ReadByte();
    if (code != static_cast<std::uint8_t>(TypedDataType::TYPED_ARRAY))
        throw TypedCodecError(fmt::format("Invalid TypedDataType. Expected: TYPED_ARRAY, found: {}", code));
    std::int16_t count = in.ReadShort();
    if (count < 0) throw TypedCodecError(fmt::format("Can't decode TypedArray. Size is negative: {}", count));
    RequireBytes(in, count, 1);
    auto array = TypedArray::NewInstance();
    for (int i = 0; i < count; ++i) array->Add(DecodeObject(in, depth));
    return array;
}

}  // namespace

const DefaultTypedDataSerializer& DefaultTypedDataSerializer::Instance() {
    static const DefaultTypedDataSerializer instance;
    return instance;
}

ByteArray DefaultTypedDataSerializer::Object2Binary(const TypedObject& object) const {
    ByteArray out;
    EncodeTypedObject(out, object);
    return out;
}

ByteArray DefaultTypedDataSerializer::Array2Binary(const TypedArray& array) const {
    ByteArray out;
    EncodeTypedArray(out, array);
    return out;
}

std::shared_ptr<TypedObject> DefaultTypedDataSerializer::Binary2Object(const ByteArray& bytes) const {
    if (bytes.Length() < 3)
        throw TypedCodecError(
            fmt::format("Can't decode a TypedObject. Byte data is insufficient. Size: {} byte(s)", bytes.Length()));
    ByteArray in(bytes.Bytes());
    return DecodeTypedObject(in, 1);
}

std::shared_ptr<TypedArray> DefaultTypedDataSerializer::Binary2Array(const ByteArray& bytes) const {
    if (bytes.Length() < 3)
        throw TypedCodecError(
            fmt::format("Can't decode a TypedArray. Byte data is insufficient. Size: {} byte(s)", bytes.Length()));
    ByteArray in(bytes.Bytes());
    return DecodeTypedArray(in, 1);
}

void RegisterSerializableClass(const std::string& name, Factory make) {
    std::lock_guard lock(RegistryMutex());
    Registry()[name] = std::move(make);
}

}  // namespace net
