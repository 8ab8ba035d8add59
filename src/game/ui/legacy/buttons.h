#pragma once
// The buttons of the sprite toolkit: click (fires on release), push (toggles), select (stays selected), wheel
// (reports the finger's angle) and joystick (a knob that follows the finger within a radius). Each captures the
// finger that began inside it; a new press inside takes the capture over, and only a release ends it.

#include "game/ui/legacy/control.h"

class UIButtonBase : public UIControlVisible {
public:
    enum class State { Normal = 0, Pressed = 1, Disabled = 2 };

    UIButtonBase() { CreateSprite(3); }

    void SetTexture(State state, std::shared_ptr<engine::Material> material);
    void SetTexture(State state, std::shared_ptr<engine::Material> material, const UIRect& textureRect);
    void SetTexture(State state, std::shared_ptr<engine::Material> material, const UIRect& textureRect,
                    const glm::vec2& size);
    void SetTextureSize(State state, const glm::vec2& size);
    void SetColor(State state, const glm::vec4& color);
    void SetAlpha(float alpha);
    float GetAlpha() const;
    void SetRotate(float rotate);
    float GetRotate() const;
    void SetHoverSprite(std::shared_ptr<engine::Material> material, const UIRect& textureRect,
                        const glm::vec2& centerDelta = {0, 0});
    /// Clips the state sprites and the hover sprite. A call through a plain control reaches the state sprites
    /// only, as this is not the virtual clip of the control.
    void SetClip(const UIRect& clip, bool withHover = true);

    void Draw() override;

    State GetState() const { return m_State; }
    void SetState(State state) { m_State = state; }
    UISprite* HoverSprite() const { return m_HoverSprite.get(); }

protected:
    void PlaceStateSprites(const glm::vec2& center);
    /// Follows the one finger that came down on the button: answers whether the touch is the button's, and sets
    /// `releasedInside` when that finger has just lifted over it. `fingerId` is the button's own captured finger.
    bool FollowFinger(const UITouchInner& touch, int& fingerId, bool& releasedInside) const;
    /// The angle of a point around a centre, in [0, 2 pi).
    static float AngleAround(const glm::vec2& center, const glm::vec2& point);

    State m_State = State::Normal;
    std::unique_ptr<UISprite> m_HoverSprite;
    glm::vec2 m_HoverCenterDelta{0};
};

class UIClickButton : public UIButtonBase {
public:
    enum Command { Click = 0, Pressing = 1 };
    void Reset();
    void SetRect(const UIRect& rect);
    bool HandleInput(UITouchInner touch) override;
    int FingerId() const { return m_FingerId; }

private:
    int m_FingerId = -1;
};

class UIPushButton : public UIButtonBase {
public:
    enum Command { Down = 0, Up = 1 };
    void Reset() { m_FingerId = -1; }
    void Set(bool down);
    bool Get() const { return m_State == State::Pressed; }
    void SetRect(const UIRect& rect);
    bool HandleInput(UITouchInner touch) override;

private:
    int m_FingerId = -1;
};

class UISelectButton : public UIButtonBase {
public:
    enum Command { Select = 0, Unselect = 1 };
    void Reset() { m_FingerId = -1; }
    void Set(bool select);
    bool Get() const { return m_State == State::Pressed; }
    void SetRect(const UIRect& rect);
    bool HandleInput(UITouchInner touch) override;

private:
    int m_FingerId = -1;
};

class UIWheelButton : public UIButtonBase {
public:
    enum Command { Down = 0, Rotate = 1, Up = 2 };
    void SetRect(const UIRect& rect);
    float Direction() const { return m_Direction; }
    void SetDirection(float direction);
    bool HandleInput(UITouchInner touch) override;

private:
    int m_FingerId = -1;
    glm::vec2 m_Center{0};
    float m_Direction = 0;
};

class UIJoystickButton : public UIButtonBase {
public:
    enum Command { Down = 0, Move = 1, Up = 2 };
    void SetRect(const UIRect& rect);
    float Direction() const { return m_Direction; }
    void SetDirection(float direction);
    float Distance() const { return m_Distance; }
    void SetDistance(float distance);
    float MinDistance() const { return m_MinDistance; }
    void SetMinDistance(float d) { m_MinDistance = d; }
    float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float d) { m_MaxDistance = d; }
    bool HandleInput(UITouchInner touch) override;

private:
    void Stick(const glm::vec2& point);
    void UpdatePosition();

    int m_FingerId = -1;
    glm::vec2 m_Center{0};
    float m_Direction = 0;
    float m_Distance = 0;
    float m_MinDistance = -1;
    float m_MaxDistance = -1;
};
