/*
 * Passes clip calls on to the wrapped world and queues a record of them until Take empties the
 * queue. Each call is forwarded first, so the recorded speed is read after it.
 */
#include "game/coop/fight/clip_echo.h"

namespace coop {

namespace {
bool Locomotion(std::string_view clip) { return clip == "Idle01" || clip == "Run01"; }
}  // namespace

std::vector<ClipEcho::Change> ClipEcho::Take() { return std::exchange(changes, {}); }

void ClipEcho::CrossFade(std::string_view clip, float fade) {
    inner.CrossFade(clip, fade);
    if (Locomotion(clip)) {
        if (lastLocomotion == clip) return;
        lastLocomotion = clip;
    }
    changes.push_back({false, std::string(clip), fade, inner.ClipSpeed(clip)});
}

void ClipEcho::Play(std::string_view clip) {
    inner.Play(clip);
    // A Play is queued even when repeated, but remembering it here keeps the following CrossFade
    // to the same clip quiet.
    if (Locomotion(clip)) lastLocomotion = clip;
    changes.push_back({false, std::string(clip), 0, inner.ClipSpeed(clip)});
}

void ClipEcho::Stop(std::string_view clip) {
    inner.Stop(clip);
    // Once stopped, the clip must be told again when it next starts.
    if (lastLocomotion == clip) lastLocomotion.clear();
    changes.push_back({true, std::string(clip), 0, 1});
}

void ClipEcho::SetClipSpeed(std::string_view clip, float speed) {
    inner.SetClipSpeed(clip, speed);
    // The speed set right after a start belongs to that start.
    if (!changes.empty() && !changes.back().stop && changes.back().clip == clip) changes.back().speed = speed;
}

}  // namespace coop
