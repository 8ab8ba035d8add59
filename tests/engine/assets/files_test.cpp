/*
 * Tests the file layer: a writable data folder, Base64 coding, read-only resources and the log.
 * The data folder tests work in a temporary directory that is set as the root before each test,
 * while the resource tests point their own root at the test data. Roots and the list of logged
 * errors are static state, so each test sets or clears what it depends on before it looks at
 * results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/assets/base64.h"
#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::Resources;

namespace {

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The data folder sits inside a folder of the test's own, so that an escape would land where only
        // this test writes.
        outer = fs::temp_directory_path() / ("skarnvale-data-" + std::to_string(::getpid()));
        root = outer / "data";
        fs::remove_all(outer);
        fs::create_directories(root);
        DataFolder::SetRoot(root);
    }
    void TearDown() override { fs::remove_all(outer); }
    fs::path outer;
    fs::path root;
};

}  // namespace

TEST_F(DataFolderTest, PathsThatWouldLeaveTheFolderAreRefused) {
    // These cover a step up at the front, one hidden in the middle, an absolute path, backslashes,
    // a drive letter and a bare "..". Each must fail in all four calls, since any of them could
    // reach the disk.
    for (const char* bad : {"../x", "a/../../x", "/etc/passwd", "a\\..\\x", "C:/x", ".."}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(DataFolder::Resolve(bad));
        EXPECT_FALSE(DataFolder::WriteTextAtomically(bad, "x"));
        EXPECT_FALSE(DataFolder::ReadText(bad));
        EXPECT_FALSE(DataFolder::Delete(bad));
    }
    EXPECT_EQ(*DataFolder::Resolve("Documents/Tutor"), root / "Documents/Tutor");
    // Both "../x" and "a/../../x" would land here, one level above the root.
    EXPECT_FALSE(fs::exists(root.parent_path() / "x"));
}

TEST_F(DataFolderTest, WritesReplaceTheOldFileWholeAndListsAreSorted) {
    ASSERT_TRUE(DataFolder::CreateDirectory("Documents"));
    ASSERT_TRUE(DataFolder::WriteTextAtomically("Documents/PlayerBase", "old"));
    ASSERT_TRUE(DataFolder::WriteTextAtomically("Documents/PlayerBase", "new text"));
    EXPECT_EQ(*DataFolder::ReadText("Documents/PlayerBase"), "new text");
    ASSERT_TRUE(DataFolder::WriteTextAtomically("Documents/Equip", ""));
    // PlayerBase was written first, so this order shows the sorting. Equip is listed although it
    // is empty.
    EXPECT_THAT(DataFolder::List("Documents"), ::testing::ElementsAre("Equip", "PlayerBase"))
        << "no file written aside is left behind";
    EXPECT_TRUE(DataFolder::Delete("Documents/Equip"));
    EXPECT_FALSE(DataFolder::Exists("Documents/Equip"));
    EXPECT_FALSE(DataFolder::ReadText("Documents/Equip"));
}

TEST_F(DataFolderTest, FailedWriteKeepsThePreviousFile) {
    ASSERT_TRUE(DataFolder::WriteTextAtomically("save", "kept"));
    // A folder where the file written aside would go makes the write fail before the rename.
    fs::create_directories(root / "save.writing");
    // With something inside, the folder cannot be cleared away by a plain remove, as an empty one
    // could, so the write has to fail.
    fs::create_directories(root / "save.writing" / "block");
    EXPECT_FALSE(DataFolder::WriteTextAtomically("save", "lost"));
    EXPECT_EQ(*DataFolder::ReadText("save"), "kept");
    ASSERT_TRUE(DataFolder::CreateDirectory("Documents"));
    // Here the target itself is a folder, and it must survive the failed write.
    EXPECT_FALSE(DataFolder::WriteTextAtomically("Documents", "a folder is not a file"));
    EXPECT_TRUE(fs::is_directory(root / "Documents"));
}

TEST(Base64, MatchesTheStandardVectors) {
    // Inputs of one, two and three bytes end in two, one and no padding signs. The last entry
    // needs its explicit length of 3, or the string would stop at the zero byte; its bits split
    // into 63, 63, 56 and 0, which are "//4A".
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00", 3), "//4A"},
    };
    for (auto& [plain, coded] : vectors) {
        SCOPED_TRACE(coded);
        std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(engine::Base64Encode(bytes), coded);
        auto decoded = engine::Base64Decode(coded);
        // Empty text must decode to an empty result, which is not the same as a failed decode.
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bytes);
    }
}

TEST(Base64, RejectsBadCharactersLengthAndPadding) {
    // "Zg=" and "Zg" are not a multiple of four long, "Z===" has too much padding, and "Zg==Zg=="
    // and "Zm=v" carry on after padding.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9v", "Zm=v"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Base64Decode(bad));
    }
}

TEST(ResourcesTest, RefusesPathsOutsideTheContentFolder) {
    Resources::SetRoot(ENGINE_TEST_DATA);
    // "Data//Table" and "./Data/Table" would name the same file on disk but are refused as well,
    // so a resource cannot be asked for under several spellings.
    for (const char* bad : {"../data/Data/Table", "/Data/Table", "Data\\Table", "Data//Table", "./Data/Table", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Resources::IsSafePath(bad));
        EXPECT_FALSE(Resources::Load<engine::TextAsset>(bad));
    }
    EXPECT_TRUE(Resources::IsSafePath("FBX/Character/Hero/Hero_pfb"));
}

TEST(ResourcesTest, LoadsTextSharesItAndLogsWhatIsMissing) {
    Resources::SetRoot(ENGINE_TEST_DATA);
    engine::log::ClearErrors();
    auto table = Resources::Load<engine::TextAsset>("Data/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Name(), "Table");
    EXPECT_EQ(table, Resources::Load<engine::TextAsset>("Data/Table"));
    EXPECT_TRUE(Resources::Exists<engine::TextAsset>("Data/Table"));
    EXPECT_FALSE(Resources::Exists<engine::TextAsset>("Data/Nothing"));
    // Checked before the failing Load below, to show that Exists asks about a missing file without
    // logging an error.
    EXPECT_TRUE(engine::log::Errors().empty());
    EXPECT_FALSE(Resources::Load<engine::TextAsset>("Data/Nothing"));
    ASSERT_EQ(engine::log::Errors().size(), 1u);
    EXPECT_THAT(engine::log::Errors()[0], ::testing::HasSubstr("Data/Nothing"));

    // A weak pointer does not keep the asset alive, so once table lets go only the cache can still
    // hold it, and ReleaseUnused must drop it.
    std::weak_ptr<engine::TextAsset> weak = table;
    table.reset();
    Resources::ReleaseUnused();
    EXPECT_TRUE(weak.expired());
}

TEST(Log, WritesEverythingToTheFileAndCountsErrors) {
    fs::path file = fs::temp_directory_path() / ("skarnvale-log-" + std::to_string(::getpid()) + ".txt");
    engine::log::OpenFile(file.string());
    engine::log::ClearErrors();
    engine::log::Info("hello {}", 42);
    engine::log::Error("bad {}", "thing");
    // The log has not been closed, so each line must reach the file as it is written.
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, ::testing::HasSubstr("hello 42"));
    EXPECT_THAT(text, ::testing::HasSubstr("bad thing"));
    EXPECT_THAT(engine::log::Errors(), ::testing::ElementsAre("bad thing"));
    fs::remove(file);
}
