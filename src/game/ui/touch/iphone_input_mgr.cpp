/*
 * Copies the platform's touches into static arrays picked by finger count and returns a reference
 * to the one used, so the result holds until a later call rewrites it.
 */
#include "game/ui/touch/iphone_input_mgr.h"

#include "engine/input/touch.h"

namespace {

UITouchInner Copy(const engine::Touch& t) {
    return UITouchInner{.fingerId = t.fingerId,
                        .position = t.position,
                        .deltaPosition = t.deltaPosition,
                        .deltaTime = t.deltaTime,
                        .tapCount = t.tapCount,
                        .phase = static_cast<int32_t>(t.phase)};
}

}  // namespace

const std::vector<UITouchInner>& iPhoneInputMgr::MockTouches() {
    const auto& platform = engine::Input::Touches();
    const size_t n = platform.size();
    // One and two fingers are the common case and reuse their arrays, so a frame allocates nothing.
    std::vector<UITouchInner>* out = nullptr;
    // No code here fills touches0, so it serves as the empty answer.
    if (n == 0) return touches0;
    if (n == 1) {
        out = &touches1;
    } else if (n == 2) {
        out = &touches2;
    } else {
        // Replaces the whole vector, so element pointers from an earlier list of three or more no
        // longer hold.
        touches = std::vector<UITouchInner>(n);
        out = &touches;
    }
    for (size_t i = 0; i < n; ++i) (*out)[i] = Copy(platform[i]);
    return *out;
}
