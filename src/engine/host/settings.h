#pragma once
// The game's settings: keys, hosts and service ids from one shipped JSON file of flat "key": value pairs, plus
// what the command line overrides. An empty or missing value means that the service it names is off; every
// outside service is off unless the file gives it an address. Values are never logged, since some are keys.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Settings {
    /// Replaces the settings with a file's. On failure answers one line naming the file and what is wrong
    /// (unreadable, not JSON, not an object, a value that is not text, a number or true/false) and keeps the
    /// settings as they were.
    static std::optional<std::string> LoadFile(const std::filesystem::path& file);
    /// The same from text; `origin` names it in the message.
    static std::optional<std::string> LoadText(std::string_view text, std::string_view origin);

    /// The value as text ("" when missing); numbers read as written, booleans as "true" or "false".
    static std::string Get(std::string_view key);
    static bool Has(std::string_view key);
    /// The value as a whole number, or `fallback` when missing or not one.
    static long long GetInt(std::string_view key, long long fallback = 0);
    /// True for "true", "1", "yes" and "on".
    static bool GetBool(std::string_view key, bool fallback = false);
    static void Set(std::string_view key, std::string value);
    static void Clear();
};

}  // namespace engine
