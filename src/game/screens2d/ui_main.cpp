/*
 * Builds the HUD once, in a full or a village layout, and turns its touches into hero moves,
 * attacks and screens. OnUpdate feeds touches to the control container, whose events come back
 * through HandleEvent; the setters carry values the other way, to the bars, icons and cover.
 * Layouts differ in the controls they create, so the setters test their control first. stickFinger
 * and stickDirection link the touch loop, the stick's events and the steering in each frame.
 * OnCreate must build the controls before OnStart binds keys to their positions.
 */
#include "game/screens2d/ui_main.h"

#include <cmath>

#include "engine/assets/log.h"
#include "engine/input/key_fingers.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/hero/controller/player_com.h"
#include "game/screens/flow/hud.h"
#include "game/screens2d/ids.h"
#include "game/screens2d/kit2d.h"

ENGINE_COMPONENT(Orvek_UI_Main);

namespace {
UIRect MainTextureRect(const std::shared_ptr<engine::Material>& mat) {
    const glm::vec2 t = MainTextureSize(mat.get());
    return {0, 0, t.x, t.y};
}
// An exact match on two scene names; a scene with another name gets the full HUD.
bool IsVillage(const std::string& scene) { return scene == "Orvek_Tutor_Village" || scene == "Orvek_Scene_Village"; }
}  // namespace

void Orvek_UI_Main::Describe(engine::Schema& s) { s.Field("timeToUnload", timeToUnload); }

float Orvek_UI_Main::U() const { return s2d::Size(); }

glm::vec2 Orvek_UI_Main::Screen() const { return glm::vec2(engine::Camera::LogicalScreen()); }

// Null when the stored component is missing or of another type, so callers test the result before
// use.
Orvek_PlayerCom* Orvek_UI_Main::Hero() const { return dynamic_cast<Orvek_PlayerCom*>(playerCom.Get()); }

void Orvek_UI_Main::SetPlayerCom(engine::Component* hero) { playerCom = hero; }

// Loads the preferences if nothing has done so yet, then looks for the hero among the components
// of its own object. The material must be set before Build, because the controls take it as they
// are created.
void Orvek_UI_Main::OnCreate() {
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
    for (auto& c : Object().Components())
        if (dynamic_cast<Orvek_PlayerCom*>(c.get())) playerCom = c.get();
    uiMatMain = s2d::Mat("UI/uiMain_M");
    Build();
}

void Orvek_UI_Main::OnStart() {
    if (!Hero()) engine::log::Error("The 2D HUD needs the hero on its own object");
    BindKeys();
}

void Orvek_UI_Main::Build() {
    // A second call would add another container with a duplicate set of controls.
    if (built) return;
    built = true;
    engine::Object* o = GetWorld().CreateObject("UI_MainManagerBase");
    uiMainManagerBase = o->AddComponent<UIManager>();
    uiMainManagerBase->m_bCenterForiPad = false;
    uiMainManagerBase->SetParameter(13, 1, false);
    uiMainManagerBase->SetUIHandler(this);
    if (IsVillage(Orvek_S_LevelManager::GetCurrentLevelName()))
        InitBaseManagerInVillage();
    else
        InitBaseManager();
}

namespace {
// HUD rects are screen pixels already; regions are atlas pixels times u.
UIRect Px(float x, float y, float w, float h) { return {x, y, w, h}; }
}  // namespace

