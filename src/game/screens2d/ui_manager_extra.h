#pragma once
// A control container whose camera its owner places: a window onto a larger sheet of controls (the backpack grid,
// the chest and shop lists) or a layer of its own (the carried item). It draws and dispatches like UIManager;
// the owner sets the layer, camera position, half-height and viewport before the container starts.

#include <memory>
#include <vector>

#include "game/ui/legacy/container.h"

class Orvek_UIManagerExtra : public engine::Component, public UIContainer {
public:
    int LAYER = 0;
    int DEPTH = 0;
    bool CLEAR = false;
    glm::vec3 CameraLocalPosition{0};
    float CameraSize = 1;           // orthographic half-height, canvas pixels
    UIRect CameraRect{0, 0, 1, 1};  // viewport as fractions of the 960x640 canvas
    bool CameraActive = true;

    void SetParameter(int layer, int depth, bool clear);
    void SetUIHandler(UIHandler* handler) { m_UIHandler = handler; }
    void Add(std::shared_ptr<UIControl> control);
    void Remove(const UIControl* control);
    void RemoveAll() { m_Controls.clear(); }
    const std::vector<std::shared_ptr<UIControl>>& Controls() const { return m_Controls; }
    bool Contains(const UIControl* control) const;

    bool HandleInput(UITouchInner touch);
    void DrawSprite(UISprite* sprite) override;
    void SendEvent(UIControl* control, int command, float wparam, float lparam) override;

    /// The camera's object; moving it scrolls the sheet, deactivating it hides the area. Null before set-up.
    engine::Object* CameraObject() const;
    SpriteCamera* Camera() const { return m_SpriteCamera; }
    UIMesh* Mesh() const { return m_UIMesh; }
    /// The camera's pixel viewport on a screen of that size with that canvas offset.
    static UIRect PixelViewport(const UIRect& fractions, glm::ivec2 screen, glm::vec2 offset);
    void SetUp();
    void DrawPass();

private:
    void OnStart() override { SetUp(); }
    void OnLateUpdate() override { DrawPass(); }

    UIMesh* m_UIMesh = nullptr;
    SpriteCamera* m_SpriteCamera = nullptr;
    UIHandler* m_UIHandler = nullptr;
    std::vector<std::shared_ptr<UIControl>> m_Controls;
    bool m_SetUp = false;
};
