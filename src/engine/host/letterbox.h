#pragma once
// The logical phone screen drawn at the window's real pixel size: scaled to fit, centred, with bars on the
// sides that do not match its shape. Drawable pixels count from the top left as windows do; logical pixels from
// the bottom left as touches do.

#include <glm/glm.hpp>

namespace engine::host {

struct Letterbox {
    glm::ivec2 logical{1136, 640};
    glm::ivec2 drawable{1136, 640};
    /// Where the logical screen lands, in drawable pixels: x and y of its top-left corner, width and height.
    glm::ivec4 viewport{0, 0, 1136, 640};

    /// A drawable-pixel point (top-left origin) in logical pixels (bottom-left origin); points on the bars
    /// are clamped to the screen's edge.
    glm::vec2 ToLogical(glm::vec2 drawablePoint) const {
        float scale = viewport.z > 0 ? static_cast<float>(logical.x) / viewport.z : 1;
        glm::vec2 p{(drawablePoint.x - viewport.x) * scale, (viewport.y + viewport.w - drawablePoint.y) * scale};
        return glm::clamp(p, glm::vec2(0), glm::vec2(logical));
    }
    /// The viewport as GL wants it: origin at the bottom left of the drawable.
    glm::ivec4 GlViewport() const { return {viewport.x, drawable.y - viewport.y - viewport.w, viewport.z, viewport.w}; }
};

inline Letterbox FitLetterbox(glm::ivec2 logical, glm::ivec2 drawable) {
    Letterbox box;
    box.logical = logical;
    box.drawable = glm::max(drawable, glm::ivec2(1));
    // Compare aspect ratios in integers so that an exact fit has no one-pixel bar.
    long long lw = logical.x, lh = logical.y, dw = box.drawable.x, dh = box.drawable.y;
    int w, h;
    if (dw * lh <= dh * lw) {
        w = static_cast<int>(dw);
        h = static_cast<int>(dw * lh / lw);
    } else {
        h = static_cast<int>(dh);
        w = static_cast<int>(dh * lw / lh);
    }
    box.viewport = {(box.drawable.x - w) / 2, (box.drawable.y - h) / 2, w, h};
    return box;
}

}  // namespace engine::host
