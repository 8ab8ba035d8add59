#pragma once
// The game as both `skarnvale` and the play-by-script tool run it: the settings read, the data folder and its
// log opened, the content found beside the program, the window and its context made, and the first scene
// loaded. Anything that keeps it from starting is one line for a person.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace app {

constexpr const char* kEntryScene = "Orvek_Entry";

/// The content folder beside the running program (<program folder>/../assets), or $SKARNVALE_ASSETS when set.
std::filesystem::path ContentFolderBesideProgram();
/// The user's own data folder for the game.
std::filesystem::path DefaultDataFolder();

class Game {
public:
    /// The seed of chance; empty: a fresh one every start. On failure `error` is the line to show, or empty when
    /// the problem is already on the terminal (a damaged scene reports itself).
    static std::unique_ptr<Game> Start(const GameOptions& options, std::optional<uint64_t> seed, std::string& error);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::World& World() { return *world; }
    engine::host::Window& Window() { return *window; }
    engine::host::Host& Host() { return *host; }
    /// One fixed step with the input fed so far.
    void Step() { host->Driver().Step(); }
    /// Draws one picture, without showing it.
    void Draw();
    /// What the picture drawn last cost: draw calls, triangles, culled renderers.
    const engine::RenderStats& PictureStats() const;
    /// Draws a picture without showing it and saves it as a PNG; false when it cannot be written.
    bool SavePicture(const std::filesystem::path& file);
    /// Ends the game as closing the window does: every destroy hook runs with the world quitting.
    void Quit();
    /// The real-time loop, until the window closes; the world has quit when it returns.
    int Run() {
        int status = host->Run();
        quit = true;
        return status;
    }

private:
    Game() = default;
    struct Media;
    std::unique_ptr<engine::host::Window> window;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<Media> media;
    std::unique_ptr<engine::host::Host> host;
    bool quit = false;
};

}  // namespace app
