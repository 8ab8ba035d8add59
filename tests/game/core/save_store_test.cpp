/*
 * Tests the store that keeps each section as one enciphered, Base64 coded file. Loading answers
 * Good, Missing, Damaged or WrongMarker, and the tests provoke these with planted files, another
 * key and refused names. Failed saves are provoked by a replaced writer and by a full device, and
 * the old record has to survive both. ReadAll and WriteAll go past the store, for checks on the
 * stored bytes themselves.
 */
#include <fstream>

#include "core_fixture.h"
#include "engine/assets/base64.h"
#include "game/core/save/file_store.h"
#include "game/core/save/xxtea.h"

namespace {

using Store = Orvek_S_FileIO;

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Makes the folder first, since a planted file may come before the store has created it.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class SaveStore : public CoreTest {};

TEST_F(SaveStore, EncodesTheKnownCipherTextUnderTheShippedKey) {
    // Fixes the format, as a change here would leave existing saves unreadable. The 9 bytes are
    // filled up to 12 and followed by a 4-byte count, which makes 16 bytes and so 24 Base64
    // characters.
    EXPECT_EQ(Encrypt::Encode("Skarnvale"), "21eOqIXj5d4bMWdFk5MX9g==");
    EXPECT_EQ(Encrypt::Decode("21eOqIXj5d4bMWdFk5MX9g==").value(), "Skarnvale");
}

TEST_F(SaveStore, RecordsComeBackUnchanged) {
    // The lengths 1, 7 and 1001 are no multiples of four, so the filling up to whole words must be
    // taken off again. The third record has characters of several bytes.
    for (const std::string& record : {std::string("a"), std::string("PlayerBase&12&True"), std::string("Grüße, 勇者 ✓"),
                                      std::string(1001, 'x'), std::string("abcdefg")}) {
        ASSERT_TRUE(Store::SaveFile("Section", record));
        std::string content;
        EXPECT_EQ(Store::LoadFile("Section", content), Store::Good) << record;
        EXPECT_EQ(content, record);
    }
}

TEST_F(SaveStore, TheSameRecordIsStoredTheSameWay) {
    Store::SaveFile("A", "same text");
    Store::SaveFile("B", "same text");
    // Equal text gives equal bytes whatever the section is called: neither the name nor anything
    // random goes into the cipher.
    EXPECT_EQ(ReadAll(SaveFile("A")), ReadAll(SaveFile("B")));
}

TEST_F(SaveStore, MissingAndDamagedFilesAreToldApart) {
    std::string content = "kept";
    EXPECT_EQ(Store::LoadFile("Nothing", content), Store::Missing);
    EXPECT_EQ(content, "kept");

    // An empty record can be saved but does not load as Good, so a section needs some text.
    Store::SaveFile("Empty", "");  // the marker alone
    EXPECT_EQ(Store::LoadFile("Empty", content), Store::Damaged);

    struct Case {
        const char* name;
        std::string stored;
        std::vector<int> codes;
    };
    // Twelve bytes are whole words and get as far as deciphering. What comes out is arbitrary, so
    // it may fail at the count word or at the marker, and either code is accepted.
    const std::vector<uint8_t> noise{0x13, 0x99, 0x42, 0x07, 0xee, 0x10, 0x55, 0xaa, 0x01, 0x02, 0x03, 0x04};
    const Case cases[] = {
        {"blank", "", {Store::Damaged}},
        {"not base64", "###", {Store::Damaged}},
        {"short", engine::Base64Encode(std::vector<uint8_t>{1, 2, 3}), {Store::Damaged}},
        {"noise", engine::Base64Encode(noise), {Store::Damaged, Store::WrongMarker}},
    };
    for (const Case& c : cases) {
        WriteAll(SaveFile(c.name), c.stored);
        int code = Store::LoadFile(c.name, content);
        EXPECT_NE(std::find(c.codes.begin(), c.codes.end(), code), c.codes.end()) << c.name << " gave " << code;
    }
}

TEST_F(SaveStore, AFileOfAnotherKeyIsRejected) {
    Store::SaveFile("Section", "a record long enough to carry the marker");
    Encrypt::SetKey("OtherKeys");
    std::string content;
    const int code = Store::LoadFile("Section", content);
    // Deciphering under another key gives arbitrary bytes, so which of the two checks catches it
    // depends on the data.
    EXPECT_TRUE(code == Store::WrongMarker || code == Store::Damaged);
}

TEST_F(SaveStore, ACountWordBeyondTheDataIsRefused) {
    // Eight bytes of data followed by the count word: 8 fits, 12 would read the count word itself as text.
    auto block = [](uint8_t count) {
        std::vector<uint8_t> bytes(8, 'a');
        // The count is stored with its low byte first. A count of 5 is allowed because it cuts the
        // text short inside the 8 bytes, while 9 already reaches past them.
        bytes.insert(bytes.end(), {count, 0, 0, 0});
        return Quorvel::Core::XXTEA::EncryptBlock(bytes, kShippedSaveKey);
    };
    EXPECT_EQ(Quorvel::Core::XXTEA::Decrypt(block(8), kShippedSaveKey).value(), "aaaaaaaa");
    EXPECT_EQ(Quorvel::Core::XXTEA::Decrypt(block(5), kShippedSaveKey).value(), "aaaaa");
    EXPECT_FALSE(Quorvel::Core::XXTEA::Decrypt(block(9), kShippedSaveKey));
    EXPECT_FALSE(Quorvel::Core::XXTEA::Decrypt(block(12), kShippedSaveKey));
}

TEST_F(SaveStore, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(Store::SaveFile("PlayerBase", "the old record"));
    const std::string before = ReadAll(SaveFile("PlayerBase"));
    Store::writer = [](std::string_view, std::string_view) { return false; };
    EXPECT_FALSE(Store::SaveFile("PlayerBase", "the new record"));
    // The hook is static and would fail the saves of later tests too. Null brings the real writer
    // back.
    Store::writer = nullptr;
    EXPECT_EQ(ReadAll(SaveFile("PlayerBase")), before);
    std::string content;
    EXPECT_EQ(Store::LoadFile("PlayerBase", content), Store::Good);
    EXPECT_EQ(content, "the old record");
    ASSERT_FALSE(engine::log::Errors().empty());
    EXPECT_NE(engine::log::Errors().back().find("Save "), std::string::npos);
    EXPECT_NE(engine::log::Errors().back().find(" error!!"), std::string::npos);
}

// The real store on a disk that fills up half-way through the write: the file written aside is a full device.
TEST_F(SaveStore, ADiskThatFillsUpMidWriteLosesNothing) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device here";
    ASSERT_TRUE(Store::SaveFile("PlayerBase", "the old record"));
    // The store writes the new text under this name first, so the link sends it to a device that
    // refuses all data while PlayerBase itself is not yet touched.
    std::filesystem::create_symlink("/dev/full", SaveFile("PlayerBase.writing"));
    EXPECT_FALSE(Store::SaveFile("PlayerBase", std::string(64 * 1024, 'x')));
    std::string content;
    EXPECT_EQ(Store::LoadFile("PlayerBase", content), Store::Good);
    EXPECT_EQ(content, "the old record");
}

