#pragma once
// The player's persistent data folder: saves, the daily statistics and the log live here. Game code passes
// paths relative to it; anything that would leave it is refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct DataFolder {
    /// Set once by the host from --data or the platform's per-user folder.
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    /// The absolute path for a relative one; nullopt when it would leave the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    static bool Exists(std::string_view relative);
    static bool CreateDirectory(std::string_view relative);
    static std::optional<std::string> ReadText(std::string_view relative);
    /// Written aside, synced, then renamed over the old file, so that a full disk or a crash leaves the previous
    /// file intact. Answers false (and keeps the old file) when any step fails; `failure`, when given, then says
    /// what went wrong in words for a person ("No space left on device").
    static bool WriteTextAtomically(std::string_view relative, std::string_view text, std::string* failure = nullptr);
    static bool Delete(std::string_view relative);
    /// File names (not paths) in a folder, sorted.
    static std::vector<std::string> List(std::string_view relativeFolder);
};

}  // namespace engine
