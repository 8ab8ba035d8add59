#pragma once
// Each test runs in a process of its own, so the profile starts at its defaults; this gives it a fresh save folder
// under the shipped default save key.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "game/core/save/file_store.h"
#include "game/core/save/xxtea.h"

inline constexpr const char* kShippedSaveKey = "BrineHusk";  // the default of the "saveKey" setting

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("skarnvale-core-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetRoot(folder);
        Encrypt::SetKey(kShippedSaveKey);
        Orvek_S_FileIO::filePath.clear();
        Orvek_S_FileIO::writer = nullptr;
        engine::Random::Seed(7);
        engine::log::ClearErrors();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path SaveFile(const std::string& name) const { return folder / "Documents" / name; }

    std::filesystem::path folder;
};
