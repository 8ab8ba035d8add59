// skarnvale: the game.

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/game.h"

int main(int argc, char** argv) {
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
}
