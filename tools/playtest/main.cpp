// skarnvale-playtest: plays the game by a script, with no window, and says whether it went as written.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/game.h"
#include "runner.h"
#include "script.h"

namespace fs = std::filesystem;

namespace {

/// A fresh data folder for the run, holding a copy of the given save folder, so that no script changes the saves
/// it starts from or the player's own.
std::optional<fs::path> FreshDataFolder(const fs::path& from, std::string& error) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = ".";
    std::string pattern = (base / "skarnvale-playtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a data folder under " + base.string();
        return std::nullopt;
    }
    fs::path folder = pattern;
    if (!from.empty()) {
        fs::copy(from, folder, fs::copy_options::recursive, ec);
        if (ec) {
            error = "cannot copy the save folder " + from.string() + ": " + ec.message();
            return std::nullopt;
        }
    }
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Plays Skarnvale by a script with no window", "skarnvale-playtest");
    app::GameOptions options;
    app::AddGameOptions(cli, options);
    cli.get_option("--data")->description("A save folder to start from; the script plays on a copy of it");
    uint64_t seed = 1;
    std::string scriptPath;
    cli.add_option("--seed", seed, "Seed of chance for the game and the monkey")->default_str("1");
    cli.add_option("SCRIPT", scriptPath, "The play script; - reads standard input")->required();
    if (auto status = app::Parse(cli, argc, argv, options)) return *status;

    std::string text;
    if (scriptPath == "-") {
        std::ostringstream in;
        in << std::cin.rdbuf();
        text = in.str();
    } else {
        std::ifstream in(scriptPath, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "skarnvale-playtest: cannot read the script %s\n", scriptPath.c_str());
            return 2;
        }
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::string error;
    auto lines = playtest::ParseScript(text, error);
    if (!lines) {
        std::fprintf(stderr, "skarnvale-playtest: %s: %s\n", scriptPath.c_str(), error.c_str());
        return 2;
    }

    // No window and no loudspeaker, unless the caller chose a driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    auto data = FreshDataFolder(options.data, error);
    if (!data) {
        std::fprintf(stderr, "skarnvale-playtest: %s\n", error.c_str());
        return 2;
    }
    options.data = *data;

    // "restart" quits the game and starts it again on the same data folder, as a player closing and reopening
    // it would; the script goes on in the new game, with the errors allowed so far still allowed.
    std::vector<std::vector<playtest::ScriptLine>> parts(1);
    for (const auto& line : *lines) {
        if (line.words.size() == 1 && line.words[0] == "restart")
            parts.emplace_back();
        else
            parts.back().push_back(line);
    }
    std::vector<std::string> allowed;
    int status = 0;
    for (const auto& part : parts) {
        auto game = app::Game::Start(options, seed, error);
        if (!game) {
            if (!error.empty()) std::fprintf(stderr, "skarnvale-playtest: %s\n", error.c_str());
            return 1;
        }
        playtest::Runner runner(*game, seed, scriptPath);
        playtest::RegisterBuiltins(runner);
        for (const std::string& text : allowed) runner.Allow(text);
        status = runner.Run(part);
        for (const auto& line : part)
            if (!line.words.empty() && line.words[0] == "allow-error") {
                std::string text = line.words.size() > 1 ? line.words[1] : "";
                for (size_t i = 2; i < line.words.size(); ++i) text += " " + line.words[i];
                allowed.push_back(text);
            }
        game.reset();
        if (status != 0) break;
    }
    std::error_code ec;
    if (status == 0)
        fs::remove_all(*data, ec);
    else
        std::fprintf(stderr, "  data folder and log kept in %s\n", data->string().c_str());
    return status;
}
