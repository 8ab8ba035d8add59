#pragma once
// A fresh save folder and world for each test (each runs in a process of its own), settings cleared so that
// every outside service is off, and a short download time-out.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/save/file_store.h"
#include "game/core/save/xxtea.h"
#include "game/platform/http_get.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder =
            std::filesystem::temp_directory_path() / ("skarnvale-platform-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::DataFolder::SetRoot(folder);
        Encrypt::SetKey("BrineHusk");
        Orvek_S_FileIO::filePath.clear();
        engine::Settings::Clear();
        engine::Time::Reset();
        engine::log::ClearErrors();
        platform::HttpGet::DefaultLimits().timeout = std::chrono::milliseconds(400);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(folder);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world->Step();
    }
    /// Steps until the condition holds; false after two seconds of real time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    /// Steps for a while of real time, for outcomes that must not happen.
    void StepFor(std::chrono::milliseconds span) {
        const auto end = std::chrono::steady_clock::now() + span;
        while (std::chrono::steady_clock::now() < end) {
            world->Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::World> world;
};
