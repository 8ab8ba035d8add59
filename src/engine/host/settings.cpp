/*
 * Keeps one process-wide map of key to text. Loading turns each JSON value into text, and the
 * typed getters interpret that text on each call. A load replaces the whole map, so overrides made
 * with Set must come after it.
 */
#include "engine/host/settings.h"

#include <charconv>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace engine {

namespace {

std::map<std::string, std::string, std::less<>>& Values() {
    // Built on first use, so calls made during static initialisation find it ready.
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

}  // namespace

std::optional<std::string> Settings::LoadText(std::string_view text, std::string_view origin) {
    std::string where = "settings file " + std::string(origin);
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's own message can quote text near the error, and values may be keys, so only
        // the byte offset goes out.
        return where + ": not valid JSON (at byte " + std::to_string(e.byte) + ")";
    }
    if (!doc.is_object()) return where + ": must be one JSON object of \"key\": value pairs";
    // Filled apart and moved in only at the end, so a bad value halfway leaves the old settings
    // whole.
    std::map<std::string, std::string, std::less<>> read;
    for (auto& [key, value] : doc.items()) {
        if (value.is_string())
            read[key] = value.get<std::string>();
        else if (value.is_boolean())
            read[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float())
            read[key] = value.dump();
        else if (value.is_null())
            read[key] = "";
        else
            return where + ": the value of \"" + key + "\" must be text, a number or true/false";
    }
    Values() = std::move(read);
    return std::nullopt;
}

std::optional<std::string> Settings::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "settings file " + file.string() + ": cannot be read";
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return "settings file " + file.string() + ": cannot be read";
    return LoadText(text.str(), file.string());
}

std::string Settings::Get(std::string_view key) {
    auto it = Values().find(key);
    return it == Values().end() ? std::string() : it->second;
}

bool Settings::Has(std::string_view key) { return Values().find(key) != Values().end(); }

long long Settings::GetInt(std::string_view key, long long fallback) {
    std::string text = Get(key);
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range: "42" gives 42, while "42px", "4.5" and "" give the
    // fallback.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
    return value;
}

bool Settings::GetBool(std::string_view key, bool fallback) {
    if (!Has(key)) return fallback;
    std::string text = Get(key);
    // A key that is present with other text, even an empty one, gives false and not the fallback.
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

void Settings::Set(std::string_view key, std::string value) { Values()[std::string(key)] = std::move(value); }

void Settings::Clear() { Values().clear(); }

}  // namespace engine
