// A data folder that is full or read-only: the save fails with a line that says why and what to do, and the
// previous save stays whole. Each case runs in a child with a private mount table holding a tiny folder of its own.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "save_fixture.h"

namespace {

using Store = Orvek_S_FileIO;

constexpr int kSkipped = 77;

void FillUp(const std::filesystem::path& root) {
    std::ofstream filler(root / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), block.size())) {
    }
}

void MakeReadOnly(const std::filesystem::path& root) {
    if (::mount(nullptr, root.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) ::_exit(kSkipped);
}

struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
    const char* reason;  // the system's words, as the error line shows them
};

class FullOrReadOnly : public sturdy::SaveFolderTest {
protected:
    // Mounts a 64 KiB folder in a child of its own and runs the case there; answers the child's exit code.
    int InChild(const Case& c) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::unshare(CLONE_NEWNS) != 0) ::_exit(kSkipped);
            // Nothing mounted here may reach the rest of the machine.
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kSkipped);
            const std::filesystem::path root = folder / "small";
            std::filesystem::create_directories(root);
            if (::mount("tmpfs", root.c_str(), "tmpfs", 0, "size=64k") != 0) ::_exit(kSkipped);
            Check(c, root);
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }

    static void Check(const Case& c, const std::filesystem::path& root) {
        UseFolder(root);
        ASSERT_TRUE(Store::SaveFile("PlayerBase", "the old record"));
        c.spoil(root);
        engine::log::ClearErrors();
        EXPECT_FALSE(Store::SaveFile("PlayerBase", std::string(200 * 1024, 'n')));
        ASSERT_EQ(engine::log::Errors().size(), 1u);
        const std::string& line = engine::log::Errors().front();
        for (const std::string& part :
             {std::string("Save ") + (root / "Documents" / "PlayerBase").string() + " error!!", std::string(c.reason),
              std::string("previous save is kept")})
            EXPECT_NE(line.find(part), std::string::npos) << c.name << ": " << line;
        std::string content;
        EXPECT_EQ(Store::LoadFile("PlayerBase", content), Store::Good) << c.name;
        EXPECT_EQ(content, "the old record") << c.name;
    }
};

TEST_F(FullOrReadOnly, TheSaveFailsClearlyAndTheOldOneStays) {
    const Case cases[] = {
        {"full", FillUp, "No space left on device"},
        {"read-only", MakeReadOnly, "Read-only file system"},
    };
    for (const Case& c : cases) {
        const int code = InChild(c);
        if (code == kSkipped) GTEST_SKIP() << "this machine lets no test mount a folder of its own";
        EXPECT_EQ(code, 0) << c.name;
    }
}

}  // namespace
