/*
 * Shows the 2D controls at work in three ways: a screen assembled in code, one driven through
 * UIHelper with named animations, and a panel of RUI controls. The first builds its layer on
 * start, back to front, since later controls are drawn later and offered touches first. On update
 * the two sprite screens hand the current touches to their manager, and the resulting events come
 * back to the handlers here. The handlers write them to GalleryLog, and the code-built screen also
 * changes its own controls and status line in reply.
 */
#include "game/ui/legacy/gallery/gallery.h"

#include <fmt/format.h>

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

ENGINE_COMPONENT(UIGallery);
ENGINE_COMPONENT(UIGalleryXml);

namespace {

// Cells of the gallery atlas (512 x 512, y down): each picture's rectangle.
constexpr UIRect kPanel{0, 0, 256, 160};
constexpr UIRect kButtonUp{256, 0, 128, 48}, kButtonDown{384, 0, 128, 48}, kButtonOff{256, 48, 128, 48};
constexpr UIRect kRing{0, 160, 160, 160}, kKnob{160, 160, 64, 64};
constexpr UIRect kWheel{224, 160, 128, 128};
constexpr UIRect kCrate{352, 160, 96, 96}, kGem{448, 160, 64, 64};
constexpr UIRect kPlank{0, 320, 512, 64};

// Uses the overload that takes off the canvas offset, and ignores whether a control took the
// touch. A null manager is passed over.
void Offer(UIManager* manager) {
    if (!manager) return;
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) manager->HandleInput(touch);
}

}  // namespace

void UIGallery::Describe(engine::Schema& schema) {
    schema.Field("atlas", atlas);
    schema.Field("font", font);
}

std::shared_ptr<UIText> UIGallery::Label(UIRect rect, const std::string& text, float spacing) {
    auto t = std::make_shared<UIText>();
    t->SetFontRef(mgrFont::Instance().getFont(font));
    t->SetCharacterSpacing(spacing);
    t->SetColor({1, 1, 1, 1});
    t->SetRect(rect);
    t->SetText(text);
    m_Manager->Add(t);
    return t;
}

void UIGallery::OnStart() {
    // If either test fails m_Atlas stays as it was; quads without a material are left out of the
    // mesh.
    if (engine::Resources::IsSafePath(atlas) && engine::Resources::Exists<engine::Material>(atlas))
        m_Atlas = engine::Resources::Load<engine::Material>(atlas);
    UIManager* manager = GetWorld().CreateObject("GalleryLayer")->AddComponent<UIManager>();
    // Has to precede the layer's first frame, after which SetParameter does nothing.
    manager->SetParameter(8, 2, false);
    manager->SetUIHandler(this);
    // Stored before any label is made, because Label adds through m_Manager.
    m_Manager = manager;

    auto image = [&](UIRect rect, UIRect tex) {
        auto i = std::make_shared<UIImage>();
        i->SetRect(rect);
        // The sprite takes the rectangle's size, not the cell's, so the 512x64 plank is stretched
        // to 960x80.
        i->SetTexture(m_Atlas, tex, {rect.width, rect.height});
        manager->Add(i);
        return i;
    };
    // Disabled controls are passed over when touches are offered, so a backdrop does not take one
    // meant for something else.
    image({0, 560, 960, 80}, kPlank)->SetEnable(false);
    image({0, 0, 960, 80}, kPlank)->SetEnable(false);
    Label({20, 585, 920, 40}, "Gallery of the 2D controls");

    // The `auto` parameter keeps the button's own type. SetRect is not virtual, so through a plain
    // UIControl it would store the rectangle without laying out the sprites.
    auto button = [&](auto b, UIRect rect) {
        b->SetTexture(UIButtonBase::State::Normal, m_Atlas, kButtonUp, {rect.width, rect.height});
        b->SetTexture(UIButtonBase::State::Pressed, m_Atlas, kButtonDown, {rect.width, rect.height});
        b->SetTexture(UIButtonBase::State::Disabled, m_Atlas, kButtonOff, {rect.width, rect.height});
        b->SetRect(rect);
        manager->Add(b);
        return b;
    };
    m_Click = button(std::make_shared<UIClickButton>(), {40, 470, 180, 64});
    m_Click->SetId(1);
    m_Push = button(std::make_shared<UIPushButton>(), {240, 470, 180, 64});
    m_Push->SetId(2);
    m_SelectA = button(std::make_shared<UISelectButton>(), {440, 470, 120, 64});
    m_SelectA->SetId(3);
    m_SelectB = button(std::make_shared<UISelectButton>(), {570, 470, 120, 64});
    m_SelectB->SetId(4);
    auto off = button(std::make_shared<UIClickButton>(), {710, 470, 180, 64});
    off->SetEnable(false);
    Label({40, 486, 180, 30}, "Click")->SetAlignStyle(UIText::enAlignStyle::center);
    Label({240, 486, 180, 30}, "Push")->SetAlignStyle(UIText::enAlignStyle::center);
    Label({440, 486, 120, 30}, "One");
    Label({570, 486, 120, 30}, "Two");
    Label({710, 486, 180, 30}, "Off");
    // Captions were added after their buttons and would be offered touches first; disabling them
    // lets the touch reach the button. Only labels made so far are covered, so later ones are
    // disabled one by one.
    for (auto& c : manager->Controls())
        if (auto* t = dynamic_cast<UIText*>(c.get())) {
            t->SetAlignStyle(UIText::enAlignStyle::center);
            t->SetEnable(false);
            t->UpdateText();
        }

    image({40, 120, 200, 200}, kRing)->SetEnable(false);
    m_Stick = std::make_shared<UIJoystickButton>();
    for (auto s : {UIButtonBase::State::Normal, UIButtonBase::State::Pressed, UIButtonBase::State::Disabled})
        m_Stick->SetTexture(s, m_Atlas, kKnob, {80, 80});
    m_Stick->SetRect({40, 120, 200, 200});
    m_Stick->SetMaxDistance(80);
    m_Stick->SetId(5);
    manager->Add(m_Stick);

    m_Wheel = std::make_shared<UIWheelButton>();
    for (auto s : {UIButtonBase::State::Normal, UIButtonBase::State::Pressed, UIButtonBase::State::Disabled})
        m_Wheel->SetTexture(s, m_Atlas, kWheel, {160, 160});
    m_Wheel->SetRect({270, 140, 160, 160});
    m_Wheel->SetId(6);
    manager->Add(m_Wheel);

    // A crate dragged about a table; the drag surface lies over it and lets presses through.
    image({460, 100, 220, 240}, kPanel)->SetEnable(false);
    m_Crate = image({520, 180, 96, 96}, kCrate);
    m_Crate->SetId(7);
    m_Drag = std::make_shared<UIMove>();
    m_Drag->SetRect({460, 100, 220, 240});
    m_Drag->SetId(8);
    manager->Add(m_Drag);

    // A gem that two fingers pinch larger or smaller.
    image({700, 100, 220, 240}, kPanel)->SetEnable(false);
    m_Gem = image({778, 188, 64, 64}, kGem);
    m_Gem->SetEnable(false);
    m_Pinch = std::make_shared<UIZoom>();
    m_Pinch->SetRect({700, 100, 220, 240});
    m_Pinch->SetId(9);
    manager->Add(m_Pinch);

    // Wrapped text cut by its rectangle: the last line runs past the bottom edge.
    image({40, 340, 880, 110}, kPanel)->SetEnable(false);
    m_Scroll = Label({60, 350, 840, 90},
                     "The road to Skarnvale winds through the old wood, past the mill and the broken tower. Bring "
                     "a lantern, for the nights are long and the wolves are hungry, and keep the river on your "
                     "left until the bell tolls from the hill.");
    m_Scroll->SetEnable(false);
    m_Status = Label({20, 20, 920, 40}, "Touch a control");
    m_Status->SetEnable(false);
}

