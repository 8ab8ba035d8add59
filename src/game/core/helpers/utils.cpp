#include "game/core/helpers/utils.h"

#include <fmt/format.h>
#include <chrono>
#include <ctime>
#include <filesystem>

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/host/system.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "game/core/system/orvek_sys.h"

namespace {

// Names from callers may not leave the documents folder.
bool IsSafeRelative(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

void SetTreeActive(engine::Object* obj, bool active) {
    obj->SetActive(active);
    for (engine::Object* child : obj->Children()) SetTreeActive(child, active);
}

}  // namespace

const std::string& Utils::SavePath() {
    if (m_SavePath.empty()) {
        m_SavePath = "Documents";
        if (!engine::DataFolder::Exists(m_SavePath)) engine::DataFolder::CreateDirectory(m_SavePath);
    }
    return m_SavePath;
}

bool Utils::CreateDocumentSubDir(const std::string& dirname) {
    if (!IsSafeRelative(dirname)) return false;
    const std::string path = SavePath() + "/" + dirname;
    if (engine::DataFolder::Exists(path)) return false;
    return engine::DataFolder::CreateDirectory(path);
}

void Utils::DeleteDocumentDir(const std::string& dirname) {
    if (!IsSafeRelative(dirname)) return;
    auto full = engine::DataFolder::Resolve(SavePath() + "/" + dirname);
    std::error_code ec;
    if (full && std::filesystem::is_directory(*full, ec)) std::filesystem::remove_all(*full, ec);
}

std::string Utils::GetTextAsset(const std::string& txt_name) {
    if (!engine::Resources::Exists<engine::TextAsset>(txt_name)) return "";
    auto asset = engine::Resources::Load<engine::TextAsset>(txt_name);
    return asset ? asset->Text() : "";
}

void Utils::FileSaveString(const std::string& name, const std::string& content) {
    const std::string path = SavePath() + "/" + name;
    if (!IsSafeRelative(name) || !engine::DataFolder::WriteTextAtomically(path, content))
        engine::log::Info("Save{} error", path);
}

void Utils::FileGetString(const std::string& name, std::string& content) {
    const std::string path = SavePath() + "/" + name;
    engine::log::Info("{}", path);
    if (!IsSafeRelative(name)) {
        engine::log::Info("Load{} error", path);
        return;
    }
    if (!engine::DataFolder::Exists(path)) return;
    auto text = engine::DataFolder::ReadText(path);
    if (!text) {
        engine::log::Info("Load{} error", path);
        return;
    }
    content = *text;
}

std::string Utils::TableText(const std::string& name, std::string shipped) {
    if (Orvek_Sys::DESIGNER) FileGetString("Data/" + name + ".xml", shipped);
    return shipped;
}

std::string Utils::TableText(const engine::TextAsset* asset) {
    return asset ? TableText(asset->Name(), asset->Text()) : std::string();
}

bool Utils::ProbabilityIsRandomHit(float rate) {
    const float a = engine::Random::Range(0.0f, 1.0f);
    const float h = rate / 2;
    const float b = engine::Random::Range(h, 1 - h);
    return b - h < a && a < b + h;
}

bool Utils::IsChineseLetter(const std::string& input) {
    for (unsigned char c : input)
        if (c >= 128) return true;
    return false;
}

std::string Utils::PhotoKey() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm t{};
    localtime_r(&seconds, &t);
    return fmt::format("{:04d}{:02d}{:02d}{:02d}{:02d}{:02d}{:03d}{}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, millis, engine::Random::Range(1, 10000));
}

void Utils::AvataTakeTempPhoto() {
    if (auto file = engine::DataFolder::Resolve("TempPhoto.png")) engine::System::CaptureScreen(*file);
}

void Utils::DeactivateObj(engine::Object* cObj, bool bActive, bool bDeactivateChilds) {
    if (!cObj) return;
    if (bDeactivateChilds)
        SetTreeActive(cObj, bActive);
    else
        cObj->SetActive(bActive);
}
