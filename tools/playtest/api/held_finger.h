#pragma once
// A finger held on the screen for as long as a command needs it: it comes down at the first point it is sent to,
// slides to each later one, and lets go when lifted or when it goes out of scope.

#include <glm/vec2.hpp>

#include "api/playtest_api.h"
#include "engine/input/touch_feed.h"

namespace playtest {

class HeldFinger {
public:
    explicit HeldFinger(Session& s) : s(s) {}
    ~HeldFinger() { Lift(); }
    HeldFinger(const HeldFinger&) = delete;
    HeldFinger& operator=(const HeldFinger&) = delete;

    /// Puts the finger down at the point, or slides it there when it is already down.
    void HoldAt(glm::vec2 point) {
        engine::TouchFeed& feed = s.Touches();
        if (finger < 0) {
            finger = feed.FreeId(0);
            feed.Press(finger, point);
        } else if (point != at) {
            feed.Move(finger, point);
        }
        at = point;
    }
    /// Takes the finger off where it stands; nothing when it is not down.
    void Lift() {
        if (finger < 0) return;
        engine::TouchFeed& feed = s.Touches();
        if (feed.IsDown(finger)) feed.Release(finger, at);
        finger = -1;
    }
    bool Down() const { return finger >= 0; }

private:
    Session& s;
    int finger = -1;
    glm::vec2 at{0};
};

}  // namespace playtest
