/*
 * Gives play scripts their basic commands, each a lambda that checks its words, acts through the
 * Session and answers a Result. A Result that tests true is a failure, which is why "if (auto r =
 * ...) return r" passes one on. Fingers go through the touch feed, and the game takes note only as
 * it steps, so commands that touch the screen alternate feed calls with Step. The commands that
 * need more than a Session hold a reference to the Runner.
 */
#include <charconv>
#include <cstdio>

#include "engine/input/touch.h"
#include "engine/input/touch_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "runner.h"

namespace playtest {

namespace {

// The whole text must be a number: "12" gives 12, while "12s" stops short of the end and an empty
// text is an error, so both give nullopt.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

Result Usage(const std::string& command) { return Fail("usage: " + UsageOf(command)); }

/// A place on screen: "X Y" as two words, or an object that a camera shows. Consumes the words it used.
Result Place(Session& s, const std::vector<std::string>& args, size_t& at, glm::vec2& out) {
    if (at >= args.size()) return Fail("a place is missing");
    // Two numbers are tried first, so "100 200" is a point. In "100 Door" the second word is no
    // number, and 100 is then looked up as an object's name.
    if (at + 1 < args.size()) {
        auto x = Number(args[at]), y = Number(args[at + 1]);
        if (x && y) {
            glm::vec2 screen(engine::Input::ScreenSize());
            if (*x < 0 || *y < 0 || *x > screen.x || *y > screen.y)
                return Fail(args[at] + " " + args[at + 1] + " is off the screen");
            out = {*x, *y};
            at += 2;
            return Ok();
        }
    }
    const std::string& name = args[at++];
    engine::Object* object = s.World().Find(name);
    if (!object) return Fail("no active object " + name);
    auto point = s.ScreenPointOf(*object);
    if (!point) return Fail(name + " is off screen: no camera shows it");
    out = *point;
    return Ok();
}

// Answers nullopt both for an unknown key and for a key without a value just now; callers that
// must tell these apart ask FindKey first.
std::optional<std::string> KeyValue(Session& s, const std::string& key) {
    const Key* k = FindKey(key);
    if (!k) return std::nullopt;
    return (*k)(s.World());
}

}  // namespace

// Must run before Runner::Run, which looks commands up by name. The runner must outlive the
// commands registered here, since some keep a reference to it.
void RegisterBuiltins(Runner& runner) {
    RegisterCommand("wait", "wait SECONDS", [](Session& s, const std::vector<std::string>& args) {
        if (args.size() != 1 || !Number(args[0]) || *Number(args[0]) < 0) return Usage("wait");
        s.RunFor(*Number(args[0]));
        return Ok();
    });

    RegisterCommand("wait-scene", "wait-scene NAME [SECONDS]", [](Session& s, const std::vector<std::string>& args) {
        if (args.empty() || args.size() > 2 || (args.size() == 2 && !Number(args[1]))) return Usage("wait-scene");
        double deadline = args.size() == 2 ? *Number(args[1]) : 60;
        const std::string& name = args[0];
        // Looks before it steps, so a scene already there costs no game time and a limit of 0
        // still gets one look. The limit counts game seconds, not those on the clock.
        for (double waited = 0;; waited += engine::Time::kStep) {
            if (s.World().CurrentSceneName() == name || s.World().IsSceneLoaded(name)) return Ok();
            if (waited >= deadline)
                return Fail("still in " + s.World().CurrentSceneName() + " after " + std::to_string(deadline) + " s");
            s.Step();
        }
    });

    RegisterCommand("tap", "tap OBJECT | tap X Y", [](Session& s, const std::vector<std::string>& args) {
        size_t at = 0;
        glm::vec2 point;
        if (auto r = Place(s, args, at, point)) return r;
        // Words left over mean a wrong call: "tap 10 20 30" uses two and stops here.
        if (at != args.size()) return Usage("tap");
        s.Tap(point);
        return Ok();
    });

    RegisterCommand("drag", "drag FROM TO (each an OBJECT or X Y)",
                    [](Session& s, const std::vector<std::string>& args) {
                        size_t at = 0;
                        glm::vec2 from, to;
                        if (auto r = Place(s, args, at, from)) return r;
                        // Both ends are found before the finger goes down, so an object that moves
                        // during the drag is not followed. In "drag Door 300 200" the first call
                        // leaves `at` at 1 and this one at 3.
                        if (auto r = Place(s, args, at, to)) return r;
                        if (at != args.size()) return Usage("drag");
                        // A quarter of a second, as a quick swipe of a thumb.
                        constexpr int kSteps = 15;
                        engine::TouchFeed& feed = s.Touches();
                        int finger = feed.FreeId(0);
                        feed.Press(finger, from);
                        s.Step();
                        for (int i = 1; i <= kSteps; ++i) {
                            // The cast keeps the division from being done in whole numbers, which
                            // would hold the finger at `from` until the last step. At i = 15 it
                            // stands exactly on `to`.
                            feed.Move(finger, glm::mix(from, to, static_cast<float>(i) / kSteps));
                            s.Step();
                        }
                        feed.Release(finger, to);
                        s.Step();
                        return Ok();
                    });

    RegisterCommand("monkey", "monkey STEPS", [&runner](Session& s, const std::vector<std::string>& args) {
        if (args.size() != 1 || !Number(args[0]) || *Number(args[0]) < 0) return Usage("monkey");
        long long steps = static_cast<long long>(*Number(args[0]));
        // Draws come from the runner's seeded generator, so they continue one sequence through the
        // whole script, and another monkey line earlier shifts what this one does.
        auto& chance = runner.Chance();
        glm::vec2 screen(engine::Input::ScreenSize());
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(chance); };
        engine::TouchFeed& feed = s.Touches();
        // Up to three fingers; each step one may go down, move, lift or be cancelled.
        glm::vec2 at[3];
        bool down[3] = {};
        for (long long i = 0; i < steps; ++i) {
            // The remainder keeps f inside the arrays should rounding in float yield exactly 3.
            int f = static_cast<int>(uniform(0, 3)) % 3;
            float roll = uniform(0, 1);
            // A raised finger goes down in 3 of 10 rolls. One that is down moves below 0.5, lifts
            // below 0.85, is cancelled below 0.9 and otherwise rests. at[f] is read only while
            // down[f] holds, after a press has set it.
            if (!down[f]) {
                if (roll < 0.3f) {
                    at[f] = {uniform(0, screen.x), uniform(0, screen.y)};
                    feed.Press(f, at[f]);
                    down[f] = true;
                }
            } else if (roll < 0.5f) {
                at[f] = glm::clamp(at[f] + glm::vec2(uniform(-60, 60), uniform(-60, 60)), glm::vec2(0), screen);
                feed.Move(f, at[f]);
            } else if (roll < 0.85f) {
                feed.Release(f, at[f]);
                down[f] = false;
            } else if (roll < 0.9f) {
                feed.Cancel(f);
                down[f] = false;
            }
            s.Step();
        }
        // Lifts what is still down, and the step after it lets the game see that before the next
        // command.
        for (int f = 0; f < 3; ++f)
            if (down[f]) feed.Release(f, at[f]);
        s.Step();
        return Ok();
    });

