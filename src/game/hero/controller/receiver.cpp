/*
 * Passes the animation events of the hero's model to the controller in playerCom, and plays or
 * stops sounds through the sound bank. Events arrive through a method of their own or by name
 * through Forward, and both end in a call on the same controller. Either pointer may be null: the
 * events or sounds that need it are then dropped.
 */
#include "game/hero/controller/receiver.h"

#include "game/hero/controller/player_com.h"

namespace hero {
// "a/b/step" gives "step", a name without a slash comes back whole, and one that ends in a slash
// gives an empty view. The result points into the argument's characters, so it must not outlive
// them.
std::string_view SoundChildName(std::string_view eventName) {
    auto slash = eventName.rfind('/');
    return slash == std::string_view::npos ? eventName : eventName.substr(slash + 1);
}
}  // namespace hero

void Orvek_PlayerAnimationReceiver::OnPlayerAttack_ChangeWeapon() {
    if (playerCom) playerCom->OnPlayerAttack_ChangeWeapon();
}
void Orvek_PlayerAnimationReceiver::OnPlayerAttack_TakeMedicine() {
    if (playerCom) playerCom->OnPlayerAttack_TakeMedicine();
}
void Orvek_PlayerAnimationReceiver::OnAttackHit() {
    if (playerCom) playerCom->OnAttackHit();
}
void Orvek_PlayerAnimationReceiver::OnSkillHit(int step) {
    if (playerCom) playerCom->OnSkillHit(step);
}
void Orvek_PlayerAnimationReceiver::OnSkillNumbStart() {
    if (playerCom) playerCom->OnSkillNumbStart();
}
void Orvek_PlayerAnimationReceiver::OnSkillNumbEnd() {
    if (playerCom) playerCom->OnSkillNumbEnd();
}

// True means that the name was recognised, not that the controller acted on it. False also comes
// back for known names while there is no controller.
bool Orvek_PlayerAnimationReceiver::Forward(std::string_view e, int step) {
    if (!playerCom) return false;
    Orvek_PlayerCom& p = *playerCom;
    if (e == "OnAttack01MoveStart") return p.OnAttack01MoveStart(), true;
    if (e == "OnAttack02MoveStart") return p.OnAttack02MoveStart(), true;
    if (e == "OnAttack03MoveStart") return p.OnAttack03MoveStart(), true;
    if (e == "OnAttackTrail") return p.OnAttackTrail(), true;
    if (e == "OnKick") return p.OnKick(), true;
    if (e == "OnKickOver") return p.OnKickOver(), true;
    if (e == "OnSkillLerpStart") return p.OnSkillLerpStart(), true;
    if (e == "OnSkillMoveStart") return p.OnSkillMoveStart(), true;
    if (e == "OnSkillMoveEnd") return p.OnSkillMoveEnd(), true;
    if (e == "OnSkillNumbProtected") return p.OnSkillNumbProtected(), true;
    // One prefix covers the whole particle family. The full name goes on with the step, because
    // the two together select the effects; the events above drop the step.
    if (e.starts_with("OnParticle_")) return p.OnParticle(e, step), true;
    return false;
}

void Orvek_PlayerAnimationReceiver::PlayAudio(std::string_view objName) {
    if (!sounds || !sounds->SoundOn()) return;
    std::string name(objName);
    if (name == "mat_footstep_dirt_reg") {
        // A numb hero makes no footsteps, though his other sounds still play.
        if (playerCom && playerCom->IsNumb()) return;
        // A run clip slowed below 1 switches to the water footstep. This must happen before the
        // child name is taken, since that is a view into this string.
        if (sounds->RunSpeed() < 1) name = "mat_footstep_water_reg";
    }
    std::string_view child = hero::SoundChildName(name);
    // Create runs only when the child is missing, so later plays of the same event reuse the first
    // object.
    if (!sounds->Has(child) && !sounds->Create(child, name)) {
        sounds->LogError("Miss Sound Event: " + name);
        return;
    }
    sounds->Play(child);
}

void Orvek_PlayerAnimationReceiver::StopAudio(std::string_view objName) {
    // SoundOn is not asked here, so a sound that started earlier can still be stopped after sound
    // is switched off.
    if (!sounds) return;
    auto child = hero::SoundChildName(objName);
    sounds->LogInfo("Audio/" + std::string(child));
    if (sounds->Has(child)) sounds->Stop(child);
}
