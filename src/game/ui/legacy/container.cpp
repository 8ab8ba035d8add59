/*
 * Draws a sheet of 2D controls as one mesh seen by one orthographic camera, and routes touches to
 * the controls and events to the handler. A sheet builds its mesh and camera once, on start or at
 * the first draw pass. In each pass the controls hand their sprites back through the sheet to the
 * mesh, which groups them into runs by material. Touches have the canvas offset taken off and then
 * go from the last control added to the first.
 */
#include "game/ui/legacy/container.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

ENGINE_COMPONENT(SpriteCamera);
ENGINE_COMPONENT(UIMesh);
ENGINE_COMPONENT(UIManager);

namespace {
void PlaceAtOrigin(engine::Object& o) {
    o.SetPosition({0, 0, 0});
    o.SetRotation(glm::quat(1, 0, 0, 0));
    o.SetLocalScale({1, 1, 1});
}
}  // namespace

void SpriteCamera::Initialize(int layer) {
    PlaceAtOrigin(Object());
    m_Camera = Object().GetComponent<engine::Camera>();
    if (!m_Camera) m_Camera = Object().AddComponent<engine::Camera>();
    m_Layer = layer;
    m_Camera->clearFlags = engine::CameraClear::Nothing;
    m_Camera->backgroundColor = {1, 1, 1, 1};
    m_Camera->nearClipPlane = -1;
    m_Camera->farClipPlane = 1;
    m_Camera->orthographic = true;
    m_Camera->aspect = 1;
    m_Camera->orthographicSize = 1;
    m_Camera->depth = 0;
    // The modulo keeps the shift below 32; layer 8 gives the mask 256. The mesh object must sit on
    // the same layer to be seen.
    m_Camera->cullingMask = 1u << (static_cast<unsigned>(layer) % 32u);
}

// Half the height as orthographic size gives one world unit per pixel. A range of {32, 64, 960,
// 640} puts the camera at (512, 384) with aspect 1.5 and size 320.
void SpriteCamera::SetViewport(const UIRect& range) {
    Object().SetPosition({range.x + range.width / 2, range.y + range.height / 2, 0});
    m_Camera->SetPixelRect({range.x, range.y, range.width, range.height});
    m_Camera->aspect = range.height != 0 ? range.width / range.height : 1;
    m_Camera->orthographicSize = range.height / 2;
    m_Range = range;
}

void SpriteCamera::SetClear(bool clear) {
    m_Camera->clearFlags = clear ? engine::CameraClear::SolidColor : engine::CameraClear::Nothing;
}

void SpriteCamera::SetDepth(float depth) { m_Camera->depth = depth; }

glm::vec2 SpriteCamera::ScreenToWorld(const glm::vec2& point) const {
    const glm::vec2 screen = engine::Camera::LogicalScreen();
    return {m_Range.x + m_Range.width * point.x / screen.x, m_Range.y + m_Range.height * point.y / screen.y};
}

void UIMesh::Initialize(int layer) {
    PlaceAtOrigin(Object());
    m_Layer = layer;
    Object().SetLayer(layer);
    m_MeshRenderer = Object().AddComponent<engine::MeshRenderer>();
    m_Mesh = std::make_shared<engine::Mesh>(Object().Name());
    m_MeshRenderer->mesh = m_Mesh;
    m_Sprites.clear();
    m_DrawGroups.clear();
}

void UIMesh::Remove(Sprite* sprite) {
    auto it = std::find(m_Sprites.begin(), m_Sprites.end(), sprite);
    if (it != m_Sprites.end()) m_Sprites.erase(it);
}

void UIMesh::DoLateUpdate() {
    if (!m_Mesh) return;
    m_Mesh->Clear();
    if (m_Sprites.empty()) return;
    m_DrawGroups.clear();
    size_t kept = 0;
    for (Sprite* s : m_Sprites) {
        if (!s->Material()) continue;
        // Only neighbours share a run, which keeps the drawing order: materials A, A, B, A give
        // three runs, not two. A sprite without a material between two A's does not split their
        // run.
        if (m_DrawGroups.empty() || m_DrawGroups.back().front()->Material() != s->Material())
            m_DrawGroups.emplace_back();
        m_DrawGroups.back().push_back(s);
        ++kept;
    }
    m_Mesh->positions.reserve(4 * kept);
    m_Mesh->subMeshes.clear();
    std::vector<std::shared_ptr<engine::Material>> materials;
    uint32_t b = 0;
    for (auto& run : m_DrawGroups) {
        Sprite::AppendRun(*m_Mesh, run, b);
        materials.push_back(run.front()->Material());
    }
    if (m_Mesh->subMeshes.empty()) m_Mesh->subMeshes.emplace_back();
    m_SubMeshCount = static_cast<int>(m_DrawGroups.size());
    m_MeshRenderer->materials = std::move(materials);
    m_Mesh->MarkChanged();
}

void UISheet::SetParameter(int layer, int depth, bool clear) {
    if (m_SetUp) return;  // read once, before the first frame
    LAYER = layer;
    DEPTH = depth;
    CLEAR = clear;
}

