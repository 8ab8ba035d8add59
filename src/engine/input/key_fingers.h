#pragma once
// Keys that stand in for fingers on a machine with no touch screen. The game says where its wheel and its HUD
// buttons are on the logical screen; the host passes key presses by scan-code name ("W", "Up", "J", "Space").
// W, A, S, D and the arrows hold a finger on the wheel, pushed toward the held directions; a bound key holds a
// finger on its button while it is down. Positions are logical pixels from the bottom left.

#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine {

class TouchFeed;

struct KeyFingers {
    /// The wheel's centre and the distance from it at which a key puts the finger.
    static void SetWheel(glm::vec2 center, float radius);
    static void ClearWheel();
    /// A key that touches a point while it is held; binding a key again moves its point.
    static void BindKey(std::string_view keyName, glm::vec2 screenPoint);
    static void UnbindKey(std::string_view keyName);
    static void ClearBindings();

    /// Feeding, for the host: key changes become finger events in `feed`. Answers whether the key is one of ours.
    static bool KeyDown(std::string_view keyName, TouchFeed& feed);
    static bool KeyUp(std::string_view keyName, TouchFeed& feed);
    /// Lifts every key finger, as when the window loses the keyboard.
    static void ReleaseAll(TouchFeed& feed);

    /// Finger ids: the mouse is 0, the wheel 1, bound keys from 2 up.
    static constexpr int kWheelFinger = 1;
    static constexpr int kFirstKeyFinger = 2;
};

}  // namespace engine
