// skarnvale-bench game: the game's own figures on the real content. The baked content's size; the time from
// launching the program to its first picture; the time each scene takes to load; and, in each dungeon with the
// hero in it, the step, the draw calls and triangles of a picture and the pictures a second at 1280x720, with the
// memory the game holds as it goes from scene to scene. Each dungeon is measured twice: from its way in, and in
// its biggest fight (fight.h), with the monsters of its busiest wave about the hero.
//   skarnvale-bench game [--data SAVE_FOLDER] [--pictures N] [--trips N] [--only SCENE]... [--weapon SERIAL]
//                        [--no-fights] [--shots FOLDER]
// `--shots` saves a picture of each way in and each fight there.
// Pictures go to the window that SDL opens: under Xvfb a real one, drawn by Mesa's software renderer; with
// SDL_VIDEODRIVER=offscreen none. `--only` measures the named scenes alone (the trips still run).
//
// On a shared machine the wall-clock figures follow the load. Beside each, the processor time that the work took
// is given too: of the game's own thread for a scene load, and of every thread (the software renderer's among
// them) for a picture, which the load moves far less.

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "bench.h"
#include "engine/assets/resources.h"
#include "fight.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/monsters/encounters/wave_spawner.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kContentLimitMiB = 60, kFirstPictureLimitS = 0.5, kSceneLoadLimitMs = 100;
constexpr double kStepLimitMs = 0.5, kPicturesLimit = 45, kResidentLimitMiB = 200;
constexpr int kDrawCallLimit = 150, kTriangleLimit = 40'000;
constexpr int kTrips = 50;  // missions: a trip to a dungeon and home
// The weapon in the hero's hand in the fights, the one whose skill costs a picture the most: the maul's slam
// stuns every monster about him, and each shows its stars.
constexpr const char* kFightWeapon = "mainhand_warrior_0401";

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Processor time in milliseconds: RUSAGE_THREAD for the calling thread, RUSAGE_SELF for the whole process.
double CpuMs(int who) {
    rusage u{};
    getrusage(who, &u);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

double ResidentMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::string(key).size())) / 1024.0;
    return -1;
}

const char* Verdict(bool ok) { return ok ? "ok" : "MISSES"; }

std::unique_ptr<app::Game> StartGame(const fs::path& data, const std::string& scene, std::string& error) {
    app::GameOptions options;
    options.data = data;
    options.scene = scene;
    if (auto problem = app::Check(options)) {
        error = *problem;
        return nullptr;
    }
    return app::Game::Start(options, 1, error);
}

// The child's side of the first-picture figure: the game as it starts for a player, one picture drawn and
// waited for, and the time since the parent launched this process.
int FirstPictureChild(std::int64_t launchedNs, const fs::path& data) {
    std::string error;
    auto game = StartGame(data, "", error);
    if (!game) {
        fmt::print(stderr, "the game did not start: {}\n", error);
        return 1;
    }
    game->Host().DrawPicture(true);
    game->Window().WaitForPictures();
    fmt::print("{}\n", static_cast<double>(NowNs() - launchedNs) / 1e9);
    return 0;
}

double FirstPictureSeconds(const fs::path& data) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string launched = std::to_string(NowNs());
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        execl(self.c_str(), self.c_str(), "game", "--first-picture-since", launched.c_str(), "--data", data.c_str(),
              nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    std::string out;
    char chunk[256];
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) > 0;) out.append(chunk, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::stod(out) : -1;
}

constexpr const char* kEntryScene = "Orvek_Entry";

// Every scene, the entry last: it puts the title on top of whatever is loaded after it, as it does at launch.
std::vector<std::string> PlainScenes(const fs::path& content) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(content / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return (a == kEntryScene) != (b == kEntryScene) ? b == kEntryScene : a < b;
    });
    return names;
}

struct Picture {
    double stepMs = 0, picturesPerSecond = 0;
    double cpuMs = 0, ownCpuMs = 0;  // processor time a picture and step took: all threads, and the game's own
    int drawCalls = 0, triangles = 0;
    int engaged = 0;  // monsters that had the hero locked at the end
};

