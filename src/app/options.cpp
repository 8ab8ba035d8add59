/*
 * Fills a GameOptions in two passes: CLI11 writes the raw texts and flags into it, then the screen
 * and server texts are checked and converted into numbers. CLI11 keeps references to the fields,
 * so options must be declared on the same GameOptions that is parsed afterwards, and it must
 * outlive the parse.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>

namespace app {

void AddGameOptions(CLI::App& cli, GameOptions& o) {
    cli.add_option("--data", o.data, "Folder for saves and the log (default: the user's data folder)");
    // default_str only sets what the help shows; the value in effect without the option is the
    // member's initialiser in GameOptions, so the two must agree.
    cli.add_option("--server", o.server, "The co-op server as HOST:PORT")->default_str("127.0.0.1:7002");
    cli.add_option("--settings", o.settings, "Settings file (default: the one shipped with the game)");
    cli.add_option("--screen", o.screen, "Logical screen: 1136x640, 960x640 or 1024x768")->default_str("1136x640");
    cli.add_flag("--fullscreen", o.fullscreen, "Fill the screen");
    cli.add_flag("--classic", o.classic, "The scene set with the 2D screens");
    cli.add_option("--scene", o.scene, "Start in this scene instead of the entry scene");
}

std::optional<std::string> Check(GameOptions& o) {
    if (o.screen == "1136x640")
        o.screenSize = {1136, 640};
    else if (o.screen == "960x640")
        o.screenSize = {960, 640};
    else if (o.screen == "1024x768")
        o.screenSize = {1024, 768};
    else
        return "--screen " + o.screen + ": the screen is 1136x640, 960x640 or 1024x768";

    // Splitting at the last colon lets the host contain colons: "::1:7002" gives host "::1" and
    // port 7002.
    size_t colon = o.server.rfind(':');
    std::string port = colon == std::string::npos ? "" : o.server.substr(colon + 1);
    int value = 0;
    // from_chars stops at the first non-digit without an error, so "7002x" is caught by comparing
    // end with the end of the text.
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (colon == 0 || colon == std::string::npos || port.empty() || ec != std::errc() ||
        end != port.data() + port.size() || value < 1 || value > 65535)
        return "--server " + o.server + ": give the server as HOST:PORT, with a port from 1 to 65535";
    o.serverHost = o.server.substr(0, colon);
    o.serverPort = value;
    return std::nullopt;
}

std::optional<int> Parse(CLI::App& cli, int argc, char** argv, GameOptions& options) {
    try {
        // CallForHelp is itself a ParseError, so its handler has to come first for --help to end
        // with 0 instead of 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(cli.help().c_str(), stdout);
        return 0;
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "%s: %s (see --help)\n", cli.get_name().c_str(), e.what());
        return 2;
    }
    options.serverGiven = cli.count("--server") > 0;
    if (auto error = Check(options)) {
        std::fprintf(stderr, "%s: %s\n", cli.get_name().c_str(), error->c_str());
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