// The quest panel is built first and only when there is a current quest; the rest depends on
// bOperation. Controls skipped here stay null, which the setters and BindKeys allow for.
void Orvek_UI_Main::InitBaseManager() {
    const float u = U(), W = Screen().x, H = Screen().y;
    UIManager& m = *uiMainManagerBase;
    if (const auto& quest = Orvek_S_QuestParse::currentQuest) {
        m.Add(s2d::ImagePx(uiMatMain, Px(W / 2 - 55 * u, H - 36 * u, 109 * u, 29 * u),
                           Px(147 * u, 192 * u, 109 * u, 29 * u)));
        const std::string path = "UI/Element/MAT_" + quest->name;
        engine::log::Info("{}", path);
        auto mat = s2d::MatExact(path);
        const glm::vec2 tex = MainTextureSize(mat.get());
        m.Add(s2d::ImagePx(mat, Px(W / 2 - 43 * u, H - 32 * u, 22 * u, 22 * u), Px(0, 0, tex.x, tex.y),
                           {.stretch = true, .touches = true}));
        questAimNumber = std::make_shared<UIText>();
        s2d::UseFont(*questAimNumber, "Fonts/OrvekFont06");
        questAimNumber->SetAlignStyle(UIText::enAlignStyle::right);
        questAimNumber->SetLineSpacing(0);
        questAimNumber->SetRect(Px(W / 2 - 55 * u, H - 34 * u, 109 * u, 25 * u));
        // With no quest items and an aim of 0 the text stays empty instead of reading "0/0".
        if (!Orvek_S_QuestParse::hasQuestItems.empty() || quest->collection_aimNumber > 0)
            SetCollectionNumber(static_cast<int>(Orvek_S_QuestParse::hasQuestItems.size()));
        m.Add(questAimNumber);
    }
    // While the flag is down, this pass raises it and stops with the quest panel alone: no stick,
    // buttons, bars or cover. The next HUD built finds the flag up and gets the full layout.
    if (!Orvek_TutorCenter::bOperation) {
        Orvek_TutorCenter::bOperation = true;
        engine::log::Info("bbbbb");
        return;
    }
    InitBaseManager_InfoBar();
    InitBaseManager_PauseBtn();
    InitBaseManager_SteeringWheel();
    InitBaseManager_AttackBtns();
    InitBaseManager_SkillBtns();
    InitBaseManager_KeyBtns();
    InitBaseManager_EquipBtns();
    InitBaseManager_PassiveSkillBtns();
    InitBaseManager_Cover();
    // Must follow InitBaseManager_Cover, which ends by setting the alpha to 0. The screen starts
    // black and OnUpdate fades it out.
    SetBlackCoverAlpha(1);
    bBlackCoverOut = true;
}

// Leaves out the info bar, skill, bottle, weapon change, key and cover, so their setters do
// nothing here. The pause button sits 42 units below the top edge, where the full layout has its
// info bar, instead of 105. It is not kept in pauseBtn, and without a backBtn ShowBackBtn has no
// effect.
void Orvek_UI_Main::InitBaseManagerInVillage() {
    const float u = U(), H = Screen().y;
    InitBaseManager_SteeringWheel();
    InitBaseManager_AttackBtns();
    InitBaseManager_EquipBtns();
    InitBaseManager_PassiveSkillBtns();
    auto pause = std::make_shared<UIClickButton>();
    pause->SetTexture(UIButtonBase::State::Normal, uiMatMain, Px(138 * u, 114 * u, 34 * u, 34 * u));
    pause->SetTexture(UIButtonBase::State::Pressed, uiMatMain, Px(138 * u, 114 * u, 34 * u, 34 * u));
    pause->SetRect(Px(8 * u, H - 42 * u, 34 * u, 34 * u));
    pause->SetId(Id(Orvek_ControlId::UI_Button_Pause));
    uiMainManagerBase->Add(pause);
}

namespace {
// The region gives the drawn size and the rect the place on screen. Both are already in pixels, so
// a button 48 * u wide shrinks to 44.16 * u when pressed.
std::shared_ptr<UIClickButton> HudButton(const std::shared_ptr<engine::Material>& mat, UIRect rect, UIRect region,
                                         Orvek_ControlId id) {
    auto b = std::make_shared<UIClickButton>();
    b->SetTexture(UIButtonBase::State::Normal, mat, region);
    b->SetTexture(UIButtonBase::State::Pressed, mat, region);
    // A pressed button is drawn a little smaller, so a finger sees it go down.
    b->SetTextureSize(UIButtonBase::State::Pressed, {region.width * 0.92f, region.height * 0.92f});
    b->SetRect(rect);
    b->SetId(Id(id));
    return b;
}
}  // namespace

