#pragma once
// The toolkits' show-rooms: screens that no game screen reaches, built from every control kind, so that each can
// be tried with real fingers and pictured. Each writes the last event it heard where play scripts can read it.

#include <string>

#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/container.h"
#include "game/ui/legacy/screen_builder.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

struct GalleryLog {
    /// The last event heard by any gallery: "<control> <command> <wparam> <lparam>".
    static inline std::string last;
    static inline int count = 0;
    static void Heard(const std::string& what) {
        last = what;
        ++count;
    }
};

/// Buttons, joystick, wheel, drag, pinch and wrapped, clipped text, built in code from one atlas.
class UIGallery : public engine::Component, public UIHandler {
public:
    std::string atlas;  // material path of the gallery atlas
    std::string font;   // font name for the text controls

    void Describe(engine::Schema& schema) override;
    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<UIText> Label(UIRect rect, const std::string& text, float spacing = -4);
    engine::Handle<UIManager> m_Manager;
    std::shared_ptr<engine::Material> m_Atlas;
    std::shared_ptr<UIClickButton> m_Click;
    std::shared_ptr<UIPushButton> m_Push;
    std::shared_ptr<UISelectButton> m_SelectA, m_SelectB;
    std::shared_ptr<UIJoystickButton> m_Stick;
    std::shared_ptr<UIWheelButton> m_Wheel;
    std::shared_ptr<UIImage> m_Crate;
    std::shared_ptr<UIMove> m_Drag;
    std::shared_ptr<UIImage> m_Gem;
    std::shared_ptr<UIZoom> m_Pinch;
    std::shared_ptr<UIText> m_Status, m_Scroll;
    int m_Clicks = 0;
};

/// A screen built from a description document; its play button starts the document's animations.
class UIGalleryXml : public UIHelper {
public:
    void OnHandleEvent(UIControl* control, int command, float wparam, float lparam) override;
    void OnAnimationFinished(const std::string& name) override;

protected:
    void OnUpdate() override;
};

#include "game/ui/rui/rui_controls.h"

/// The mesh toolkit's show-room panel: writes down every event that climbs through it and shows the latest on
/// the status text beside it.
class RUIGalleryPanel : public RUIContainer {
public:
    void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) override;
};
