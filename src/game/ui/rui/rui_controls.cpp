/*
 * Routes touch input down through containers and turns it into button, slider and tab events that
 * climb back up. A container offers the input to its child controls in z order until one returns
 * true. A button keeps the id of the last finger that began on it, follows that finger until it
 * lifts, and posts numbered commands. The numbers overlap between control types, so a handler must
 * check the sender too. Select groups act on an event first, clearing the other buttons or moving
 * tab panels, and then pass it on.
 */
#include "game/ui/rui/rui_controls.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/ui/rui/rui_mesh.h"

ENGINE_COMPONENT(RUIControlImpl);
ENGINE_COMPONENT(RUIContainer);
ENGINE_COMPONENT(RUIBlock);
ENGINE_COMPONENT(RUIButtonClick);
ENGINE_COMPONENT(RUIButtonPush);
ENGINE_COMPONENT(RUIButtonSelect);
ENGINE_COMPONENT(RUIButtonSlider);
ENGINE_COMPONENT(RUIButtonSelectGroup);
ENGINE_COMPONENT(RUIButtonSelectGroupEx);

// Looks one level up: a parent without a RUIContainer ends the climb, even if a container sits
// higher. The container's HandleEvent calls PostEvent in turn, with control still naming the
// original sender.
void RUIControl::PostEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
    engine::Object* parent = Object().Parent();
    if (!parent) return;
    if (auto* container = parent->GetComponent<RUIContainer>())
        container->HandleEvent(control, eventType, wparam, lparam, data);
}

void RUIControlImpl::Describe(engine::Schema& schema) { schema.Field("size", size); }

bool RUIControlImpl::PtInControl(const glm::vec2& point) const {
    const glm::vec3 p = Object().Position(), s = Object().LossyScale();
    const float hx = s.x * size.x * 0.5f, hy = s.y * size.y * 0.5f;
    // The box is centred on the object. Low edges count as inside and high edges do not, so a
    // point on an edge shared by two controls belongs to one of them. Centre 10, scale 2 and width
    // 3 cover 7 up to, but not including, 13.
    return p.x - hx <= point.x && point.x < p.x + hx && p.y - hy <= point.y && point.y < p.y + hy;
}

int RUIContainer::CompareControl(const RUIControl& l, const RUIControl& r) {
    const float a = l.Object().Position().z, b = r.Object().Position().z;
    return a < b ? -1 : a > b ? 1 : 0;
}

bool RUIContainer::HandleInput(const RUIInput& input) {
    // Handles, not pointers: a control may destroy objects while it handles the input.
    std::vector<engine::Handle<RUIControl>> controls;
    for (engine::Object* child : Object().Children()) {
        auto* c = child->GetComponent<RUIControl>();
        if (c && child->ActiveSelf() && c->Enabled()) controls.emplace_back(c);
    }
    // Controls with equal z come out in no particular order, since std::sort is not stable.
    std::sort(controls.begin(), controls.end(),
              [](auto& l, auto& r) { return CompareControl(*l.Get(), *r.Get()) < 0; });
    // A control that returns false lets the input fall through to those behind it; a nested
    // container repeats this search among its own children.
    for (auto& h : controls)
        if (RUIControl* c = h.Get(); c && c->HandleInput(input)) return true;
    return false;
}

void RUIButtonBase::Describe(engine::Schema& schema) {
    RUIControlImpl::Describe(schema);
    schema.Field("frameNormal", frameNormal);
    schema.Field("framePressed", framePressed);
    schema.Field("frameDisabled", frameDisabled);
    schema.Field("disabled", disabled);
    schema.Field("pressed", pressed);
}
void RUIButtonBase::HideFrame() {
    for (auto* f : {frameNormal.Get(), framePressed.Get(), frameDisabled.Get()})
        if (f) f->SetActive(false);
}
void RUIButtonBase::ShowFrame() {
    // Disabled wins over pressed. UpdateFrame hides all three frames before calling this, so one
    // object may serve as two frames and still end up visible.
    engine::Object* f = disabled ? frameDisabled.Get() : pressed ? framePressed.Get() : frameNormal.Get();
    if (f) f->SetActive(true);
}

bool RUIButtonClick::HandleInput(const RUIInput& input) {
    if (disabled) return false;
    const bool inside = PtInControl(input.position);
    if (input.inputType == RUIInputType::Began) {
        if (!inside) return false;
        pressed = true;
        fingerId = input.fingerId;
        UpdateFrame();
        Post(CommandDown);
        return true;
    }
    if (input.fingerId != fingerId) return false;
    if (input.inputType == RUIInputType::Ended) {
        // The state is cleared before posting, so a handler sees a released button.
        fingerId = -1;
        pressed = false;
        UpdateFrame();
        Post(CommandUp);
        if (inside) Post(CommandClick);
        return true;
    }
    // Sliding off releases the button and sliding back presses it again. Press, slide off, return
    // and lift inside posts Down, Up, Down, Up, Click. The held finger's moves are consumed even
    // outside the button.
    if (!inside && pressed) {
        pressed = false;
        UpdateFrame();
        Post(CommandUp);
    } else if (inside && !pressed) {
        pressed = true;
        UpdateFrame();
        Post(CommandDown);
    }
    return true;
}

