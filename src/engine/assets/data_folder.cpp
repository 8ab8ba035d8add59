/*
 * Gives the engine file access below one process-wide root folder. Each operation that takes a
 * relative path first passes it to Resolve, which answers nullopt while no root is set or when
 * IsInside refuses the path; the callers turn that into false, nullopt or an empty list. Text is
 * read whole, and written to a neighbouring file that is then renamed over the target. Filesystem
 * errors come back as results and not as exceptions.
 */
#include "engine/assets/data_folder.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/assets/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A function-local static is built on first use, so the order in which sources are initialised
// does not matter.
fs::path& RootStorage() {
    static fs::path root;
    return root;
}

// Relative, "/"-separated, no "..", no backslash or drive: the path cannot name anything outside the folder.
bool IsInside(std::string_view relative) {
    // The empty path stands for the root itself. List can use it, while writing and deleting
    // refuse it on their own.
    if (relative.empty()) return true;
    if (relative.front() == '/') return false;
    // A zero byte would end the C string given to open or fopen early, so the file opened would
    // differ from the path checked here.
    if (relative.find('\\') != std::string_view::npos || relative.find(':') != std::string_view::npos ||
        relative.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // Whole parts are compared, so "a/../b" is refused at its second part while "a..b" passes. The
    // <= gives "saves/" one last empty part, which is allowed here.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view part = relative.substr(start, end - start);
        if (part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool WriteAll(int fd, std::string_view text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        // A write may take fewer bytes than asked, so the loop goes on from where it stopped. A
        // call interrupted by a signal before writing anything is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void DataFolder::SetRoot(fs::path root) { RootStorage() = std::move(root); }
const fs::path& DataFolder::Root() { return RootStorage(); }

std::optional<fs::path> DataFolder::Resolve(std::string_view relative) {
    if (RootStorage().empty() || !IsInside(relative)) return std::nullopt;
    if (relative.empty()) return RootStorage();
    // Normalising works on the text alone: "saves/./a" becomes "saves/a" without a look at the
    // disk.
    return (RootStorage() / std::string(relative)).lexically_normal();
}

bool DataFolder::Exists(std::string_view relative) {
    auto p = Resolve(relative);
    std::error_code ec;
    return p && fs::exists(*p, ec);
}

bool DataFolder::CreateDirectory(std::string_view relative) {
    auto p = Resolve(relative);
    if (!p) return false;
    std::error_code ec;
    fs::create_directories(*p, ec);
    // The answer comes from the folder's presence, because create_directories also returns false
    // when the folder was already there.
    return fs::is_directory(*p, ec);
}

std::optional<std::string> DataFolder::ReadText(std::string_view relative) {
    auto p = Resolve(relative);
    std::error_code ec;
    if (!p || !fs::is_regular_file(*p, ec)) return std::nullopt;
    std::FILE* f = std::fopen(p->c_str(), "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buffer[8192];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    // fread answers 0 both at the end and on an error. Only ferror tells them apart, and it has to
    // be asked before the stream is closed.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return text;
}

bool DataFolder::WriteTextAtomically(std::string_view relative, std::string_view text, std::string* failure) {
    auto fail = [failure](std::string why) {
        if (failure) *failure = std::move(why);
        return false;
    };
    auto p = Resolve(relative);
    if (!p || relative.empty() || relative.back() == '/') return fail("not a file inside the data folder");
    std::error_code ec;
    if (fs::is_directory(*p, ec)) return fail("a folder stands in its place");
    // The error is not looked at: if the parent is still missing, the open below fails and reports
    // why.
    fs::create_directories(p->parent_path(), ec);
    fs::path aside = *p;
    aside += ".writing";
    int fd = ::open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string why = std::strerror(errno);
        log::Warning("Could not write {}: {}", aside.string(), why);
        return fail(why);
    }
    // The bytes must reach the disk before the rename; otherwise a crash could leave the final
    // name on an incomplete file.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // errno is saved at once, since the close below may overwrite it.
    int error = ok ? 0 : errno;
    // close can report a late write error. An earlier error takes precedence, as it is the first
    // cause.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // Both names lie in the same folder, so the rename replaces the old file in one step and
    // readers see either the old text or the new.
    if (ok && std::rename(aside.c_str(), p->c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        const std::string why = std::strerror(error);
        log::Warning("Could not write {} ({}); the previous file is kept", p->string(), why);
        fs::remove(aside, ec);
        return fail(why);
    }
    // The rename itself is made durable by syncing the folder that holds it.
    int dir = ::open(p->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // By now the new file is in place, so failing to open the folder does not turn the result into
    // a failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool DataFolder::Delete(std::string_view relative) {
    auto p = Resolve(relative);
    if (!p || relative.empty()) return false;
    std::error_code ec;
    // False also when nothing was there to remove. A folder goes only if it is empty.
    return fs::remove(*p, ec);
}

std::vector<std::string> DataFolder::List(std::string_view relativeFolder) {
    std::vector<std::string> names;
    auto p = Resolve(relativeFolder);
    std::error_code ec;
    if (!p || !fs::is_directory(*p, ec)) return names;
    for (fs::directory_iterator it(*p, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
