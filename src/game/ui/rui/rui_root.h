#pragma once
// The root of a mesh-toolkit screen: a camera sized from the virtual-screen table, the control manager at the top
// of the control tree and the mesh manager that puts every renderer on the UI's layer. Once per frame it polls the
// touches (once for all roots), maps them into world units and hands them down the tree.

#include <vector>

#include "game/ui/rui/rui_controls.h"

namespace engine {
class Camera;
}

class RUICamera : public engine::Component {
public:
    void Initialize(bool landscape, int layer, int depth);
    /// The virtual screen for a physical screen, portrait: width the short side.
    static void GetScreenInfo(glm::ivec2 screen, float& width, float& height, bool& hd);
    engine::Camera* Camera() const;
};

class RUIControlManager : public RUIContainer {
public:
    bool useiPhone5 = false;
    engine::Handle<engine::Object> control3To2, control4To3, controliPhone5;

    void Describe(engine::Schema& schema) override;
    void Initialize();
    void ActiveControls();
    void SetHandler(RUIHandler* value) { handler = value; }
    void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) override;

protected:
    void OnStart() override { ActiveControls(); }

private:
    RUIHandler* handler = nullptr;
};

class RUIMeshManager;

class RUI : public engine::Component {
public:
    bool landscape = true;
    int layer = 0;
    int depth = 0;

    void Describe(engine::Schema& schema) override;
    static RUI* Instance(const std::string& name);
    void SetHandler(RUIHandler* handler);
    bool HandleInput(const RUIInput& input);
    bool HandleKeyboard(int, int, int) { return false; }
    RUICamera* Camera() const { return ruiCamera; }
    RUIControlManager* ControlManager() const { return ruiControlManager; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    template <class T>
    T* GetModule(const std::string& name);
    RUICamera* ruiCamera = nullptr;
    RUIControlManager* ruiControlManager = nullptr;
    RUIMeshManager* ruiMeshManager = nullptr;
};

/// The touch source: began, moved and ended touches of this frame; stationary and canceled ones are dropped.
struct RUIInputManageriOS {
    static inline std::vector<RUIInput> m_input;
    static void UpdateInput();
    static const std::vector<RUIInput>& GetInput() { return m_input; }
};

/// The mouse source, one finger (id 0). Offered for completeness: GetInput never selects it.
struct RUIInputManagerWindows {
    static inline std::vector<RUIInput> m_input;
    static inline bool m_buttonDown = false;
    static inline glm::vec2 m_lastPosition{0};
    static void UpdateInput(bool button, glm::vec2 mouse);
    static void UpdateInput();
    static const std::vector<RUIInput>& GetInput() { return m_input; }
};

struct RUIInputManager {
    static inline long long m_lastFrameCount = -1;
    /// Polls the touch source at most once per frame.
    static const std::vector<RUIInput>& GetInput();
};
