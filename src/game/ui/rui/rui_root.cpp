/*
 * Builds the root of a UI screen and carries input from the touch source to its controls. Creation
 * finds or adds the camera, control and mesh modules, and the start configures them, so the
 * modules exist before anything uses them. Each update takes the frame's shared input list,
 * converts every position through the root's camera and passes it to the control manager. Events
 * that reach the control manager go on to the one handler set there.
 */
#include "game/ui/rui/rui_root.h"

#include <cmath>

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/helpers/utils.h"
#include "game/ui/rui/rui_mesh.h"

ENGINE_COMPONENT(RUICamera);
ENGINE_COMPONENT(RUIControlManager);
ENGINE_COMPONENT(RUI);

// Picks by the ratio of long to short side, testing the largest ratio first. A 1334 by 750 screen
// has 1.78 and gets 640 by 1136; 2048 by 1536 has 1.33 and gets 768 by 1024. The short side counts
// as at least 1, which avoids a division by zero. hd is true in every case.
void RUICamera::GetScreenInfo(glm::ivec2 screen, float& width, float& height, bool& hd) {
    const float longSide = static_cast<float>(std::max(screen.x, screen.y));
    const float shortSide = static_cast<float>(std::max(1, std::min(screen.x, screen.y)));
    const float r = longSide / shortSide;
    hd = true;
    if (r > 2.0f) {
        width = 750, height = 1624;
    } else if (static_cast<double>(r) > 1.7) {
        width = 640, height = 1136;
    } else if (static_cast<double>(r) > 1.45) {
        width = 640, height = 960;
    } else {
        width = 768, height = 1024;
    }
}

engine::Camera* RUICamera::Camera() const { return Object().GetComponent<engine::Camera>(); }

void RUICamera::Initialize(bool landscape, int layer, int depth) {
    float width = 0, height = 0;
    bool hd = true;
    GetScreenInfo(engine::Camera::LogicalScreen(), width, height, hd);
    // The table is portrait, so landscape turns 640 by 1136 into 1136 by 640; the aspect and size
    // below must use the swapped values.
    if (landscape) std::swap(width, height);
    Object().SetLocalPosition({0, 0, 0});
    Object().SetLocalRotation(glm::quat(1, 0, 0, 0));
    Object().SetLocalScale({1, 1, 1});
    engine::Camera* camera = Camera();
    if (!camera) camera = Object().AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClear::Nothing;
    camera->backgroundColor = {1, 1, 1, 1};
    camera->nearClipPlane = -128;
    camera->farClipPlane = 128;
    camera->orthographic = true;
    camera->depth = static_cast<float>(depth);
    // The remainder keeps the shift within 0 to 31 for any layer, negative ones included, since
    // larger shifts are undefined. Layer 5 gives the mask 32.
    camera->cullingMask = 1u << (static_cast<unsigned>(layer) % 32u);
    camera->aspect = width / height;
    // A landscape height of 640 gives 160 with hd and would give 320 without it.
    camera->orthographicSize = hd ? height / 4 : height / 2;
    const glm::vec4 px = camera->PixelRect();
    engine::log::Info("==============: ({}, {}, {}, {})", px.x, px.y, px.z, px.w);
}

void RUIControlManager::Describe(engine::Schema& schema) {
    schema.Field("useiPhone5", useiPhone5);
    schema.Field("control3To2", control3To2);
    schema.Field("control4To3", control4To3);
    schema.Field("controliPhone5", controliPhone5);
}
void RUIControlManager::Initialize() {
    Object().SetLocalPosition({0, 0, 0});
    Object().SetLocalRotation(glm::quat(1, 0, 0, 0));
    Object().SetLocalScale({1, 1, 1});
}
// Chooses at most one variant. The first test divides width by height, so only a landscape screen
// can pass it: 1136 by 640 gives 1.775. Otherwise 1024 by 768 selects control4To3 and 960 by 640
// selects control3To2. An unset handle means nothing is done.
void RUIControlManager::ActiveControls() {
    const glm::ivec2 s = engine::Camera::LogicalScreen();
    if (useiPhone5 && controliPhone5.Get() &&
        static_cast<double>(static_cast<float>(s.x) / static_cast<float>(s.y)) > 1.7) {
        Utils::DeactivateObj(controliPhone5.Get(), true, true);
        return;
    }
    engine::Object* variant = s.x >= 1024 || s.y >= 1024 ? control4To3.Get() : control3To2.Get();
    if (variant) Utils::DeactivateObj(variant, true, true);
}
// Without a handler the event is dropped. The handler is not owned, so it must outlive this
// manager or be reset with SetHandler(nullptr) first.
void RUIControlManager::HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
    if (handler) handler->HandleEvent(control, eventType, wparam, lparam, data);
}

void RUI::Describe(engine::Schema& schema) {
    schema.Field("landscape", landscape);
    schema.Field("layer", layer);
    schema.Field("depth", depth);
}

