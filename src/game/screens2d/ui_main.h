#pragma once
// The first-generation HUD: a sprite container over the whole screen that sits on the hero's own object. It
// turns touches into hero commands (a stick, attack, skill, potion, weapon switch and chest key), opens the pause
// board, the hero sheet and the passive-skill screen, offers the way home after a cleared mission and shows the
// vitals, the mission counter and a fade from black. The hero drives it through HeroHud like the 3D HUD. The
// village gets the reduced set: stick, attack, hero sheet, passive skills and pause.

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hero/hero_hud.h"
#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/container.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

class Orvek_PlayerCom;
class Orvek_UIMain_CallBack;

class Orvek_UI_Main : public engine::Component, public UIHandler, public HeroHud {
public:
    Orvek_UIMain_CallBack* callback_handler = nullptr;
    float timeToUnload = 0;  // seconds since unused resources were last released
    UIManager* uiMainManagerBase = nullptr;
    std::shared_ptr<engine::Material> uiMatMain;
    std::shared_ptr<UIImage> uiMainBottle, uiMainSkill;
    std::shared_ptr<UIText> questAimNumber;

    // What the hero shows through HeroHud.
    std::shared_ptr<UIImage> hpBarImage, mpBarImage, mpCountImage, expBarImage, blackCoverImage;
    std::array<UIRect, 7> mpCountRects{};  // region k shows an energy count of k
    std::shared_ptr<UIClickButton> pauseBtn, backBtn, uiKeyButton;
    std::shared_ptr<UIText> uiBottleNumberText;
    std::shared_ptr<UIJoystickButton> stick;
    bool bBlackCoverOut = false;

    void Describe(engine::Schema& schema) override;
    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

    // HeroHud
    void SetPlayerCom(engine::Component* heroComponent) override;
    void SetClipHP(float fraction) override;
    void SetClipEnergy(float fraction) override;
    void SetEnergyNumber(int balls) override;
    void PlayEnergyAddPtl() override {}
    void SetClipExp(float fraction) override;
    void SetSkillIcon(std::string_view material) override;
    void SetBottleIcon(std::string_view material, int count) override;
    void ShowKey(bool show) override;
    bool GetKey() const override;
    void ShowAidKit(bool) override {}
    bool GetAidKit() const override { return false; }
    void ShowBackBtn() override;
    void SetMissionNumber(int number) override { SetCollectionNumber(number); }
    void SetBlackCoverAlpha(float alpha) override;
    float BlackCoverAlpha() const override;
    void ResetWheel() override;

    void SetCollectionNumber(int number);
    void InitBaseManager();
    void InitBaseManagerInVillage();
    void InitBaseManager_InfoBar();
    void InitBaseManager_PauseBtn();
    void InitBaseManager_SteeringWheel();
    void InitBaseManager_AttackBtns();
    void InitBaseManager_SkillBtns();
    void InitBaseManager_KeyBtns();
    void InitBaseManager_EquipBtns();
    void InitBaseManager_PassiveSkillBtns();
    void InitBaseManager_Cover();
    Orvek_PlayerCom* Hero() const;
    /// The stick's finger, or -1 when it is not held.
    int StickFinger() const { return stickFinger; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Build();
    void FeedTouches();
    void ReleaseStick();
    void OpenScreen(const char* plain, const char* tutorial, bool& seenFlag, const char* log, bool equip);
    void BindKeys();
    float U() const;
    glm::vec2 Screen() const;

    engine::Handle<engine::Component> playerCom;
    bool built = false;
    int stickFinger = -1;
    glm::vec2 stickDirection{0};  // the hero's direction while the stick is held
    float coverAlpha = 0;
    std::shared_ptr<engine::Material> coverMat;
    bool keysBound = false;
};
