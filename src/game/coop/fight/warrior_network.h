#pragma once
// The warrior of a co-op dungeon, one avatar per member. On each client one avatar is the local hero: it plays as
// the dungeon warrior does and tells the others every clip it starts and stops, its potions, its revival and the
// aid it gives. The others are copies that run nothing of their own: the pose replication moves them, the replica
// animates and dresses them, and a monster's hit on a copy goes to the member it stands for, who takes it as a
// level-1 hit. A dead local hero opens the co-op death screen; a mate's aid kit within reach or an ankh brings it
// back while the countdown runs, after which the corpse sinks. The local hero also keeps an arrow on its camera
// for every other member.

#include <memory>
#include <optional>

#include "engine/scene/handle.h"
#include "game/coop/commands.h"
#include "game/coop/fight/clip_echo.h"
#include "game/hero/components/hero_components.h"

namespace engine {
class Template;
}

class Orvek_PlayerCom_Warrior_Network : public WarriorComponent {
public:
    engine::Handle<engine::Object> m_cameraTrans;        // the rig's world camera: the arrows hang in front of it
    std::shared_ptr<engine::Template> m_reviveBeamPfb;   // shown as a revival starts
    std::shared_ptr<engine::Template> m_reviveShinePfb;  // shown as it completes
    std::shared_ptr<engine::Template> m_networkPlayerLocation;  // the arrow to another member

    bool m_isItMe = false;
    int m_uID = -1;
    int m_attackKind = 0;  // on a copy: the combo step of the last attack clip heard (4 the kick, 0 none yet)
    engine::Handle<engine::Object> aidKitTargetTrs;  // the dead mate within reach of the aid kit
    float deathAutoDispearDistance = 0;              // how far the dead hero has sunk, units

    static constexpr float kAidTime = 2.5f;    // seconds of aid before the mate revives
    static constexpr float kReviveTime = 3;    // seconds from the beam to the revival
    static constexpr float kAidReach = 1.5f;   // on the ground plane
    static constexpr float kAidHeight = 0.2f;  // a mate this much above or below cannot be reached
    static constexpr float kSinkSpeed = 0.3f;  // units a second, once the countdown has run out
    static constexpr float kSinkDepth = 3;

    void Describe(engine::Schema& schema) override;

    void PlayerAttack(int attackIndex) override;
    bool PlayerHurt(engine::Object* fromObj, int level, AttackInfo atkInfo) override;
    void OnAttackTrail() override;
    void OnPlayerAttack_TakeMedicine() override;
    void PlayTakeMedicineEffect(int addHP) override;
    void InterruptAidKit() override;
    void updateDeathRescue() override;
    void switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) override;
    void Update() override;

    void SetAttackKind(std::string_view animName);
    /// Brings this avatar back while the death screen counts down; false when there is nothing to revive.
    bool Revive();
    bool FinishAidKit();
    bool OnRevive();
    void InitPlayerLocation(engine::Object* target);
    /// Wears the trial loadout (coop/fight/trial_loadout.h) and refreshes the model, weapon, potion and bars.
    void InitEquipments();

    bool OnPlayerHurt(Orvek_CommandDatas& payload);
    bool OnInstantiatePlayer(Orvek_CommandDatas& payload);
    bool OnPlayerReviveOther(Orvek_CommandDatas& payload);
    bool OnPlayerRevive(Orvek_CommandDatas& payload);

    bool IsCopy() const { return started && !m_isItMe; }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void StartLocal();
    void StartCopy();
    void SendClipChanges();
    void Effect(const std::shared_ptr<engine::Template>& effect, glm::vec3 localPosition);
    std::unique_ptr<coop::ClipEcho> echo;
    bool started = false;
    std::optional<int> potionHealed;  // the number the local hero's last potion showed
};

/// The clip events of a co-op avatar's model: a copy drops those that change the game (hits, skill steps, the
/// potion, the weapon swap), which reach it as commands from its member; sights and sounds still play.
class Orvek_PlayerAnimationReceiver_Network : public ReceiverComponent {
public:
    bool m_isItMe = false;

    void OnPlayerAttack_ChangeWeapon() override;
    void OnPlayerAttack_TakeMedicine() override;
    void OnAttackHit() override;
    void OnSkillHit(int step) override;
    void OnSkillNumbStart() override;
    void OnSkillNumbEnd() override;

protected:
    void OnStart() override;
};

/// A copy's replica of what its member announces: equipment put on and taken off, clips, the healed number of a
/// potion, weapon lights and equipment effects. The local hero's replica listens to nothing. Only the equipment
/// and weapon-light families that the game itself sends are loaded from a peer's text.
class Orvek_PlayerSync : public engine::Component {
public:
    engine::Handle<engine::Object> m_characterObj;  // the avatar's model
    int m_uID = -1;
    bool m_isItMe = false;

    void Describe(engine::Schema& schema) override;
    /// Called by the dungeon right after it made the avatar; answers false so that its caller's handler stays.
    bool OnInstantiatePlayer();

    bool OnPutOnEquip(Orvek_CommandDatas& payload);
    bool OnTakeOffEquip(Orvek_CommandDatas& payload);
    bool OnCrossFadeAnimation(Orvek_CommandDatas& payload);
    bool OnStopAnimation(Orvek_CommandDatas& payload);
    bool OnTakeMedicine(Orvek_CommandDatas& payload);
    bool OnBindWeaponLight(Orvek_CommandDatas& payload);
    bool OnBindEquipEffect(Orvek_CommandDatas& payload);

    /// Whether a peer's text may name a template: an equipment mesh, a weapon light or an equipment serial.
    static bool IsEquipmentPath(std::string_view path);
    static bool IsWeaponLightPath(std::string_view path);
    static bool IsEquipmentName(std::string_view name);

private:
    void OnDestroy() override;
    bool FromMember(const Orvek_CommandDatas& payload) const { return payload.SenderId() == m_uID; }
    bool registered = false;
};
