#pragma once
// Continuous gestures of the mesh toolkit: a one-finger drag, a turn around the control's centre, a two-finger
// pinch, a kinetic scroll that moves a content object with inertia, overscroll, spring-back and page stops, and a
// colour fade that swallows touches while it runs. None of them consumes the press that starts it.

#include <array>

#include "game/ui/rui/rui_controls.h"

class RUIMeshSprite;

class RUIMove : public RUIControlImpl {
public:
    static constexpr int CommandBegin = 1, CommandMove = 2, CommandEnd = 3;
    float minX = 0, minY = 0;
    void Describe(engine::Schema& schema) override;
    bool HandleInput(const RUIInput& input) override;

private:
    int fingerId = -1;
    glm::vec2 position{0};
    bool move = false;
};

class RUIRotate : public RUIControlImpl {
public:
    static constexpr int CommandBegin = 1, CommandRotate = 2, CommandEnd = 3;
    float minRotate = 0;
    void Describe(engine::Schema& schema) override;
    bool HandleInput(const RUIInput& input) override;

private:
    float Angle(const glm::vec2& p) const;
    int fingerId = -1;
    float direction = 0;
    bool rotate = false;
};

class RUIZoom : public RUIControlImpl {
public:
    static constexpr int CommandBegin = 1, CommandZoom = 2, CommandEnd = 3;
    struct TouchInfo {
        int fingerId = -1;
        glm::vec2 position{0};
    };
    bool HandleInput(const RUIInput& input) override;
    void Reset();

private:
    std::array<TouchInfo, 2> touchInfo{};
    int fingerIndex = 0;
    float distance = 0;
    bool zoom = false;
};

class RUIScroll : public RUIControlImpl {
public:
    static constexpr int CommandBegin = 1, CommandMove = 2, CommandEnd = 3;
    engine::Handle<engine::Object> scrollObject;
    float rangeXMin = 0, rangeXMax = 0, rangeYMin = 0, rangeYMax = 0;
    float borderXMin = 0, borderXMax = 0, borderYMin = 0, borderYMax = 0;
    std::vector<float> pageX, pageY;
    float thresholdX = 3, thresholdY = 3;
    glm::vec2 position{0};

    void Describe(engine::Schema& schema) override;
    bool HandleInput(const RUIInput& input) override;
    /// The per-frame step: samples the finger's speed and runs the kinetic phase.
    void Step(float dt);
    bool Scrolling() const { return scroll; }
    glm::vec2 Speed() const { return moveSpeed; }
    void SetSpeed(glm::vec2 speed) { moveSpeed = speed; }
    void StartScroll();
    void UpdateScroll(float dt);

protected:
    void OnUpdate() override;

private:
    void ScrollObjectBegin();
    void ScrollObjectMove();
    void ScrollObjectEnd();
    /// One axis of a kinetic step; true while it still moves.
    bool Axis(float& pos, float& speed, const std::vector<float>& pages, float target, float rangeMin, float rangeMax,
              float borderMin, float borderMax, float dt) const;

    int fingerId = -1;
    glm::vec2 fingerPosition{0};
    bool touch = false, move = false, scroll = false;
    glm::vec2 lastPosition{0};
    glm::vec2 moveSpeed{0};
    float pagePositionX = 0, pagePositionY = 0;
    glm::vec2 eventPosition{0};
};

class RUIFade : public RUIControlImpl {
public:
    enum class State { Idle = 0, FadeIn = 1, FadeOut = 2 };
    engine::Handle<RUIMeshSprite> mask;
    glm::vec4 fadeInColorBegin{0, 0, 0, 1}, fadeInColorEnd{0, 0, 0, 0};
    float fadeInTime = 0.35f;
    glm::vec4 fadeOutColorBegin{0, 0, 0, 0}, fadeOutColorEnd{0, 0, 0, 1};
    float fadeOutTime = 0.35f;

    void Describe(engine::Schema& schema) override;
    void FadeIn();
    void FadeOut(const std::string& scene = {});
    bool HandleInput(const RUIInput& input) override;
    State GetState() const { return state; }
    void Step(float dt);

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Show(const glm::vec4& color);
    State state = State::Idle;
    float time = 0;
    std::string fadeOutScene;
};