void Orvek_UI_Main::InitBaseManager_InfoBar() {
    const float u = U(), H = Screen().y;
    UIManager& m = *uiMainManagerBase;
    m.Add(s2d::ImagePx(uiMatMain, Px(6 * u, H - 49 * u, 43 * u, 43 * u), Px(0, 213 * u, 43 * u, 43 * u),
                       {.touches = true}));
    // Takes the same rect as the image added before it, but only this one is kept, for
    // SetClipEnergy to clip.
    mpBarImage = s2d::ImagePx(uiMatMain, Px(6 * u, H - 49 * u, 43 * u, 43 * u), Px(43 * u, 213 * u, 43 * u, 43 * u),
                              {.touches = true});
    m.Add(mpBarImage);
    // Entry 0 has no size, so zero balls draw nothing. Entries 1 to 6 lie side by side, 22 units
    // apart: entry 3 starts at 124 + 2 * 22 = 168.
    mpCountRects[0] = Px(124 * u, 221 * u, 0, 0);
    for (int k = 1; k <= 6; ++k)
        mpCountRects[k] = Px((124 + 22 * static_cast<float>(k - 1)) * u, 221 * u, 22 * u, 35 * u);
    mpCountImage = s2d::ImagePx(uiMatMain, Px(10 * u, H - 44 * u, 40 * u, 32 * u), Px(124 * u, 221 * u, 22 * u, 35 * u),
                                {.touches = true});
    m.Add(mpCountImage);
    m.Add(s2d::ImagePx(uiMatMain, Px(0, H - 55 * u, 138 * u, 55 * u), Px(0, 127 * u, 138 * u, 55 * u),
                       {.touches = true}));
    hpBarImage = s2d::ImagePx(uiMatMain, Px(55 * u, H - 32 * u, 74 * u, 21 * u), Px(0, 182 * u, 74 * u, 21 * u),
                              {.touches = true});
    m.Add(hpBarImage);
    expBarImage = s2d::ImagePx(uiMatMain, Px(53 * u, H - 43 * u, 52 * u, 6 * u), Px(0, 203 * u, 52 * u, 6 * u),
                               {.touches = true});
    m.Add(expBarImage);
}

void Orvek_UI_Main::InitBaseManager_PauseBtn() {
    const float u = U(), H = Screen().y;
    pauseBtn = HudButton(uiMatMain, Px(8 * u, H - 105 * u, 34 * u, 34 * u), Px(138 * u, 114 * u, 34 * u, 34 * u),
                         Orvek_ControlId::UI_Button_Pause);
    uiMainManagerBase->Add(pauseBtn);
    // Shares the rect of the pause button and starts hidden and disabled; ShowBackBtn swaps the
    // two, so only one of them can be pressed at a time.
    backBtn = HudButton(uiMatMain, Px(8 * u, H - 105 * u, 34 * u, 34 * u), Px(86 * u, 221 * u, 35 * u, 35 * u),
                        Orvek_ControlId::UI_Button_Back);
    backBtn->SetEnable(false);
    backBtn->SetVisible(false);
    uiMainManagerBase->Add(backBtn);
}

void Orvek_UI_Main::InitBaseManager_SteeringWheel() {
    const float u = U();
    uiMainManagerBase->Add(
        s2d::ImagePx(uiMatMain, Px(8 * u, 8 * u, 127 * u, 127 * u), Px(0, 0, 127 * u, 127 * u), {.touches = true}));
    stick = std::make_shared<UIJoystickButton>();
    stick->SetTexture(UIButtonBase::State::Normal, uiMatMain, Px(127 * u, 76 * u, 38 * u, 38 * u));
    stick->SetTexture(UIButtonBase::State::Pressed, uiMatMain, Px(127 * u, 76 * u, 38 * u, 38 * u));
    // The rect is the whole wheel, not the 38-unit knob, so a finger may land anywhere on the
    // wheel to take hold of it.
    stick->SetRect(Px(8 * u, 8 * u, 127 * u, 127 * u));
    stick->SetMaxDistance(80);
    stick->SetId(Id(Orvek_ControlId::UI_Button_Joystick));
    uiMainManagerBase->Add(stick);
}

void Orvek_UI_Main::InitBaseManager_AttackBtns() {
    const float u = U(), W = Screen().x;
    uiMainManagerBase->Add(HudButton(uiMatMain, Px(W - 80 * u, 4 * u, 76 * u, 76 * u), Px(127 * u, 0, 76 * u, 76 * u),
                                     Orvek_ControlId::UI_Button_Attack));
}