void UIGallery::OnUpdate() { Offer(m_Manager.Get()); }

void UIGallery::OnDestroy() {
    // The manager lives on an object of its own and keeps a bare pointer to this handler, which
    // would dangle if the layer lived longer.
    if (UIManager* m = m_Manager.Get()) m->SetUIHandler(nullptr);
}

void UIGallery::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    const int id = control->Id();
    std::string what = fmt::format("{} {} {:.2f} {:.2f}", id, command, wparam, lparam);
    // Counted before the status text is made, so the line shows the new total.
    if (control == m_Click.get() && command == UIClickButton::Click) ++m_Clicks;
    // Makes the two a pair in which selecting one releases the other; unselecting one leaves the
    // other alone.
    if (control == m_SelectA.get() && command == UISelectButton::Select) m_SelectB->Set(false);
    if (control == m_SelectB.get() && command == UISelectButton::Select) m_SelectA->Set(false);
    if (control == m_Drag.get() && command == UIMove::Move) {
        const UIRect r = m_Crate->Rect();
        // The event carries a step, not a position: (5, -3) moves the crate from (520, 180) to
        // (525, 177).
        m_Crate->SetRect({r.x + wparam, r.y + lparam, r.width, r.height});
    }
    if (control == m_Pinch.get() && command == UIZoom::Zoom) {
        // 64 is the gem's unscaled size, so a step of 16 adds 0.25. Steps build on the current
        // scale: 2.9 with a step of 32 would give 3.4 and is held at 3.
        const float scale = std::clamp(m_Gem->GetScale(0).x + wparam / 64, 0.5f, 3.0f);
        m_Gem->SetScale(scale);
    }
    GalleryLog::Heard(what);
    if (m_Status)
        m_Status->SetText(
            fmt::format("Control {} sent {} ({:.1f}, {:.1f})  clicks {}", id, command, wparam, lparam, m_Clicks));
}

void UIGalleryXml::OnUpdate() {
    UIHelper::OnUpdate();
    Offer(Manager());
}

void UIGalleryXml::OnHandleEvent(UIControl* control, int command, float wparam, float lparam) {
    GalleryLog::Heard(fmt::format("{} {} {:.2f} {:.2f}", control->Id(), command, wparam, lparam));
    // Id and command are both compared, since command 0 means something else for other kinds of
    // control.
    if (control->Id() == GetControlId("play") && command == UIClickButton::Click)
        for (const char* name : {"slide", "spin", "pulse", "fade"}) StartAnimation(name);
    if (control->Id() == GetControlId("stop") && command == UIClickButton::Click)
        for (const char* name : {"slide", "spin", "pulse", "fade"}) StopAnimation(name);
}

void UIGalleryXml::OnAnimationFinished(const std::string& name) { GalleryLog::Heard("finished " + name); }

#include "game/ui/rui/rui_mesh.h"

ENGINE_COMPONENT(RUIGalleryPanel);

void RUIGalleryPanel::HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) {
    const std::string what = fmt::format("{} {} {:.2f} {:.2f}", control->Object().Name(), eventType, wparam, lparam);
    GalleryLog::Heard(what);
    // The status text is sought from this panel's parent; if any link is missing, only that text
    // goes unwritten.
    if (engine::Object* parent = Object().Parent())
        if (engine::Object* status = parent->Find("status"))
            if (auto* text = status->GetComponent<RUIMeshText>()) text->text = what;
    // The base handler still gets the event, with its arguments unchanged.
    RUIContainer::HandleEvent(control, eventType, wparam, lparam, data);
}
