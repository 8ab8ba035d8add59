#pragma once
// A control container whose camera its owner places: a window onto a larger sheet of controls (the backpack grid,
// the chest and shop lists) or a layer of its own (the carried item). It draws and dispatches like UIManager;
// the owner sets the layer, camera position, half-height and viewport before the container starts.

#include "game/ui/legacy/container.h"

class Orvek_UIManagerExtra : public UISheet {
public:
    glm::vec3 CameraLocalPosition{0};
    float CameraSize = 1;           // orthographic half-height, canvas pixels
    UIRect CameraRect{0, 0, 1, 1};  // viewport as fractions of the 960x640 canvas
    bool CameraActive = true;

    bool HandleInput(UITouchInner touch);

    /// The camera's object; moving it scrolls the sheet, deactivating it hides the area. Null before set-up.
    engine::Object* CameraObject() const;
    /// The camera's pixel viewport on a screen of that size with that canvas offset.
    static UIRect PixelViewport(const UIRect& fractions, glm::ivec2 screen, glm::vec2 offset);

private:
    void PlaceCamera(engine::Object& cameraObject) override;
};
