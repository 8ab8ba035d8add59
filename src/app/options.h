#pragma once
// The game's command line, shared by `skarnvale` and the play-by-script tool so that both start the same game.

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace app {

struct GameOptions {
    std::filesystem::path data;  // empty: the user's data folder
    std::string server = "127.0.0.1:7002";
    bool serverGiven = false;        // --server was on the command line and overrides the settings file
    std::filesystem::path settings;  // empty: the settings shipped beside the content
    std::string screen = "1136x640";
    bool fullscreen = false;
    bool classic = false;
    std::string scene;  // empty: the entry scene

    // Checked values, filled by Check.
    glm::ivec2 screenSize{1136, 640};
    std::string serverHost = "127.0.0.1";
    int serverPort = 7002;
};

/// Declares the game's options on a command line.
void AddGameOptions(CLI::App& cli, GameOptions& options);
/// Checks and converts what the options say; answers one line for a person when something is wrong.
std::optional<std::string> Check(GameOptions& options);

/// Parses the command line; on a mistake prints one line (or the help) and answers the exit status to end with.
std::optional<int> Parse(CLI::App& cli, int argc, char** argv, GameOptions& options);

}  // namespace app
