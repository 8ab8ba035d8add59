#pragma once
// A map from text keys to typed values, in the order keys were first put; putting a key again replaces its value
// in place, so the same puts always code to the same bytes. Getters answer the type's default for a missing key and
// throw TypedError when the value is of another kind (there is no numeric widening); readers of peer payloads
// catch it at their edge and drop the payload.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "net/typed_data.h"

namespace net {

class TypedObject {
public:
    static std::shared_ptr<TypedObject> NewInstance() { return std::make_shared<TypedObject>(); }
    // Decodes coded bytes; throws TypedCodecError.
    static std::shared_ptr<TypedObject> NewFromBinaryData(const ByteArray& bytes);

    bool IsNull(const std::string& key) const;
    bool ContainsKey(const std::string& key) const { return Find(key) != nullptr; }
    void RemoveElement(const std::string& key);
    std::vector<std::string> GetKeys() const;
    int Size() const { return static_cast<int>(dataHolder.size()); }
    ByteArray ToBinary() const;
    std::string GetDump(bool format = true) const;
    std::string GetHexDump() const;

    const TypedDataWrapper& GetData(const std::string& key) const;  // throws TypedError for a missing key
    bool GetBool(const std::string& key) const { return GetAs<bool>(Find(key)); }
    std::uint8_t GetByte(const std::string& key) const { return GetAs<std::uint8_t>(Find(key)); }
    std::int16_t GetShort(const std::string& key) const { return GetAs<std::int16_t>(Find(key)); }
    std::int32_t GetInt(const std::string& key) const { return GetAs<std::int32_t>(Find(key)); }
    std::int64_t GetLong(const std::string& key) const { return GetAs<std::int64_t>(Find(key)); }
    float GetFloat(const std::string& key) const { return GetAs<float>(Find(key)); }
    double GetDouble(const std::string& key) const { return GetAs<double>(Find(key)); }
    // Reference getters answer none (nullopt or nullptr) for a missing key or a NULL value.
    std::optional<std::string> GetUtfString(const std::string& key) const;
    std::shared_ptr<ByteArray> GetByteArray(const std::string& key) const;
    std::shared_ptr<TypedArray> GetTypedArray(const std::string& key) const;
    std::shared_ptr<TypedObject> GetTypedObject(const std::string& key) const;
    std::shared_ptr<SerializableTypedType> GetClass(const std::string& key) const;
    std::optional<std::vector<bool>> GetBoolArray(const std::string& key) const;
    std::optional<std::vector<std::int16_t>> GetShortArray(const std::string& key) const;
    std::optional<std::vector<std::int32_t>> GetIntArray(const std::string& key) const;
    std::optional<std::vector<std::int64_t>> GetLongArray(const std::string& key) const;
    std::optional<std::vector<float>> GetFloatArray(const std::string& key) const;
    std::optional<std::vector<double>> GetDoubleArray(const std::string& key) const;
    std::optional<std::vector<std::string>> GetUtfStringArray(const std::string& key) const;

    void PutNull(const std::string& key) { Put(key, TypedDataWrapper()); }
    void PutBool(const std::string& key, bool v) { Put(key, TypedDataWrapper(v)); }
    void PutByte(const std::string& key, std::uint8_t v) { Put(key, TypedDataWrapper(v)); }
    void PutShort(const std::string& key, std::int16_t v) { Put(key, TypedDataWrapper(v)); }
    void PutInt(const std::string& key, std::int32_t v) { Put(key, TypedDataWrapper(v)); }
    void PutLong(const std::string& key, std::int64_t v) { Put(key, TypedDataWrapper(v)); }
    void PutFloat(const std::string& key, float v) { Put(key, TypedDataWrapper(v)); }
    void PutDouble(const std::string& key, double v) { Put(key, TypedDataWrapper(v)); }
    void PutUtfString(const std::string& key, std::string v) { Put(key, TypedDataWrapper(std::move(v))); }
    void PutByteArray(const std::string& key, std::shared_ptr<ByteArray> v) { Put(key, TypedDataWrapper(v)); }
    void PutBoolArray(const std::string& key, std::vector<bool> v) { Put(key, TypedDataWrapper(std::move(v))); }
    void PutShortArray(const std::string& key, std::vector<std::int16_t> v) { Put(key, TypedDataWrapper(v)); }
    void PutIntArray(const std::string& key, std::vector<std::int32_t> v) { Put(key, TypedDataWrapper(v)); }
    void PutLongArray(const std::string& key, std::vector<std::int64_t> v) { Put(key, TypedDataWrapper(v)); }
    void PutFloatArray(const std::string& key, std::vector<float> v) { Put(key, TypedDataWrapper(v)); }
    void PutDoubleArray(const std::string& key, std::vector<double> v) { Put(key, TypedDataWrapper(v)); }
    void PutUtfStringArray(const std::string& key, std::vector<std::string> v) { Put(key, TypedDataWrapper(v)); }
    void PutTypedArray(const std::string& key, std::shared_ptr<TypedArray> v) { Put(key, TypedDataWrapper(v)); }
    void PutTypedObject(const std::string& key, std::shared_ptr<TypedObject> v) { Put(key, TypedDataWrapper(v)); }
    void PutClass(const std::string& key, std::shared_ptr<SerializableTypedType> v) { Put(key, TypedDataWrapper(v)); }
    void Put(const std::string& key, TypedDataWrapper wrapper);

    const std::vector<std::pair<std::string, TypedDataWrapper>>& Entries() const { return dataHolder; }

private:
    const TypedDataWrapper* Find(const std::string& key) const;

    std::vector<std::pair<std::string, TypedDataWrapper>> dataHolder;
    std::unordered_map<std::string, std::size_t> indexByKey;  // position of each key in dataHolder
};

}  // namespace net
