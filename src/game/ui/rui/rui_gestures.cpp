/*
 * Recognises drags, rotations, pinches and scrolling from single touch inputs, and runs timed
 * colour fades. The four gesture controls return false for a touch that begins, so it also reaches
 * controls behind them; they remember the finger and post a begin event once the gesture is
 * recognised. Move, rotate and zoom work entirely inside HandleInput. Scrolling also needs the
 * per-frame Step, which samples finger speed during a touch and glides the content after release.
 * The fade is driven by time and merely blocks input while it runs.
 */
#include "game/ui/rui/rui_gestures.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/ui/rui/rui_mesh.h"

ENGINE_COMPONENT(RUIMove);
ENGINE_COMPONENT(RUIRotate);
ENGINE_COMPONENT(RUIZoom);
ENGINE_COMPONENT(RUIScroll);
ENGINE_COMPONENT(RUIFade);

namespace {
constexpr float kTwoPi = 6.2831855f, kPi = 3.1415927f;
}

void RUIMove::Describe(engine::Schema& schema) {
    RUIControlImpl::Describe(schema);
    schema.Field("minX", minX);
    schema.Field("minY", minY);
}
bool RUIMove::HandleInput(const RUIInput& input) {
    const bool inside = PtInControl(input.position);
    if (input.inputType == RUIInputType::Began) {
        if (!inside) return false;
        // A second finger takes over; the running drag is ended first so that its begin event gets
        // a matching end.
        if (move) {
            fingerId = -1;
            position = {0, 0};
            move = false;
            Post(CommandEnd);
        }
        fingerId = input.fingerId;
        position = input.position;
        move = false;
        return false;
    }
    if (input.fingerId != fingerId) return false;
    if (input.inputType == RUIInputType::Ended) {
        const bool was = move;
        fingerId = -1;
        position = {0, 0};
        move = false;
        if (was) Post(CommandEnd);
        // A release that ends no drag is not consumed, so a plain tap still reaches the controls
        // behind.
        return was;
    }
    if (!inside) return false;
    const glm::vec2 d = input.position - position;
    if (move) {
        position = input.position;
        // Deltas are relative to the previous accepted move, not to the start. With minX 10 and a
        // touch at x 100, moving to 106 posts nothing, 112 posts Begin and a move of 12, and 115
        // posts a move of 3.
        Post(CommandMove, d.x, d.y);
    } else if (std::abs(d.x) > minX || std::abs(d.y) > minY) {
        position = input.position;
        move = true;
        Post(CommandBegin);
        Post(CommandMove, d.x, d.y);
    }
    return true;
}

void RUIRotate::Describe(engine::Schema& schema) {
    RUIControlImpl::Describe(schema);
    schema.Field("minRotate", minRotate);
}
float RUIRotate::Angle(const glm::vec2& p) const {
    const glm::vec3 c = Object().Position();
    float a = std::atan2(p.y - c.y, p.x - c.x);
    // atan2 gives negative angles for the lower half; adding a full turn brings the result into 0
    // to two pi. A point straight below the centre gives about 4.71 instead of -1.57.
    if (p.y - c.y < 0) a += kTwoPi;
    return a;
}
bool RUIRotate::HandleInput(const RUIInput& input) {
    const bool inside = PtInControl(input.position);
    if (input.inputType == RUIInputType::Began) {
        if (!inside) return false;
        fingerId = input.fingerId;
        direction = Angle(input.position);
        if (rotate) {
            rotate = false;
            Post(CommandEnd);
        }
        return false;
    }
    if (input.fingerId != fingerId || !inside) return false;
    if (input.inputType == RUIInputType::Ended) {
        fingerId = -1;
        direction = 0;
        if (!rotate) return false;
        rotate = false;
        Post(CommandEnd);
        return true;
    }
    const float a = Angle(input.position);
    float c = a - direction;
    // Takes the shorter way round, so crossing the zero angle causes no jump: from 6.2 to 0.1 the
    // raw difference is -6.1, which becomes about 0.18.
    if (c < 0) c += kTwoPi;
    if (c > kPi) c -= kTwoPi;
    if (rotate) {
        direction = a;
        Post(CommandRotate, c);
        return true;
    }
    // Below the threshold direction keeps its starting value, so slow small turns add up until
    // they exceed minRotate, which is in radians.
    if (std::abs(c) > minRotate) {
        rotate = true;
        direction = a;
        Post(CommandBegin);
        Post(CommandRotate, c);
        return true;
    }
    return false;
}

