// skarnvale-playtest: plays the game by a script, with no window, and says whether it went as written.

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/host/settings.h"
#include "net/log.h"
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

/// The game's options as words again, for a start of the same game; a restarted game opens on its entry scene, as
/// a player's would.
std::vector<std::string> GameOptionWords(const app::GameOptions& options) {
    std::vector<std::string> words = {"--screen", options.screen};
    if (options.serverGiven) words.insert(words.end(), {"--server", options.server});
    if (!options.settings.empty()) words.insert(words.end(), {"--settings", options.settings.string()});
    if (options.classic) words.push_back("--classic");
    // A script that starts in a scene of its choosing starts there again after a restart.
    if (!options.scene.empty()) words.insert(words.end(), {"--scene", options.scene});
    return words;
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
    // Set by the tool itself when a script's "restart" starts it again: play on the data folder as it stands,
    // from the line after the restart.
    int resumeAfter = 0;
    bool inPlace = false;
    cli.add_option("--resume-after", resumeAfter)->group("");
    cli.add_flag("--in-place", inPlace)->group("");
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
    // A stop signal ends the run at once, as it ends any tool: the game's own handler would turn it into a quit
    // event, and no one here reads events.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    std::optional<fs::path> data =
        inPlace ? std::optional<fs::path>(options.data) : FreshDataFolder(options.data, error);
    if (!data) {
        std::fprintf(stderr, "skarnvale-playtest: %s\n", error.c_str());
        return 2;
    }
    options.data = *data;

    auto game = app::Game::Start(options, seed, error);
    if (!game) {
        if (!error.empty()) std::fprintf(stderr, "skarnvale-playtest: %s\n", error.c_str());
        return 1;
    }
    // A script plays offline unless it is given a server: whatever happens to listen on the game's own port would
    // otherwise log it in, which draws on the game's chance and makes a run differ from the last.
    if (!options.serverGiven) {
        engine::Settings::Set("serverHost", "");
        // The map's tries to connect to no address are expected then; only an error is worth a line.
        net::SetLogSink([](net::LogLevel level, std::string_view text) {
            if (level == net::LogLevel::Error)
                std::fprintf(stderr, "net error: %.*s\n", static_cast<int>(text.size()), text.data());
        });
    }
    playtest::Runner runner(*game, seed, scriptPath);
    playtest::RegisterBuiltins(runner);
    int status = runner.Run(*lines, resumeAfter);
    game.reset();
    if (status == playtest::Runner::kRestart) {
        if (scriptPath == "-") {
            std::fprintf(stderr, "skarnvale-playtest: restart needs a script file, not standard input\n");
            return 2;
        }
        // A new process, so that nothing the last one held in memory survives: only what it saved.
        if (!runner.RestartSet().empty()) options.classic = runner.RestartSet() == "--classic";
        std::vector<std::string> words = {
            argv[0],        "--seed",     std::to_string(seed), "--data",
            data->string(), "--in-place", "--resume-after",     std::to_string(runner.RestartLine())};
        const std::vector<std::string> game = GameOptionWords(options);
        words.insert(words.end(), game.begin(), game.end());
        words.push_back(scriptPath);
        std::vector<char*> args;
        args.reserve(words.size() + 1);
        for (std::string& w : words) args.push_back(w.data());
        args.push_back(nullptr);
        std::fflush(stdout);
        execv("/proc/self/exe", args.data());
        std::fprintf(stderr, "skarnvale-playtest: cannot start again: %s\n", std::strerror(errno));
        return 1;
    }
    std::error_code ec;
    if (status == 0)
        fs::remove_all(*data, ec);
    else
        std::fprintf(stderr, "  data folder and log kept in %s\n", data->string().c_str());
    return status;
}
