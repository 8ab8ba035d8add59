/*
 * Implements the lookups and edits of the keyed and the positional container, plus the type names
 * and the emptiness test they rely on. TypedObject keeps its entries in insertion order in
 * dataHolder, and indexByKey maps each key to its position there, so Put and RemoveElement must
 * keep the two in step. Typed getters first locate a wrapper with Find or At, then let GetAs or
 * GetOptional check its kind. Conversion to and from bytes is handed to the single
 * DefaultTypedDataSerializer instance.
 */
#include "net/typed_array.h"
#include "net/typed_object.h"
#include "net/typed_serializer.h"

namespace net {

// The names must stay in type-code order because the code is the index: CLASS is 19 and the last
// entry, so 20 gives "UNKNOWN". A new code needs its name at the same position.
const char* TypeName(TypedDataType type) {
    static constexpr const char* kNames[] = {"NULL",
                                             "BOOL",
                                             "BYTE",
                                             "SHORT",
                                             "INT",
                                             "LONG",
                                             "FLOAT",
                                             "DOUBLE",
                                             "UTF_STRING",
                                             "BOOL_ARRAY",
                                             "BYTE_ARRAY",
                                             "SHORT_ARRAY",
                                             "INT_ARRAY",
                                             "LONG_ARRAY",
                                             "FLOAT_ARRAY",
                                             "DOUBLE_ARRAY",
                                             "UTF_STRING_ARRAY",
                                             "TYPED_ARRAY",
                                             "TYPED_OBJECT",
                                             "CLASS"};
    auto index = static_cast<std::size_t>(type);
    return index < std::size(kNames) ? kNames[index] : "UNKNOWN";
}

bool TypedDataWrapper::IsNone() const {
    return std::visit(
        [](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            // The requires test picks out the shared_ptr alternatives, as only they compare with
            // nullptr. Scalars, text and vectors fall to the last branch, so an empty string or an
            // empty vector is not none.
            if constexpr (std::is_same_v<V, std::monostate>)
                return true;
            else if constexpr (requires { v == nullptr; })
                return v == nullptr;
            else
                return false;
        },
        data);
}

std::shared_ptr<TypedObject> TypedObject::NewFromBinaryData(const ByteArray& bytes) {
    return DefaultTypedDataSerializer::Instance().Binary2Object(bytes);
}

// Null means the key is absent; a stored NULL value still yields a wrapper. The pointer refers
// into dataHolder, so do not keep it across Put or RemoveElement.
const TypedDataWrapper* TypedObject::Find(const std::string& key) const {
    auto it = indexByKey.find(key);
    return it == indexByKey.end() ? nullptr : &dataHolder[it->second].second;
}

// An absent key, a NULL value and an empty pointer all count as null here; use Find or GetData to
// tell a missing key from a stored NULL.
bool TypedObject::IsNull(const std::string& key) const {
    const TypedDataWrapper* wrapper = Find(key);
    return !wrapper || wrapper->IsNone();
}

void TypedObject::RemoveElement(const std::string& key) {
    auto it = indexByKey.find(key);
    if (it == indexByKey.end()) return;
    dataHolder.erase(dataHolder.begin() + static_cast<std::ptrdiff_t>(it->second));
    // Erasing shifts the later entries, so their stored positions are stale and the index is
    // rebuilt. With a, b, c at 0, 1, 2, removing b leaves c at 1. Each removal therefore costs
    // time in proportion to the number of entries.
    indexByKey.clear();
    for (std::size_t i = 0; i < dataHolder.size(); ++i) indexByKey[dataHolder[i].first] = i;
}

std::vector<std::string> TypedObject::GetKeys() const {
    std::vector<std::string> keys;
    keys.reserve(dataHolder.size());
    for (const auto& entry : dataHolder) keys.push_back(entry.first);
    return keys;
}

ByteArray TypedObject::ToBinary() const { return DefaultTypedDataSerializer::Instance().Object2Binary(*this); }

// The strict lookup: a missing key throws, where the typed getters answer a default or none. A key
// holding NULL does not throw.
const TypedDataWrapper& TypedObject::GetData(const std::string& key) const {
    if (const TypedDataWrapper* wrapper = Find(key)) return *wrapper;
    throw TypedError("No value under the key: " + key);
}

// A missing key and a NULL value both give nullopt, while an empty text gives an empty string.
std::optional<std::string> TypedObject::GetUtfString(const std::string& key) const {
    return GetOptional<std::string>(Find(key));
}
// The caller shares the stored bytes with this object, so writing to them changes the payload.
std::shared_ptr<ByteArray> TypedObject::GetByteArray(const std::string& key) const {
    return GetAs<std::shared_ptr<ByteArray>>(Find(key));
}
std::shared_ptr<TypedArray> TypedObject::GetTypedArray(const std::string& key) const {
    return GetAs<std::shared_ptr<TypedArray>>(Find(key));
}
std::shared_ptr<TypedObject> TypedObject::GetTypedObject(const std::string& key) const {
    return GetAs<std::shared_ptr<TypedObject>>(Find(key));
}
std::shared_ptr<SerializableTypedType> TypedObject::GetClass(const std::string& key) const {
    return GetAs<std::shared_ptr<SerializableTypedType>>(Find(key));
}
// The vector is copied out, so editing the result does not alter the object; Put it back to store
// a change.
std::optional<std::vector<bool>> TypedObject::GetBoolArray(const std::string& key) const {
    return GetOptional<std::vector<bool>>(Find(key));
}
std::optional<std::vector<std::int16_t>> TypedObject::GetShortArray(const std::string& key) const {
    return GetOptional<std::vector<std::int16_t>>(Find(key));
}
std::optional<std::vector<std::int32_t>> TypedObject::GetIntArray(const std::string& key) const {
    return GetOptional<std::vector<std::int32_t>>(Find(key));
}
std::optional<std::vector<std::int64_t>> TypedObject::GetLongArray(const std::string& key) const {
    return GetOptional<std::vector<std::int64_t>>(Find(key));
}
std::optional<std::vector<float>> TypedObject::GetFloatArray(const std::string& key) const {
    return GetOptional<std::vector<float>>(Find(key));
}
std::optional<std::vector<double>> TypedObject::GetDoubleArray(const std::string& key) const {
    return GetOptional<std::vector<double>>(Find(key));
}
std::optional<std::vector<std::string>> TypedObject::GetUtfStringArray(const std::string& key) const {
    return GetOptional<std::vector<std::string>>(Find(key));
}

void TypedObject::Put(const std::string& key, TypedDataWrapper wrapper) {
    // The current size is the position a new entry will take, so it is recorded before the append.
    // For a known key try_emplace leaves the index alone and only the value is replaced: putting
    // a, b, then a again keeps the order a, b with the new a.
    auto [it, inserted] = indexByKey.try_emplace(key, dataHolder.size());
    if (inserted)
        dataHolder.emplace_back(key, std::move(wrapper));
    else
        dataHolder[it->second].second = std::move(wrapper);
}

std::shared_ptr<TypedArray> TypedArray::NewFromBinaryData(const ByteArray& bytes) {
    return DefaultTypedDataSerializer::Instance().Binary2Array(bytes);
}

const TypedDataWrapper* TypedArray::At(int index) const {
    // Must come before the cast, since -1 as size_t is a huge number and would pass for an index
    // past the end.
    if (index < 0) throw TypedError("Negative index: " + std::to_string(index));
    return static_cast<std::size_t>(index) < dataHolder.size() ? &dataHolder[static_cast<std::size_t>(index)] : nullptr;
}

bool TypedArray::Contains(const TypedValue& value) const {
    if (std::holds_alternative<std::shared_ptr<TypedArray>>(value) ||
        std::holds_alternative<std::shared_ptr<TypedObject>>(value))
        throw TypedError("ITypedArray and ITypedObject are not supported by this method.");
    for (const auto& element : dataHolder)
        if (element.Data() == value) return true;
    return false;
}

const TypedValue* TypedArray::GetElementAt(int index) const {
    const TypedDataWrapper* wrapper = At(index);
    return wrapper ? &wrapper->Data() : nullptr;
}

const TypedDataWrapper* TypedArray::GetWrappedElementAt(int index) const { return At(index); }

std::optional<TypedValue> TypedArray::RemoveElementAt(int index) {
    // At does both checks: a negative index throws, and one past the end leaves the list as it
    // was.
    if (!At(index)) return std::nullopt;
    auto it = dataHolder.begin() + index;
    // Copied before the erase, which destroys the element and invalidates the iterator.
    TypedValue value = it->Data();
    dataHolder.erase(it);
    return value;
}

bool TypedArray::IsNull(int index) const {
    const TypedDataWrapper* wrapper = At(index);
    // Looks at the type code alone, unlike TypedObject::IsNull, which also counts an empty pointer
    // as null.
    return !wrapper || wrapper->Type() == TypedDataType::NULL_;
}

ByteArray TypedArray::ToBinary() const { return DefaultTypedDataSerializer::Instance().Array2Binary(*this); }

}  // namespace net
