#pragma once
// The mesh toolkit's controls. Every control is a component on an object of its own and a container's controls
// are its child objects, so the scene tree is the control tree. Input goes down, front-most (smallest z) first;
// events climb from the posting control through every enclosing container up to the control manager.

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

class RUIRect;

enum class RUIInputType { Began = 0, Moved = 1, Ended = 2 };

struct RUIInput {
    int fingerId = 0;
    RUIInputType inputType = RUIInputType::Began;
    glm::vec2 position{0};  // screen pixels from the input sources, world units at the controls
};

class RUIControl;

class RUIHandler {
public:
    virtual ~RUIHandler() = default;
    virtual void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) = 0;
};

class RUIControl : public engine::Component {
public:
    virtual bool HandleInput(const RUIInput&) { return false; }
    /// Hands an event to the container on the parent object, if there is one.
    virtual void PostEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data);

protected:
    void Post(int eventType, float wparam = 0, float lparam = 0) {
        PostEvent(this, eventType, wparam, lparam, nullptr);
    }
};

class RUIControlImpl : public RUIControl {
public:
    glm::vec2 size{0};
    void Describe(engine::Schema& schema) override;
    virtual bool PtInControl(const glm::vec2& point) const;
};

class RUIContainer : public RUIControl {
public:
    bool HandleInput(const RUIInput& input) override;
    /// Passes the event on upward; derived containers act first, then call this.
    virtual void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
        PostEvent(control, eventType, wparam, lparam, data);
    }
    static int CompareControl(const RUIControl& l, const RUIControl& r);
    template <class T>
    T* GetControl(const std::string& name) const {
        for (engine::Object* child : Object().Children())
            if (child->Name() == name) return child->GetComponent<T>();
        return nullptr;
    }
};

class RUIBlock : public RUIControlImpl {
public:
    bool HandleInput(const RUIInput& input) override { return PtInControl(input.position); }
};

class RUIButtonBase : public RUIControlImpl {
public:
    engine::Handle<engine::Object> frameNormal, framePressed, frameDisabled;
    bool disabled = false;
    bool pressed = false;
    int fingerId = -1;

    void Describe(engine::Schema& schema) override;
    void SetDisabled(bool value) {
        disabled = value;
        UpdateFrame();
    }
    void UpdateFrame() {
        HideFrame();
        ShowFrame();
    }
    void HideFrame();
    void ShowFrame();

protected:
    void OnStart() override { UpdateFrame(); }
    void OnEnable() override { UpdateFrame(); }
    void OnDisable() override { HideFrame(); }

    /// What a touch means to a button that acts when the finger that began on it lifts.
    enum class Tap { NotMine, Held, LiftedInside };
    Tap FollowTap(const RUIInput& input);
};

class RUIButtonClick : public RUIButtonBase {
public:
    static constexpr int CommandDown = 1, CommandUp = 2, CommandClick = 3;
    bool HandleInput(const RUIInput& input) override;
    void Reset() {
        pressed = false;
        fingerId = -1;
        UpdateFrame();
    }
};

class RUIButtonPush : public RUIButtonBase {
public:
    static constexpr int CommandDown = 1, CommandUp = 2;
    bool HandleInput(const RUIInput& input) override;
    void Reset() { fingerId = -1; }
    void SetPressed(bool value) {
        pressed = value;
        fingerId = -1;
        UpdateFrame();
    }
};

class RUIButtonSelect : public RUIButtonBase {
public:
    static constexpr int CommandSelect = 1;
    bool HandleInput(const RUIInput& input) override;
    void Reset() { fingerId = -1; }
    void SetSelected(bool value) {
        pressed = value;
        fingerId = -1;
        UpdateFrame();
    }
    bool IsSelected() const { return pressed; }
};

class RUIButtonSlider : public RUIButtonBase {
public:
    static constexpr int CommandDown = 1, CommandUp = 2, CommandSlider = 3;
    engine::Handle<RUIRect> sliderRect;
    void Describe(engine::Schema& schema) override;
    bool HandleInput(const RUIInput& input) override;
    void Reset() {
        pressed = false;
        fingerId = -1;
        UpdateFrame();
    }

private:
    glm::vec2 fingerPosition{0};
    glm::vec3 controlPosition{0};
};

class RUIButtonSelectGroup : public RUIContainer {
public:
    void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) override;
    const std::vector<engine::Handle<RUIButtonSelect>>& Buttons() const { return buttonSelectGroup; }

protected:
    void OnCreate() override;
    std::vector<engine::Handle<RUIButtonSelect>> buttonSelectGroup;
};

/// A select group whose buttons show one panel each. A scene lists the tabs as parallel lists.
class RUIButtonSelectGroupEx : public RUIButtonSelectGroup {
public:
    std::vector<engine::Handle<RUIButtonSelect>> tabControls;
    std::vector<engine::Handle<engine::Object>> tabPanels;
    std::vector<glm::vec3> tabShowPositions, tabHidePositions;
    int current = -1;

    void Describe(engine::Schema& schema) override;
    void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) override;

protected:
    void OnStart() override { PlacePanels(); }
    void PlacePanels();
};