RUI* RUI::Instance(const std::string& name) {
    engine::Object* o = engine::World::Current().Find(name);
    return o ? o->GetComponent<RUI>() : nullptr;
}

// Looks among the direct children only and takes the first with that name, so a scene can supply a
// module already configured. Asking twice with one name puts both components on the same object,
// as the control and mesh managers are.
template <class T>
T* RUI::GetModule(const std::string& name) {
    engine::Object* child = nullptr;
    for (engine::Object* c : Object().Children())
        if (c->Name() == name) {
            child = c;
            break;
        }
    if (!child) child = GetWorld().CreateObject(name, &Object());
    if (T* t = child->GetComponent<T>()) return t;
    return child->AddComponent<T>();
}

void RUI::OnCreate() {
    const glm::vec3 p = Object().Position();
    Object().SetPosition({std::trunc(p.x), std::trunc(p.y), std::trunc(p.z)});
    Object().SetRotation(glm::quat(1, 0, 0, 0));
    Object().SetLocalScale({1, 1, 1});
    ruiCamera = GetModule<RUICamera>("RUICamera");
    ruiControlManager = GetModule<RUIControlManager>("RUIControl");
    ruiMeshManager = GetModule<RUIMeshManager>("RUIControl");
}

void RUI::OnStart() {
    ruiCamera->Initialize(landscape, layer, depth);
    ruiControlManager->Initialize();
    ruiMeshManager->Initialize(layer);
}

// Hands the inputs over in list order and ignores whether a control took them.
void RUI::OnUpdate() {
    // A copy: a handler may load a scene or destroy this root while the inputs are handed out.
    const std::vector<RUIInput> inputs = RUIInputManager::GetInput();
    engine::Handle<RUI> self(this);
    for (const RUIInput& input : inputs) {
        // The handle tells whether this root still exists; after its destruction no member may be
        // touched, so the loop has to leave.
        if (!self.Get()) return;
        HandleInput(input);
    }
}

// Before OnCreate there is no manager, and the handler is discarded rather than kept for later.
void RUI::SetHandler(RUIHandler* handler) {
    if (ruiControlManager) ruiControlManager->SetHandler(handler);
}

// Changes the position in a copy, leaving finger and phase as they were, so controls compare
// against world units. It returns false while the camera or control manager is absent.
bool RUI::HandleInput(const RUIInput& input) {
    engine::Camera* camera = ruiCamera ? ruiCamera->Camera() : nullptr;
    if (!camera || !ruiControlManager) return false;
    const glm::vec3 world = camera->ScreenToWorldPoint({input.position.x, input.position.y, camera->nearClipPlane});
    RUIInput mapped = input;
    mapped.position = {world.x, world.y};
    return ruiControlManager->HandleInput(mapped);
}

void RUIInputManageriOS::UpdateInput() {
    std::vector<RUIInput> list;
    for (const engine::Touch& t : engine::Input::Touches()) {
        RUIInputType type;
        switch (t.phase) {
            case engine::TouchPhase::Began:
                type = RUIInputType::Began;
                break;
            case engine::TouchPhase::Moved:
                type = RUIInputType::Moved;
                break;
            case engine::TouchPhase::Ended:
                type = RUIInputType::Ended;
                break;
            default:
                continue;
        }
        list.push_back({t.fingerId, type, t.position});
    }
    // Replaces the list even when it is empty; otherwise the last frame's touches would be
    // delivered again.
    m_input = std::move(list);
}

void RUIInputManagerWindows::UpdateInput() {
    UpdateInput(engine::Input::MouseButton(0), engine::Input::MousePosition());
}

// Derives phases from the button's change: a press gives Began, holding with movement Moved, a
// release Ended at the current mouse position. Holding still must clear the list, or the previous
// entry would repeat.
void RUIInputManagerWindows::UpdateInput(bool button, glm::vec2 mouse) {
    if (button && m_buttonDown) {
        if (mouse == m_lastPosition) {
            m_input.clear();
            return;
        }
        m_input = {{0, RUIInputType::Moved, mouse}};
        m_lastPosition = mouse;
    } else if (button) {
        m_input = {{0, RUIInputType::Began, mouse}};
        m_buttonDown = true;
        m_lastPosition = mouse;
    } else if (m_buttonDown) {
        m_input = {{0, RUIInputType::Ended, mouse}};
        m_buttonDown = false;
    } else {
        m_input.clear();
    }
}

// All roots updating in one frame get the same list. The reference points to static storage that
// the next poll replaces.
const std::vector<RUIInput>& RUIInputManager::GetInput() {
    const long long frame = engine::Time::FrameCount();
    if (frame != m_lastFrameCount) RUIInputManageriOS::UpdateInput();
    m_lastFrameCount = frame;
    return RUIInputManageriOS::GetInput();
}