void UISheet::Add(std::shared_ptr<UIControl> control) {
    if (!control) return;
    control->SetParent(this);
    m_Controls.push_back(std::move(control));
}

void UISheet::Remove(const UIControl* control) {
    auto it = std::find_if(m_Controls.begin(), m_Controls.end(), [&](auto& c) { return c.get() == control; });
    // Drops only the first match and the sheet's share of it; the control's own link to the sheet
    // stays.
    if (it != m_Controls.end()) m_Controls.erase(it);
}

bool UISheet::Contains(const UIControl* control) const {
    return std::any_of(m_Controls.begin(), m_Controls.end(), [&](auto& c) { return c.get() == control; });
}

void UISheet::SetUp() {
    if (m_SetUp) return;
    // Set first, so that a call arriving from the work below cannot build a second mesh and
    // camera.
    m_SetUp = true;
    PlaceAtOrigin(Object());
    engine::World& world = GetWorld();
    engine::Object* meshObject = world.CreateObject("UIMesh", &Object());
    m_UIMesh = meshObject->AddComponent<UIMesh>();
    m_UIMesh->Initialize(LAYER);
    engine::Object* cameraObject = world.CreateObject("SpriteCamera", &Object());
    m_SpriteCamera = cameraObject->AddComponent<SpriteCamera>();
    m_SpriteCamera->Initialize(LAYER);
    m_SpriteCamera->SetClear(CLEAR);
    m_SpriteCamera->SetDepth(static_cast<float>(DEPTH));
    // Last, because UIManager's version already uses the new camera through Camera().
    PlaceCamera(*cameraObject);
}

void UISheet::DrawSprite(UISprite* sprite) {
    if (m_UIMesh && sprite) m_UIMesh->Add(sprite);
}

void UISheet::SendEvent(UIControl* control, int command, float wparam, float lparam) {
    if (m_UIHandler) m_UIHandler->HandleEvent(control, command, wparam, lparam);
}

void UISheet::DrawPass() {
    if (!m_SetUp) SetUp();
    DrawControls(m_Controls, *m_UIMesh);
}

void UIManager::PlaceCamera(engine::Object& cameraObject) {
    const glm::ivec2 screen = engine::Camera::LogicalScreen();
    const int w = screen.x, h = screen.y;
    glm::ivec2 offset{0};
    glm::ivec2 canvas{w, h};
    // A 1024x768 screen gets the offset (32, 64), a 768x1024 one (64, 32). Both sides must exceed
    // the canvas: 1136x640 falls through to the last branch, with canvas 960x640 and offset zero.
    if (m_bCenterForiPad && w > 960 && h > 640) {
        offset = {(w - 960) / 2, (h - 640) / 2};
        canvas = {960, 640};
    } else if (m_bCenterForiPad && w > 640 && h > 960) {
        offset = {(w - 640) / 2, (h - 960) / 2};
        canvas = {640, 960};
    } else if (m_bCenterForiPad && w >= h) {
        // A screen wider than the canvas but no taller keeps the canvas at its left, where the screens' own
        // cameras draw too, and shows nothing of the frames' ends that overhang it.
        canvas = {std::min(w, 960), std::min(h, 640)};
    }
    m_ScreenOffset = offset;
    Camera()->SetViewport({static_cast<float>(offset.x), static_cast<float>(offset.y), static_cast<float>(canvas.x),
                           static_cast<float>(canvas.y)});
    // Moves the camera back but leaves its pixel rectangle centred, so controls are laid out from
    // (0, 0) whatever the offset. At 1024x768 the camera goes from (512, 384) to (480, 320).
    // SetViewport sets the position outright, so this has to follow it.
    cameraObject.Translate({-static_cast<float>(offset.x), -static_cast<float>(offset.y), 0});
}

bool UIManager::HandleInput(UITouchInner touch, bool iPadNeedOffset) {
    // Turns a screen point into the canvas point shown there: with offset (32, 64), (132, 164)
    // becomes (100, 100).
    if (iPadNeedOffset) touch.position -= m_ScreenOffset;
    return OfferTouch(ControlList(), touch);
}

bool OfferTouch(std::vector<std::shared_ptr<UIControl>> controls, const UITouchInner& touch) {
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        UIControl& c = **it;
        // Visibility is not asked, so a hidden control that is still enabled goes on receiving
        // touches.
        if (!c.Enable()) continue;
        if (c.HandleInput(touch)) return true;
    }
    return false;
}

// The copied list keeps the controls alive until the mesh is built from their raw sprite pointers.
// A control added or removed during Update or Draw changes only the next pass.
void DrawControls(std::vector<std::shared_ptr<UIControl>> controls, UIMesh& mesh) {
    mesh.RemoveAll();
    for (auto& c : controls) {
        c->Update();
        if (c->Visible()) c->Draw();
    }
    mesh.DoLateUpdate();
    mesh.RemoveAll();
}