// Steps the scene for a while, then times `count` steps and `count` pictures shown in the window. A fight's
// hand works the HUD before each step, the two warm-up seconds included, so that the fight is under way.
Picture MeasureDungeon(app::Game& game, int count, FightHand* hand = nullptr) {
    for (int i = 0; i < 120; ++i) {
        if (hand) hand->BeforeStep(game);
        game.Step();
    }
    std::vector<double> steps;
    Picture p;
    auto start = Clock::now();
    double cpuStart = CpuMs(RUSAGE_SELF), ownStart = CpuMs(RUSAGE_THREAD);
    for (int i = 0; i < count; ++i) {
        if (hand) hand->BeforeStep(game);
        auto before = Clock::now();
        game.Step();
        steps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        game.Host().DrawPicture(true);
        p.drawCalls = std::max(p.drawCalls, game.PictureStats().drawCalls);
        p.triangles = std::max(p.triangles, game.PictureStats().triangles);
    }
    game.Window().WaitForPictures();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    p.cpuMs = (CpuMs(RUSAGE_SELF) - cpuStart) / count;
    p.ownCpuMs = (CpuMs(RUSAGE_THREAD) - ownStart) / count;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    p.stepMs = steps[steps.size() / 2];
    p.picturesPerSecond = count / seconds;
    return p;
}

// The dungeon's biggest fight, measured as its way in is. What the fight stages (the quest, the hero's place and
// weapon) is put back after it, so that the next dungeon's way in is measured as before.
std::optional<Picture> MeasureFight(app::Game& game, const Fight& fight, const Weapon& weapon, int count,
                                    const fs::path& shots, std::string& error) {
    using L = Orvek_S_LevelManager;
    using P = Orvek_PlayerPref;
    using Q = Orvek_S_QuestParse;
    const glm::vec3 position = L::playerPosition, forward = L::playerForward;
    const std::string mapKey = L::mapKey, mapName = L::mapName, dispose = L::mapDispose;
    const ItemRef inHand = P::equipmentItemList[6];
    const int handIndex = P::handWeaponIndex;
    std::optional<Picture> p;
    if (StageFight(game, fight, weapon, error)) {
        FightHand hand;
        p = MeasureDungeon(game, count, &hand);
        p->engaged = FightHand::Engaged(game);
        if (!shots.empty()) game.SavePicture(shots / (fight.scene + "_fight.png"));
    }
    Q::currentQuest.reset();
    Q::mapLinkList.clear();
    Q::ResetQuest();
    L::playerPosition = position, L::playerForward = forward;
    L::mapKey = mapKey, L::mapName = mapName, L::mapDispose = dispose;
    P::equipmentItemList[6] = inHand;
    P::handWeaponIndex = handIndex;
    return p;
}

void PrintVerdicts(const char* what, const std::string& which, const Picture& p) {
    fmt::print(
        "  {}, {}: step {:.3f} ms (limit {:.1f}) {}; {} draw calls (limit {}) {}; {} triangles (limit {}) {}; {:.0f} "
        "pictures a second at 1280x720 (limit {:.0f}) {}, {:.0f} ms of processor a picture\n",
        what, which, p.stepMs, kStepLimitMs, Verdict(p.stepMs <= kStepLimitMs), p.drawCalls, kDrawCallLimit,
        Verdict(p.drawCalls <= kDrawCallLimit), p.triangles, kTriangleLimit, Verdict(p.triangles <= kTriangleLimit),
        p.picturesPerSecond, kPicturesLimit, Verdict(p.picturesPerSecond >= kPicturesLimit), p.cpuMs);
}

