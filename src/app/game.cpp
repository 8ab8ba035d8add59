#include "app/game.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include <cstdlib>
#include <random>
#include <system_error>

#include "engine/assets/data_folder.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/host/settings.h"
#include "engine/host/system.h"
#include "engine/render/renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_document.h"

namespace app {

namespace fs = std::filesystem;

fs::path ContentFolderBesideProgram() {
    // Tests point the programs at a content folder of their own.
    if (const char* chosen = std::getenv("SKARNVALE_ASSETS"); chosen && *chosen) return fs::path(chosen);
    char* base = SDL_GetBasePath();
    fs::path folder = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    return (folder / ".." / "assets").lexically_normal();
}

fs::path DefaultDataFolder() {
    // $XDG_DATA_HOME/skarnvale, else ~/.local/share/skarnvale. An empty or relative XDG_DATA_HOME is to be
    // ignored; handed to SDL as it is, it would put the saves in /skarnvale.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / "skarnvale";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "skarnvale";
    char* pref = SDL_GetPrefPath("", "skarnvale");
    fs::path folder = pref ? fs::path(pref) : fs::path();
    SDL_free(pref);
    return folder;
}

namespace {

// With no sound card, the system's sound library prints a page of its own complaints straight to the terminal,
// which shows errors only; so it is muted while the device opens. Whether it opened is in the log.
bool OpenSound() {
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    bool opened = engine::Audio::Init();
    if (saved >= 0 && null >= 0) dup2(saved, STDERR_FILENO);
    if (null >= 0) close(null);
    if (saved >= 0) close(saved);
    return opened;
}

}  // namespace

struct Game::Media {
    engine::Renderer renderer;
    bool audio = false;
};

Game::~Game() {
    Quit();
    engine::System::SetScreenCapture(nullptr);
    if (media && media->audio) engine::Audio::Quit();
    host.reset();
    media.reset();
    world.reset();
    window.reset();
}

std::unique_ptr<Game> Game::Start(const GameOptions& options, std::optional<uint64_t> seed, std::string& error) {
    fs::path content = ContentFolderBesideProgram();
    std::error_code ec;
    if (!fs::is_directory(content, ec)) {
        error = "the content folder " + content.string() + " is missing: build the game first (./play does)";
        return nullptr;
    }

    fs::path settingsFile = options.settings.empty() ? content / "settings.json" : options.settings;
    if (auto problem = engine::Settings::LoadFile(settingsFile)) {
        error = *problem;
        return nullptr;
    }
    if (options.serverGiven || !engine::Settings::Has("serverHost")) {
        engine::Settings::Set("serverHost", options.serverHost);
        engine::Settings::Set("serverPort", std::to_string(options.serverPort));
    }
    engine::Settings::Set("classic", options.classic ? "true" : "false");
    // The classic set holds the scenes that carry the 2D HUD and screens; the others come from the plain set.
    engine::SetSceneSet(options.classic ? "classic" : "");

    fs::path data = options.data.empty() ? DefaultDataFolder() : options.data;
    if (data.empty()) {
        error = "no data folder for saves: give one with --data DIR";
        return nullptr;
    }
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec)) {
        error = "the data folder " + data.string() + " cannot be made: " + ec.message();
        return nullptr;
    }
    engine::DataFolder::SetRoot(data);
    engine::log::OpenFile((data / "skarnvale.log").string());
    engine::System::SetApplication("skarnvale", SKARNVALE_VERSION);
    engine::log::Info("Skarnvale {} starting; content {}, data {}", SKARNVALE_VERSION, content.string(), data.string());

    // Blocks of 128 KiB and more (decoded pictures, meshes, the driver's buffers and textures) are mapped on their
    // own and given back when freed. That is the allocator's own starting bar, but left to itself it raises the bar
    // each time such a block is freed, up to 32 MiB, and then keeps them in its heap: a map's worth stayed resident
    // after the map was gone, and a load's peak was some 15 MiB higher. The fresh pages cost a load about a tenth
    // more processor time.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::unique_ptr<Game> game(new Game());
    engine::host::WindowOptions windowOptions;
    windowOptions.logicalSize = options.screenSize;
    windowOptions.fullscreen = options.fullscreen;
    game->window = engine::host::Window::Open(windowOptions, error);
    if (!game->window) return nullptr;

    engine::Resources::SetRoot(content);
    std::string scene = options.scene.empty() ? kEntryScene : options.scene;
    const bool inSet = options.classic && fs::is_regular_file(content / "scenes" / "classic" / (scene + ".json"), ec);
    if (!engine::Resources::IsSafePath(scene) ||
        (!inSet && !fs::is_regular_file(content / "scenes" / (scene + ".json"), ec))) {
        error = "the scene " + scene + " is not in " + (content / "scenes").string();
        return nullptr;
    }

    engine::Random::Seed(seed ? *seed : std::random_device()());
    game->world = std::make_unique<engine::World>();
    game->media = std::make_unique<Media>();
    // Multisampling is a setting; Mesa's software renderer keeps its frame rate only without it.
    engine::RendererSettings renderSettings{.samples = static_cast<int>(engine::Settings::GetInt("multisampling", 4)),
                                            .softwareSamples = 0};
    if (!game->media->renderer.Init(renderSettings)) {
        error.clear();  // the renderer has said why
        return nullptr;
    }
    game->media->audio = OpenSound();
    engine::System::SetScreenCapture(
        [g = game.get()](const std::filesystem::path& file) { return g->SavePicture(file); });
    game->host = std::make_unique<engine::host::Host>(*game->window, *game->world);
    game->host->SetDraw(
        [g = game.get()](const engine::host::Letterbox& box) { g->media->renderer.Draw(*g->world, box.GlViewport()); });

    game->world->LoadScene(scene);
    game->Step();
    if (!game->world->Errors().empty()) {
        error.clear();  // the world has said what was wrong, on the terminal and in the log
        return nullptr;
    }
    if (!game->world->IsSceneLoaded(scene)) {
        error = "the scene " + scene + " could not be loaded";
        return nullptr;
    }
    return game;
}

void Game::Draw() { host->DrawPicture(false); }

const engine::RenderStats& Game::PictureStats() const { return media->renderer.Stats(); }

bool Game::SavePicture(const std::filesystem::path& file) {
    // The picture shown last may be gone from the window's buffer: a fresh one is read before it is shown.
    host->DrawPicture(false);
    return media->renderer.ReadPixels().SavePng(file);
}

void Game::Quit() {
    if (world && !quit) world->Quit();
    quit = true;
}

}  // namespace app
