// skarnvale: the game.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/game.h"

int main(int argc, char** argv) {
    // Nothing should throw this far; if something does, the player is told so rather than left with an abort.
    try {
        CLI::App cli("Skarnvale, an action role-playing game", "skarnvale");
        app::GameOptions options;
        app::AddGameOptions(cli, options);
        if (auto status = app::Parse(cli, argc, argv, options)) return *status;

        std::string error;
        auto game = app::Game::Start(options, std::nullopt, error);
        if (!game) {
            if (!error.empty()) std::fprintf(stderr, "skarnvale: %s\n", error.c_str());
            return 1;
        }
        return game->Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skarnvale: stopped by an unexpected error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "skarnvale: stopped by an unexpected error\n");
    }
    return 1;
}
