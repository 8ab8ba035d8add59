/*
 * Turns touches into button states and events for five kinds of legacy button, and draws the
 * sprite that fits the state. Each kind takes a finger when a touch begins inside its rectangle,
 * then answers only to that finger until it lifts, wherever it travels. The return value of
 * HandleInput tells whether the touch was used. Click, push and select buttons act on a release
 * inside, while the wheel and joystick report continuously from the finger's position around their
 * centre. Sprites are placed by SetRect, so a new rectangle must go through it.
 */
#include "game/ui/legacy/buttons.h"

#include <cmath>

namespace {
// Any other phase of a followed finger is consumed without changing state or sending an event.
constexpr int kBegan = 0, kMoved = 1, kEnded = 3;
constexpr float kTwoPi = 6.2831855f;
}  // namespace

// The state's integer value is the sprite slot, and Draw reads slot 0 for normal, 1 for pressed
// and 2 for a button that isn't enabled, so the enum and the slots must keep the same order.
void UIButtonBase::SetTexture(State state, std::shared_ptr<engine::Material> material) {
    SetSpriteTexture(static_cast<int>(state), std::move(material));
}
void UIButtonBase::SetTexture(State state, std::shared_ptr<engine::Material> material, const UIRect& textureRect) {
    SetSpriteTexture(static_cast<int>(state), std::move(material), textureRect);
}
void UIButtonBase::SetTexture(State state, std::shared_ptr<engine::Material> material, const UIRect& textureRect,
                              const glm::vec2& size) {
    SetSpriteTexture(static_cast<int>(state), std::move(material), textureRect, size);
}
void UIButtonBase::SetTextureSize(State state, const glm::vec2& size) { SetSpriteSize(static_cast<int>(state), size); }
void UIButtonBase::SetColor(State state, const glm::vec4& color) { SetSpriteColor(static_cast<int>(state), color); }
void UIButtonBase::SetAlpha(float alpha) {
    for (int i = 0; i < 3; ++i) SetSpriteAlpha(i, alpha);
}
// Reads the sprite of the current state, which speaks for all three as long as alpha is set
// through SetAlpha.
float UIButtonBase::GetAlpha() const { return GetSpriteAlpha(static_cast<int>(m_State)); }
void UIButtonBase::SetRotate(float rotate) {
    for (int i = 0; i < 3; ++i) SetSpriteRotation(i, rotate);
}
float UIButtonBase::GetRotate() const { return GetSpriteRotation(static_cast<int>(m_State)); }

void UIButtonBase::SetHoverSprite(std::shared_ptr<engine::Material> material, const UIRect& textureRect,
                                  const glm::vec2& centerDelta) {
    m_HoverSprite = std::make_unique<UISprite>();
    m_HoverSprite->SetMaterial(std::move(material));
    m_HoverSprite->SetTextureRect(textureRect);
    m_HoverSprite->SetSize({textureRect.width, textureRect.height});
    // This position is provisional: Draw works it out again from the stored offset, so the hover
    // sprite follows a rectangle that is set later.
    m_HoverSprite->SetPosition(m_Rect.center() + centerDelta);
    m_HoverCenterDelta = centerDelta;
}

void UIButtonBase::SetClip(const UIRect& clip, bool withHover) {
    UIControlVisible::SetClip(clip);
    // The clip reaches only a hover sprite that already exists, so SetHoverSprite has to come
    // first.
    if (withHover && m_HoverSprite) m_HoverSprite->SetClip(clip);
}

void UIButtonBase::Draw() {
    // The enable flag outranks the state: a button switched off while pressed shows slot 2 and no
    // hover sprite.
    if (!m_Enable) return DrawOne(m_Sprite[2].get());
    switch (m_State) {
        case State::Normal:
            DrawOne(m_Sprite[0].get());
            break;
        case State::Pressed:
            DrawOne(m_Sprite[1].get());
            if (m_HoverSprite) {
                m_HoverSprite->SetPosition(m_Rect.center() + m_HoverCenterDelta);
                DrawOne(m_HoverSprite.get());
            }
            break;
        case State::Disabled:
            break;
    }
}

