#pragma once
// The save store: one enciphered file per profile section or day record in the "Documents" folder of the
// player's data folder. A record is stored with a five-character check marker appended, enciphered and written
// as Base64; reading it back tells the caller whether the file was missing, damaged or good.

#include <functional>
#include <string>
#include <string_view>

struct Orvek_S_FileIO {
    enum LoadResult : int {
        Good = -1,
        Missing = 0,
        Damaged = 2,     // empty, unreadable, not Base64, undecipherable, or no longer than the marker
        WrongMarker = 3  // written under another key or by another program
    };

    static inline std::string filePath;  // the save folder, relative to the data folder; set on first use
    static constexpr std::string_view check = "#Skv!";

    /// The save folder, created on the first call.
    static const std::string& GetFilePath();
    /// Writes aside and renames, so a failed write keeps the old file; answers false (and logs) on failure.
    static bool SaveFile(const std::string& fileName, const std::string& content);
    static int LoadFile(const std::string& fileName, std::string& content);
    static void RemoveFile(const std::string& fileName);
    /// Copies a file of the save folder to a new name beside it, keeping its stored bytes; answers the name.
    static std::string CopyAside(const std::string& fileName, const std::string& suffix);

    /// The full path of a file, for messages.
    static std::string DisplayPath(const std::string& fileName);
    /// How a stored text is written; tests replace it to make a write fail.
    static inline std::function<bool(std::string_view relative, std::string_view text)> writer;
};
