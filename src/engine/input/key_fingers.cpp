/*
 * Turns key changes into finger events on a TouchFeed, with all state in one shared record. A key
 * is looked up among the bindings first and tried as a wheel direction only if it is not bound, so
 * binding "W" takes it away from the wheel. Each held bound key has a finger of its own, while all
 * direction keys share the one wheel finger. Names are lower-cased on the way in, so "Space" and
 * "space" are one key.
 */
#include "engine/input/key_fingers.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/input/touch_feed.h"

namespace engine {

namespace {

struct Binding {
    glm::vec2 point;
    int finger = -1;  // the finger holding the button, or -1 while the key is up
};

struct State {
    std::optional<glm::vec2> wheelCenter;
    float wheelRadius = 0;
    std::map<std::string, Binding> bindings;
    // Keys unbound while held: their fingers lift when the key does.
    std::map<std::string, Binding> unboundHeld;
    // Wheel directions held: up, down, left, right.
    bool held[4] = {};
    bool wheelDown = false;
};

State& S() {
    static State s;
    return s;
}

std::string Normal(std::string_view name) {
    std::string out(name);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The answer indexes State::held, so the two orders must stay the same.
int WheelDirection(const std::string& key) {
    if (key == "w" || key == "up") return 0;
    if (key == "s" || key == "down") return 1;
    if (key == "a" || key == "left") return 2;
    if (key == "d" || key == "right") return 3;
    return -1;
}

// Opposite keys cancel out and leave the finger at the centre. Normalising keeps diagonals on the
// circle: up and right with a radius of 100 give about 71 pixels each way, not 100. The centre
// must be set, as it is read unchecked.
glm::vec2 WheelPoint() {
    State& s = S();
    glm::vec2 dir{(s.held[3] ? 1.f : 0.f) - (s.held[2] ? 1.f : 0.f), (s.held[0] ? 1.f : 0.f) - (s.held[1] ? 1.f : 0.f)};
    if (dir != glm::vec2(0)) dir = glm::normalize(dir);
    return *s.wheelCenter + dir * s.wheelRadius;
}

// Compares the held directions with whether the finger is down, and queues a press, a move or a
// release to match. A cleared wheel counts as no direction held, so the finger lifts at the next
// update.
void UpdateWheel(TouchFeed& feed) {
    State& s = S();
    bool any = s.held[0] || s.held[1] || s.held[2] || s.held[3];
    if (!s.wheelCenter) any = false;
    if (any && !s.wheelDown) {
        // The finger lands on the centre and then slides out, as a thumb does.
        feed.Press(KeyFingers::kWheelFinger, *s.wheelCenter);
        feed.Move(KeyFingers::kWheelFinger, WheelPoint());
        s.wheelDown = true;
    } else if (any) {
        feed.Move(KeyFingers::kWheelFinger, WheelPoint());
    } else if (s.wheelDown) {
        feed.Release(KeyFingers::kWheelFinger, s.wheelCenter ? WheelPoint() : glm::vec2(0));
        s.wheelDown = false;
    }
}

}  // namespace

void KeyFingers::SetWheel(glm::vec2 center, float radius) {
    S().wheelCenter = center;
    S().wheelRadius = radius;
}

void KeyFingers::ClearWheel() { S().wheelCenter.reset(); }

void KeyFingers::BindKey(std::string_view keyName, glm::vec2 screenPoint) {
    S().bindings[Normal(keyName)].point = screenPoint;
}

void KeyFingers::UnbindKey(std::string_view keyName) {
    State& s = S();
    auto it = s.bindings.find(Normal(keyName));
    if (it == s.bindings.end()) return;
    // The finger and its point are set aside because the feed still has it down; KeyUp or
    // ReleaseAll lifts it later.
    if (it->second.finger >= 0) s.unboundHeld[it->first] = it->second;
    s.bindings.erase(it);
}

void KeyFingers::ClearBindings() {
    State& s = S();
    for (auto& [key, b] : s.bindings)
        if (b.finger >= 0) s.unboundHeld[key] = b;
    s.bindings.clear();
}

bool KeyFingers::KeyDown(std::string_view keyName, TouchFeed& feed) {
    std::string key = Normal(keyName);
    State& s = S();
    auto bound = s.bindings.find(key);
    if (bound != s.bindings.end()) {
        // A repeated key-down while the key is held finds a finger already there and adds no
        // second press.
        if (bound->second.finger < 0) {
            // Asking the feed for an id steers clear of fingers still down or with events waiting,
            // so two held keys do not share one.
            bound->second.finger = feed.FreeId(kFirstKeyFinger);
            feed.Press(bound->second.finger, bound->second.point);
        }
        return true;
    }
    int dir = WheelDirection(key);
    if (dir < 0 || !s.wheelCenter) return false;
    s.held[dir] = true;
    UpdateWheel(feed);
    return true;
}

bool KeyFingers::KeyUp(std::string_view keyName, TouchFeed& feed) {
    std::string key = Normal(keyName);
    State& s = S();
    // This comes before the binding lookup because a key unbound while held may have been bound
    // again since; the old finger must still lift, at its old point.
    auto orphan = s.unboundHeld.find(key);
    if (orphan != s.unboundHeld.end()) {
        feed.Release(orphan->second.finger, orphan->second.point);
        s.unboundHeld.erase(orphan);
    }
    auto bound = s.bindings.find(key);
    if (bound != s.bindings.end()) {
        if (bound->second.finger >= 0) feed.Release(bound->second.finger, bound->second.point);
        bound->second.finger = -1;
        return true;
    }
    int dir = WheelDirection(key);
    if (dir < 0) return false;
    s.held[dir] = false;
    UpdateWheel(feed);
    return true;
}

void KeyFingers::ReleaseAll(TouchFeed& feed) {
    State& s = S();
    for (auto& [key, b] : s.unboundHeld) feed.Release(b.finger, b.point);
    s.unboundHeld.clear();
    for (auto& [key, b] : s.bindings) {
        if (b.finger >= 0) feed.Release(b.finger, b.point);
        b.finger = -1;
    }
    // With every direction cleared, UpdateWheel sees nothing held and releases the wheel finger if
    // it is down.
    for (bool& h : s.held) h = false;
    UpdateWheel(feed);
}

}  // namespace engine
