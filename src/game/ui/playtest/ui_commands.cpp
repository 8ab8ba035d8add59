// Play-script commands and keys for the toolkits' galleries: a two-finger pinch, and the last event heard.

#include <cmath>
#include <string>

#include "api/playtest_api.h"
#include "engine/input/touch_feed.h"
#include "game/ui/legacy/gallery/gallery.h"

namespace {

// stof throws on text that is no number or out of range, and the catch turns that into nullopt. It
// also stops quietly at trailing characters and accepts "nan" and "inf", which the check on used
// and isfinite refuse.
std::optional<float> Num(const std::string& s) {
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

// pinch X Y FROM TO: two fingers on either side of (X, Y), FROM pixels apart, move to TO pixels apart.
const playtest::CommandRegistrar pinch{
    "pinch", "pinch X Y FROM TO", [](playtest::Session& s, const std::vector<std::string>& args) {
        if (args.size() != 4) return playtest::Fail("usage: pinch X Y FROM TO");
        float v[4];
        for (int i = 0; i < 4; ++i) {
            auto n = Num(args[static_cast<size_t>(i)]);
            if (!n) return playtest::Fail("usage: pinch X Y FROM TO");
            v[i] = *n;
        }
        const glm::vec2 c{v[0], v[1]};
        engine::TouchFeed& feed = s.Touches();
        const int a = feed.FreeId(0);
        feed.Press(a, c - glm::vec2(v[2] / 2, 0));
        // Stepping between the two presses makes them arrive one after the other rather than
        // together.
        s.Step();
        const int b = feed.FreeId(a + 1);
        feed.Press(b, c + glm::vec2(v[2] / 2, 0));
        s.Step();
        constexpr int kSteps = 15;
        for (int i = 1; i <= kSteps; ++i) {
            // Each finger stays half the current distance from the centre. From 100 to 200, the
            // first step gives about 53.3 and the fifteenth 100, which is where the releases below
            // happen.
            const float half = (v[2] + (v[3] - v[2]) * static_cast<float>(i) / kSteps) / 2;
            feed.Move(a, c - glm::vec2(half, 0));
            feed.Move(b, c + glm::vec2(half, 0));
            s.Step();
        }
        feed.Release(b, c + glm::vec2(v[3] / 2, 0));
        s.Step();
        feed.Release(a, c - glm::vec2(v[3] / 2, 0));
        s.Step();
        return playtest::Ok();
    }};

// Has no value until the gallery has logged an event.
const playtest::KeyRegistrar lastEvent{"ui.event", [](engine::World&) -> std::optional<std::string> {
                                           if (GalleryLog::count == 0) return std::nullopt;
                                           return GalleryLog::last;
                                       }};
// Starts at "0" rather than having no value, and lets a script notice a repeat of an event whose
// text is unchanged.
const playtest::KeyRegistrar eventCount{
    "ui.events", [](engine::World&) -> std::optional<std::string> { return std::to_string(GalleryLog::count); }};

}  // namespace