// Shared by the push and select buttons. It returns true when the touch belongs to the button, and
// sets releasedInside only when the followed finger lifts within the rectangle, so sliding off
// before lifting cancels the press. A new touch inside takes over from a finger already held.
bool UIButtonBase::FollowFinger(const UITouchInner& touch, int& fingerId, bool& releasedInside) const {
    releasedInside = false;
    const bool inside = PtInRect(touch.position);
    if (touch.phase == kBegan) {
        if (!inside) return false;
        fingerId = touch.fingerId;
        return true;
    }
    if (touch.fingerId != fingerId) return false;
    if (touch.phase == kEnded) {
        // -1 marks that no finger is followed; it is cleared on a release outside as well.
        fingerId = -1;
        releasedInside = inside;
    }
    return true;
}

void UIButtonBase::PlaceStateSprites(const glm::vec2& center) {
    for (int i = 0; i < 3; ++i) SetSpritePosition(i, center);
}

float UIButtonBase::AngleAround(const glm::vec2& center, const glm::vec2& point) {
    const float dx = point.x - center.x, dy = point.y - center.y;
    float a = std::atan2(dy, dx);
    // atan2 gives negative angles for points with a smaller y than the centre; adding a full turn
    // brings the result into 0 to two pi. A point straight along negative y goes from -1.571 to
    // 4.712.
    if (dy < 0) a += kTwoPi;
    return a;
}

void UIClickButton::Reset() {
    m_State = State::Normal;
    m_FingerId = -1;
}
void UIClickButton::SetRect(const UIRect& rect) {
    m_Rect = rect;
    PlaceStateSprites(rect.center());
}
bool UIClickButton::HandleInput(UITouchInner touch) {
    const bool inside = PtInRect(touch.position);
    if (touch.phase == kBegan) {
        if (!inside) return false;
        m_FingerId = touch.fingerId;
        m_State = State::Pressed;
        Send(Pressing);
        return true;
    }
    if (touch.fingerId != m_FingerId) return false;
    if (touch.phase == kMoved) {
        // The pressed look follows the finger: sliding off shows normal and sliding back shows
        // pressed again, with no event for either.
        m_State = inside ? State::Pressed : State::Normal;
    } else if (touch.phase == kEnded) {
        m_FingerId = -1;
        // The button is back at rest before Click is sent, so a handler finds it ready for the
        // next touch.
        m_State = State::Normal;
        if (inside) Send(Click);
    }
    return true;
}

// Sets the state without sending an event, and lets go of a held finger so that its release can't
// flip the button again.
void UIPushButton::Set(bool down) {
    m_State = down ? State::Pressed : State::Normal;
    m_FingerId = -1;
}
void UIPushButton::SetRect(const UIRect& rect) {
    m_Rect = rect;
    PlaceStateSprites(rect.center());
}
bool UIPushButton::HandleInput(UITouchInner touch) {
    bool released = false;
    if (!FollowFinger(touch, m_FingerId, released)) return false;
    if (released && m_State == State::Normal) {
        m_State = State::Pressed;
        // The two branches must stay exclusive: the first leaves the state pressed, and a separate
        // second test would undo it at once. One tap sends Down, the next sends Up.
        Send(Down);
    } else if (released && m_State == State::Pressed) {
        m_State = State::Normal;
        Send(Up);
    }
    return true;
}

void UISelectButton::Set(bool select) {
    m_State = select ? State::Pressed : State::Normal;
    m_FingerId = -1;
}
void UISelectButton::SetRect(const UIRect& rect) {
    m_Rect = rect;
    PlaceStateSprites(rect.center());
}
bool UISelectButton::HandleInput(UITouchInner touch) {
    bool released = false;
    if (!FollowFinger(touch, m_FingerId, released)) return false;
    // Selecting goes one way: a tap on a selected button is consumed but sends nothing, and
    // Set(false) is what clears it.
    if (released && m_State == State::Normal) {
        m_State = State::Pressed;
        Send(Select);
    }
    return true;
}

