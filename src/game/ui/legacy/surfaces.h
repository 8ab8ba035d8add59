#pragma once
// The image control and the invisible touch surfaces: a block that swallows touches, a one-finger drag, a turn
// around a centre, a two-finger pinch and a tap-or-drag surface that reports positions. Several surfaces let a
// press pass through so that the controls beneath them still see it.

#include <array>
#include <cmath>

#include "game/ui/legacy/control.h"

class UIImage : public UIControlVisible {
public:
    enum Command { Down = 0, Up = 1 };
    UIImage() { CreateSprite(1); }

    void SetRect(const UIRect& rect);
    void SetTexture(std::shared_ptr<engine::Material> material, const UIRect& textureRect, const glm::vec2& size);
    void SetTexture(std::shared_ptr<engine::Material> material, const UIRect& textureRect);
    void SetTexture(const UIRect& textureRect);
    void SetTexture(std::shared_ptr<engine::Material> material);
    void SetTextureSize(const glm::vec2& size) { SetSpriteSize(0, size); }
    void SetColor(const glm::vec4& color) { SetSpriteColor(0, color); }
    void SetAlpha(float alpha) { SetSpriteAlpha(0, alpha); }
    float GetAlpha() const { return GetSpriteAlpha(0); }
    void SetRotation(float rotation) { SetSpriteRotation(0, rotation); }
    float GetRotation() const { return GetSpriteRotation(0); }
    void SetPosition(const glm::vec2& position);
    glm::vec2 GetPosition() const { return m_Rect.center(); }

    void Draw() override;
    bool HandleInput(UITouchInner touch) override;
};

class UIBlock : public UIControl {
public:
    bool HandleInput(UITouchInner touch) override;
};

/// What the two drag surfaces share: the finger that came down on them, where it was last, and how far it must
/// go before it counts as a drag.
class UIDragControl : public UIControl {
public:
    float MinX() const { return m_MinX; }
    void SetMinX(float v) { m_MinX = v; }
    float MinY() const { return m_MinY; }
    void SetMinY(float v) { m_MinY = v; }

protected:
    bool BeyondThreshold(glm::vec2 d) const { return std::abs(d.x) > m_MinX || std::abs(d.y) > m_MinY; }
    /// Lets the finger go.
    void Forget() {
        m_FingerId = -1;
        m_TouchPosition = {0, 0};
        m_Move = false;
    }

    int m_FingerId = -1;
    glm::vec2 m_TouchPosition{0};
    bool m_Move = false;
    float m_MinX = 0, m_MinY = 0;
};

class UIMove : public UIDragControl {
public:
    enum Command { Begin = 0, Move = 1, End = 2 };
    bool HandleInput(UITouchInner touch) override;
};

class UIClickMove : public UIDragControl {
public:
    enum Command { Begin = 0, Move = 1, Hold = 2, End = 3 };
    bool HandleInput(UITouchInner touch) override;
};

class UIRotate : public UIControl {
public:
    enum Command { Begin = 0, Rotate = 1, End = 2 };
    void SetRect(const UIRect& rect) {
        m_Rect = rect;
        m_Center = rect.center();
    }
    float MinRotate() const { return m_MinRotate; }
    void SetMinRotate(float v) { m_MinRotate = v; }
    bool HandleInput(UITouchInner touch) override;

private:
    int m_FingerId = -1;
    float m_TouchDirection = 0;
    glm::vec2 m_Center{0};
    bool m_Rotate = false;
    float m_MinRotate = 0;
};

class UIZoom : public UIControl {
public:
    enum Command { Begin = 0, Zoom = 1, End = 2 };
    struct TouchInfo {
        int FingerId = -1;
        glm::vec2 TouchPosition{0};
    };
    bool HandleInput(UITouchInner touch) override;

private:
    std::array<TouchInfo, 2> m_TouchInfo{};
    int m_FingerIndex = 0;
    float m_Distance = 0;
    bool m_Zoom = false;
};
