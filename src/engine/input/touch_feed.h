#pragma once
// Turns raw finger events (from a touch screen, the mouse, keys or a play script) into the touches of each step.
// A finger changes phase at most once a step: a press and its release that arrive between two steps are reported
// in two steps, and so are a press and a move. A finger held still reports Stationary. Owned by whoever feeds the
// game (the host or the play-by-script tool); positions are logical screen pixels from the bottom left.

#include <deque>
#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchFeed {
public:
    void Press(int fingerId, glm::vec2 position);
    void Move(int fingerId, glm::vec2 position);
    void Release(int fingerId, glm::vec2 position);
    /// The system took the finger away (a call, a gesture); reported as Canceled.
    void Cancel(int fingerId);
    /// Cancels every finger that is down or pending.
    void CancelAll();

    /// The touches of the step that starts at `now` (seconds of real time), ordered by finger id.
    std::vector<Touch> TakeStep(double now);

    /// Whether the finger is down as the game will see it once the pending events are taken.
    bool IsDown(int fingerId) const;
    /// The lowest finger id that is neither down nor pending, at or above `from`.
    int FreeId(int from) const;
    bool HasPending() const { return !pending.empty(); }

private:
    enum class Kind { Press, Move, Release, Cancel };
    struct Event {
        Kind kind;
        int finger;
        glm::vec2 position;
    };
    struct Finger {
        glm::vec2 position{0};
        glm::vec2 reported{0};
        double reportedAt = 0;
        int tapCount = 1;
        TouchPhase phase = TouchPhase::Began;
        bool changedThisStep = false;
    };
    struct LastTap {
        glm::vec2 position;
        double endedAt;
        int count;
    };
    // Applies an event unless the finger already changed phase this step; answers whether it did.
    bool Apply(const Event& e, double now);

    std::deque<Event> pending;
    std::map<int, Finger> fingers;
    std::map<int, LastTap> lastTaps;
};

}  // namespace engine
