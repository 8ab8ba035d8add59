/*
 * Turns the phases of a touch into Send commands for drags, turns and pinches. The one-finger
 * gestures share a path: a press inside the rectangle records the finger and a reference value,
 * movement beyond a threshold starts the gesture, and each step is measured from the reference,
 * which then advances. Gesture surfaces return false for a press and true for the steps of a
 * running gesture. All of this lives in members between calls, so the events of one finger must
 * arrive in order and under one id.
 */
#include "game/ui/legacy/surfaces.h"

#include <cmath>

namespace {
constexpr int kBegan = 0, kMoved = 1, kEnded = 3;
constexpr float kTwoPi = 6.2831855f, kPi = 3.1415927f;

// Shifts the negative half of atan2 up by a full turn, so angles run from 0 to two pi. Straight
// along negative y gives -1.57 from atan2 and 4.71 here.
float Angle(const glm::vec2& center, const glm::vec2& p) {
    const float dx = p.x - center.x, dy = p.y - center.y;
    float a = std::atan2(dy, dx);
    if (dy < 0) a += kTwoPi;
    return a;
}
}  // namespace

void UIImage::SetRect(const UIRect& rect) {
    // Only the centre is handed to the sprite; its drawn size is set apart from the rectangle, for
    // instance through SetTextureSize.
    m_Rect = rect;
    SetSpritePosition(0, rect.center());
}
void UIImage::SetTexture(std::shared_ptr<engine::Material> material, const UIRect& textureRect, const glm::vec2& size) {
    SetSpriteTexture(0, std::move(material), textureRect, size);
}
void UIImage::SetTexture(std::shared_ptr<engine::Material> material, const UIRect& textureRect) {
    SetSpriteTexture(0, std::move(material), textureRect);
}
void UIImage::SetTexture(const UIRect& textureRect) { SetSpriteTexture(0, textureRect); }
void UIImage::SetTexture(std::shared_ptr<engine::Material> material) { SetSpriteTexture(0, std::move(material)); }
void UIImage::SetPosition(const glm::vec2& position) {
    // The position is the centre, matching GetPosition: (100, 50) on a 40 by 20 rectangle puts its
    // corner at (80, 40).
    SetRect({position.x - m_Rect.width / 2, position.y - m_Rect.height / 2, m_Rect.width, m_Rect.height});
}
void UIImage::Draw() { DrawOne(m_Sprite[0].get()); }
bool UIImage::HandleInput(UITouchInner touch) {
    if (!PtInRect(touch.position)) return false;
    // A disabled image still takes the touch, but sends nothing.
    if (!m_Enable) return true;
    if (touch.phase == kBegan) Send(Down);
    if (touch.phase == kEnded) Send(Up);
    return true;
}

bool UIBlock::HandleInput(UITouchInner touch) {
    if (!PtInRect(touch.position)) return false;
    Send(0);
    return true;
}

bool UIMove::HandleInput(UITouchInner touch) {
    const bool inside = PtInRect(touch.position);
    if (touch.phase == kBegan) {
        if (inside) {
            m_FingerId = touch.fingerId;
            m_TouchPosition = touch.position;
            m_Move = false;
        }
        return false;
    }
    // Movement outside the rectangle leaves the reference alone, so the first step back inside
    // covers the whole gap.
    if (touch.fingerId != m_FingerId || !inside) return false;
    if (touch.phase == kMoved) {
        const glm::vec2 d = touch.position - m_TouchPosition;
        if (m_Move) {
            m_TouchPosition = touch.position;
            Send(Move, d.x, d.y);
            return true;
        }
        // The first Move carries all the travel since the press: with a minimum of 10, a shift of
        // 12 sends Begin and then Move with 12.
        if (BeyondThreshold(d)) {
            m_TouchPosition = touch.position;
            m_Move = true;
            Send(Begin);
            Send(Move, d.x, d.y);
            return true;
        }
        return false;
    }
    if (touch.phase == kEnded) {
        // Read before Forget clears it; the state is already idle when End goes out.
        const bool moved = m_Move;
        Forget();
        if (moved) Send(End);
        return moved;
    }
    return false;
}