// Leaves pressed alone, because push and select buttons use it as their lasting state. A lift
// outside reports Held: the input is consumed but the button does not act.
RUIButtonBase::Tap RUIButtonBase::FollowTap(const RUIInput& input) {
    const bool inside = PtInControl(input.position);
    if (input.inputType == RUIInputType::Began) {
        if (!inside) return Tap::NotMine;
        fingerId = input.fingerId;
        return Tap::Held;
    }
    if (input.fingerId != fingerId) return Tap::NotMine;
    if (input.inputType != RUIInputType::Ended) return Tap::Held;
    fingerId = -1;
    return inside ? Tap::LiftedInside : Tap::Held;
}

bool RUIButtonPush::HandleInput(const RUIInput& input) {
    const Tap tap = FollowTap(input);
    if (tap == Tap::LiftedInside) {
        const bool was = pressed;
        pressed = !pressed;
        UpdateFrame();
        Post(was ? CommandUp : CommandDown);
    }
    return tap != Tap::NotMine;
}

bool RUIButtonSelect::HandleInput(const RUIInput& input) {
    const Tap tap = FollowTap(input);
    // Tapping a button that is already selected consumes the touch without an event; it takes
    // SetSelected(false) to clear it.
    if (tap == Tap::LiftedInside && !pressed) {
        pressed = true;
        UpdateFrame();
        Post(CommandSelect);
    }
    return tap != Tap::NotMine;
}

void RUIButtonSlider::Describe(engine::Schema& schema) {
    RUIButtonBase::Describe(schema);
    schema.Field("sliderRect", sliderRect);
}
bool RUIButtonSlider::HandleInput(const RUIInput& input) {
    if (disabled) return false;
    if (input.inputType == RUIInputType::Began) {
        if (!PtInControl(input.position)) return false;
        fingerId = input.fingerId;
        fingerPosition = input.position;
        pressed = true;
        controlPosition = Object().Position();
        UpdateFrame();
        Post(CommandDown);
        return true;
    }
    if (input.fingerId != fingerId) return false;
    if (input.inputType == RUIInputType::Ended) {
        pressed = false;
        fingerId = -1;
        UpdateFrame();
        Post(CommandUp);
        return true;
    }
    RUIRect* rect = sliderRect.Get();
    if (!rect) return true;
    // Measured from where the drag began, not from the last move, so the grab offset is kept and
    // clamping adds no drift. A control at 5 grabbed at 6 goes to 7 when the finger reaches 8.
    const glm::vec2 target = glm::vec2(controlPosition) + (input.position - fingerPosition);
    const RUIRectF R = rect->GetRect();
    // The bounds are ordered first because std::clamp requires low not to exceed high.
    const float x = std::clamp(target.x, std::min(R.xMin(), R.xMax()), std::max(R.xMin(), R.xMax()));
    const float y = std::clamp(target.y, std::min(R.yMin(), R.yMax()), std::max(R.yMin(), R.yMax()));
    // Position as a fraction of the rect: x 1 in a rect starting at -2 with width 4 gives 0.75. An
    // axis without extent reports 0 instead of dividing by zero.
    const float w = R.width > 0 ? (x - R.x) / R.width : 0;
    const float l = R.height > 0 ? (y - R.y) / R.height : 0;
    Object().SetPosition({x, y, controlPosition.z});
    Post(CommandSlider, w, l);
    return true;
}

void RUIButtonSelectGroup::OnCreate() {
    buttonSelectGroup.clear();
    for (auto* b : Object().GetComponentsInChildren<RUIButtonSelect>()) buttonSelectGroup.emplace_back(b);
}
void RUIButtonSelectGroup::HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
    const bool member =
        std::any_of(buttonSelectGroup.begin(), buttonSelectGroup.end(), [&](auto& h) { return h.Get() == control; });
    // Type 1 is CommandSelect here but CommandDown for other buttons, hence the membership test.
    // SetSelected posts nothing, so clearing the others cannot re-enter this handler.
    if (eventType == 1 && member)
        for (auto& h : buttonSelectGroup)
            if (RUIButtonSelect* b = h.Get(); b && b != control && b->pressed) b->SetSelected(false);
    PostEvent(control, eventType, wparam, lparam, data);
}

void RUIButtonSelectGroupEx::Describe(engine::Schema& schema) {
    schema.Field("tabControls", tabControls);
    schema.Field("tabPanels", tabPanels);
    schema.Field("tabShowPositions", tabShowPositions);
    schema.Field("tabHidePositions", tabHidePositions);
    schema.Field("current", current);
}
void RUIButtonSelectGroupEx::PlacePanels() {
    for (size_t i = 0; i < tabPanels.size(); ++i) {
        engine::Object* panel = tabPanels[i].Get();
        if (!panel) continue;
        // Panels are moved, not deactivated. With current at 1, panel 1 takes its show position
        // and the rest their hide positions; -1 hides them all. A panel without an entry in the
        // list stays put.
        const auto& list = static_cast<int>(i) == current ? tabShowPositions : tabHidePositions;
        if (i < list.size()) panel->SetLocalPosition(list[i]);
    }
}
void RUIButtonSelectGroupEx::HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
    if (!tabControls.empty()) {
        for (size_t i = 0; i < tabControls.size(); ++i)
            if (tabControls[i].Get() == control && eventType == 1) {
                current = static_cast<int>(i);
                break;
            }
        // Runs before the base handler, so containers further up already see the new current and
        // the panels in place.
        PlacePanels();
    }
    RUIButtonSelectGroup::HandleEvent(control, eventType, wparam, lparam, data);
}
