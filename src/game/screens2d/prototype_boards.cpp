/*
 * Lays out two boards of fixed pictures and texts on the 2D kit and answers the touches on them.
 * Each board builds its managers and controls in OnStart, hands every mock touch to one manager in
 * OnUpdate, and gets the result back in HandleEvent as a control and a command. The quest board
 * keeps its list on a second manager with a camera of its own, and a drag scrolls the list by
 * moving that camera. Sizes are written in design units of a 480x320 canvas, and camera places are
 * multiplied by s2d::Size() where they are meant in pixels.
 */
#include "game/screens2d/prototype_boards.h"

#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/level_manager.h"
#include "game/screens2d/kit2d.h"

ENGINE_COMPONENT(Orvek_UI_Quest);
ENGINE_COMPONENT(Orvek_UI_Billboard);

using s2d::Image;
using s2d::kPi;

namespace {
constexpr UIRect kBillboardBody{0, 146, 256, 110};  // of the atlas "UI/uiCommon2_M"
}  // namespace

void Orvek_UI_Quest::OnStart() {
    // This has to come first: the lines below add their controls through uiManagerBase.
    AddBaseManager(this, true, false);
    uiMatQuest = s2d::Mat("UI/uiQuest_M");
    UIManager& m = *uiManagerBase;
    m.Add(Image(uiMatQuest, {0, 264, 240, 42}, {62, 124, 137, 35}));
    m.Add(Image(s2d::Mat("UI/uiQuest2_M"), {244, 20, 213, 235}, {0, 0, 213, 235}));
    m.Add(s2d::Text("Fonts/OrvekFont02", {260, 150, 200, 100},
                    "Goblins raid the\nfarms by night.\nDrive them off\nbefore the harvest."));
    m.Add(Image(uiMatQuest, {320, 110, 82, 52}, {0, 186, 82, 52}));
    m.Add(Image(uiMatQuest, {320, 60, 50, 40}, {205, 0, 50, 40}));
    m.Add(s2d::Text("Fonts/OrvekFont02", {370, 65, 100, 25}, " X 10"));
    m.Add(Image(uiMatQuest, uiQuestAgreeRect, {82, 181, 78, 21}));
    // Kept in a member because HandleEvent shows it once the agree area is pressed. It starts
    // hidden, and no branch there hides it again.
    uiQuestRightAccepted =
        Image(uiMatQuest, {300, 50, 107, 37}, {82, 202, 107, 37}, {.rotation = kPi / 6, .visible = false});
    m.Add(uiQuestRightAccepted);
    engine::Object* o = GetWorld().CreateObject("UI_Quest");
    o->SetTag("tagUI");
    uiSubManagerQuest = o->AddComponent<Orvek_UIManagerExtra>();
    uiSubManagerQuest->SetParameter(9, 2, false);
    uiSubManagerQuest->SetUIHandler(this);
    const float s = s2d::Size();
    uiSubManagerQuest->CameraLocalPosition = {uiQuestCameraX * s, uiQuestCameraYMax * s, 0};
    uiSubManagerQuest->CameraSize = 118 * s;
    // The same area as uiQuestRect, as fractions of the 480x320 canvas: 10/480, 12/320, 230/480
    // and 240/320. The two must change together, or drags are taken beside the list.
    uiSubManagerQuest->CameraRect = {0.02f, 0.0375f, 0.479f, 0.75f};
    // Rows are built from the bottom up, so the numbers run backwards: row 0 lies at y -258 and is
    // quest 4 (Lv10 - Lv15), row 3 at -48 is quest 1 (Lv7 - Lv12).
    for (int row = 0; row < 4; ++row) {
        const float y = -258 + 70 * static_cast<float>(row);
        const int number = 4 - row;
        uiSubManagerQuest->Add(Image(uiMatQuest, {2, y, 205, 76}, {0, 0, 205, 76}));
        uiSubManagerQuest->Add(Image(uiMatQuest, {14, y + 8, 62, 62}, {0, 124, 62, 62}));
        uiSubManagerQuest->Add(
            s2d::Text("Fonts/OrvekFont02", {86, y + 50, 120, 20}, "Quest Name 0" + std::to_string(number)));
        uiSubManagerQuest->Add(s2d::Text("Fonts/OrvekFont02", {86, y + 20, 120, 20},
                                         "Lv" + std::to_string(6 + number) + " - Lv" + std::to_string(11 + number)));
    }
}

void Orvek_UI_Quest::OnUpdate() {
    if (!uiManagerBase) return;
    // Only the base manager is fed from here. A drag over the list arrives in HandleEvent as a
    // move of the whole-screen control.
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) uiManagerBase->HandleInput(touch);
}

