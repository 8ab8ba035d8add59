// skarnvale-content-check [ASSETS]: reads every scene, template, material, clip and model of the baked content
// with all of the game's components known, and lists what the game would trip over. Exit 1 when anything is wrong.

#include <cstdio>
#include <filesystem>

#include "engine/assets/content_check.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(argv[0]).parent_path().parent_path() / "assets";
    if (!fs::is_directory(assets)) {
        std::fprintf(stderr, "skarnvale-content-check: no content folder at %s\n", assets.string().c_str());
        return 2;
    }
    auto problems = engine::CheckContent(assets);
    for (const auto& p : problems) std::printf("%s\n", p.c_str());
    if (!problems.empty()) std::fprintf(stderr, "skarnvale-content-check: %zu problems\n", problems.size());
    return problems.empty() ? 0 : 1;
}
