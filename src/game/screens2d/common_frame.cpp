// The containers of a 2D screen and the frame's controls.

#include <algorithm>

#include "engine/assets/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/screens2d/common.h"
#include "game/screens2d/dialog.h"
#include "game/screens2d/kit2d.h"

using s2d::Image;
using s2d::kPi;

void RemoveFrom(UIContainer* container, const UIControl* control) {
    // A null container and one that is not a UISheet both fail the cast and are left alone.
    if (auto* sheet = dynamic_cast<UISheet*>(container)) sheet->Remove(control);
}

bool Orvek_UI_Common::PointInRect(glm::vec2 p, const UIRect& r) {
    // A point exactly on the border between two adjoining cells belongs to neither of them.
    return r.x < p.x && p.x < r.xMax() && r.y < p.y && p.y < r.yMax();
}

bool Orvek_UI_Common::PointInRect(glm::vec2 p, const UIRect& r, float edgeAdd) {
    // A negative edgeAdd shrinks the rect: with -5 a width of 10 is refused, since nothing would
    // be left, while 11 leaves a strip 1 wide.
    if (r.width <= -2 * edgeAdd || r.height <= -2 * edgeAdd) return false;
    return PointInRect(p, {r.x - edgeAdd, r.y - edgeAdd, r.width + 2 * edgeAdd, r.height + 2 * edgeAdd});
}

UIRect Orvek_UI_Common::Px(const UIRect& d) { return s2d::R(d.x, d.y, d.width, d.height); }

void Orvek_UI_Common::OnCreate() {
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
}

namespace {
// Makes a container on an object of its own. The tagUI tag is what lets QuitAndSave unload it
// along with the screen, so the returned pointer must not be used after that; it owns nothing.
template <class T>
T* NewContainer(engine::Component& owner, const char* name, UIHandler* handler, int layer, int depth) {
    engine::Object* o = owner.GetWorld().CreateObject(name);
    o->SetTag("tagUI");
    auto* c = o->AddComponent<T>();
    c->SetParameter(layer, depth, false);
    c->SetUIHandler(handler);
    return c;
}
}  // namespace

Orvek_PlayerCom* Orvek_UI_Common::QuitAndSave(std::initializer_list<const char*> sections) {
    // Saving comes before the unload, while the screen is still whole.
    for (const char* section : sections) Orvek_GameData::SavePlayerData(section);
    Orvek_S_LevelManager::UnloadLevel("tagUI");
    engine::Object* hero = GetWorld().FindWithTag("tagCharacter");
    if (!hero) return nullptr;
    // The tagged object may sit below the hero's root, so the search climbs to the topmost parent
    // and looks for the controller there alone, not in its children.
    engine::Object* root = hero;
    while (root->Parent()) root = root->Parent();
    for (auto& c : root->Components())
        if (auto* com = dynamic_cast<Orvek_PlayerCom*>(c.get())) return com;
    return nullptr;
}

