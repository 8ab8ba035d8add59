#pragma once
// The fingers of this frame as plain records, exactly as the platform reports them: no mouse, no conversion, no
// sorting. The adapter owns the arrays it returns and rewrites the ones for one and two fingers in place, so a
// caller that needs a record in a later frame copies it.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

struct UITouchInner {
    int32_t fingerId = 0;
    glm::vec2 position{0};  // pixels from the bottom left, y up
    glm::vec2 deltaPosition{0};
    float deltaTime = 0;  // seconds since this finger's previous report
    int32_t tapCount = 0;
    int32_t phase = 0;  // 0 began, 1 moved, 2 stationary, 3 ended, 4 canceled
};

struct iPhoneInputMgr {
    static inline std::vector<UITouchInner> touches;  // the latest list of three or more fingers
    static inline std::vector<UITouchInner> touches0;
    static inline std::vector<UITouchInner> touches1 = std::vector<UITouchInner>(1);
    static inline std::vector<UITouchInner> touches2 = std::vector<UITouchInner>(2);

    /// Never null; one element per finger the platform reports this frame, in its order.
    static const std::vector<UITouchInner>& MockTouches();
};
