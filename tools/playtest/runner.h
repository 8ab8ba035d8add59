#pragma once
// Runs a play script against the real game, headless and as fast as it can. A line fails when its command does
// not hold or when the game logs an error that no earlier allow-error line allowed; the run stops there, names the
// line and saves a picture.

#include <random>
#include <string>
#include <vector>

#include "api/playtest_api.h"
#include "app/game.h"
#include "script.h"

namespace playtest {

class Runner : public Session {
public:
    Runner(app::Game& game, uint64_t seed, std::string scriptName);

    /// Answers the exit status: 0 when every line held and no unallowed error was logged, or kRestart when the
    /// script asks for the game to be started again after `restartLine`. Lines up to `resumeAfter` have been played
    /// by an earlier start: of those, only the allow-error lines are taken again.
    int Run(const std::vector<ScriptLine>& lines, int resumeAfter = 0);
    static constexpr int kRestart = -1;
    int RestartLine() const { return restartLine; }
    /// The scene set that the script's restart asked for ("restart --classic" or "restart --plain"), as a player
    /// who moves a profile from one generation of the game to the other; empty for the same set.
    const std::string& RestartSet() const { return restartSet; }

    engine::World& World() override { return game.World(); }
    engine::TouchFeed& Touches() override;
    void Step() override;
    void RunFor(double seconds) override;
    std::optional<glm::vec2> ScreenPointOf(const engine::Object& object) override;
    void Tap(glm::vec2 point) override;
    uint64_t Seed() const override { return seed; }
    void SetRealSpeed(bool real) override { realSpeed = real; }
    void SetFastForward(bool on) override { fastForward = on; }

    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    std::mt19937_64& Chance() { return chance; }
    bool Shot(const std::string& file) override;

private:
    /// The first error logged since the last look that no allow-error line covers.
    std::optional<std::string> NewUnallowedError();

    app::Game& game;
    uint64_t seed;
    std::string scriptName;
    std::mt19937_64 chance;
    std::vector<std::string> allowed;
    size_t errorsSeen = 0;
    long long steps = 0;
    bool realSpeed = false;
    bool fastForward = false;
    int restartLine = 0;
    std::string restartSet;
};

/// Registers wait, wait-scene, tap, drag, monkey, print, expect, shot and allow-error, and the key "scene".
void RegisterBuiltins(Runner& runner);

}  // namespace playtest
