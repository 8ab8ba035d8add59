/*
 * Converts single values to and from the text fields of the save records. Each parser accepts a
 * text only when all of it is used up, and answers nullopt otherwise. FieldReader builds on these
 * parsers: a bad or absent field clears its flag and yields a default, so a caller can read a
 * whole record and test Ok once at the end.
 */
#include "game/core/save/record_text.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace save {

std::string IntText(int value) { return std::to_string(value); }

// Seven digits turn 8.1f into "8.1", but a large value can lose its last digits: 16777216 is
// written as "1.677722e+07". Negative zero becomes "0".
std::string FloatText(float value) {
    if (value == 0) return "0";
    return fmt::format("{:.7g}", value);
}

std::string FlagText(bool value) { return value ? "True" : "False"; }

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

// from_chars also reads "inf" and "nan", which isfinite turns away here.
std::optional<float> ParseFloat(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (text.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseFlag(std::string_view text) {
    auto lower = [](std::string_view t, std::string_view word) {
        if (t.size() != word.size()) return false;
        for (size_t i = 0; i < t.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
        return true;
    };
    if (lower(text, "true")) return true;
    if (lower(text, "false")) return false;
    return std::nullopt;
}

// Empty parts are kept: "a&&b" gives three parts, and an empty text gives one. The parts are
// views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

// An absent field counts as a failure too, so optional fields need a Has test first.
int FieldReader::Int(size_t i) {
    auto v = Has(i) ? ParseInt(fields[i]) : std::nullopt;
    if (!v) ok = false;
    return v.value_or(0);
}

float FieldReader::Float(size_t i) {
    auto v = Has(i) ? ParseFloat(fields[i]) : std::nullopt;
    if (!v) ok = false;
    return v.value_or(0);
}

bool FieldReader::Flag(size_t i) {
    auto v = Has(i) ? ParseFlag(fields[i]) : std::nullopt;
    if (!v) ok = false;
    return v.value_or(false);
}

std::string FieldReader::Text(size_t i) {
    if (!Has(i)) {
        ok = false;
        return "";
    }
    return std::string(fields[i]);
}

}  // namespace save
