/*
 * Moves each animation channel through a small state machine and writes the resulting values onto
 * legacy UI controls. In a frame, Update advances the running channels, then Read returns each
 * value and also makes the transition at the end of a leg, so reading is part of the stepping and
 * belongs once in each frame. Capture records a control's look as the base, and Apply adds the
 * channel values to it, except for rotation. Reset comes before Start when an animation is to be
 * replayed from its beginning.
 */
#include "game/ui/legacy/animation.h"

#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

namespace {
// The translate channel holds a vector and the others a float, so they can't share an array; a
// generic callable visits them in turn.
template <class F>
void ForEach(UIAnimations& a, F&& f) {
    f(a.translate);
    f(a.scale);
    f(a.rotate);
    f(a.alpha);
}
}  // namespace

// Clears progress only: start, change and time keep their values. Clearing exchange matters for a
// restore with reverse, which would otherwise skip its way back on the next run.
void UIAnimations::Reset() {
    ForEach(*this, [](auto& c) {
        c.st = state::none;
        c.duringtime = 0;
        c.current = {};
        c.exchange = false;
    });
}

// Elapsed time isn't touched, so a Start after Stop goes on from where the channel halted.
void UIAnimations::Start() {
    ForEach(*this, [](auto& c) {
        if (c.have) c.st = state::doing;
    });
}

void UIAnimations::Stop() {
    ForEach(*this, [](auto& c) { c.st = state::none; });
}

bool UIAnimations::IsFinish() const {
    return translate.st == state::none && scale.st == state::none && rotate.st == state::none &&
           alpha.st == state::none;
}

template <class V>
void UIAnimations::Advance(Channel<V>& c, float dt) {
    if (c.st != state::doing) return;
    c.duringtime += dt;
    // The comparison is strict: with a time of 1 and steps of 0.5, the second step reaches the far
    // value but is still doing, and the third is cut back to 1 and enters wait_end.
    if (c.duringtime > c.time) {
        c.duringtime = c.time;
        c.st = state::wait_end;
    }
    // A leg of no length ends at once at its far value.
    const float k = c.time > 0 ? c.duringtime / c.time : 1.0f;
    c.current = c.start + k * c.change;
}

void UIAnimations::Update(float deltaTime) {
    ForEach(*this, [&](auto& c) { Advance(c, deltaTime); });
}

// The first read after a leg ends returns the far value and moves to end; the next read decides
// what follows. The far value is thus delivered before a loop or restore can replace it.
template <class V>
V UIAnimations::Read(Channel<V>& c) {
    if (c.st == state::none || c.st == state::doing) return c.current;
    if (c.st == state::wait_end) {
        c.st = state::end;
        return c.current;
    }
    if (c.loop) {
        c.st = state::doing;
        // Turning round makes the far value the new start: start 0 and change 10 become 10 and
        // -10, and the next turn brings back 0 and 10. Without reverse the loop jumps back to its
        // start.
        if (c.reverse) {
            c.change = -c.change;
            c.start = c.current;
        }
    } else if (!c.restore) {
        c.st = state::none;
    } else if (!c.reverse) {
        c.st = state::none;
        c.current = c.start;
    } else {
        c.change = -c.change;
        c.start = c.current;
        // The first arrival sends the channel back along the same path. The second ends it, and by
        // then the two swaps have returned start and change to their first values.
        if (!c.exchange) {
            c.exchange = true;
            c.st = state::doing;
        } else {
            c.st = state::none;
        }
    }
    c.duringtime = 0;
    return c.current;
}

// Wheel and joystick are tested ahead of UIButtonBase, whose helpers they use, so that their angle
// isn't taken. Fields that a kind doesn't supply keep what they held.
void UIAnimations::Capture(ControlData& d, UIControl& control) {
    if (auto* b = dynamic_cast<UIWheelButton*>(&control)) {
        d.pos = {b->Rect().x, b->Rect().y};
        d.alpha = b->GetAlpha();
    } else if (auto* j = dynamic_cast<UIJoystickButton*>(&control)) {
        d.pos = {j->Rect().x, j->Rect().y};
        d.alpha = j->GetAlpha();
    } else if (auto* button = dynamic_cast<UIButtonBase*>(&control)) {
        d.pos = {button->Rect().x, button->Rect().y};
        d.angle = button->GetRotate();
        d.alpha = button->GetAlpha();
    } else if (auto* image = dynamic_cast<UIImage*>(&control)) {
        d.pos = image->GetPosition();
        d.angle = image->GetRotation();
        d.alpha = image->GetAlpha();
        d.scale = image->GetScale(0).x;
    } else if (auto* text = dynamic_cast<UIText*>(&control)) {
        d.pos = {text->Rect().x, text->Rect().y};
        d.alpha = text->GetAlpha();
    }
}

namespace {
template <class B>
void MoveButton(B& b, const glm::vec2& pos, const glm::vec2& t) {
    b.SetRect({pos.x + t.x, pos.y + t.y, b.Rect().width, b.Rect().height});
}
}  // namespace

// Offsets are added to the captured base and not to the current look, so they don't pile up over
// frames: base x 100 with an offset of 30 gives 130 however often it is applied.
void UIAnimations::Apply(const ControlData& d, UIControl& control, const Values& v) {
    // The rotate channel turns to its own value: the leg runs from 0 to the document's angle.
    if (auto* w = dynamic_cast<UIWheelButton*>(&control)) {
        if (v.translate) MoveButton(*w, d.pos, v.T);
        if (v.alpha) w->SetAlpha(v.A + d.alpha);
    } else if (auto* j = dynamic_cast<UIJoystickButton*>(&control)) {
        if (v.translate) MoveButton(*j, d.pos, v.T);
        if (v.alpha) j->SetAlpha(v.A + d.alpha);
    } else if (auto* b = dynamic_cast<UIButtonBase*>(&control)) {
        if (v.translate) {
            // SetRect is defined separately in each button class, so the concrete kind must be
            // found before moving it.
            if (auto* c = dynamic_cast<UIClickButton*>(b)) MoveButton(*c, d.pos, v.T);
            if (auto* p = dynamic_cast<UIPushButton*>(b)) MoveButton(*p, d.pos, v.T);
            if (auto* s = dynamic_cast<UISelectButton*>(b)) MoveButton(*s, d.pos, v.T);
        }
        if (v.rotate) b->SetRotate(v.R);
        if (v.alpha) b->SetAlpha(v.A + d.alpha);
    } else if (auto* image = dynamic_cast<UIImage*>(&control)) {
        if (v.translate) image->SetPosition(d.pos + v.T);
        if (v.scale) image->SetScale(v.S + d.scale, v.S + d.scale);
        if (v.rotate) image->SetRotation(v.R);
        if (v.alpha) image->SetAlpha(v.A + d.alpha);
    } else if (auto* text = dynamic_cast<UIText*>(&control)) {
        if (v.translate) text->SetRect({d.pos.x + v.T.x, d.pos.y + v.T.y, text->Rect().width, text->Rect().height});
        if (v.alpha) text->SetAlpha(v.A + d.alpha);
    }
}

// The header's inline getters call Read from other source files while its body is here, so both
// value types are instantiated explicitly; without this those callers wouldn't link.
template glm::vec2 UIAnimations::Read(Channel<glm::vec2>&);
template float UIAnimations::Read(Channel<float>&);
