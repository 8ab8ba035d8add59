#pragma once
// Small helpers used everywhere: text files of the documents folder (the designer mode reads its tables through
// them), text resources, showing and hiding object trees, and a few odds and ends.

#include <string>

namespace engine {
class Object;
class TextAsset;
}  // namespace engine

struct Utils {
    static inline std::string m_SavePath;  // the documents folder, relative to the data folder

    /// The documents folder (the save folder), created on first use.
    static const std::string& SavePath();
    /// True when the folder was created, false when it existed or cannot be made.
    static bool CreateDocumentSubDir(const std::string& dirname);
    static void DeleteDocumentDir(const std::string& dirname);
    /// The text of a text resource, or the empty text.
    static std::string GetTextAsset(const std::string& txt_name);
    static void FileSaveString(const std::string& name, const std::string& content);
    /// Replaces content with the file's text; leaves it as the caller set it when the file is missing or unreadable.
    static void FileGetString(const std::string& name, std::string& content);
    /// The text of a data table: the shipped text, or with the designer switch on the documents folder's
    /// "Data/<name>.xml" where it holds one.
    static std::string TableText(const std::string& name, std::string shipped);
    /// The same for a text asset, by the asset's name; the empty text for none.
    static std::string TableText(const engine::TextAsset* asset);
    static bool IsRetina() { return true; }
    /// True with probability rate.
    static bool ProbabilityIsRandomHit(float rate);
    /// True when any character lies outside ASCII.
    static bool IsChineseLetter(const std::string& input);
    /// yyyyMMddHHmmssfff and a random number from 1 to 9999.
    static std::string PhotoKey();
    /// Asks the renderer for a picture of the screen, as TempPhoto.png in the data folder.
    static void AvataTakeTempPhoto();
    static void DeactivateObj(engine::Object* cObj, bool bActive, bool bDeactivateChilds);
};