int Run(const std::vector<std::string>& args) {
    fs::path data;
    int pictures = 240, tripCount = kTrips;
    std::vector<std::string> only;
    fs::path shots;
    std::string weaponSerial = kFightWeapon;
    bool fights = true;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--first-picture-since")
            return FirstPictureChild(std::stoll(args[i + 1]), i + 3 < args.size() ? fs::path(args[i + 3]) : "");
        if (args[i] == "--data") data = args[i + 1];
        if (args[i] == "--pictures") pictures = std::max(10, std::stoi(args[i + 1]));
        if (args[i] == "--trips") tripCount = std::max(1, std::stoi(args[i + 1]));
        if (args[i] == "--only") only.push_back(args[i + 1]);
        if (args[i] == "--shots") shots = args[i + 1];
        if (args[i] == "--weapon") weaponSerial = args[i + 1];
    }
    for (const std::string& a : args)
        if (a == "--no-fights") fights = false;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each figure as it comes, also into a file
    fs::path content = app::ContentFolderBesideProgram();
    fs::path scratch = fs::temp_directory_path() / fmt::format("skarnvale-game-bench-{}", getpid());
    fs::remove_all(scratch);
    if (!data.empty()) fs::copy(data, scratch, fs::copy_options::recursive);
    fs::create_directories(scratch);
    fmt::print("game figures\n  ({}; drawn by {})\n", MachineLine(),
               getenv("DISPLAY") && !getenv("SDL_VIDEODRIVER") ? "a window on the X display" : "SDL's own choice");

    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(content))
        if (entry.is_regular_file()) bytes += entry.file_size();
    double contentMiB = static_cast<double>(bytes) / (1024.0 * 1024.0);
    fmt::print("  baked content: {:.1f} MiB (limit {:.0f}) {}\n", contentMiB, kContentLimitMiB,
               Verdict(contentMiB <= kContentLimitMiB));

    std::vector<double> firsts;
    firsts.reserve(3);
    for (int i = 0; i < 3; ++i) firsts.push_back(FirstPictureSeconds(scratch));
    std::sort(firsts.begin(), firsts.end());
    fmt::print("  first picture after launch: {:.2f} s, the median of three (limit {:.1f} s) {}\n", firsts[1],
               kFirstPictureLimitS, Verdict(firsts[1] > 0 && firsts[1] <= kFirstPictureLimitS));

    // Started in the village, as a player comes to a dungeon. The entry brings the title up on top of itself, and
    // the title lies on top of the scenes loaded under it, so that a dungeon's picture would be the title's; and
    // with the title left first, by loading over it, the dungeons come up with no HUD.
    std::string error;
    auto game = StartGame(scratch, "Orvek_Scene_Village", error);
    if (!game) {
        fmt::print(stderr, "the game did not start: {}\n", error);
        return 1;
    }
    SDL_SetWindowSize(game->Window().Handle(), 1280, 720);
    game->Host().DrawPicture(true);

    // Read once what the last scene change freed is back with the system, as it is a moment after every change.
    auto resident = [&game] {
        game->Host().FinishReturningMemory();
        return ResidentMiB("VmRSS:");
    };
    double slowestLoad = 0, slowestLoadCpu = 0, residentStart = resident();
    std::string slowestScene;
    Picture worst, worstFight, slowFight;
    std::string busiest, busiestFight, slowestFight;
    double slowestFightStep = 0;
    int mostFightCalls = 0;
    bool allLoaded = true, allFought = true;
    std::optional<Weapon> weapon;
    if (fights) {
        auto atlas = engine::Resources::Load<engine::TextAsset>("Tables/EquipmentAtlas");
        pugi::xml_document doc;
        if (atlas && doc.load_string(atlas->Text().c_str())) weapon = FindWeapon(doc.document_element(), weaponSerial);
        if (!weapon)
            fmt::print("  no weapon {} with a skill in the equipment atlas: no fights\n", weaponSerial);
        else
            fmt::print("  the hero fights with the {} ({})\n", weapon->name, weapon->skill);
    }
    for (const std::string& scene : PlainScenes(content)) {
        if (!only.empty() && std::find(only.begin(), only.end(), scene) == only.end()) continue;
        // A way in is measured with the dungeon empty. The scenes loaded before leave their quest behind (the
        // arena's, the tutorial's), which this dungeon's wave file does not know.
        if (scene.find("_Scene_Jungle") != std::string::npos) Orvek_S_QuestParse::currentQuest.reset();
        game->World().LoadScene(scene);
        auto before = Clock::now();
        double cpuBefore = CpuMs(RUSAGE_THREAD);
        game->Step();
        // A scene has loaded once its first picture is up: that one uploads what the scene draws.
        game->Host().DrawPicture(true);
        game->Window().WaitForPictures();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
        double cpu = CpuMs(RUSAGE_THREAD) - cpuBefore;
        if (!game->World().IsSceneLoaded(scene)) {
            allLoaded = false;
            fmt::print("  {} did not load\n", scene);
            continue;
        }
        if (ms > slowestLoad) slowestLoad = ms, slowestLoadCpu = cpu, slowestScene = scene;
        if (scene.find("_Scene_Jungle") == std::string::npos) {
            fmt::print("  {}: loads in {:.0f} ms ({:.0f} ms of processor)\n", scene, ms, cpu);
            continue;
        }
        Picture p = MeasureDungeon(*game, pictures);
        if (!shots.empty()) game->SavePicture(shots / (scene + "_way_in.png"));
        fmt::print(
            "  {}: loads in {:.0f} ms ({:.0f} ms of processor); step {:.3f} ms, {} draw calls, {} triangles, {:.0f} "
            "pictures a second ({:.0f} ms of processor a picture, {:.0f} ms of it the game's own thread)\n",
            scene, ms, cpu, p.stepMs, p.drawCalls, p.triangles, p.picturesPerSecond, p.cpuMs, p.ownCpuMs);
        if (busiest.empty() || p.triangles > worst.triangles) worst = p, busiest = scene;
        if (!fights || !weapon) continue;
        auto* spawner = game->World().FindObjectOfType<WaveSpawner>();
        Fight fight = spawner && spawner->waveXml
                          ? BiggestFight(scene, spawner->waveXml->Text(), spawner->MonsterAtlas())
                          : Fight{};
        if (fight.weight == 0) {
            fmt::print("  {}: no fight in its wave file\n", scene);
            continue;
        }
        std::optional<Picture> f = MeasureFight(*game, fight, *weapon, pictures, shots, error);
        if (!f) {
            allFought = false;
            fmt::print("  {}: the fight {} could not be staged: {}\n", scene, fight.Text(), error);
            continue;
        }
        fmt::print(
            "  {}, fight {}, {} engaged: step {:.3f} ms, {} draw calls, {} triangles, {:.0f} pictures a second "
            "({:.0f} ms of processor a picture, {:.0f} ms of it the game's own thread)\n",
            scene, fight.Text(), f->engaged, f->stepMs, f->drawCalls, f->triangles, f->picturesPerSecond, f->cpuMs,
            f->ownCpuMs);
        if (busiestFight.empty() || f->triangles > worstFight.triangles) worstFight = *f, busiestFight = scene;
        if (slowestFight.empty() || f->picturesPerSecond < slowFight.picturesPerSecond)
            slowFight = *f, slowestFight = scene;
        slowestFightStep = std::max(slowestFightStep, f->stepMs);
        mostFightCalls = std::max(mostFightCalls, f->drawCalls);
    }
    double afterEveryScene = resident();
    // The way to a mission and home again, over and over: what the game holds must not grow with it.
    std::vector<double> trips;
    Orvek_S_QuestParse::currentQuest.reset();
    for (int trip = 0; trip < tripCount; ++trip) {
        for (const char* scene : {"Orvek_Scene_Jungle01", "Orvek_Scene_Village"}) {
            game->World().LoadScene(scene);
            for (int i = 0; i < 30; ++i) game->Step();
            game->Host().DrawPicture(true);
        }
        trips.push_back(resident());
    }
    double peak = ResidentMiB("VmHWM:");
    fmt::print("  slowest scene load: {} in {:.0f} ms, {:.0f} ms of processor (limit {:.0f} ms) {}\n", slowestScene,
               slowestLoad, slowestLoadCpu, kSceneLoadLimitMs, Verdict(allLoaded && slowestLoad <= kSceneLoadLimitMs));
    PrintVerdicts("busiest way in", busiest, worst);
    if (!busiestFight.empty()) {
        PrintVerdicts("busiest fight", busiestFight, worstFight);
        PrintVerdicts("slowest fight", slowestFight, slowFight);
        fmt::print("  every fight: step at most {:.3f} ms (limit {:.1f}) {}, at most {} draw calls (limit {}) {}{}\n",
                   slowestFightStep, kStepLimitMs, Verdict(slowestFightStep <= kStepLimitMs), mostFightCalls,
                   kDrawCallLimit, Verdict(mostFightCalls <= kDrawCallLimit),
                   allFought ? "" : "; some fights could not be staged");
    }
    fmt::print(
        "  resident: {:.0f} MiB in the village, {:.0f} MiB after every scene, {:.0f} then {:.0f} MiB after the first "
        "and the last of {} trips to a dungeon and home; peak {:.0f} MiB (limit {:.0f}) {}\n",
        residentStart, afterEveryScene, trips.front(), trips.back(), tripCount, peak, kResidentLimitMiB,
        Verdict(peak <= kResidentLimitMiB && trips.back() <= trips.front() * 1.05));
    game.reset();
    fs::remove_all(scratch);
    return 0;
}

const Registrar kGame("game", "the game's figures: content size, start, scene loads, dungeon pictures", Run);

}  // namespace
}  // namespace bench
