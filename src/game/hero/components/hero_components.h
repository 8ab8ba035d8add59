#pragma once
// The hero's scene components: the warrior in a dungeon, the hero in the village and on the select screen, the
// clip-event receiver on the model, and the reward chest. Each plays the rules of its controller class through
// the scene seams of HeroScene. Other folders find the hero through GetComponent<Orvek_PlayerCom>().

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hero/components/hero_scene.h"
#include "game/hero/controller/receiver.h"
#include "game/hero/controller/village.h"
#include "game/hero/controller/warrior.h"

class Orvek_S_Camera;

namespace hero {
/// Frees package slot 0 of the profile for the enchanter's gift: what lies there moves to the first free package
/// slot while the package has room, else to the first free storage slot. False, with nothing moved, when neither
/// has a free slot.
bool MakeRoomInPackageSlot0();
}  // namespace hero

/// Fields and HUD handling shared by the dungeon and village components.
struct HeroComponentParts {
    engine::Handle<engine::Object> characterObj;
    engine::Handle<engine::Object> cameraParentObj;
    engine::Handle<engine::Object> shadowObject;
    std::vector<engine::Handle<engine::Object>> effect_weaponLight;
    std::vector<engine::Handle<engine::Object>> effect_attackObj;
    std::vector<engine::Handle<engine::Object>> effect_defenseObj;
    engine::Handle<engine::Object> hudObj;  // the HUD made at start
    engine::Handle<engine::Component> hudCom;
    hero::HeroRefs refs;
    std::unique_ptr<hero::HeroScene> scene;

    void DescribeParts(engine::Schema& schema);
    /// Makes the HUD from its template and binds the hero's seams; answers the HUD found on it.
    HeroHud* Attach(engine::Component& self, Orvek_PlayerCom& hero, std::string_view hudTemplate);
    void PlaceRig(engine::Object& hero);
    bool ReferencesPresent() const { return characterObj && cameraParentObj && shadowObject; }
};

/// Registered as "Orvek_PlayerCom_Warrior".
class WarriorComponent : public engine::Component, public Orvek_PlayerCom_Warrior, protected HeroComponentParts {
public:
    void Describe(engine::Schema& schema) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

/// Registered as "Orvek_PlayerComInVillage".
class VillageComponent : public engine::Component,
                         public Orvek_PlayerComInVillage,
                         protected HeroComponentParts,
                         private hero::VillageSeams {
public:
    engine::Handle<engine::Object> epilogueObj;  // its children's emitters are the walking dust
    void Describe(engine::Schema& schema) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    Orvek_NPC* NpcOn(const hero::RayHit& hit) override;
    void SetWalkingDust(bool on) override;
    bool InNPC() const override;
    bool ShopEnchantDone() const override;
    bool ClearPackageSlot0() override;
    void GiveStarterSword() override;
};

/// Dresses the displayed hero on the title screen and idles it.
class Orvek_PlayerComInSelect : public engine::Component {
public:
    void SetAvatar();

private:
    void OnStart() override;
};

/// Registered as "Orvek_PlayerAnimationReceiver": sits on the model and answers its clip events.
class ReceiverComponent : public engine::Component, public Orvek_PlayerAnimationReceiver, private hero::SoundBank {
public:
    void Describe(engine::Schema& schema) override;

protected:
    /// Finds the controller on the model's parent; the co-op receiver adds its own start.
    void OnStart() override;

private:
    // The receiver's own handlers, reached through this class so that the event table calls a member of it.
    void Ev_OnPlayerAttack_ChangeWeapon() { OnPlayerAttack_ChangeWeapon(); }
    void Ev_OnPlayerAttack_TakeMedicine() { OnPlayerAttack_TakeMedicine(); }
    void Ev_OnAttackHit() { OnAttackHit(); }
    void Ev_OnSkillNumbStart() { OnSkillNumbStart(); }
    void Ev_OnSkillNumbEnd() { OnSkillNumbEnd(); }
    void Ev_OnSkillHit(int step) { OnSkillHit(step); }
    // Clip events, each passed on by name.
    void Ev_OnAttack01MoveStart() { Forward("OnAttack01MoveStart", 0); }
    void Ev_OnAttack02MoveStart() { Forward("OnAttack02MoveStart", 0); }
    void Ev_OnAttack03MoveStart() { Forward("OnAttack03MoveStart", 0); }
    void Ev_OnAttackTrail() { Forward("OnAttackTrail", 0); }
    void Ev_OnKick() { Forward("OnKick", 0); }
    void Ev_OnKickOver() { Forward("OnKickOver", 0); }
    void Ev_OnSkillLerpStart() { Forward("OnSkillLerpStart", 0); }
    void Ev_OnSkillMoveStart() { Forward("OnSkillMoveStart", 0); }
    void Ev_OnSkillMoveEnd() { Forward("OnSkillMoveEnd", 0); }
    void Ev_OnSkillNumbProtected() { Forward("OnSkillNumbProtected", 0); }
    void Ev_OnParticle_Charge() { Forward("OnParticle_Charge", 0); }
    void Ev_OnParticle_DemonSlash(int step) { Forward("OnParticle_DemonSlash", step); }
    void Ev_OnParticle_LeapAttack(int step) { Forward("OnParticle_LeapAttack", step); }
    void Ev_OnParticle_ShieldBreak(int step) { Forward("OnParticle_ShieldBreak", step); }
    void Ev_OnParticle_Slam(int step) { Forward("OnParticle_Slam", step); }
    void Ev_OnParticle_WhirlWind(int step) { Forward("OnParticle_WhirlWind", step); }
    void Ev_OnParticle_Charge_Axe(int step) { Forward("OnParticle_Charge_Axe", step); }
    void Ev_OnParticle_Charge_Hammer(int step) { Forward("OnParticle_Charge_Hammer", step); }
    void Ev_OnParticle_Charge_Sword(int step) { Forward("OnParticle_Charge_Sword", step); }
    void Ev_OnParticle_Whirlwind(int step) { Forward("OnParticle_Whirlwind", step); }
    void Ev_PlayAudio(const std::string& name) { PlayAudio(name); }
    void Ev_StopAudio(const std::string& name) { StopAudio(name); }
    bool SoundOn() const override;
    bool Has(std::string_view childName) const override;
    bool Create(std::string_view childName, std::string_view eventName) override;
    void Play(std::string_view childName) override;
    void Stop(std::string_view childName) override;
    float RunSpeed() const override;
    void LogError(std::string_view text) override;
    void LogInfo(std::string_view text) override;
    engine::Object* AudioObject(bool create) const;
};

/// The reward chest of a finished mission, driven by its own clips.
class Orvek_S_AutoQuestReward : public engine::Component {
public:
    engine::Handle<engine::Object> playerObj;
    void Describe(engine::Schema& schema) override;
    void OnFallOver();
    void OnOpenMidLight();
    void OnOpenEnd();
    void PlayAudio(const std::string& audioName);

private:
    void OnStart() override;
};
