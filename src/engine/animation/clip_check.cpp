// The content check's look at clips: the clips of every .glb and every property clip must read, and each event
// in a model's clips must be one that some component answers. (Property clip events are checked with the other
// documents.)

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/assets/content_check.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

void CheckClips(const fs::path& folder, const std::set<std::string>& events, std::vector<std::string>& problems) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (it->path().extension() == ".glb" || name.ends_with(".anim.json")) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());

    for (const fs::path& path : files) {
        const std::string file = path.lexically_relative(folder).generic_string();
        std::string error;
        if (path.extension() == ".glb") {
            auto library = ReadGlbClips(path, error);
            if (!library) {
                problems.push_back(file + ": " + error);
                continue;
            }
            for (const auto& clip : library->clips) {
                std::set<std::string> unanswered;
                for (const AnimationEvent& event : clip->events)
                    if (!events.count(event.function)) unanswered.insert(event.function);
                for (const std::string& function : unanswered)
                    problems.push_back(file + ": the clip " + clip->name + " calls '" + function +
                                       "', which no component answers");
            }
        } else {
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (!ReadJsonClip(text.str(), error)) problems.push_back(file + ": " + error);
        }
    }
}

const bool registered = (AddContentCheck(CheckClips), true);

}  // namespace

}  // namespace engine