void RUIZoom::Reset() {
    touchInfo = {};
    fingerIndex = 0;
    distance = 0;
    zoom = false;
}
bool RUIZoom::HandleInput(const RUIInput& input) {
    auto both = [&] { return touchInfo[0].fingerId != -1 && touchInfo[1].fingerId != -1; };
    auto span = [&] { return glm::length(touchInfo[0].position - touchInfo[1].position); };
    if (input.inputType == RUIInputType::Began) {
        if (!PtInControl(input.position)) return false;
        // fingerIndex names the slot to fill next and alternates, so a third finger replaces the
        // older of the two.
        touchInfo[static_cast<size_t>(fingerIndex)] = {input.fingerId, input.position};
        fingerIndex = 1 - fingerIndex;
        if (both()) {
            if (zoom) {
                zoom = false;
                Post(CommandEnd);
            }
            // The starting distance must be taken before any move, since each zoom event carries
            // the change since the last one.
            distance = span();
            zoom = true;
            Post(CommandBegin);
        }
        return false;
    }
    if (input.inputType == RUIInputType::Moved) {
        if (!both() || !PtInControl(input.position)) return false;
        if (touchInfo[0].fingerId == input.fingerId)
            touchInfo[0].position = input.position;
        else if (touchInfo[1].fingerId == input.fingerId)
            touchInfo[1].position = input.position;
        else
            return false;
        const float d = span();
        // A difference in distance, not a ratio: fingers going from 100 to 130 apart post 30, and
        // then closing to 120 post -10.
        const float w = d - distance;
        distance = d;
        Post(CommandZoom, w);
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        auto& slot = touchInfo[static_cast<size_t>(i)];
        if (slot.fingerId != input.fingerId) continue;
        slot.fingerId = -1;
        // The freed slot is the next to be filled, so one finger can stay down while the other
        // lifts and returns, which begins a new zoom.
        fingerIndex = i;
        if (zoom) {
            zoom = false;
            Post(CommandEnd);
            return true;
        }
    }
    return false;
}

void RUIScroll::Describe(engine::Schema& schema) {
    RUIControlImpl::Describe(schema);
    schema.Field("scrollObject", scrollObject);
    schema.Field("rangeXMin", rangeXMin);
    schema.Field("rangeXMax", rangeXMax);
    schema.Field("rangeYMin", rangeYMin);
    schema.Field("rangeYMax", rangeYMax);
    schema.Field("borderXMin", borderXMin);
    schema.Field("borderXMax", borderXMax);
    schema.Field("borderYMin", borderYMin);
    schema.Field("borderYMax", borderYMax);
    schema.Field("pageX", pageX);
    schema.Field("pageY", pageY);
    schema.Field("thresholdX", thresholdX);
    schema.Field("thresholdY", thresholdY);
    schema.Field("position", position);
}

bool RUIScroll::HandleInput(const RUIInput& input) {
    const bool inside = PtInControl(input.position);
    if (input.inputType == RUIInputType::Began) {
        if (!inside) return false;
        fingerId = input.fingerId;
        fingerPosition = lastPosition = input.position;
        // Touching stops a glide in progress. Three flags track the phases: touch while the finger
        // is down, move once the threshold is passed, scroll while gliding after release.
        move = scroll = false;
        touch = true;
        moveSpeed = {0, 0};
        return false;
    }
    if (input.fingerId != fingerId) return false;
    if (input.inputType == RUIInputType::Ended) {
        fingerId = -1;
        fingerPosition = {0, 0};
        // Must be cleared along with fingerPosition, or Step would read the reset to zero as a
        // sudden finger movement.
        touch = false;
        // Runs even when no drag took place: the touch may have halted a glide, and without a
        // restart the content would rest between pages or outside its range.
        StartScroll();
        const bool was = move;
        move = false;
        return was;
    }
    if (!inside) return false;
    glm::vec2 d = input.position - fingerPosition;
    if (!move) {
        if (std::abs(d.x) > thresholdX || std::abs(d.y) > thresholdY) {
            move = true;
            Post(CommandBegin);
            ScrollObjectBegin();
        }
        if (!move) return false;
    }
    // Past the range, dragging further outward moves the content at a quarter of the finger's
    // travel: at 10 with a maximum of 0, a step of 8 leads to 12. Moving back inward is not
    // slowed.
    if (position.x > rangeXMax && d.x > 0) d.x *= 0.25f;
    if (d.x < 0 && position.x < rangeXMin) d.x *= 0.25f;
    if (position.y > rangeYMax && d.y > 0) d.y *= 0.25f;
    if (d.y < 0 && position.y < rangeYMin) d.y *= 0.25f;
    position += d;
    // Range is the soft limit and border the hard one. The std::max keeps the clamp valid when the
    // border maximum lies below the minimum.
    position.x = std::clamp(position.x, borderXMin, std::max(borderXMin, borderXMax));
    position.y = std::clamp(position.y, borderYMin, std::max(borderYMin, borderYMax));
    fingerPosition = input.position;
    Post(CommandMove, position.x, position.y);
    ScrollObjectMove();
    return false;
}

