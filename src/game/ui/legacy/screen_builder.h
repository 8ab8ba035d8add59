#pragma once
// Builds a whole 2D screen from a screen description document: its own container, the controls the document
// lists with their rectangles, textures, fonts and flags, registered by name, and the named control animations.
// A screen derived from it overrides OnHandleEvent and OnAnimationFinished. It reads no touches itself: the screen
// offers them to the container it made.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/ui/legacy/animation.h"
#include "game/ui/legacy/container.h"

namespace pugi {
class xml_node;
}

class UIHelper : public engine::Component, public UIHandler {
public:
    std::string m_ui_cfgxml;
    std::string m_ui_material_path;
    std::string m_font_path;

    void Describe(engine::Schema& schema) override;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override {
        OnHandleEvent(control, command, wparam, lparam);
    }
    virtual void OnHandleEvent(UIControl*, int, float, float) {}
    virtual void OnAnimationFinished(const std::string&) {}

    void StartAnimation(const std::string& name);
    void StopAnimation(const std::string& name);
    /// -1 for a name the document did not define.
    int GetControlId(const std::string& name) const;
    std::shared_ptr<UIControl> GetControl(const std::string& name) const;
    std::shared_ptr<engine::Material> LoadUIMaterial(const std::string& name) const;
    std::shared_ptr<engine::Material> LoadMaterial(const std::string& name) const;

    UIManager* Manager() const { return m_UIManagerRef.Get(); }
    const std::map<std::string, UIAnimations>& Animations() const { return m_animations; }
    /// Builds from a document's text (the start hook does this with the asset); false where it stopped.
    bool Build(std::string_view documentText);
    /// One frame of the running animations.
    void StepAnimations(float deltaTime);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool BuildControl(const pugi::xml_node& node, int id);
    bool BuildAnimation(const pugi::xml_node& node);
    void Register(const std::string& name, std::shared_ptr<UIControl> control);

    engine::Handle<UIManager> m_UIManagerRef;
    std::map<std::string, std::shared_ptr<UIControl>> m_control_table;
    std::map<std::string, UIAnimations> m_animations;
    bool m_Built = false;
};