void Orvek_UI_Main::InitBaseManager_SkillBtns() {
    const float u = U(), W = Screen().x;
    UIManager& m = *uiMainManagerBase;
    // Has no material until SetSkillIcon gives it one, and HandleEvent reads that as an empty
    // slot. At 38 units it is centred in the 48-unit button added next: both have their middle 116
    // units from the right edge and 30 from the bottom.
    uiMainSkill = s2d::ImagePx(nullptr, Px(W - 135 * u, 11 * u, 38 * u, 38 * u), Px(0, 0, 64, 64), {.stretch = true});
    m.Add(uiMainSkill);
    m.Add(HudButton(uiMatMain, Px(W - 140 * u, 6 * u, 48 * u, 48 * u), Px(208 * u, 48 * u, 48 * u, 48 * u),
                    Orvek_ControlId::UI_Button_Skill));
    m.Add(HudButton(uiMatMain, Px(W - 120 * u, 70 * u, 48 * u, 48 * u), Px(208 * u, 0, 48 * u, 48 * u),
                    Orvek_ControlId::UI_Button_Bottle));
    // Lies on the rect of the bottle button. Its scale is only a start value, which SetBottleIcon
    // works out again from the real texture size.
    uiMainBottle = s2d::ImagePx(nullptr, Px(W - 120 * u, 70 * u, 48 * u, 48 * u), Px(0, 0, 64, 64),
                                {.scale = {0.5f * u, 0.5f * u}});
    m.Add(uiMainBottle);
    uiBottleNumberText = std::make_shared<UIText>();
    s2d::UseFont(*uiBottleNumberText, "Fonts/OrvekFont01");
    uiBottleNumberText->SetAlignStyle(UIText::enAlignStyle::right);
    uiBottleNumberText->SetLineSpacing(0);
    uiBottleNumberText->SetRect(Px(W - 136 * u, 66 * u, 48 * u, 24 * u));
    uiBottleNumberText->SetEnable(false);
    m.Add(uiBottleNumberText);
    m.Add(HudButton(uiMatMain, Px(W - 54 * u, 90 * u, 48 * u, 48 * u), Px(208 * u, 96 * u, 48 * u, 48 * u),
                    Orvek_ControlId::UI_Button_WeaponChange));
}

void Orvek_UI_Main::InitBaseManager_KeyBtns() {
    const float u = U(), W = Screen().x, H = Screen().y;
    uiKeyButton = HudButton(uiMatMain, Px(W - 60 * u, H / 2 - 10 * u, 48 * u, 48 * u),
                            Px(208 * u, 144 * u, 48 * u, 48 * u), Orvek_ControlId::UI_Button_Key);
    // Hidden until ShowKey. The enabled flag is also the state that GetKey reports, so it must
    // change together with the visibility.
    uiKeyButton->SetEnable(false);
    uiKeyButton->SetVisible(false);
    uiMainManagerBase->Add(uiKeyButton);
}

void Orvek_UI_Main::InitBaseManager_EquipBtns() {
    const float u = U(), W = Screen().x, H = Screen().y;
    uiMainManagerBase->Add(HudButton(uiMatMain, Px(W - 100 * u, H - 40 * u, 36 * u, 36 * u),
                                     Px(165 * u, 76 * u, 36 * u, 36 * u), Orvek_ControlId::UI_Button_Pause_Package));
}

void Orvek_UI_Main::InitBaseManager_PassiveSkillBtns() {
    const float u = U(), W = Screen().x, H = Screen().y;
    uiMainManagerBase->Add(HudButton(uiMatMain, Px(W - 50 * u, H - 40 * u, 36 * u, 36 * u),
                                     Px(172 * u, 112 * u, 36 * u, 36 * u), Orvek_ControlId::UI_Button_Pause_Skill));
}

void Orvek_UI_Main::InitBaseManager_Cover() {
    const glm::vec2 s = Screen();
    // A copy, because SetBlackCoverAlpha writes into the material's colour; fading the shared one
    // would fade whatever else uses it. If the material is not found, coverMat stays null and the
    // colour is skipped.
    if (auto shared = s2d::MatExact("Textures/blackBlock_M")) coverMat = shared->Copy();
    blackCoverImage = s2d::ImagePx(coverMat, Px(0, 0, s.x, s.y), Px(0, 0, s.x, s.y), {.touches = true});
    uiMainManagerBase->Add(blackCoverImage);
    SetBlackCoverAlpha(0);
}

