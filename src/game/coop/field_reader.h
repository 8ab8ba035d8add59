/*
 * Both readers borrow their source by reference, so it must outlive them, and both keep a flag
 * that starts true and is only ever cleared. FieldReader turns the typed errors of lookups by key
 * into a cleared flag, while ElementReader inspects the stored variant itself. A caller can thus
 * read all its values in a row and test ok() once after the last.
 */
#pragma once
// Strict reading of a peer's typed object or array: each getter notes a missing value, a value of another kind or
// a number that is not finite, and answers a default; ok() then tells the caller to drop the whole message.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "net/typed_array.h"
#include "net/typed_object.h"

namespace coop {

class FieldReader {
public:
    explicit FieldReader(const net::TypedObject& obj) : obj(obj) {}

    bool ok() const { return good; }
    int Int(const std::string& key) { return Read<std::int32_t>(key); }
    bool Bool(const std::string& key) { return Read<bool>(key); }
    std::string Text(const std::string& key) {
        auto v = Guard([&] { return obj.GetUtfString(key); });
        // Guard has already noted a thrown error; this test also catches a lookup that answers
        // empty without throwing.
        if (!v) good = false;
        return v.value_or("");
    }
    std::vector<int> Ints(const std::string& key) {
        auto v = Guard([&] { return obj.GetIntArray(key); });
        if (!v) good = false;
        return v.value_or(std::vector<int>{});
    }
    std::vector<std::string> Texts(const std::string& key) {
        auto v = Guard([&] { return obj.GetUtfStringArray(key); });
        if (!v) good = false;
        return v.value_or(std::vector<std::string>{});
    }
    // Longer arrays pass, but one of 6 elements where minSize is 7 gives nullptr. Test the pointer
    // before building an ElementReader on it, and keep it while that reader is in use.
    std::shared_ptr<net::TypedArray> Array(const std::string& key, int minSize) {
        auto v = Guard([&] { return obj.GetTypedArray(key); });
        if (!v || v->Size() < minSize) {
            good = false;
            return nullptr;
        }
        return v;
    }

private:
    template <typename T>
    T Read(const std::string& key) {
        if (!obj.ContainsKey(key)) {
            good = false;
            return T{};
        }
        return Guard([&] { return net::GetAs<T>(&obj.GetData(key)); });
    }
    // The fallback is the result type's empty value, such as 0, false or a null pointer.
    // Exceptions other than TypedError pass through.
    template <typename F>
    auto Guard(F f) -> decltype(f()) {
        try {
            return f();
        } catch (const net::TypedError&) {
            good = false;
            return decltype(f()){};
        }
    }

    const net::TypedObject& obj;
    bool good = true;
};

/// The same for the elements of a sub-array, by index.
class ElementReader {
public:
    explicit ElementReader(const net::TypedArray& array) : array(array) {}

    bool ok() const { return good; }
    int Int(int i) { return Read<std::int32_t>(i); }
    bool Bool(int i) { return Read<bool>(i); }
    double Double(int i) { return Finite(Read<double>(i)); }
    float Float(int i) { return static_cast<float>(Finite(Read<float>(i))); }
    std::string Text(int i) {
        const net::TypedDataWrapper* w = array.GetWrappedElementAt(i);
        const std::string* s = w ? std::get_if<std::string>(&w->Data()) : nullptr;
        if (!s) good = false;
        return s ? *s : std::string();
    }

private:
    template <typename T>
    T Read(int i) {
        const net::TypedDataWrapper* w = array.GetWrappedElementAt(i);
        // The stored type must match exactly: an integer sent where a float is expected is
        // refused, not converted.
        const T* v = w ? std::get_if<T>(&w->Data()) : nullptr;
        if (!v) good = false;
        return v ? *v : T{};
    }
    double Finite(double v) {
        if (!std::isfinite(v)) good = false;
        return std::isfinite(v) ? v : 0;
    }

    const net::TypedArray& array;
    bool good = true;
};

}  // namespace coop