    RegisterCommand("fast-forward", "fast-forward on|off", [](Session& s, const std::vector<std::string>& args) {
        if (args.size() != 1 || (args[0] != "on" && args[0] != "off")) return Usage("fast-forward");
        s.SetFastForward(args[0] == "on");
        return Ok();
    });

    RegisterCommand("print", "print KEY", [](Session& s, const std::vector<std::string>& args) {
        if (args.size() != 1) return Usage("print");
        if (!FindKey(args[0])) return Fail("no such key " + args[0]);
        auto value = KeyValue(s, args[0]);
        // A known key without a value prints as "key=" and does not fail the line.
        std::printf("%s=%s\n", args[0].c_str(), value ? value->c_str() : "");
        std::fflush(stdout);
        return Ok();
    });

    RegisterCommand("expect", "expect KEY OP VALUE (OP: == != < <= > >=)",
                    [](Session& s, const std::vector<std::string>& args) {
                        if (args.size() != 3) return Usage("expect");
                        if (!FindKey(args[0])) return Fail("no such key " + args[0]);
                        auto value = KeyValue(s, args[0]);
                        if (!value) return Fail(args[0] + " has no value here");
                        // Two answers in one: nullopt for an unknown operator, which is a usage
                        // error, and false for a comparison that does not hold.
                        auto held = Compare(*value, args[1], args[2]);
                        if (!held) return Usage("expect");
                        if (!*held) return Fail(args[0] + " is " + *value);
                        return Ok();
                    });

    RegisterCommand("shot", "shot FILE.png", [&runner](Session&, const std::vector<std::string>& args) {
        if (args.size() != 1) return Usage("shot");
        if (!runner.Shot(args[0])) return Fail("cannot write " + args[0]);
        return Ok();
    });

    RegisterCommand("allow-error", "allow-error TEXT", [&runner](Session&, const std::vector<std::string>& args) {
        if (args.empty()) return Usage("allow-error");
        std::string text = args[0];
        // Words are joined by single blanks, so a text with wider gaps must be quoted. The runner
        // looks for it anywhere within an error.
        for (size_t i = 1; i < args.size(); ++i) text += " " + args[i];
        runner.Allow(text);
        return Ok();
    });

    RegisterKey("scene", [](engine::World& world) { return std::optional<std::string>(world.CurrentSceneName()); });
}

}  // namespace playtest
