#pragma once
// What a game library adds to the play-by-script tool: commands ("walk", "play") and keys for print and expect
// ("gold", "hp"). A library registers them from a static object in a source of its own:
//
//   static const playtest::CommandRegistrar walk{"walk", "walk X Z", [](playtest::Session& s, const auto& args) {
//       ...; return playtest::Ok();
//   }};
//
// Such sources go in a library whose name ends in "_playtest"; the tool links every one of those whole, and the
// game links none. A command acts only through touches and reads the scene; it never writes game state.

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
class Object;
class TouchFeed;
}  // namespace engine

namespace playtest {

/// The running game as a command sees it.
class Session {
public:
    virtual ~Session() = default;
    virtual engine::World& World() = 0;
    /// Where fingers go; they reach the game with the next step.
    virtual engine::TouchFeed& Touches() = 0;
    /// Runs one step of 1/60 s.
    virtual void Step() = 0;
    /// Runs steps for that many seconds of real time.
    virtual void RunFor(double seconds) = 0;
    /// The logical screen point where a camera that draws the object's layer shows it; empty when none does.
    virtual std::optional<glm::vec2> ScreenPointOf(const engine::Object& object) = 0;
    /// Touches a screen point: a press in one step and its release in the next.
    virtual void Tap(glm::vec2 point) = 0;
    /// Saves the picture as it stands; false when it cannot be written.
    virtual bool Shot(const std::string& file) = 0;
    /// The seed the script runs with.
    virtual uint64_t Seed() const = 0;
    /// Steps at the pace of real time from now on (needed while a server is in play), or as fast as possible.
    virtual void SetRealSpeed(bool real) = 0;
    /// Fast-forwards a long run that nobody watches: a picture only once a minute of play, and no waiting for
    /// real time, not even for a connection attempt; the game steps exactly as it would. Off goes back to the usual.
    virtual void SetFastForward(bool on) = 0;
};

/// A command's outcome: empty when it held, else why not.
using Result = std::optional<std::string>;
inline Result Ok() { return std::nullopt; }
inline Result Fail(std::string why) { return why; }

using Command = std::function<Result(Session&, const std::vector<std::string>& args)>;
/// A key's value now; empty when the game has none at the moment (no hero in this scene).
using Key = std::function<std::optional<std::string>(engine::World&)>;

void RegisterCommand(std::string name, std::string usage, Command command);
void RegisterKey(std::string name, Key key);
/// A condition under which the script must run at the pace of real time, such as a connection to a server;
/// asked before every step.
void RegisterRealSpeedCondition(std::function<bool(engine::World&)> condition);
bool RealSpeedWanted(engine::World& world);
/// Looks at the world after every step, to count what a key reports later (scene loads, say); it only reads.
void RegisterStepWatcher(std::function<void(engine::World&)> watcher);
void WatchStep(engine::World& world);
const Command* FindCommand(const std::string& name);
const Key* FindKey(const std::string& name);
std::string UsageOf(const std::string& name);

struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string usage, Command command) {
        RegisterCommand(std::move(name), std::move(usage), std::move(command));
    }
};
struct KeyRegistrar {
    KeyRegistrar(std::string name, Key key) { RegisterKey(std::move(name), std::move(key)); }
};
struct StepWatcherRegistrar {
    explicit StepWatcherRegistrar(std::function<void(engine::World&)> watcher) {
        RegisterStepWatcher(std::move(watcher));
    }
};
struct RealSpeedRegistrar {
    explicit RealSpeedRegistrar(std::function<bool(engine::World&)> condition) {
        RegisterRealSpeedCondition(std::move(condition));
    }
};

}  // namespace playtest