void RUIScroll::ScrollObjectBegin() {
    if (engine::Object* o = scrollObject.Get()) o->SendMessage("OnScrollBegin");
}
void RUIScroll::ScrollObjectMove() {
    engine::Object* o = scrollObject.Get();
    if (!o) return;
    o->SetLocalPosition({position.x, position.y, o->LocalPosition().z});
    o->SendMessage("OnScrollMove");
}
void RUIScroll::ScrollObjectEnd() {
    engine::Object* o = scrollObject.Get();
    if (!o) return;
    const glm::vec3 p = o->LocalPosition();
    // Drops the fraction, towards zero, from the object's place alone, so -12.7 becomes -12 while
    // position keeps its exact value.
    o->SetLocalPosition({std::trunc(p.x), std::trunc(p.y), p.z});
    o->SendMessage("OnScrollEnd");
}

void RUIScroll::OnUpdate() { Step(engine::Time::DeltaTime()); }

void RUIScroll::Step(float dt) {
    // Also protects the division by dt below.
    if (dt < 0.0001f) return;
    if (touch) {
        const glm::vec2 v = (fingerPosition - lastPosition) / dt;
        lastPosition = fingerPosition;
        // Blends the new speed in gradually so that one jerky frame does not decide the glide. At
        // dt 0.02 the weight is 0.04, so a speed of 0 and a sample of 500 give 20.
        const float k = std::clamp(dt * 2, 0.0f, 1.0f);
        moveSpeed = moveSpeed * (1 - k) + v * k;
    }
    if (scroll) UpdateScroll(dt);
}

void RUIScroll::StartScroll() {
    scroll = true;
    auto pick = [](const std::vector<float>& pages, float pos, float speed) {
        size_t i = 0;
        // Finds the nearest page, the earlier one on a tie; a flick faster than 50 then goes one
        // further. With pages 0, 100 and 200, position 130 and speed 80, page 100 is nearest and
        // 200 is chosen. The list must ascend for a flick to go the finger's way.
        for (size_t j = 1; j < pages.size(); ++j)
            if (std::abs(pages[j] - pos) < std::abs(pages[i] - pos)) i = j;
        if (speed > 50 && i + 1 < pages.size()) ++i;
        if (speed < -50 && i >= 1) --i;
        return pages[i];
    };
    // pick reads an element unconditionally, so an empty list must not reach it.
    if (!pageX.empty()) pagePositionX = pick(pageX, position.x, moveSpeed.x);
    if (!pageY.empty()) pagePositionY = pick(pageY, position.y, moveSpeed.y);
    eventPosition = position;
}

// Advances one axis by a step and returns whether it is still moving. A paged axis heads for its
// target and ignores speed; a free axis first coasts until its speed is gone, then springs back
// into the range.
bool RUIScroll::Axis(float& pos, float& s, const std::vector<float>& pages, float target, float rangeMin,
                     float rangeMax, float borderMin, float borderMax, float dt) const {
    if (!pages.empty()) {
        const float d = target - pos;
        if (std::abs(d) > 0.5f) {
            pos += d * 1.5f * dt;
            // A long step can overshoot; the changed sign of the remaining distance reveals it and
            // the axis lands on the target.
            if (d * (target - pos) <= 0) pos = target;
            return true;
        }
        pos = target;
        return false;
    }
    if (std::abs(s) > 0.5f) {
        // Friction removes a share of the speed each step: at dt 0.02, 6 percent, so 200 drops to
        // 188 and the axis moves 3.76. Hitting a border or falling below 5 stops it.
        const float f = std::clamp(3 * dt, 0.01f, 0.9f);
        s -= f * s;
        pos += s * dt;
        if (pos <= borderMin) pos = borderMin, s = 0;
        if (pos >= borderMax) pos = borderMax, s = 0;
        if (std::abs(s) < 5) s = 0;
        return true;
    }
    // Springing back into the range: the approach never lands by itself, so it lands within 0.5 as a paged
    // axis does.
    for (float edge : {rangeMin, rangeMax}) {
        if ((edge == rangeMin && pos < rangeMin) || (edge == rangeMax && pos > rangeMax)) {
            if (std::abs(edge - pos) <= 0.5f) {
                pos = edge;
                return false;
            }
            pos += (edge - pos) * 1.5f * dt;
            pos = std::clamp(pos, borderMin, std::max(borderMin, borderMax));
            return true;
        }
    }
    return false;
}

