/*
 * Exercises the Utils helpers, most of them on files below the fixture's folder. The document test
 * follows one folder through its life, from reading before it exists to deleting it. The photo
 * test puts a callback in place of the screen, so nothing has to be drawn.
 */
#include <fstream>

#include "core_fixture.h"
#include "engine/host/system.h"
#include "game/core/helpers/utils.h"

namespace {

class UtilsFiles : public CoreTest {};

TEST_F(UtilsFiles, TextFilesOfTheDocumentsFolder) {
    std::string content = "as the caller set it";
    // A missing file is no error and leaves the caller's string alone, so a default can be set
    // beforehand.
    Utils::FileGetString("Data/MonsterAtlas.xml", content);
    EXPECT_EQ(content, "as the caller set it");
    EXPECT_TRUE(engine::log::Errors().empty());

    EXPECT_TRUE(Utils::CreateDocumentSubDir("Data"));
    // False means that nothing was created, since the folder is already there.
    EXPECT_FALSE(Utils::CreateDocumentSubDir("Data"));
    Utils::FileSaveString("Data/MonsterAtlas.xml", "<MonsterAtlas/>");
    Utils::FileGetString("Data/MonsterAtlas.xml", content);
    EXPECT_EQ(content, "<MonsterAtlas/>");

    // The path climbs out of the Documents folder, so nothing may be written.
    Utils::FileSaveString("../outside.txt", "no");
    EXPECT_FALSE(std::filesystem::exists(folder / "outside.txt"));
    Utils::DeleteDocumentDir("Data");
    EXPECT_FALSE(std::filesystem::exists(folder / "Documents" / "Data"));
}

TEST_F(UtilsFiles, ThePhotoIsTheScreenSavedInTheDataFolder) {
    std::filesystem::path asked;
    engine::System::SetScreenCapture([&](const std::filesystem::path& file) {
        asked = file;
        std::ofstream(file) << "picture";
        return true;
    });
    Utils::AvataTakeTempPhoto();
    // The callback refers to a local variable and must be taken out before the test ends.
    engine::System::SetScreenCapture(nullptr);
    EXPECT_EQ(asked, folder / "TempPhoto.png");
    EXPECT_TRUE(std::filesystem::exists(folder / "TempPhoto.png"));
    EXPECT_FALSE(engine::System::CaptureScreen(folder / "again.png")) << "nothing draws once the program is gone";
}

TEST(UtilsSmall, ChanceTestsAndLetters) {
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(Utils::ProbabilityIsRandomHit(0));
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += Utils::ProbabilityIsRandomHit(0.25f);
    // The standard deviation over 4000 draws is about 0.007, so a chance failure is very unlikely.
    EXPECT_NEAR(hits / 4000.0, 0.25, 0.04);
    EXPECT_TRUE(Utils::IsChineseLetter("caf\xC3\xA9"));
    EXPECT_FALSE(Utils::IsChineseLetter("Plain letters"));
    EXPECT_FALSE(Utils::IsChineseLetter(""));
    const std::string key = Utils::PhotoKey();
    EXPECT_GE(key.size(), 18u);
    EXPECT_LE(key.size(), 21u);
}

}  // namespace
