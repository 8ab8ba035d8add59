/*
 * Saves named texts as encoded files in one folder and reads them back with a verdict on their
 * condition. Saving appends a fixed marker before encoding, and loading expects that marker at the
 * end of the decoded text, which is how a cut or wrongly decoded file is noticed. Names are
 * checked before a path is built from them, and both directions need the key from the settings.
 * Writes go through one helper, which a replacement writer can take over.
 */
#include "game/core/save/file_store.h"

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "game/core/save/xxtea.h"

namespace {

// A section or day name is one plain file name inside the save folder.
bool IsPlainName(const std::string& name) {
    // Separators and colons could lead out of the save folder, and an embedded null character
    // could cut the path short where it is passed on as a C string.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

std::string Relative(const std::string& fileName) { return Orvek_S_FileIO::GetFilePath() + "/" + fileName; }

// Without the key every save would be written unreadably, or read as damaged; neither is done.
bool HasKey() {
    if (!Encrypt::Key().empty()) return true;
    engine::log::Error(
        "The setting \"saveKey\" is missing from the settings file, so saves cannot be read or written.");
    return false;
}

// When a writer is set it replaces the write to disk, and failure then keeps the text the caller
// gave it.
bool Write(std::string_view relative, std::string_view text, std::string* failure = nullptr) {
    if (Orvek_S_FileIO::writer) return Orvek_S_FileIO::writer(relative, text);
    return engine::DataFolder::WriteTextAtomically(relative, text, failure);
}

}  // namespace

// The folder is looked up and created on the first call, while filePath is still empty; later
// calls return the stored path without touching the disk.
const std::string& Orvek_S_FileIO::GetFilePath() {
    if (filePath.empty()) {
        filePath = "Documents";
        if (!engine::DataFolder::Exists(filePath)) engine::DataFolder::CreateDirectory(filePath);
    }
    return filePath;
}

// Used for log lines: the full path when it can be resolved, otherwise the relative one.
std::string Orvek_S_FileIO::DisplayPath(const std::string& fileName) {
    auto full = engine::DataFolder::Resolve(Relative(fileName));
    return full ? full->string() : Relative(fileName);
}

bool Orvek_S_FileIO::SaveFile(const std::string& fileName, const std::string& content) {
    if (!IsPlainName(fileName)) {
        engine::log::Error("Save {} error!! (not a save file name)", fileName);
        return false;
    }
    if (!HasKey()) return false;
    // The marker goes at the very end so that losing any tail of the text also loses the marker.
    const std::string stored = Encrypt::Encode(content + std::string(check));
    std::string failure = "the write was refused";
    if (!Write(Relative(fileName), stored, &failure)) {
        // The player may be far from the log: the line says what is kept and what to do.
        engine::log::Error(
            "Save {} error!! ({}) The previous save is kept. Free some space on the disk or make the data folder "
            "writable, and the game saves again at its next save.",
            DisplayPath(fileName), failure);
        return false;
    }
    return true;
}

// Check the result before using content. A missing file, a bad name or a missing key leaves
// content untouched, but a text that fails the later checks has already been copied into it,
// marker and all.
int Orvek_S_FileIO::LoadFile(const std::string& fileName, std::string& content) {
    if (!IsPlainName(fileName)) {
        engine::log::Error("Load {} error!! (not a save file name)", fileName);
        return Damaged;
    }
    const std::string relative = Relative(fileName);
    // Missing is kept apart from Damaged so that a caller can tell a save that does not exist from
    // one that cannot be read.
    if (!engine::DataFolder::Exists(relative)) {
        engine::log::Warning("Load {} is not Exist!!", DisplayPath(fileName));
        return Missing;
    }
    if (!HasKey()) return Damaged;
    auto stored = engine::DataFolder::ReadText(relative);
    if (!stored) {
        engine::log::Error("Load {} error!!", DisplayPath(fileName));
        // A failed read goes on as empty text, so the checks below still decide the result.
        stored = std::string();
    }
    std::string text = Encrypt::Decode(*stored).value_or(std::string());
    content = text;
    // The text must be longer than the marker, so a file saved from empty content also answers
    // Damaged.
    if (check.size() >= text.size()) return Damaged;
    if (!text.ends_with(check)) return WrongMarker;
    content = text.substr(0, text.size() - check.size());
    return Good;
}

// A bad name or an absent file is passed over silently, so the call can be repeated.
void Orvek_S_FileIO::RemoveFile(const std::string& fileName) {
    if (!IsPlainName(fileName)) return;
    const std::string relative = Relative(fileName);
    if (engine::DataFolder::Exists(relative)) engine::DataFolder::Delete(relative);
}

// Copies the stored bytes without decoding them, so it needs no key and also preserves a file that
// LoadFile rejects. Answers the name of the copy, or an empty string when nothing was copied.
std::string Orvek_S_FileIO::CopyAside(const std::string& fileName, const std::string& suffix) {
    if (!IsPlainName(fileName)) return "";
    auto stored = engine::DataFolder::ReadText(Relative(fileName));
    if (!stored) return "";
    std::string aside = fileName + suffix;
    // Looks for a free name so that earlier copies are kept: with the suffix "-old", a second copy
    // of "Day" becomes "Day-old-2".
    for (int n = 2; engine::DataFolder::Exists(Relative(aside)); ++n)
        aside = fileName + suffix + "-" + std::to_string(n);
    return Write(Relative(aside), *stored) ? aside : "";
}
