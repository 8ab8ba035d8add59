/*
 * Stores wrapped values in a vector and gives typed access by position. The typed adders differ
 * only in the alternative they put in the wrapper, and all of them end in Add. Reads go through
 * At, which settles the index, and then through GetAs or GetOptional, which settle the type.
 * Nothing is converted between kinds, so a reader has to ask for the type that was added. Binary
 * coding is left to the shared serializer.
 */
#pragma once
// A list of typed values in insertion order. Getters answer the type's default for an index past the end, and
// throw TypedError for a negative index or a value of another kind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/typed_data.h"

namespace net {

class TypedArray {
public:
    static std::shared_ptr<TypedArray> NewInstance() { return std::make_shared<TypedArray>(); }
    static std::shared_ptr<TypedArray> NewFromBinaryData(const ByteArray& bytes);  // throws TypedCodecError

    // Value equality; a container as the argument is a TypedError.
    bool Contains(const TypedValue& value) const;
    // The pointer leads into the list's own storage, so adding or removing elements can leave it
    // dangling. Copy the value if it must outlive such a change.
    const TypedValue* GetElementAt(int index) const;  // none past the end
    const TypedDataWrapper* GetWrappedElementAt(int index) const;
    // Takes the element out and returns its value, moving later elements down by one. An index
    // past the end gives nullopt and changes nothing.
    std::optional<TypedValue> RemoveElementAt(int index);
    int Size() const { return static_cast<int>(dataHolder.size()); }
    ByteArray ToBinary() const;
    std::string GetDump(bool format = true) const;
    std::string GetHexDump() const;

    // A default wrapper holds monostate, the alternative at index 0, which is the NULL code.
    void AddNull() { Add(TypedDataWrapper()); }
    void AddBool(bool v) { Add(TypedDataWrapper(v)); }
    void AddByte(std::uint8_t v) { Add(TypedDataWrapper(v)); }
    void AddShort(std::int16_t v) { Add(TypedDataWrapper(v)); }
    // The parameter type picks the type code: AddShort(5) stores a SHORT, so GetInt on that
    // element throws instead of widening.
    void AddInt(std::int32_t v) { Add(TypedDataWrapper(v)); }
    void AddLong(std::int64_t v) { Add(TypedDataWrapper(v)); }
    void AddFloat(float v) { Add(TypedDataWrapper(v)); }
    void AddDouble(double v) { Add(TypedDataWrapper(v)); }
    void AddUtfString(std::string v) { Add(TypedDataWrapper(std::move(v))); }
    // Only the pointer is stored, so later changes to the bytes show through the list. A null
    // pointer still gets the BYTE_ARRAY code, not NULL.
    void AddByteArray(std::shared_ptr<ByteArray> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddBoolArray(std::vector<bool> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddShortArray(std::vector<std::int16_t> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddIntArray(std::vector<std::int32_t> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddLongArray(std::vector<std::int64_t> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddFloatArray(std::vector<float> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddDoubleArray(std::vector<double> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddUtfStringArray(std::vector<std::string> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddTypedArray(std::shared_ptr<TypedArray> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddTypedObject(std::shared_ptr<TypedObject> v) { Add(TypedDataWrapper(std::move(v))); }
    void AddClass(std::shared_ptr<SerializableTypedType> v) { Add(TypedDataWrapper(std::move(v))); }
    void Add(TypedDataWrapper wrapper) { dataHolder.push_back(std::move(wrapper)); }

    // True for an index past the end and for a NULL element. An element holding an empty pointer
    // keeps its container code and answers false.
    bool IsNull(int index) const;
    // Past the end the scalar getters give false or zero, which looks the same as a stored false
    // or zero; compare with Size() to tell them apart. A NULL element makes them throw.
    bool GetBool(int index) const { return GetAs<bool>(At(index)); }
    std::uint8_t GetByte(int index) const { return GetAs<std::uint8_t>(At(index)); }
    std::int16_t GetShort(int index) const { return GetAs<std::int16_t>(At(index)); }
    std::int32_t GetInt(int index) const { return GetAs<std::int32_t>(At(index)); }
    std::int64_t GetLong(int index) const { return GetAs<std::int64_t>(At(index)); }
    float GetFloat(int index) const { return GetAs<float>(At(index)); }
    double GetDouble(int index) const { return GetAs<double>(At(index)); }
    // Text and plain arrays come back as copies; nullopt covers both a NULL element and an index
    // past the end.
    std::optional<std::string> GetUtfString(int index) const { return GetOptional<std::string>(At(index)); }
    // Returns the shared object itself, or a null pointer for a NULL element or an index past the
    // end, so test it before use.
    std::shared_ptr<ByteArray> GetByteArray(int index) const { return GetAs<std::shared_ptr<ByteArray>>(At(index)); }
    std::shared_ptr<TypedArray> GetTypedArray(int index) const { return GetAs<std::shared_ptr<TypedArray>>(At(index)); }
    std::shared_ptr<TypedObject> GetTypedObject(int index) const {
        return GetAs<std::shared_ptr<TypedObject>>(At(index));
    }
    std::shared_ptr<SerializableTypedType> GetClass(int index) const {
        return GetAs<std::shared_ptr<SerializableTypedType>>(At(index));
    }
    std::optional<std::vector<bool>> GetBoolArray(int i) const { return GetOptional<std::vector<bool>>(At(i)); }
    std::optional<std::vector<std::int16_t>> GetShortArray(int i) const {
        return GetOptional<std::vector<std::int16_t>>(At(i));
    }
    std::optional<std::vector<std::int32_t>> GetIntArray(int i) const {
        return GetOptional<std::vector<std::int32_t>>(At(i));
    }
    std::optional<std::vector<std::int64_t>> GetLongArray(int i) const {
        return GetOptional<std::vector<std::int64_t>>(At(i));
    }
    std::optional<std::vector<float>> GetFloatArray(int i) const { return GetOptional<std::vector<float>>(At(i)); }
    std::optional<std::vector<double>> GetDoubleArray(int i) const { return GetOptional<std::vector<double>>(At(i)); }
    std::optional<std::vector<std::string>> GetUtfStringArray(int i) const {
        return GetOptional<std::vector<std::string>>(At(i));
    }

    // A live view of the storage, not a copy; do not add or remove elements while iterating over
    // it.
    const std::vector<TypedDataWrapper>& Elements() const { return dataHolder; }

private:
    const TypedDataWrapper* At(int index) const;  // none past the end; throws TypedError when negative

    std::vector<TypedDataWrapper> dataHolder;
};

}  // namespace net
