/*
 * Queues finger events as they arrive and deals them out step by step, so that a quick tap is not
 * lost between two steps. TakeStep applies what it can from the queue to the table of fingers,
 * keeps the rest in order for later, and reports one touch for each finger. A press and release
 * queued together therefore come out as Began in one step and Ended in the next.
 */
#include "engine/input/touch_feed.h"

#include <set>

namespace engine {

namespace {
// A new press this soon after a release, and this near it, counts as the next tap of a multi-tap.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 30;
}  // namespace

void TouchFeed::Press(int fingerId, glm::vec2 position) { pending.push_back({Kind::Press, fingerId, position}); }
void TouchFeed::Move(int fingerId, glm::vec2 position) { pending.push_back({Kind::Move, fingerId, position}); }
void TouchFeed::Release(int fingerId, glm::vec2 position) { pending.push_back({Kind::Release, fingerId, position}); }
void TouchFeed::Cancel(int fingerId) { pending.push_back({Kind::Cancel, fingerId, {}}); }

// The queue is searched as well as the table, since a finger may so far exist only as a waiting
// press. Ids are gathered first because Cancel appends to the queue being walked.
void TouchFeed::CancelAll() {
    std::set<int> ids;
    for (auto& [id, f] : fingers) ids.insert(id);
    for (auto& e : pending) ids.insert(e.finger);
    for (int id : ids)
        if (IsDown(id)) Cancel(id);
}

// Tells how the finger will stand once the queue has played out: a finger that is down with a
// release waiting counts as up.
bool TouchFeed::IsDown(int fingerId) const {
    bool down = fingers.count(fingerId) > 0;
    for (auto& e : pending) {
        if (e.finger != fingerId) continue;
        if (e.kind == Kind::Press) down = true;
        if (e.kind == Kind::Release || e.kind == Kind::Cancel) down = false;
    }
    return down;
}

int TouchFeed::FreeId(int from) const {
    for (int id = from;; ++id) {
        bool used = fingers.count(id) > 0;
        // An id with any event still waiting is passed over, even a release, so a new finger
        // cannot get mixed up with the old one's events.
        for (auto& e : pending) used = used || e.finger == id;
        if (!used) return id;
    }
}

// Answers false when the event must wait for a later step. Beginning, ending or cancelling marks
// the finger as changed, and a changed finger takes nothing more this step.
bool TouchFeed::Apply(const Event& e, double now) {
    auto it = fingers.find(e.finger);
    bool known = it != fingers.end();
    switch (e.kind) {
        case Kind::Press: {
            if (known) {
                // Pressed again without a release: the old press is ended first.
                if (it->second.changedThisStep) return false;
                it->second.phase = TouchPhase::Ended;
                it->second.changedThisStep = true;
                // The new press stays queued; by the next step the old finger has been reported
                // and removed, and the press can begin.
                return false;
            }
            Finger f;
            f.position = f.reported = e.position;
            f.reportedAt = now;
            f.phase = TouchPhase::Began;
            f.changedThisStep = true;
            auto tap = lastTaps.find(e.finger);
            if (tap != lastTaps.end() && now - tap->second.endedAt <= kMultiTapSeconds &&
                glm::distance(tap->second.position, e.position) <= kMultiTapPixels)
                f.tapCount = tap->second.count + 1;
            fingers.emplace(e.finger, f);
            return true;
        }
        case Kind::Move:
            if (!known) return true;  // a stray move of a finger that is not down
            if (it->second.changedThisStep) return false;
            // A move does not mark the finger as changed, so several moves merge into the last
            // position and a release can still follow in the same step.
            it->second.position = e.position;
            return true;
        case Kind::Release:
        case Kind::Cancel:
            if (!known) return true;
            if (it->second.changedThisStep) return false;
            if (e.kind == Kind::Release) it->second.position = e.position;
            it->second.phase = e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
            it->second.changedThisStep = true;
            return true;
    }
    return true;
}

// The times given must come from one clock in seconds, as they are subtracted to get tap gaps and
// deltaTime.
std::vector<Touch> TouchFeed::TakeStep(double now) {
    for (auto& [id, f] : fingers) f.changedThisStep = false;

    std::deque<Event> later;
    std::set<int> blocked;
    for (auto& e : pending) {
        // Once one event of a finger has to wait, its later ones wait too, or a release could
        // overtake its press. Other fingers carry on.
        if (blocked.count(e.finger) || !Apply(e, now)) {
            blocked.insert(e.finger);
            later.push_back(e);
        }
    }
    pending = std::move(later);

    std::vector<Touch> out;
    for (auto it = fingers.begin(); it != fingers.end();) {
        Finger& f = it->second;
        // A finger that began or ended keeps that phase; the others are judged by whether they are
        // away from the position last reported, so moving out and back within a step is
        // Stationary.
        if (!f.changedThisStep) f.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.deltaPosition = f.phase == TouchPhase::Began ? glm::vec2(0) : f.position - f.reported;
        t.deltaTime = f.phase == TouchPhase::Began ? 0 : static_cast<float>(now - f.reportedAt);
        t.tapCount = f.tapCount;
        t.phase = f.phase;
        out.push_back(t);
        f.reported = f.position;
        f.reportedAt = now;
        if (f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled) {
            // A lift is remembered for the next press: within 0.3 seconds and 30 pixels, a
            // tapCount of 1 becomes 2. A cancelled finger breaks the chain.
            if (f.phase == TouchPhase::Ended)
                lastTaps[it->first] = {f.position, now, f.tapCount};
            else
                lastTaps.erase(it->first);
            it = fingers.erase(it);
        } else {
            ++it;
        }
    }
    return out;
}

}  // namespace engine
