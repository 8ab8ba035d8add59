#pragma once
// Shared pieces of the toolkit tests: materials on textures of a given size, touch records, and a handler that
// writes down every event.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "game/ui/legacy/control.h"

inline std::shared_ptr<engine::Material> TestMaterial(int width = 256, int height = 256, const char* name = "m") {
    auto m = std::make_shared<engine::Material>(name, "UI");
    m->mainTexture = std::make_shared<engine::Texture>(
        name, width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4), 255));
    return m;
}

inline UITouchInner T(int phase, float x, float y, int finger = 1) {
    UITouchInner t;
    t.fingerId = finger;
    t.position = {x, y};
    t.phase = phase;
    return t;
}
constexpr int kBegan = 0, kMoved = 1, kStationary = 2, kEnded = 3, kCanceled = 4;

struct Event {
    UIControl* control;
    int command;
    float wparam, lparam;
    bool operator==(const Event&) const = default;
};

/// A container with no scene behind it: it collects the quads drawn and the events sent.
class RecordingContainer : public UIContainer {
public:
    std::vector<UISprite*> drawn;
    std::vector<Event> events;
    void DrawSprite(UISprite* sprite) override { drawn.push_back(sprite); }
    void SendEvent(UIControl* control, int command, float wparam, float lparam) override {
        events.push_back({control, command, wparam, lparam});
    }
    std::vector<int> Commands() const {
        std::vector<int> out;
        for (auto& e : events) out.push_back(e.command);
        return out;
    }
};

inline void ExpectCorner(const glm::vec3& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-4f);
    EXPECT_NEAR(v.y, y, 1e-4f);
}
