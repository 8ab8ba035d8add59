#pragma once
// The in-game HUD the hero carries through dungeons and the village: bars, energy balls, the mission counter,
// action buttons, the wheel and a full-screen black cover. The hero drives it through HeroHud; it turns touches
// on its colliders into hero commands. Every setter skips quietly when the template lacks its objects.

#include <memory>
#include <string>
#include <vector>

#include "game/hero/hero_hud.h"
#include "game/screens/flow/ray_screen.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine
class Orvek_PlayerCom;

/// Told of the first opening of the equipment and passive-skill screens; the tutorial level implements it.
class Orvek_UIMain_CallBack {
public:
    virtual ~Orvek_UIMain_CallBack() = default;
    virtual void CallBack_OnEquipOpenFirstTime() = 0;
    virtual void CallBack_OnPassiveSkillOpenFirstTime() = 0;
};

namespace flow {
/// Pauses the mission and opens the hero sheet (`equip`) or the passive skills on top of it. The first opening
/// tells `handler`, is remembered with the tutorial's flags and opens the guided form `tutorial` instead.
void OpenHeroScreen(Orvek_PlayerCom* hero, Orvek_UIMain_CallBack* handler, bool equip, const char* plain,
                    const char* tutorial, bool& seenFlag, const char* log);
/// Pauses the mission, stops the hero and lets the pause board down on its chain.
void OpenPauseBoard(Orvek_PlayerCom* hero, const char* log);

struct WheelPose {
    glm::vec2 knob{0};  // where the knob sits, board units from the centre
    glm::vec2 move{0};  // the hero's direction: a unit vector, or zero inside the dead zone
};
/// The wheel under a finger at `offset` from its centre.
WheelPose Wheel(glm::vec2 offset, float radius);
/// Cuts a unit bar to the fraction along x and y: the bar's end at the largest x and z stays, the opposite edges
/// move in to the fraction, and their uvs follow, so the picture is cut rather than squeezed. `original` is the
/// uncut bar, since a bar cut to nothing could no longer tell its edges apart.
void ClipQuad(const std::vector<glm::vec3>& originalPositions, const std::vector<glm::vec2>& originalUvs,
              std::vector<glm::vec3>& positions, std::vector<glm::vec2>& uvs, float xScale, float yScale);
}  // namespace flow

class Orvek_UI_V_Main : public Orvek_RayScreen, public HeroHud {
public:
    Orvek_UIMain_CallBack* callback_handler = nullptr;
    float timeToUnload = 0;  // seconds since unused resources were last released

    engine::Handle<engine::Object> barObj, bloodBarObj, energyBallBGObj, energyBallPtl, energyBallObj, energyBallNumObj,
        bloodObj, expObj;
    engine::Handle<engine::Object> missionBarObj, missionAimIconObj, missionAimNumObj;
    engine::Handle<engine::Object> equipObj, passiveSkillObj, pauseObj, backHomePtl;
    engine::Handle<engine::Object> keyObj, aidkitObj;
    engine::Handle<engine::Object> wheelBGObj, wheelSubObj;
    engine::Handle<engine::Object> attackObj, weaponChangeObj;
    engine::Handle<engine::Object> bloodBottleBGObj, bottleIconObj, bottleNumObj;
    engine::Handle<engine::Object> skillBGObj, skillIconObj;
    engine::Handle<engine::Object> blackCoverObj;
    bool bBlackCoverOuting = false;
    float wheel_radius = 0.36f;  // board units
    /// Loaded when the HUD is made and held while it lives: the blank count, the counts 1 to 6, the way home.
    std::shared_ptr<engine::Material> matNull, matBackHome;
    std::vector<std::shared_ptr<engine::Material>> matEnergyNum;
    /// Keys that stand in for fingers on a machine with no touch screen, as "KEY:object name".
    std::vector<std::string> keyFingers;

    void Describe(engine::Schema& schema) override;

    // HeroHud
    void SetPlayerCom(engine::Component* heroComponent) override;
    void SetClipHP(float fraction) override;
    void SetClipEnergy(float fraction) override;
    void SetEnergyNumber(int balls) override;
    void PlayEnergyAddPtl() override;
    void SetClipExp(float fraction) override;
    void SetSkillIcon(std::string_view material) override;
    void SetBottleIcon(std::string_view material, int count) override;
    void ShowKey(bool show) override;
    bool GetKey() const override;
    void ShowAidKit(bool show) override;
    bool GetAidKit() const override;
    void ShowBackBtn() override;
    void SetMissionNumber(int number) override;
    void SetBlackCoverAlpha(float alpha) override;
    float BlackCoverAlpha() const override;
    void ResetWheel() override;

    void InitBaseManager_InfoBar();
    void InitBaseManager_EquipBtns();
    void InitBaseManager_PassiveSkillBtns();
    void InitBaseManager_PauseBtn();
    void InitBaseManager_KeyBtns();
    void InitBaseManager_SteeringWheel();
    void InitBaseManager_AttackBtns();
    void InitBaseManager_SkillBtns();
    void InitBaseManager_Cover() {}
    void InitBaseManager() {}
    void InitBaseManagerInVillage() {}

    /// What a finger does on a named control; `origin` is the ray's start on the board.
    void OnTouchHit(int phase, const std::string& name, glm::vec3 origin);
    /// Ends the frame's touch step: places the knob and steers the hero.
    void SteerWheel();
    Orvek_PlayerCom* Hero() const;

private:
    engine::Handle<engine::Component> playerCom;
    glm::vec2 wheelOffset{0};
    std::vector<std::pair<engine::Handle<engine::Object>, std::shared_ptr<const engine::Mesh>>> uncutBars;
    float coverAlpha = 0;
    void SetClip(engine::Object* obj, float xScale, float yScale);
    void BindKeyFingers();
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