void Orvek_UI_Common::AddBaseManager(UIHandler* handler, bool left, bool right) {
    // A material that is already set is kept, so a screen can supply its own before the call.
    if (!uiMatCommon) uiMatCommon = s2d::Mat("UI/uiCommon_M");
    if (!uiMatCommon2) uiMatCommon2 = s2d::Mat("UI/uiCommon2_M");
    uiManagerBase = NewContainer<UIManager>(*this, "UI_Manager_Base", handler, 8, 2);
    UIManager& m = *uiManagerBase;
    const auto& c = uiMatCommon;
    const UIRect edge{0, 214, 256, 10}, corner{102, 224, 26, 26}, joint{58, 224, 44, 32};
    m.Add(Image(c, {0, 0, 480, 320}, {0, 0, 256, 90}, {.stretch = true}));
    m.Add(Image(c, {224, 266, 256, 44}, {0, 170, 256, 44}));
    if (right) m.Add(Image(uiMatCommon2, {230, 10, 240, 54}, {0, 10, 128, 64}, {.stretch = true, .touches = true}));
    // A strip is 256 wide, too short for the 480 canvas, so a second one starts at 240: they
    // overlap by 16 and the second runs 16 past the right edge.
    m.Add(Image(c, {0, 309, 256, 10}, edge));
    m.Add(Image(c, {240, 309, 256, 10}, edge));
    // Taken about its centre (6, 165), a quarter turn stands the strip upright along the left
    // edge, and the 1.2 scale lengthens it from 256 to about 307 of the 320 units of height.
    m.Add(Image(c, {-122, 160, 256, 10}, edge, {.rotation = kPi / 2, .scale = {1.2f, 1}}));
    m.Add(Image(c, {346, 160, 256, 10}, edge, {.rotation = 3 * kPi / 2, .scale = {1.2f, 1}}));
    m.Add(Image(c, {0, 1, 256, 10}, edge, {.rotation = kPi}));
    m.Add(Image(c, {240, 1, 256, 10}, edge, {.rotation = kPi}));
    m.Add(Image(c, {102, 160, 256, 10}, edge, {.rotation = kPi / 2, .scale = {1.2f, 1}}));
    m.Add(Image(c, {230, 264, 256, 10}, edge));
    if (right) m.Add(Image(c, {230, 66, 256, 10}, edge));
    if (left) m.Add(Image(c, {-20, 250, 256, 10}, edge));
    m.Add(Image(c, {0, 294, 26, 26}, corner));
    m.Add(Image(c, {454, 294, 26, 26}, corner, {.rotation = 3 * kPi / 2}));
    m.Add(Image(c, {0, 0, 26, 26}, corner, {.rotation = kPi / 2}));
    m.Add(Image(c, {454, 0, 26, 26}, corner, {.rotation = kPi}));
    if (left) m.Add(Image(c, {210, 250, 26, 26}, corner, {.rotation = kPi}));
    if (left) m.Add(Image(c, {-6, 240, 44, 32}, joint, {.rotation = kPi / 2}));
    m.Add(Image(c, {207, 287, 44, 32}, joint));
    m.Add(Image(c, {218, 252, 44, 32}, joint, {.rotation = kPi / 2}));
    if (right) m.Add(Image(c, {218, 54, 44, 32}, joint, {.rotation = kPi / 2}));
    m.Add(Image(c, {442, 252, 44, 32}, joint, {.rotation = 3 * kPi / 2}));
    if (right) m.Add(Image(c, {442, 54, 44, 32}, joint, {.rotation = 3 * kPi / 2}));
    m.Add(Image(c, {207, 0, 44, 32}, joint, {.rotation = kPi}));

    // The amounts are written as they stand now; a later purchase or sale has to set these texts
    // again.
    uiFontDiamond =
        s2d::Text("Fonts/OrvekFont06", {320, 278, 100, 22}, "$ " + std::to_string(Orvek_PlayerPref::diamond()));
    uiFontGold = s2d::Text("Fonts/OrvekFont06", {250, 278, 100, 22}, "@ " + std::to_string(Orvek_PlayerPref::gold()));
    m.Add(uiFontDiamond);
    m.Add(uiFontGold);
    // The surface spans the whole canvas so that a drag begun on one cell can go on anywhere.
    // HandleSurface understands its Begin, Move and End commands.
    auto surface = std::make_shared<UIClickMove>();
    surface->SetRect(s2d::R(0, 0, 480, 320));
    surface->SetId(Id(Orvek_ControlId::UI_Move_Whole));
    m.Add(surface);
    uiIlluminationDetailBtn =
        s2d::Button(nullptr, {400, 18, 40, 40}, {0, 0, 32, 32}, {0, 0, 32, 32}, Id(Orvek_ControlId::UI_Button_Detail));
    uiIlluminationDetailBtn->SetEnable(false);
    m.Add(uiIlluminationDetailBtn);
    uiIlluminationDetailBtnFrame =
        Image(s2d::Mat("UI/uiMain_M"), {400, 18, 40, 40}, {208, 48, 48, 48}, {.stretch = true, .visible = false});
    m.Add(uiIlluminationDetailBtnFrame);
    uiIlluminationDetailSkillLvTxt = s2d::Text("Fonts/EquipDesc_Title", {440, 14, 30, 20}, "");
    m.Add(uiIlluminationDetailSkillLvTxt);
    const UIRect iconRects[4] = {{250, 30, 16, 16}, {320, 30, 16, 16}, {250, 14, 16, 16}, {320, 14, 16, 16}};
    for (int i = 0; i < 4; ++i) {
        uiImageItemIllumination[i] = Image(nullptr, iconRects[i], {0, 0, 16, 16});
        m.Add(uiImageItemIllumination[i]);
    }
    // Icon i goes with text i + 1: icon 0 at x 250 stands beside text 1 at x 270, both at y 30.
    // Text 0 has the row at y 48 to itself.
    const UIRect textRects[5] = {
        {250, 48, 220, 16}, {270, 30, 60, 16}, {340, 30, 60, 16}, {270, 14, 60, 16}, {340, 14, 60, 16}};
    for (int i = 0; i < 5; ++i) {
        uiFontItemIllumination[i] = s2d::Text("Fonts/EquipDesc_Title", textRects[i], "");
        m.Add(uiFontItemIllumination[i]);
    }
    m.Add(s2d::Button(c, {422, 270, 45, 45}, {0, 227, 29, 29}, {29, 227, 29, 29}, Id(Orvek_ControlId::UI_Button_Quit)));
}

