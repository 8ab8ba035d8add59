// "walk X Z": steers the hero with the wheel to a point of the ground, as a thumb would, and lets go there. Fails
// when the hero stops short of it (a wall in the way) or no wheel is on screen; an exit on the way ends it there.
// "tap-hud CONTROL": taps one of the HUD's controls ("attack", "pause", "key", ...) where the HUD's camera sees it;
// the controls' colliders lie on a layer that no camera draws, so "tap" cannot find them.

#include <charconv>
#include <string>

#include "api/playtest_api.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/screens/flow/hud.h"
#include "pilot.h"

namespace {

constexpr float kArrived = 0.6;    // metres from the point that count as there
constexpr double kPatience = 1.5;  // seconds without getting nearer before the walk is given up
constexpr double kDeadline = 60;   // seconds of walking at most

std::optional<float> Number(const std::string& text) {
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

playtest::Result Walk(playtest::Session& s, const glm::vec2& goal) {
    autopilot::Thumb thumb(s);
    const std::string scene = s.World().CurrentSceneName();
    float best = 1e9f;
    double stuck = 0;
    for (double t = 0; t < kDeadline; t += 0.1) {
        // An exit on the way ends the walk where it leads.
        if (s.World().CurrentSceneName() != scene) return playtest::Ok();
        engine::Object* hero = autopilot::Hero(s.World());
        if (!hero) return playtest::Fail("no hero in " + s.World().CurrentSceneName());
        glm::vec2 at(hero->Position().x, hero->Position().z);
        float left = glm::distance(at, goal);
        if (left < kArrived) return playtest::Ok();
        if (left < best - 0.05f) {
            best = left;
            stuck = 0;
        } else if ((stuck += 0.1) > kPatience) {
            return playtest::Fail("the hero stopped " + std::to_string(left) + " m short");
        }
        if (!thumb.Toward({goal.x, hero->Position().y, goal.y})) return playtest::Fail("no wheel on screen");
        s.RunFor(0.1);
    }
    return playtest::Fail("the walk took longer than a minute");
}

const playtest::CommandRegistrar walk{"walk", "walk X Z",
                                      [](playtest::Session& s, const std::vector<std::string>& args) {
                                          if (args.size() != 2 || !Number(args[0]) || !Number(args[1]))
                                              return playtest::Fail("usage: walk X Z");
                                          return Walk(s, {*Number(args[0]), *Number(args[1])});
                                      }};

engine::Object* Descendant(engine::Object& root, const std::string& name) {
    for (engine::Object* child : root.Children()) {
        if (child->Name() == name) return child;
        if (engine::Object* below = Descendant(*child, name)) return below;
    }
    return nullptr;
}

const playtest::CommandRegistrar tapHud{"tap-hud", "tap-hud CONTROL",
                                        [](playtest::Session& s, const std::vector<std::string>& args) {
                                            if (args.size() != 1) return playtest::Fail("usage: tap-hud CONTROL");
                                            Orvek_UI_V_Main* hud = autopilot::Hud(s.World());
                                            if (!hud)
                                                return playtest::Fail("no HUD in " + s.World().CurrentSceneName());
                                            engine::Object* control = Descendant(hud->Object(), args[0]);
                                            if (!control || !control->ActiveInHierarchy())
                                                return playtest::Fail("the HUD shows no " + args[0]);
                                            if (!autopilot::TapHud(s, *hud, control))
                                                return playtest::Fail(args[0] + " is off screen");
                                            return playtest::Ok();
                                        }};

}  // namespace
