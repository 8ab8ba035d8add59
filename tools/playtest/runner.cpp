#include "runner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "engine/assets/log.h"
#include "engine/input/touch_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace playtest {

namespace fs = std::filesystem;

namespace {
// Pictures are drawn now and then even when no one looks, so that drawing runs as it would in play; when
// fast-forwarding, once a minute of game time, since a picture costs as much as a few hundred steps.
constexpr int kStepsPerPicture = 20;
constexpr int kStepsPerPictureFastForward = 3600;
}  // namespace

Runner::Runner(app::Game& game, uint64_t seed, std::string scriptName)
    : game(game), seed(seed), scriptName(std::move(scriptName)), chance(seed) {}

engine::TouchFeed& Runner::Touches() { return game.Host().Driver().Feed(); }

void Runner::Step() {
    auto started = std::chrono::steady_clock::now();
    game.Step();
    WatchStep(game.World());
    if (++steps % (fastForward ? kStepsPerPictureFastForward : kStepsPerPicture) == 0) game.Draw();
    if (!fastForward && (realSpeed || RealSpeedWanted(game.World())))
        std::this_thread::sleep_until(started +
                                      std::chrono::microseconds(static_cast<long>(1e6 * engine::Time::kStep)));
}

void Runner::RunFor(double seconds) {
    long long count = std::llround(seconds / engine::Time::kStep);
    for (long long i = 0; i < count; ++i) Step();
}

std::optional<glm::vec2> Runner::ScreenPointOf(const engine::Object& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    glm::vec2 screen(engine::Input::ScreenSize());
    auto cameras = engine::Camera::AllInDrawOrder(game.World());
    // The camera drawn last is on top, so it is the one a finger meets.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        engine::Camera& camera = **it;
        if (!(camera.cullingMask & (1u << (object.Layer() & 31)))) continue;
        glm::vec3 p = camera.WorldToScreenPoint(object.Position());
        glm::vec4 rect = camera.PixelRect();
        bool inFront = camera.orthographic ? p.z >= camera.nearClipPlane && p.z <= camera.farClipPlane
                                           : p.z > 0 && p.z <= camera.farClipPlane;
        bool inside = p.x >= rect.x && p.x <= rect.x + rect.z && p.y >= rect.y && p.y <= rect.y + rect.w && p.x >= 0 &&
                      p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
        if (inFront && inside) return glm::vec2(p);
    }
    return std::nullopt;
}

void Runner::Tap(glm::vec2 point) {
    int finger = Touches().FreeId(0);
    Touches().Press(finger, point);
    Step();
    Touches().Release(finger, point);
    Step();
}

bool Runner::Shot(const std::string& file) {
    game.Draw();
    return game.SavePicture(file);
}

std::optional<std::string> Runner::NewUnallowedError() {
    const auto& errors = engine::log::Errors();
    for (; errorsSeen < errors.size(); ++errorsSeen) {
        const std::string& e = errors[errorsSeen];
        bool ok = false;
        for (auto& a : allowed) ok = ok || e.find(a) != std::string::npos;
        if (!ok) return errors[errorsSeen++];
    }
    return std::nullopt;
}

int Runner::Run(const std::vector<ScriptLine>& lines, int resumeAfter) {
    auto failed = [&](const ScriptLine* line, const std::string& why) {
        std::string where = line ? scriptName + ":" + std::to_string(line->number) + ": " + line->text : scriptName;
        std::fprintf(stderr, "%s\n  failed: %s\n", where.c_str(), why.c_str());
        // Beside where the script runs, never beside the script itself.
        std::string stem = scriptName == "-" ? std::string("playtest") : fs::path(scriptName).filename().string();
        std::string picture = stem + ".failure.png";
        if (Shot(picture)) std::fprintf(stderr, "  picture: %s\n", picture.c_str());
        return 1;
    };
    if (auto error = NewUnallowedError()) return failed(nullptr, "error while starting: " + *error);
    for (const ScriptLine& line : lines) {
        if (line.number <= resumeAfter && line.words[0] != "allow-error") continue;
        if (line.words[0] == "restart" && line.number > resumeAfter) {
            const bool other = line.words.size() == 2 && (line.words[1] == "--classic" || line.words[1] == "--plain");
            if (line.words.size() != 1 && !other) return failed(&line, "usage: restart [--classic | --plain]");
            // Closed as a player closes the window; the caller starts the program again on the same data folder.
            game.Quit();
            if (auto error = NewUnallowedError()) return failed(&line, "error while quitting: " + *error);
            restartLine = line.number;
            restartSet = other ? line.words[1] : std::string();
            return kRestart;
        }
        const Command* command = FindCommand(line.words[0]);
        if (!command) return failed(&line, "no such command");
        std::vector<std::string> args(line.words.begin() + 1, line.words.end());
        if (Result result = (*command)(*this, args)) return failed(&line, *result);
        if (auto error = NewUnallowedError()) return failed(&line, "error logged: " + *error);
    }
    // The end of the script is a normal quit, and what the game does while quitting counts too.
    game.Quit();
    if (auto error = NewUnallowedError()) return failed(nullptr, "error while quitting: " + *error);
    return 0;
}

}  // namespace playtest
