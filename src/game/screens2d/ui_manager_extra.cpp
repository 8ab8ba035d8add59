#include "game/screens2d/ui_manager_extra.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/system/orvek_sys.h"

ENGINE_COMPONENT(Orvek_UIManagerExtra);

void Orvek_UIManagerExtra::SetParameter(int layer, int depth, bool clear) {
    if (m_SetUp) return;
    LAYER = layer;
    DEPTH = depth;
    CLEAR = clear;
}

void Orvek_UIManagerExtra::Add(std::shared_ptr<UIControl> control) {
    if (!control) return;
    control->SetParent(this);
    m_Controls.push_back(std::move(control));
}

void Orvek_UIManagerExtra::Remove(const UIControl* control) {
    auto it = std::find_if(m_Controls.begin(), m_Controls.end(), [&](auto& c) { return c.get() == control; });
    if (it != m_Controls.end()) m_Controls.erase(it);
}

bool Orvek_UIManagerExtra::Contains(const UIControl* control) const {
    return std::any_of(m_Controls.begin(), m_Controls.end(), [&](auto& c) { return c.get() == control; });
}

UIRect Orvek_UIManagerExtra::PixelViewport(const UIRect& f, glm::ivec2 screen, glm::vec2 offset) {
    const float w = static_cast<float>(std::min(screen.x, 960));
    const float h = static_cast<float>(std::min(screen.y, 640));
    return {w * f.x + offset.x, h * f.y + offset.y, w * f.width, h * f.height};
}

void Orvek_UIManagerExtra::SetUp() {
    if (m_SetUp) return;
    m_SetUp = true;
    Object().SetPosition({0, 0, 0});
    Object().SetRotation(glm::quat(1, 0, 0, 0));
    Object().SetLocalScale({1, 1, 1});
    engine::World& world = GetWorld();
    m_UIMesh = world.CreateObject("UIMesh", &Object())->AddComponent<UIMesh>();
    m_UIMesh->Initialize(LAYER);
    engine::Object* cameraObject = world.CreateObject("SpriteCamera", &Object());
    m_SpriteCamera = cameraObject->AddComponent<SpriteCamera>();
    m_SpriteCamera->Initialize(LAYER);
    m_SpriteCamera->SetClear(CLEAR);
    m_SpriteCamera->SetDepth(static_cast<float>(DEPTH));
    cameraObject->SetLocalPosition(CameraLocalPosition);
    engine::Camera* camera = m_SpriteCamera->Camera();
    camera->orthographicSize = CameraSize;
    const UIRect px = PixelViewport(CameraRect, engine::Camera::LogicalScreen(), Orvek_Sys::screenOffset);
    camera->SetPixelRect({px.x, px.y, px.width, px.height});
    camera->aspect = 0;  // follows the viewport
    cameraObject->SetActive(CameraActive);
}

engine::Object* Orvek_UIManagerExtra::CameraObject() const {
    return m_SpriteCamera ? &m_SpriteCamera->Object() : nullptr;
}

bool Orvek_UIManagerExtra::HandleInput(UITouchInner touch) {
    touch.position -= Orvek_Sys::screenOffset;
    return OfferTouch(m_Controls, touch);
}

void Orvek_UIManagerExtra::DrawSprite(UISprite* sprite) {
    if (m_UIMesh && sprite) m_UIMesh->Add(sprite);
}

void Orvek_UIManagerExtra::SendEvent(UIControl* control, int command, float wparam, float lparam) {
    if (m_UIHandler) m_UIHandler->HandleEvent(control, command, wparam, lparam);
}

void Orvek_UIManagerExtra::DrawPass() {
    if (!m_SetUp) SetUp();
    DrawControls(m_Controls, *m_UIMesh);
}