// The hero's view of the HUD.

void Orvek_UI_Main::SetClipHP(float f) {
    // The share is clamped, so 1.3 shows a full bar and a negative value an empty one.
    if (hpBarImage) hpBarImage->SetClipX(std::clamp(f, 0.0f, 1.0f));
}
void Orvek_UI_Main::SetClipExp(float f) {
    if (expBarImage) expBarImage->SetClipX(std::clamp(f, 0.0f, 1.0f));
}
void Orvek_UI_Main::SetClipEnergy(float f) {
    if (mpBarImage) mpBarImage->SetClipY(std::clamp(f, 0.0f, 1.0f));
}
void Orvek_UI_Main::SetEnergyNumber(int balls) {
    // A count outside 0 to 6 has no entry in mpCountRects and leaves the last picture standing.
    if (!mpCountImage || balls < 0 || balls > 6) return;
    const UIRect& r = mpCountRects[static_cast<size_t>(balls)];
    mpCountImage->SetTexture(r);
    // The size must follow the region: entry 0 shrinks the picture to nothing, and the next count
    // has to bring back 22 by 35 units.
    mpCountImage->SetTextureSize({r.width, r.height});
}

// An empty name, or one found in neither folder, clears the icon. That also turns off the skill
// button, since HandleEvent asks for a material before it attacks.
void Orvek_UI_Main::SetSkillIcon(std::string_view name) {
    if (!uiMainSkill) return;
    std::shared_ptr<engine::Material> mat;
    if (!name.empty()) {
        mat = s2d::Mat("UI/Icons/Skill/" + std::string(name));
        if (!mat) mat = s2d::MatExact("UI/Skill/" + std::string(name));
    }
    uiMainSkill->SetTexture(mat, MainTextureRect(mat));
    uiMainSkill->SetScale();
}

void Orvek_UI_Main::SetBottleIcon(std::string_view name, int count) {
    if (!uiMainBottle) return;
    auto mat = name.empty() ? nullptr : s2d::MatExact("UI/Equip/" + std::string(name));
    uiMainBottle->SetTexture(mat, MainTextureRect(mat));
    uiMainBottle->SetRect(uiMainBottle->Rect());
    const UIRect r = uiMainBottle->Rect();
    const glm::vec2 tex = MainTextureSize(mat.get());
    // Fits the icon to 80% of its rect in each direction. With u = 2 the rect is 96 pixels wide,
    // so a 64-pixel texture gets a scale of 96 * 0.8 / 64 = 1.2.
    uiMainBottle->SetScale(r.width * 0.8f / tex.x, r.height * 0.8f / tex.y);
    // A single bottle shows no number, and neither does a count without an icon.
    if (uiBottleNumberText) uiBottleNumberText->SetText(mat && count > 1 ? std::to_string(count) : "");
}

void Orvek_UI_Main::ShowKey(bool show) {
    if (!uiKeyButton) return;
    uiKeyButton->SetEnable(show);
    uiKeyButton->SetVisible(show);
}
bool Orvek_UI_Main::GetKey() const { return uiKeyButton && uiKeyButton->Enable(); }

void Orvek_UI_Main::ShowBackBtn() {
    if (!backBtn) return;
    backBtn->SetEnable(true);
    backBtn->SetVisible(true);
    if (pauseBtn) {
        pauseBtn->SetEnable(false);
        pauseBtn->SetVisible(false);
    }
}

void Orvek_UI_Main::SetBlackCoverAlpha(float alpha) {
    coverAlpha = alpha;
    if (!blackCoverImage) return;
    if (coverMat) coverMat->color.w = alpha;
    // At the end of a fade the cover is disabled as well as hidden, because FeedTouches refuses
    // new stick touches while it is enabled.
    const bool shown = alpha > 0.0001f;
    blackCoverImage->SetVisible(shown);
    blackCoverImage->SetEnable(shown);
}
// Without a cover this is 0, even though coverAlpha still holds the last value set.
float Orvek_UI_Main::BlackCoverAlpha() const { return blackCoverImage ? coverAlpha : 0; }

void Orvek_UI_Main::ResetWheel() { ReleaseStick(); }