void Orvek_UI_Common::AddMovingItemManager(UIHandler* handler) {
    uiMovingManager = NewContainer<Orvek_UIManagerExtra>(*this, "UI_ItemMove", handler, 10, 4);
    const float s = s2d::Size();
    // The camera looks at the middle of the 480 by 320 canvas, within half a unit, and its size of
    // 160 is half the height. A carried icon can thus keep canvas coordinates and be seen anywhere
    // on the screen.
    uiMovingManager->CameraLocalPosition = {240.5f * s, 159.5f * s, 0};
    uiMovingManager->CameraSize = 160 * s;
    uiMovingManager->CameraRect = {0, 0, 1, 1};
}

void Orvek_UI_Common::AddDetailManager(UIHandler* handler) {
    // A repeated call keeps the panel that already exists.
    if (uiSubManagerDetail) return;
    uiSubManagerDetail = NewContainer<UIManager>(*this, "UI_Detail", handler, 9, 3);
    // Set up at once because the next step needs the camera: switching its object off is how the
    // panel starts hidden.
    uiSubManagerDetail->SetUp();
    if (uiSubManagerDetail->Camera()) uiSubManagerDetail->Camera()->Object().SetActive(false);
}

void Orvek_UI_Common::AddDialogManager(UIHandler* handler) {
    uiSubManagerDialog = NewContainer<UIManager>(*this, "UI_Dialog", handler, 11, 4);
}

void Orvek_UI_Common::CloseDialog() {
    // With the category back at None, AnswerRubbishQuestion lets later presses through to the
    // screen.
    dialogCategory = DialogCategory::None;
    if (uiSubManagerDialog) uiSubManagerDialog->RemoveAll();
}

// Only lets go of the item and clears the container that showed it. The item must already have
// been placed or thrown away, as nothing here returns it to a list.
void Orvek_UI_Common::EmptyHand() {
    if (uiMovingManager) uiMovingManager->RemoveAll();
    uiMovingNode.reset();
    carryFinger = -1;
}

void Orvek_UI_Common::EndPutDown(const GameItemsNode& item) {
    SetIllumination(&item);
    s2d::PutDownSound(item.serial, &Object());
    // Comes last because the item passed in may be the very one that uiMovingNode refers to.
    EmptyHand();
}

bool Orvek_UI_Common::HandleDetailEvent(int id, int command) {
    // Opening answers to command 0 alone, while the block behind the panel closes it on whatever
    // command it sends.
    if (id == Id(Orvek_ControlId::UI_Button_Detail) && command == 0) {
        if (uiSubManagerDetail && uiSubManagerDetail->Camera()) uiSubManagerDetail->Camera()->Object().SetActive(true);
        return true;
    }
    if (id == Id(Orvek_ControlId::UI_Button_DetailBlock)) {
        if (uiSubManagerDetail && uiSubManagerDetail->Camera()) uiSubManagerDetail->Camera()->Object().SetActive(false);
        return true;
    }
    return false;
}