void RUIScroll::UpdateScroll(float dt) {
    // Both axes are stepped before either result is tested, so a busy x cannot hold up y.
    const bool xBusy =
        Axis(position.x, moveSpeed.x, pageX, pagePositionX, rangeXMin, rangeXMax, borderXMin, borderXMax, dt);
    const bool yBusy =
        Axis(position.y, moveSpeed.y, pageY, pagePositionY, rangeYMin, rangeYMax, borderYMin, borderYMax, dt);
    if (!xBusy && !yBusy) {
        scroll = false;
        // The last steps may have been too small to report, so the resting position is sent before
        // the end event.
        Post(CommandMove, position.x, position.y);
        ScrollObjectMove();
        Post(CommandEnd);
        ScrollObjectEnd();
        return;
    }
    // Glide events are thinned out: nothing is sent until an axis has moved 0.4 since the last
    // report.
    if (std::abs(eventPosition.x - position.x) >= 0.4f || std::abs(eventPosition.y - position.y) >= 0.4f) {
        eventPosition = position;
        Post(CommandMove, position.x, position.y);
        ScrollObjectMove();
    }
}

void RUIFade::Describe(engine::Schema& schema) {
    RUIControlImpl::Describe(schema);
    schema.Field("mask", mask);
    schema.Field("fadeInColorBegin", fadeInColorBegin);
    schema.Field("fadeInColorEnd", fadeInColorEnd);
    schema.Field("fadeInTime", fadeInTime);
    schema.Field("fadeOutColorBegin", fadeOutColorBegin);
    schema.Field("fadeOutColorEnd", fadeOutColorEnd);
    schema.Field("fadeOutTime", fadeOutTime);
}
void RUIFade::OnStart() {
    if (RUIMeshSprite* m = mask.Get()) m->Object().SetActive(false);
}
void RUIFade::Show(const glm::vec4& color) {
    RUIMeshSprite* m = mask.Get();
    if (!m) return;
    m->Object().SetActive(true);
    m->color = color;
    m->Static = false;
}
void RUIFade::FadeIn() {
    state = State::FadeIn;
    time = 0;
    Show(fadeInColorBegin);
}
// With an empty scene name the screen just fades and nothing is loaded.
void RUIFade::FadeOut(const std::string& scene) {
    fadeOutScene = scene;
    time = 0;
    state = State::FadeOut;
    Show(fadeOutColorBegin);
}
// Caps the step, so a one-second stall advances the fade by 0.05 seconds instead of skipping most
// of it.
void RUIFade::OnUpdate() { Step(std::clamp(engine::Time::DeltaTime(), 0.0f, 0.05f)); }
void RUIFade::Step(float dt) {
    if (state == State::Idle) return;
    const bool in = state == State::FadeIn;
    const float total = in ? fadeInTime : fadeOutTime;
    time += dt;
    // A duration of zero or less jumps straight to the end colour and avoids the division.
    const float t = total > 0 ? std::clamp(time / total, 0.0f, 1.0f) : 1.0f;
    const glm::vec4 from = in ? fadeInColorBegin : fadeOutColorBegin, to = in ? fadeInColorEnd : fadeOutColorEnd;
    RUIMeshSprite* m = mask.Get();
    if (m) m->color = from + (to - from) * t;
    // The timer runs even without a mask, so a fade-out still loads its scene. Only a fade-in
    // hides the mask when done; a fade-out leaves it covering the screen.
    if (time <= total) return;
    state = State::Idle;
    if (in) {
        if (m) {
            m->Object().SetActive(false);
            m->Static = true;
        }
    } else if (!fadeOutScene.empty()) {
        GetWorld().LoadScene(fadeOutScene);
    }
}
bool RUIFade::HandleInput(const RUIInput& input) { return state != State::Idle && PtInControl(input.position); }