void Orvek_UI_Main::SetCollectionNumber(int number) {
    const auto& quest = Orvek_S_QuestParse::currentQuest;
    // Needs both the text and the quest, which supplies the number after the slash: 2 of 5 reads
    // "2/5".
    if (!questAimNumber || !quest) return;
    questAimNumber->SetText(std::to_string(number) + "/" + std::to_string(quest->collection_aimNumber));
}

// Touches.

void Orvek_UI_Main::ReleaseStick() {
    if (stick && stickFinger >= 0) {
        UITouchInner up;
        up.fingerId = stickFinger;
        up.phase = 3;
        up.position = stick->Rect().center();
        stick->HandleInput(up);
    }
    stickFinger = -1;
    stickDirection = {0, 0};
}

void Orvek_UI_Main::FeedTouches() {
    // Each touch is a copy, so changing its phase below leaves the input manager's list as it was.
    for (UITouchInner touch : iPhoneInputMgr::MockTouches()) {
        // Only a touch that begins on the wheel can claim the stick, and only while no other
        // finger holds it. A finger that slides onto the wheel later does not steer.
        if (stick && touch.phase == 0 && stickFinger < 0 && stick->PtInRect(touch.position) &&
            !(blackCoverImage && blackCoverImage->Enable()))
            stickFinger = touch.fingerId;
        // A cancelled stick finger is let go as if lifted, so the hero stops.
        if (touch.fingerId == stickFinger && touch.phase == 4) touch.phase = 3;
        uiMainManagerBase->HandleInput(touch, false);
        // Let go after HandleInput, so the stick still receives the lift. Clearing the direction
        // here ends the steering in OnUpdate within the same frame.
        if (touch.fingerId == stickFinger && touch.phase == 3) {
            stickFinger = -1;
            stickDirection = {0, 0};
        }
    }
}

void Orvek_UI_Main::OnUpdate() {
    timeToUnload += engine::Time::DeltaTime();
    Orvek_PlayerCom* hero = Hero();
    // The counter runs on past 30 seconds while the hero is numb and starts again at the first
    // frame after that.
    if (timeToUnload > 30 && !(hero && hero->IsNumb())) {
        timeToUnload = 0;
        engine::log::Info(".......Unload.......");
    }
    if (bBlackCoverOut) {
        // Falls by the frame time, so a cover at 1 is gone after one second whatever the frame
        // rate. This stands before the early return below, so the fade goes on while a board is
        // up.
        float a = coverAlpha - engine::Time::DeltaTime();
        if (a <= 0) {
            a = 0;
            bBlackCoverOut = false;
        }
        SetBlackCoverAlpha(a);
    }
    if (Orvek_Sys::InNPC() || Orvek_Sys::Pause()) {
        // A finger lifted while a board is up would never reach the stick: let it go now.
        if (stickFinger >= 0) ReleaseStick();
        return;
    }
    if (!uiMainManagerBase) return;
    // Touches come before the steering, so a direction changed in this frame is used at once and a
    // lifted stick no longer moves the hero.
    FeedTouches();
    // Held, the stick steers every frame, so a hero stopped by a scripted moment walks on when it ends.
    if (stickFinger >= 0 && hero && stickDirection != glm::vec2(0)) hero->StartContinousMove(stickDirection);
}

void Orvek_UI_Main::OpenScreen(const char* plain, const char* tutorial, bool& seenFlag, const char* log, bool equip) {
    // The HUD stops reading touches while a board is up, so the stick is let go before the screen
    // opens.
    ReleaseStick();
    // The guided form where the content has one; the plain screen otherwise.
    flow::OpenHeroScreen(Hero(), callback_handler, equip, plain, s2d::SceneExists(tutorial) ? tutorial : plain,
                         seenFlag, log);
}