// Begin brings the touched point in wparam and lparam; on Move, lparam is taken as the vertical
// travel.
void Orvek_UI_Quest::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    if (!control) return;
    if (control->Id() == Id(Orvek_ControlId::UI_Button_Quit) && command == 0) {
        QuitAndSave({});  // the board changes nothing
        return;
    }
    if (control->Id() != Id(Orvek_ControlId::UI_Move_Whole)) return;
    uiTouchPoint = {wparam, lparam};
    const float s = s2d::Size();
    if (command == UIClickMove::Begin) {
        // State 1 means the press began on the list. A drag that starts elsewhere and wanders over
        // it scrolls nothing.
        uiState = 0;
        if (PointInRect(uiTouchPoint, Px(uiQuestRect)))
            uiState = 1;
        else if (PointInRect(uiTouchPoint, Px(uiQuestAgreeRect)))
            uiQuestRightAccepted->SetVisible(true);
    } else if (command == UIClickMove::Move && uiState == 1) {
        if (engine::Object* cam = uiSubManagerQuest->CameraObject()) {
            // The camera moves against the drag: at scale 1, a travel of 30 takes it from -116 to
            // -146, toward the lower rows, while -30 leaves it at -116. The lower limit must not
            // exceed the upper, as std::clamp requires.
            const float y = std::clamp(cam->LocalPosition().y - lparam, uiQuestCameraYMin * s, uiQuestCameraYMax * s);
            cam->SetLocalPosition({uiQuestCameraX * s, y, 0});
        }
    } else if (command == UIClickMove::End) {
        uiState = 0;
    }
}

void Orvek_UI_Billboard::OnCreate() {
    // This has to be done before OnStart multiplies by s2d::Size(). The check keeps a profile that
    // is already loaded from being loaded again.
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
}

void Orvek_UI_Billboard::OnStart() {
    uiMatCommon = s2d::Mat("UI/uiCommon_M");
    uiMatCommon2 = s2d::Mat("UI/uiCommon2_M");
    uiMatEquip = s2d::Mat("UI/uiEquip_M");
    uiMatQuest = s2d::Mat("UI/uiQuest_M");
    uiMatQuest2 = s2d::Mat("UI/uiQuest2_M");
    engine::Object* o = GetWorld().CreateObject("UI_Manager_Billboard");
    // Both objects made here carry the tag that HandleEvent hands to UnloadLevel on quitting.
    o->SetTag("tagUI");
    uiManagerBillboard = o->AddComponent<UIManager>();
    uiManagerBillboard->SetParameter(8, 1, false);
    uiManagerBillboard->SetUIHandler(this);
    UIManager& m = *uiManagerBillboard;
    // One strip and one corner piece make the whole frame, turned by quarter turns for the other
    // sides.
    const UIRect edge{0, 214, 256, 10}, corner{102, 224, 26, 26};
    // The body has a region of its own: the atlas's top left holds the dialog's pieces.
    m.Add(Image(uiMatCommon2, {40, 20, 400, 240}, kBillboardBody, {.stretch = true}));
    m.Add(Image(uiMatEquip, {70, 260, 12, 76}, {110, 64, 12, 56}, {.stretch = true}));
    m.Add(Image(uiMatEquip, {400, 260, 12, 76}, {110, 64, 12, 56}, {.stretch = true}));
    m.Add(Image(uiMatCommon, {40, 250, 400, 10}, edge, {.stretch = true}));
    // Written as it lies before the turn: centred on (45, 140), it stands after a quarter turn at
    // x 40 to 50 and y 20 to 260, the left side of the body. The right side does the same around
    // (435, 140).
    m.Add(Image(uiMatCommon, {-75, 135, 240, 10}, edge, {.stretch = true, .rotation = kPi / 2}));
    m.Add(Image(uiMatCommon, {315, 135, 240, 10}, edge, {.stretch = true, .rotation = 3 * kPi / 2}));
    m.Add(Image(uiMatCommon, {40, 20, 400, 10}, edge, {.stretch = true, .rotation = kPi}));
    m.Add(Image(uiMatCommon, {40, 235, 26, 26}, corner));
    m.Add(Image(uiMatCommon, {415, 235, 26, 26}, corner, {.rotation = 3 * kPi / 2}));
    m.Add(Image(uiMatCommon, {40, 20, 26, 26}, corner, {.rotation = kPi / 2}));
    m.Add(Image(uiMatCommon, {415, 20, 26, 26}, corner, {.rotation = kPi}));
    m.Add(s2d::Text("Fonts/OrvekFont02", {300, 220, 66, 20}, "Orvek", UIText::enAlignStyle::center));
    engine::Object* items = GetWorld().CreateObject("UI_Manager_Billboard_Items");
    items->SetTag("tagUI");
    uiItemsManager = items->AddComponent<Orvek_UIManagerExtra>();
    uiItemsManager->SetParameter(9, 2, false);
    const float s = s2d::Size();
    // The camera's place is given unscaled and its height scaled; the area holds nothing yet.
    uiItemsManager->CameraLocalPosition = {uiBillboardCameraXMin, uiBillboardCameraY, 0};
    uiItemsManager->CameraSize = 120 * s;
    uiItemsManager->CameraRect = {50.0f / 480, 30.0f / 320, 380.0f / 480, 220.0f / 320};
}

void Orvek_UI_Billboard::OnUpdate() {
    if (!uiManagerBillboard) return;
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) uiManagerBillboard->HandleInput(touch);
}

void Orvek_UI_Billboard::HandleEvent(UIControl* control, int command, float, float) {
    if (control && control->Id() == Id(Orvek_ControlId::UI_Button_Quit) && command == 0)
        Orvek_S_LevelManager::UnloadLevel("tagUI");
}
