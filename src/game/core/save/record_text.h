#pragma once
// Field formats of the save records: decimal integers, flags "True"/"False" (read in either case), floats with a
// point and at most seven significant digits. All of it ignores the locale. Reading is checked: a field that does
// not parse makes the whole record damaged.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace save {

std::string IntText(int value);
std::string FloatText(float value);
std::string FlagText(bool value);

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<bool> ParseFlag(std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);

/// Reads the fields of one record; the first failure is remembered and every later read answers a default.
class FieldReader {
public:
    explicit FieldReader(std::vector<std::string_view> fields) : fields(std::move(fields)) {}
    size_t Count() const { return fields.size(); }
    bool Has(size_t i) const { return i < fields.size(); }
    int Int(size_t i);
    float Float(size_t i);
    bool Flag(size_t i);
    std::string Text(size_t i);
    bool Ok() const { return ok; }
    void Fail() { ok = false; }

private:
    std::vector<std::string_view> fields;
    bool ok = true;
};

}  // namespace save