void Orvek_UI_Main::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    if (!control) return;
    Orvek_PlayerCom* hero = Hero();
    const auto id = static_cast<Orvek_ControlId>(control->Id());
    // Handled before the click test, because the stick reports an angle and a distance under its
    // own commands. wparam is the angle and lparam the distance: angle 0 gives (-1, 0), and a
    // distance under 0.001 gives no direction, which stops the hero. The direction is kept for
    // OnUpdate to repeat.
    if (id == Orvek_ControlId::UI_Button_Joystick) {
        glm::vec2 dir{0};
        if (lparam >= 0.001f) dir = {-std::cos(wparam), -std::sin(wparam)};
        stickDirection = dir;
        if (hero) hero->StartContinousMove(dir);
        return;
    }
    if (command != UIClickButton::Click) return;
    switch (id) {
        case Orvek_ControlId::UI_Button_Bottle:
            // An empty slot has no material, so pressing it does nothing; the skill button follows
            // the same rule. The number passed picks the action: 0 attack, 1 weapon change, 2 key,
            // 3 skill, 4 bottle.
            if (hero && uiMainBottle && uiMainBottle->m_Sprite[0]->Material()) hero->PlayerAttack(4);
            break;
        case Orvek_ControlId::UI_Button_WeaponChange:
            if (hero) hero->PlayerAttack(1);
            break;
        case Orvek_ControlId::UI_Button_Skill:
            if (hero && uiMainSkill && uiMainSkill->m_Sprite[0]->Material()) hero->PlayerAttack(3);
            break;
        case Orvek_ControlId::UI_Button_Attack:
            if (hero) hero->PlayerAttack(0);
            break;
        case Orvek_ControlId::UI_Button_Key:
            if (hero) hero->PlayerAttack(2);
            break;
        case Orvek_ControlId::UI_Button_Pause_Package:
            OpenScreen("Orvek_UI_Equip", "Orvek_TutorUI_Equip", Orvek_TutorCenter::bEquip,
                       "==============================UI Main Package", true);
            break;
        case Orvek_ControlId::UI_Button_Pause_Skill:
            OpenScreen("Orvek_UI_PassiveSkill", "Orvek_TutorUI_PassiveSkill", Orvek_TutorCenter::bSkill,
                       "==============================UI Main Skill", false);
            break;
        case Orvek_ControlId::UI_Button_Back:
            // The pending timed return is removed first, since this press already goes to the
            // village and the timer would otherwise still be waiting.
            Orvek_Timer::GetInstance().Remove(Orvek_Timer::Callback(Orvek_S_LevelManager::kReturnHome, nullptr));
            Orvek_S_LevelManager::BackToVillage();
            break;
        case Orvek_ControlId::UI_Button_Pause:
            ReleaseStick();
            flow::OpenPauseBoard(hero, "==============================UI Main Pause");
            break;
        default:
            break;
    }
}

// Ties each key to the middle of its button, so a key press acts as a finger there. Positions are
// read once, and controls moved later would need a new call. Without a stick nothing is bound and
// keysBound stays false. In the village only J and P find a button.
void Orvek_UI_Main::BindKeys() {
    if (!stick) return;
    const UIRect r = stick->Rect();
    // The radius of 60 units stays just inside the wheel, which reaches 63.5 units from its
    // middle.
    engine::KeyFingers::SetWheel(r.center(), 60 * U());
    keysBound = true;
    for (auto& c : uiMainManagerBase->Controls()) {
        const char* key = nullptr;
        switch (static_cast<Orvek_ControlId>(c->Id())) {
            case Orvek_ControlId::UI_Button_Attack:
                key = "J";
                break;
            case Orvek_ControlId::UI_Button_Skill:
                key = "K";
                break;
            case Orvek_ControlId::UI_Button_WeaponChange:
                key = "L";
                break;
            case Orvek_ControlId::UI_Button_Bottle:
                key = "H";
                break;
            case Orvek_ControlId::UI_Button_Key:
                key = "E";
                break;
            case Orvek_ControlId::UI_Button_Pause:
                // The back button has the same rect, so once ShowBackBtn has swapped them this key
                // lands on that one.
                key = "P";
                break;
            default:
                break;
        }
        if (key) engine::KeyFingers::BindKey(key, c->Rect().center());
    }
}

void Orvek_UI_Main::OnDestroy() {
    // A HUD that bound nothing leaves the bindings alone. The letters below must match those in
    // BindKeys, or a key would go on pressing a spot where the button is gone.
    if (!keysBound) return;
    engine::KeyFingers::ClearWheel();
    for (const char* key : {"J", "K", "L", "H", "E", "P"}) engine::KeyFingers::UnbindKey(key);
}
