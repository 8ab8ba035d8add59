/*
 * Answers the questions about the hero's state that the movement, attack and damage code asks, and
 * winds up stun and life. Whether he is alive or numb is worked out at each call from the profile,
 * the timers and the current skill rather than stored. Die goes through EndStun, so that the
 * stun's effect and sound do not outlast him, and RestoreDefence undoes a purple cloud's loss.
 */
#include "game/hero/controller/player_com.h"

#include <glm/geometric.hpp>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include "game/hero/controller/rules.h"
#include "game/hero/enemy_base.h"

Orvek_PlayerCom::~Orvek_PlayerCom() = default;

Orvek_S_AutoDetectionTreasure* Orvek_PlayerCom::Chest() const {
    engine::Object* obj = unlockingTreasureObj.Get();
    return obj ? obj->GetComponent<Orvek_S_AutoDetectionTreasure>() : nullptr;
}

// Hit points can be fractions, so a remainder of 0.6 already counts as dead.
bool Orvek_PlayerCom::IsAlive() const { return profile && profile->Hp() >= 1; }

bool Orvek_PlayerCom::IsNumb() const {
    return pushBackVelocity > 0 || hurtNumbTime > 0 || hurtFaintTime > 0 || attackNumbTime > 0 ||
           curSkill_kind != OrvekSkill::None;
}

bool Orvek_PlayerCom::IsMoving() const { return world && world->IsPlaying("Run01"); }

bool Orvek_PlayerCom::IsPlayingAttackAnimation() const {
    if (!world) return false;
    for (auto clip : hero::kComboClips)
        if (world->IsPlaying(clip)) return true;
    return false;
}

void Orvek_PlayerCom::StopAnimation(std::string_view animName, bool) {
    if (world) world->Stop(animName);
}

void Orvek_PlayerCom::EndStun() {
    // Both markers are reset, so a second call does nothing; hurtFaintTime is left alone.
    if (effect_faintObj >= 0) world->DestroyEffect(effect_faintObj);
    effect_faintObj = -1;
    if (stunSoundOn) world->StopSound(hero::HeroSound::Faint);
    stunSoundOn = false;
}

void Orvek_PlayerCom::Die() {
    SetHP();
    EndStun();
    switchPlayerStatus(3, OrvekPlayerStatus::Die, true);
}

void Orvek_PlayerCom::RestoreDefence() {
    if (!bNeedResetDP || !profile) return;
    // The stats are worked out afresh rather than put back from copies, so that equipment changed while the
    // cloud held stays right.
    profile->ResetAbility();
    bNeedResetDP = false;
}

void Orvek_PlayerCom::OnHeroDestroyed() { RestoreDefence(); }

void Orvek_PlayerCom::TurnToward(const glm::vec3& target) {
    glm::vec3 d = target - world->Position();
    // Only the heading counts: a target straight above him gives no direction and is ignored.
    d.y = 0;
    if (glm::dot(d, d) > 1e-8f) world->SetForward(d);
}

void Orvek_PlayerCom::OnPlayerAttack_ChangeWeapon() {
    if (changeWeapon) changeWeapon();
    SetCurrentWeapon();
}
