#pragma once
// What the four guided overlays share: the screen's camera and its ray rule, the step machine, the tip bubble,
// the close step and the questions that only Yes can end. The screen component in an overlay's scene is left
// disabled; the overlay runs its start by message and takes every touch itself.

#include <functional>
#include <optional>
#include <string>

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/story/overlays/tutor_tips.h"
#include "game/ui/touch/iphone_input_mgr.h"

class Orvek_TutorUI_Base : public engine::Component {
public:
    using UpdateByStep = std::function<void()>;
    using CloseCallback = std::function<void()>;

    engine::Handle<Orvek_TutorTips> tutorTips;
    int curStep = 0;
    UpdateByStep curUpdate;
    engine::Handle<engine::Object> pressedBtn;
    bool modal = false;

    /// The tip of a step: its text, the bubble's place and, optionally, the arrow's place and turn.
    struct Tip {
        const char* text;
        glm::vec3 bubble;
        std::optional<glm::vec3> arrow;
        std::optional<float> angle;
    };

protected:
    /// The camera of the screen that the overlay drives.
    virtual engine::Object* ScreenCamera() const = 0;
    /// The screen's own object, to which its start step is sent.
    virtual engine::Object* ScreenObject() const = 0;
    /// Saves, re-dresses and calls back as this overlay closes; then the root ends.
    virtual void OnClose() = 0;
    virtual bool DestroyRootAtEnd() const { return false; }

    void ShowTip(const Tip& tip);
    /// The nearest hit under the finger on the layers, by the screen's camera, within 10.
    std::optional<engine::RaycastHit> Cast(const UITouchInner& t, const char* layer = "UI1") const;
    std::optional<glm::vec3> Origin(const UITouchInner& t) const;
    /// Asks a question that only Yes can answer.
    void AskYesOnly(const std::string& text, int diamond, int gold, std::function<void()> yes);
    void MessageOk(const std::string& text, std::function<void()> ok);
    void RunScreenStart();
    void CloseStepUpdate();
    void End();

    void OnUpdate() override;
};
