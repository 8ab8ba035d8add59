#pragma once
// One layer of a 2D screen: UIManager keeps its controls in the order added, offers them touches (last added
// first), draws them once per frame into one batched mesh that only its own orthographic camera sees, and passes
// their events to the screen's handler. On screens larger than 960x640 it centres a 960x640 canvas.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/ui/legacy/control.h"

namespace engine {
class Camera;
class MeshRenderer;
class Mesh;
}  // namespace engine

/// An orthographic camera that shows one layer with one world unit per screen pixel.
class SpriteCamera : public engine::Component {
public:
    void Initialize(int layer);
    void SetViewport(const UIRect& range);
    void SetClear(bool clear);
    void SetDepth(float depth);
    glm::vec2 ScreenToWorld(const glm::vec2& point) const;
    engine::Camera* Camera() const { return m_Camera; }
    const UIRect& Range() const { return m_Range; }

private:
    engine::Camera* m_Camera = nullptr;
    int m_Layer = 0;
    UIRect m_Range;
};

/// Builds one mesh a frame from a list of quads: one sub-mesh per run of equal material.
class UIMesh : public engine::Component {
public:
    void Initialize(int layer);
    void Add(Sprite* sprite) { m_Sprites.push_back(sprite); }
    void Remove(Sprite* sprite);
    void RemoveAll() { m_Sprites.clear(); }
    void DoLateUpdate();
    engine::Mesh* Mesh() const { return m_Mesh.get(); }
    engine::MeshRenderer* Renderer() const { return m_MeshRenderer; }
    int SubMeshCount() const { return m_SubMeshCount; }

private:
    int m_Layer = 0;
    std::shared_ptr<engine::Mesh> m_Mesh;
    engine::MeshRenderer* m_MeshRenderer = nullptr;
    // Only for the frame being built: the controls that own these quads are alive while they are drawn.
    std::vector<Sprite*> m_Sprites;
    std::vector<std::vector<Sprite*>> m_DrawGroups;
    int m_SubMeshCount = -1;
};

/// Offers a touch to the controls, the last added first, until one takes it. It walks its own copy of the list, so
/// that a handler may remove controls, empty the list or unload the screen while the touch is dispatched.
bool OfferTouch(std::vector<std::shared_ptr<UIControl>> controls, const UITouchInner& touch);
/// One frame of a sprite sheet: updates the controls, draws the visible ones into the mesh and builds it. The quads
/// belong to the controls, so the mesh keeps no pointer to them past the frame.
void DrawControls(std::vector<std::shared_ptr<UIControl>> controls, UIMesh& mesh);

/// A layer of controls with one batched mesh and one orthographic camera of its own: it keeps its controls in the
/// order added, draws them once a frame and passes their events to the screen's handler. Where its camera stands
/// is each kind's own: UIManager centres the canvas, Orvek_UIManagerExtra takes its owner's window.
class UISheet : public engine::Component, public UIContainer {
public:
    int LAYER = 0;
    int DEPTH = 0;
    bool CLEAR = false;

    void SetParameter(int layer, int depth, bool clear);
    void SetUIHandler(UIHandler* handler) { m_UIHandler = handler; }
    void Add(std::shared_ptr<UIControl> control);
    void Remove(const UIControl* control);
    void RemoveAll() { m_Controls.clear(); }
    const std::vector<std::shared_ptr<UIControl>>& Controls() const { return m_Controls; }
    bool Contains(const UIControl* control) const;

    void DrawSprite(UISprite* sprite) override;
    void SendEvent(UIControl* control, int command, float wparam, float lparam) override;

    UIMesh* Mesh() const { return m_UIMesh; }
    SpriteCamera* Camera() const { return m_SpriteCamera; }
    /// Builds mesh and camera now if the first frame has not yet done it (for tests and code that draws at once).
    void SetUp();
    /// The draw pass: update every control, draw the visible ones, build the mesh.
    void DrawPass();

protected:
    /// Places the sheet's new camera, once, at the end of SetUp.
    virtual void PlaceCamera(engine::Object& cameraObject) = 0;
    void OnStart() override { SetUp(); }
    void OnLateUpdate() override { DrawPass(); }
    const std::vector<std::shared_ptr<UIControl>>& ControlList() const { return m_Controls; }
    bool IsSetUp() const { return m_SetUp; }

private:
    UIMesh* m_UIMesh = nullptr;
    SpriteCamera* m_SpriteCamera = nullptr;
    UIHandler* m_UIHandler = nullptr;
    std::vector<std::shared_ptr<UIControl>> m_Controls;
    bool m_SetUp = false;
};

class UIManager : public UISheet {
public:
    bool m_bCenterForiPad = true;

    bool HandleInput(UITouchInner touch) { return HandleInput(touch, true); }
    bool HandleInput(UITouchInner touch, bool iPadNeedOffset);
    glm::vec2 ScreenOffset() const { return m_ScreenOffset; }

private:
    void PlaceCamera(engine::Object& cameraObject) override;
    glm::vec2 m_ScreenOffset{0};
};