void Orvek_UI_Common::RouteTouches(bool withDetail) {
    const UIRect canvas = s2d::R(0, 0, 480, 320);
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) {
        // Touches go to the topmost container first, and one that is taken goes no further. The
        // active check keeps a hidden panel from swallowing them.
        if (withDetail && uiSubManagerDetail && uiSubManagerDetail->Camera() &&
            uiSubManagerDetail->Camera()->Object().ActiveSelf() && uiSubManagerDetail->HandleInput(touch))
            continue;
        if (uiSubManagerDialog && uiSubManagerDialog->HandleInput(touch)) continue;
        // State 3 means that a finger is dragging the item. While the rubbish question is up the
        // item is still in hand but the state is 0 again, so this block does not put it back.
        if (uiMovingNode && uiState == 3) {
            if (touch.fingerId != carryFinger && carryFinger >= 0) continue;  // one item, one finger
            const glm::vec2 local = touch.position - (uiManagerBase ? uiManagerBase->ScreenOffset() : glm::vec2(0));
            // A lift inside the canvas is not a loss: it goes on to the surface, whose End puts
            // the item down. A lift exactly on the border counts as outside.
            const bool lost = touch.phase == 4 || (touch.phase == 3 && !PointInRect(local, canvas, 0));
            if (lost) {
                PutBackCarried();
                EmptyHand();
                // The surface never receives this touch, so its End cannot reset the state and it
                // has to be done here.
                uiState = 0;
                SetRubbishCarrying(false);
                continue;
            }
        }
        if (!uiManagerBase) continue;
        const bool wasCarrying = uiMovingNode != nullptr;
        uiManagerBase->HandleInput(touch);
        // The finger is recorded only if its own press filled an empty hand.
        if (!wasCarrying && uiMovingNode && touch.phase == 0) carryFinger = touch.fingerId;
    }
}

void Orvek_UI_Common::PutBackCarried() { PutBackToPackage(); }

bool Orvek_UI_Common::AskToDiscardAt(glm::vec2 point) {
    if (ScreenPointToRubbishIndex(point) < 0) return false;
    // The item stays in hand while the question is open; AnswerRubbishQuestion settles what
    // becomes of it.
    OpenDialog(DialogCategory::NY_DropRubbish, "Do you really want to discard this?", false);
    return true;
}

bool Orvek_UI_Common::AnswerRubbishQuestion(const UIControl& control, int command) {
    if (command != 0 || dialogCategory != DialogCategory::NY_DropRubbish) return false;
    // Presses outside the message box are swallowed too, but without a click.
    if (uiSubManagerDialog && control.Parent() == uiSubManagerDialog) s2d::ClickSound(&Object());
    if (control.Id() == Id(Orvek_ControlId::UI_Button_NO)) {
        CloseDialog();
        // The item goes back before the hand is emptied, since afterwards nothing would say which
        // item it was.
        PutBackCarried();
        EmptyHand();
    } else if (control.Id() == Id(Orvek_ControlId::UI_Button_YES)) {
        CloseDialog();
        // The hand is not emptied here, so an override of ThrowAwayCarried has to see to that
        // itself.
        ThrowAwayCarried();
    }
    return true;
}

void Orvek_UI_Common::HandleSurface(int command, float wparam, float lparam) {
    // Stored before the switch because PressSurface and PutItemDown work from this point, the
    // latter without arguments. On a Move the pair is a distance, not a position.
    uiTouchPoint = {wparam, lparam};
    switch (command) {
        case UIClickMove::Begin:
            BeginPress();
            // BeginPress resets the state, so it must run before PressSurface, which may set the
            // state of another gesture and return false to keep it.
            if (PressSurface(uiTouchPoint)) uiState = 3;
            break;
        case UIClickMove::Move:
            if (uiState == 3)
                DragCarried(wparam, lparam);
            else
                DragSurface(wparam, lparam);
            break;
        case UIClickMove::End:
            // The item is put down while the state still says that it is carried.
            if (uiState == 3) PutItemDown();
            uiState = 0;
            break;
        default:
            break;
    }
}

void Orvek_UI_Common::ScrollList(Orvek_UIManagerExtra* list, float x, float yMin, float yMax, float dy) {
    engine::Object* cam = list ? list->CameraObject() : nullptr;
    if (!cam) return;
    const float s = s2d::Size();
    // The limits are scaled to pixels, but dy already is in pixels. At scale 2 with limits -200
    // and -90, a camera at -180 and a dy of 30 give -210, inside -400 to -180. The min keeps the
    // lower bound from passing the upper one, which std::clamp does not allow: with yMin above
    // yMax the list simply stays at yMax.
    cam->SetLocalPosition({x * s, std::clamp(cam->LocalPosition().y - dy, std::min(yMin, yMax) * s, yMax * s), 0});
}

void Orvek_UI_Common::OpenDialog(DialogCategory category, const std::string& text, bool bOK) {
    // The answer buttons carry the same ids whatever was asked, so the category is what tells the
    // handler which question a Yes or No belongs to.
    dialogCategory = category;
    if (uiSubManagerDialog) Orvek_UI_S_Dialog::ShowDialog(*uiSubManagerDialog, text, bOK);
}
