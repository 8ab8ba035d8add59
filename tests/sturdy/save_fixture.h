/*
 * Gives each test built on the fixture an empty folder of its own and deletes it afterwards. SetUp
 * goes through UseFolder, which points the process-wide data root and save store at a folder and
 * clears what the last one left there; a test may call it again to move elsewhere. The key is set
 * in SetUp alone, so it outlasts such a move.
 */
#pragma once
// A fresh data folder under the shipped save key, and the sections a profile is stored in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "game/core/save/file_store.h"
#include "game/core/save/xxtea.h"

namespace sturdy {

inline constexpr const char* kShippedSaveKey = "BrineHusk";  // the default of the "saveKey" setting
inline constexpr std::array<const char*, 6> kSections = {"PlayerBase", "Equip",        "Package",
                                                         "Storage",    "PassiveSkill", "Tutor"};

class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("skarnvale-sturdy-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // TearDown doesn't run in a killed process, and process ids come round again, so leftovers
        // are removed first.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        UseFolder(folder);
        Encrypt::SetKey(kShippedSaveKey);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    static void UseFolder(const std::filesystem::path& root) {
        engine::DataFolder::SetRoot(root);
        Orvek_S_FileIO::filePath.clear();
        Orvek_S_FileIO::writer = nullptr;
        engine::log::ClearErrors();
    }

    std::filesystem::path folder;
};

}  // namespace sturdy
