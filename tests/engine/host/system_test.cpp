/*
 * Checks which addresses may be opened, how locale codes become language names, how a device id is
 * kept on disk and how flat JSON settings are read. The calls are static, so the last opened
 * address, the data folder root and the loaded settings outlast a test. The device id tests
 * therefore each point the data folder at a directory of their own before asking for an id. The
 * settings tests load first and read afterwards; a load returns an error text, or nothing on
 * success.
 */
#include "engine/host/system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/data_folder.h"
#include "engine/host/settings.h"

namespace engine {
namespace {

TEST(System, OpensOnlyPlainHttpAndHttpsAddresses) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/support?game=sv&version=2.2", true},
        {"HTTP://example.org", true},
        {"http://127.0.0.1:8080/main.html?lang=English", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"http://exa mple.org", false},
        {"https://example.org/\n--flag", false},
        {"", false},
        {"-https://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(System::IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(System, OpenUrlRefusesOtherSchemesAndOnlyLogsWithNoDisplay) {
    // The refused address goes first: the last opened one must still be empty here, which needs no
    // earlier successful open in this process.
    EXPECT_FALSE(System::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(System::LastOpenedUrl().empty());
    EXPECT_TRUE(System::OpenUrl("https://example.org/a"));
    EXPECT_EQ(System::LastOpenedUrl(), "https://example.org/a");
}

TEST(System, NamesLanguagesFromLocaleCodes) {
    struct Case {
        const char* locale;
        const char* name;
    };
    // Both "_" and "-" separate the parts, and case is ignored. For Chinese the region or script
    // decides, while an unknown or empty code gives "Unknown", not an empty string.
    const Case cases[] = {
        {"en_US", "English"},
        {"de-AT", "German"},
        {"zh_CN", "ChineseSimplified"},
        {"zh-Hant", "ChineseTraditional"},
        {"zh_TW", "ChineseTraditional"},
        {"JA", "Japanese"},
        {"xx", "Unknown"},
        {"", "Unknown"},
    };
    for (const Case& c : cases) EXPECT_EQ(System::LanguageName(c.locale), c.name) << c.locale;
}

TEST(System, AnswersWithNoWindow) {
    EXPECT_FALSE(System::Language().empty());
    EXPECT_EQ(System::Orientation(), System::DeviceOrientation::LandscapeLeft);
    auto r = System::InternetReachability();
    EXPECT_TRUE(r == System::Reachability::NotReachable || r == System::Reachability::ViaLocalAreaNetwork);
}

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("skarnvale-device-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The folder name repeats when the seed does, so whatever an interrupted run left behind
        // must go before an id is looked for.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        DataFolder::SetRoot(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(DeviceIdTest, IsMadeOnceAndKeptInTheDataFolder) {
    std::string id = System::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(DataFolder::ReadText("device_id"), id);
    EXPECT_EQ(System::DeviceId(), id);
}

TEST_F(DeviceIdTest, AnIdKeptByAnEarlierStartIsUsedAgain) {
    // The file holds 33 characters with its line break, yet the id comes back as the 32 before it.
    ASSERT_TRUE(DataFolder::WriteTextAtomically("device_id", "0123456789abcdef0123456789abcdef\n"));
    EXPECT_EQ(System::DeviceId(), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceIdTest, ADamagedIdFileIsReplaced) {
    ASSERT_TRUE(DataFolder::WriteTextAtomically("device_id", "not an id"));
    std::string id = System::DeviceId();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(DataFolder::ReadText("device_id"), id);
}

TEST(Settings, ReadsFlatValuesAsText) {
    ASSERT_FALSE(Settings::LoadText(R"({"serverHost": "127.0.0.1", "serverPort": 7002, "ads": "", "music": true})",
                                    "test.json"));
    EXPECT_EQ(Settings::Get("serverHost"), "127.0.0.1");
    EXPECT_EQ(Settings::Get("serverPort"), "7002");
    EXPECT_EQ(Settings::GetInt("serverPort"), 7002);
    EXPECT_EQ(Settings::GetInt("serverHost", -1), -1);
    EXPECT_TRUE(Settings::GetBool("music"));
    // Get answers "" both for an empty value and for a missing key; Has tells the two apart.
    EXPECT_TRUE(Settings::Has("ads"));
    EXPECT_EQ(Settings::Get("ads"), "");
    EXPECT_EQ(Settings::Get("missing"), "");
}

TEST(Settings, AMalformedFileIsOneLineNamingItAndKeepsTheOldValues) {
    ASSERT_FALSE(Settings::LoadText(R"({"netKey": "kept"})", "good.json"));
    struct Case {
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {R"({"netKey": )", "not valid JSON"},
        {R"(["a", "b"])", "must be one JSON object"},
        {R"({"hosts": {"a": 1}})", "\"hosts\" must be text, a number or true/false"},
        {"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        auto error = Settings::LoadText(c.text, "bad.json");
        ASSERT_TRUE(error) << c.text;
        EXPECT_NE(error->find("settings file bad.json"), std::string::npos) << *error;
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        // Each failed load must leave the earlier settings untouched, so the value from good.json
        // is still there after all four cases.
        EXPECT_EQ(Settings::Get("netKey"), "kept");
    }
    auto missing = Settings::LoadFile("no/such/settings.json");
    ASSERT_TRUE(missing);
    EXPECT_NE(missing->find("no/such/settings.json"), std::string::npos);
}

}  // namespace
}  // namespace engine
