/*
 * Fits a container's camera to its owner's layout: viewport fractions become pixels on a canvas of
 * at most 960x640 shifted by the screen offset, and touches lose that same offset before the
 * controls are offered them.
 */
#include "game/screens2d/ui_manager_extra.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "game/core/system/orvek_sys.h"

ENGINE_COMPONENT(Orvek_UIManagerExtra);

UIRect Orvek_UIManagerExtra::PixelViewport(const UIRect& f, glm::ivec2 screen, glm::vec2 offset) {
    // On a 1136x640 screen with offset (88, 0), a region at x 0.5 with width 0.25 starts at 480 +
    // 88 = 568 and is 240 pixels wide; a screen narrower than 960 shrinks it instead.
    const float w = static_cast<float>(std::min(screen.x, 960));
    const float h = static_cast<float>(std::min(screen.y, 640));
    return {w * f.x + offset.x, h * f.y + offset.y, w * f.width, h * f.height};
}

void Orvek_UIManagerExtra::PlaceCamera(engine::Object& cameraObject) {
    cameraObject.SetLocalPosition(CameraLocalPosition);
    engine::Camera* camera = Camera()->Camera();
    camera->orthographicSize = CameraSize;
    const UIRect px = PixelViewport(CameraRect, engine::Camera::LogicalScreen(), Orvek_Sys::screenOffset);
    camera->SetPixelRect({px.x, px.y, px.width, px.height});
    camera->aspect = 0;  // follows the viewport
    cameraObject.SetActive(CameraActive);
}

engine::Object* Orvek_UIManagerExtra::CameraObject() const { return Camera() ? &Camera()->Object() : nullptr; }

bool Orvek_UIManagerExtra::HandleInput(UITouchInner touch) {
    touch.position -= Orvek_Sys::screenOffset;
    return OfferTouch(ControlList(), touch);
}