TEST_F(SaveStore, NamesThatWouldLeaveTheSaveFolderAreRefused) {
    for (const char* name : {"../PlayerBase", "a/b", "..", ""}) {
        EXPECT_FALSE(Store::SaveFile(name, "x")) << name;
        std::string content;
        EXPECT_EQ(Store::LoadFile(name, content), Store::Damaged) << name;
    }
    // The place where ../PlayerBase would have landed, one level above the save folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "PlayerBase"));
}

TEST_F(SaveStore, WithoutTheKeyNothingIsWrittenOrRead) {
    ASSERT_TRUE(Store::SaveFile("PlayerBase", "the old record"));
    const std::string before = ReadAll(SaveFile("PlayerBase"));
    Encrypt::SetKey("");
    EXPECT_FALSE(Store::SaveFile("PlayerBase", "written under no key"));
    std::string content;
    EXPECT_EQ(Store::LoadFile("PlayerBase", content), Store::Damaged);
    // Compared byte for byte: neither the refused save nor the refused load may touch the file.
    EXPECT_EQ(ReadAll(SaveFile("PlayerBase")), before);
    EXPECT_NE(engine::log::Errors().back().find("saveKey"), std::string::npos);
}

TEST_F(SaveStore, TheSaveFolderIsMadeOnFirstUse) {
    EXPECT_FALSE(std::filesystem::exists(folder / "Documents"));
    // Asking for the path is what creates the folder. The path returned is relative to the data
    // root.
    EXPECT_EQ(Store::GetFilePath(), "Documents");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Documents"));
}

}  // namespace