bool UIClickMove::HandleInput(UITouchInner touch) {
    const bool inside = PtInRect(touch.position);
    if (touch.phase == kBegan) {
        if (!inside) return false;
        m_FingerId = touch.fingerId;
        m_Move = false;
        m_TouchPosition = touch.position;
        Send(Begin, touch.position.x, touch.position.y);
        return false;
    }
    if (touch.fingerId != m_FingerId || !inside) return false;
    if (touch.phase == kEnded) {
        const bool moved = m_Move;
        Forget();
        // Unlike UIMove, End is sent for a tap too; only the return value tells a drag from a tap.
        Send(End, touch.position.x, touch.position.y);
        return moved;
    }
    if (touch.phase == kMoved) {
        const glm::vec2 d = touch.position - m_TouchPosition;
        // Below the threshold the reference stays at the press, so slow travel adds up: with a
        // minimum of 5, offsets of 3 and then 6 send Hold and then Move with 6.
        if (m_Move || BeyondThreshold(d)) {
            m_TouchPosition = touch.position;
            m_Move = true;
            Send(Move, d.x, d.y);
            return true;
        }
        Send(Hold);
        return false;
    }
    return false;
}

bool UIRotate::HandleInput(UITouchInner touch) {
    const bool inside = PtInRect(touch.position);
    if (touch.phase == kBegan) {
        if (inside) {
            m_FingerId = touch.fingerId;
            m_TouchDirection = Angle(m_Center, touch.position);
            m_Rotate = false;
        }
        return false;
    }
    if (touch.fingerId != m_FingerId || !inside) return false;
    if (touch.phase == kMoved) {
        const float a = Angle(m_Center, touch.position);
        float d = a - m_TouchDirection;
        // These two lines pick the shorter way round across the zero angle: from 6.2 to 0.1 the
        // raw -6.1 becomes about 0.18, and the reverse becomes -0.18.
        if (d < 0) d += kTwoPi;
        if (d > kPi) d -= kTwoPi;
        if (m_Rotate) {
            m_TouchDirection = a;
            Send(Rotate, d, 0);
            return true;
        }
        if (std::abs(d) > m_MinRotate) {
            m_TouchDirection = a;
            m_Rotate = true;
            Send(Begin);
            Send(Rotate, d, 0);
            return true;
        }
        return false;
    }
    if (touch.phase == kEnded) {
        const bool turning = m_Rotate;
        m_FingerId = -1;
        m_TouchDirection = 0;
        m_Rotate = false;
        if (turning) Send(End);
        return turning;
    }
    return false;
}

bool UIZoom::HandleInput(UITouchInner touch) {
    auto distance = [&] { return glm::length(m_TouchInfo[0].TouchPosition - m_TouchInfo[1].TouchPosition); };
    const bool bothHeld = m_TouchInfo[0].FingerId != -1 && m_TouchInfo[1].FingerId != -1;
    if (touch.phase == kBegan) {
        if (!PtInRect(touch.position)) return false;
        m_TouchInfo[static_cast<size_t>(m_FingerIndex)] = {touch.fingerId, touch.position};
        // Presses fill the two slots in turn; the pinch begins once both hold a finger.
        m_FingerIndex = 1 - m_FingerIndex;
        if (m_TouchInfo[0].FingerId != -1 && m_TouchInfo[1].FingerId != -1) {
            m_Distance = distance();
            m_Zoom = true;
            Send(Begin);
        }
        return false;
    }
    if (touch.phase == kMoved) {
        if (!bothHeld || !PtInRect(touch.position)) return false;
        if (m_TouchInfo[0].FingerId == touch.fingerId)
            m_TouchInfo[0].TouchPosition = touch.position;
        else if (m_TouchInfo[1].FingerId == touch.fingerId)
            m_TouchInfo[1].TouchPosition = touch.position;
        else
            return false;
        const float now = distance();
        // Sends the change since the last step, not the total: fingers going from 100 to 130 apart
        // send 30.
        Send(Zoom, now - m_Distance, 0);
        m_Distance = now;
        return true;
    }
    if (touch.phase == kEnded) {
        bool ended = false;
        for (int i = 0; i < 2; ++i) {
            if (m_TouchInfo[static_cast<size_t>(i)].FingerId != touch.fingerId) continue;
            m_TouchInfo[static_cast<size_t>(i)].FingerId = -1;
            // The next press goes into the slot just freed, so the finger still down keeps its
            // own.
            m_FingerIndex = i;
            // The first finger lifted ends the pinch; lifting the second finds m_Zoom false and
            // sends nothing.
            if (m_Zoom) {
                m_Zoom = false;
                Send(End);
                ended = true;
            }
        }
        return ended;
    }
    return false;
}
