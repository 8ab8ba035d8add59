/*
 * Switches the pause state and the screen-fit values, which are statics of the struct, and turns
 * numbers and the local clock into display text. The formatting, hit-test and date helpers change
 * none of that state. GetDate and CompareDate share a format: one joins year, month and day with
 * dashes, the other splits at them.
 */
#include "game/core/system/orvek_sys.h"

#include <fmt/format.h>
#include <ctime>

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/record_text.h"

namespace {

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string TwoDigits(int value) { return fmt::format("{:02d}", value); }

}  // namespace

void Orvek_Sys::Pause(bool value) {
    // Co-op dungeons are never paused: the other players go on.
    if (value && engine::World::Current().CurrentSceneName().starts_with("Orvek_Scene_Net_")) return;
    // Reached for every resume, and for a pause outside co-op, so a refused pause leaves the flag
    // as it was.
    bPause3D = value;
    // Scale and fixed step shrink together: paused, game time gains 0.001 s per real second in
    // steps of 0.00002 s, still 50 steps.
    const float scale = value ? 0.001f : 1.0f;
    engine::Time::SetTimeScale(scale);
    engine::Time::SetFixedDeltaTime(scale * 0.02f);
}

void Orvek_Sys::Orvek_SysInit() {
    const glm::ivec2 screen = engine::Input::ScreenSize();
    Orvek_SysInit(screen.x, screen.y);
}

void Orvek_Sys::Orvek_SysInit(int width, int height) {
    const bool large = (width >= 2048 && height >= 1536) || (width >= 1536 && height >= 2048);
    SIZE = large || Utils::IsRetina() ? 2 : 1;
    // Both sides must exceed the 960x640 base: 1024x768 gives an offset of (32, 64), while a
    // smaller screen leaves iPad and screenOffset untouched.
    if (width > 960 && height > 640) {
        iPad = true;
        engine::log::Info("Set Screen Offset!!");
        screenOffset = {(static_cast<float>(width) - 960) * 0.5f, (static_cast<float>(height) - 640) * 0.5f};
    }
}

bool Orvek_Sys::PointInRect(glm::vec2 point, const OrvekRect& rect) {
    // Sorting the edges lets a rectangle with negative width or height work too.
    const float xMin = std::min(rect.x, rect.x + rect.width), xMax = std::max(rect.x, rect.x + rect.width);
    const float yMin = std::min(rect.y, rect.y + rect.height), yMax = std::max(rect.y, rect.y + rect.height);
    return point.x > xMin && point.x < xMax && point.y > yMin && point.y < yMax;
}

// Recursion groups the leading digits and pads the last three: 1005 gives "1" and "005", so
// "1,005".
std::string Orvek_Sys::NumberToStringSeparationByComma(int number) {
    if (number < 1000) return std::to_string(number);
    return NumberToStringSeparationByComma(number / 1000) + "," + fmt::format("{:03d}", number % 1000);
}

std::string Orvek_Sys::NumberToStringSeparationByColon(int number) {
    return NumberToStringSeparationByColon(number, 3);
}

std::string Orvek_Sys::NumberToStringSeparationByColon(int number, int sections) {
    if (sections <= 0) return "";
    const std::string seconds = TwoDigits(number % 60);
    if (sections == 1) return seconds;
    // Minutes within the hour: 3725 s is 62 - 60 = 2, so three sections give "01:02:05" and two
    // give "02:05", without the hour.
    const std::string minutes = TwoDigits(number / 60 - (number / 3600) * 60);
    if (sections == 2) return minutes + ":" + seconds;
    return TwoDigits(number / 3600) + ":" + minutes + ":" + seconds;
}

std::string Orvek_Sys::GetDate() {
    const std::tm now = LocalNow();
    return fmt::format("{:04d}-{:02d}-{:02d}", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

std::string Orvek_Sys::GetTime() {
    const std::tm hour = LocalNow();
    const std::tm rest = LocalNow();
    return fmt::format("{}:{:02d}:{:02d}", hour.tm_hour, rest.tm_min, rest.tm_sec);
}

int Orvek_Sys::CompareDate(const std::string& date1, const std::string& date2) {
    auto a = save::Split(date1, '-');
    auto b = save::Split(date2, '-');
    // The first date is tested first, so two incomplete dates give -2.
    if (a.size() < 3) return -2;
    if (b.size() < 3) return 2;
    for (size_t i = 0; i < 3; ++i) {
        // The dates come from GetDate or from a day record it wrote; a part that is not a number counts as 0.
        const int x = save::ParseInt(a[i]).value_or(0), y = save::ParseInt(b[i]).value_or(0);
        // The first differing part decides, compared as a number, so "9" equals "09".
        if (x != y) return x < y ? 1 : -1;
    }
    return 0;
}