void UIWheelButton::SetRect(const UIRect& rect) {
    m_Rect = rect;
    m_Center = rect.center();
    PlaceStateSprites(m_Center);
}
// Takes radians and turns all three state sprites, so the angle survives a change of state. It
// sends no event.
void UIWheelButton::SetDirection(float direction) {
    m_Direction = direction;
    SetRotate(direction);
}
bool UIWheelButton::HandleInput(UITouchInner touch) {
    if (touch.phase == kBegan) {
        if (!PtInRect(touch.position)) return false;
        m_FingerId = touch.fingerId;
        m_State = State::Pressed;
        Send(Down);
        return true;
    }
    if (touch.fingerId != m_FingerId) return false;
    if (touch.phase == kMoved) {
        // The wheel takes the finger's absolute angle, not the distance it was dragged: with the
        // centre at (100, 100), a finger at (100, 150) gives 1.571. Touching down alone doesn't
        // turn it, and release keeps the last direction.
        SetDirection(AngleAround(m_Center, touch.position));
        Send(Rotate, m_Direction, 0);
    } else if (touch.phase == kEnded) {
        m_State = State::Normal;
        m_FingerId = -1;
        Send(Up);
    }
    return true;
}

void UIJoystickButton::SetRect(const UIRect& rect) {
    m_Rect = rect;
    m_Center = rect.center();
    // Direction and distance are kept, so a displaced knob moves along with the new centre.
    UpdatePosition();
}
void UIJoystickButton::SetDirection(float direction) {
    m_Direction = direction;
    UpdatePosition();
}
// The limits aren't applied here; they act only on finger input, in Stick.
void UIJoystickButton::SetDistance(float distance) {
    m_Distance = distance;
    UpdatePosition();
}
// A negative limit is switched off. With a maximum of 50 and the centre at (100, 100), a finger at
// (180, 160) is 100 away; the distance is cut to 50 and the direction stays 0.644, which puts the
// knob at (140, 130). The maximum is checked last, so it wins if the two limits conflict.
void UIJoystickButton::Stick(const glm::vec2& point) {
    const glm::vec2 d = point - m_Center;
    float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (m_MinDistance >= 0 && distance < m_MinDistance) distance = m_MinDistance;
    if (m_MaxDistance >= 0 && distance > m_MaxDistance) distance = m_MaxDistance;
    m_Distance = distance;
    m_Direction = AngleAround(m_Center, point);
}
void UIJoystickButton::UpdatePosition() {
    const glm::vec2 knob =
        m_Distance == 0 ? m_Center : m_Center + m_Distance * glm::vec2(std::cos(m_Direction), std::sin(m_Direction));
    PlaceStateSprites(knob);
}
bool UIJoystickButton::HandleInput(UITouchInner touch) {
    if (touch.phase == kBegan) {
        if (!PtInRect(touch.position)) return false;
        m_FingerId = touch.fingerId;
        m_State = State::Pressed;
        // Unlike the wheel, the joystick reacts to the first touch: the knob jumps to the finger
        // and Move is sent without waiting for a drag.
        Stick(touch.position);
        UpdatePosition();
        Send(Move, m_Direction, m_Distance);
        return true;
    }
    if (touch.fingerId != m_FingerId) return false;
    if (touch.phase == kMoved) {
        Stick(touch.position);
        UpdatePosition();
        Send(Move, m_Direction, m_Distance);
    } else if (touch.phase == kEnded) {
        m_State = State::Normal;
        m_FingerId = -1;
        // Only the distance is zeroed, which is enough to centre the knob; the last direction
        // remains stored. This happens before Up is sent.
        m_Distance = 0;
        UpdatePosition();
        Send(Up);
    }
    return true;
}
