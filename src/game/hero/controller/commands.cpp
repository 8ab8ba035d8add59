// What the HUD's wheel and buttons do, the opening of chests over time, and the weapon and potion in hand.

#include <glm/geometric.hpp>

#include "game/hero/controller/player_com.h"
#include "game/hero/controller/rules.h"
#include "game/hero/controller/warrior.h"
#include "game/hero/enemy_base.h"

using S = OrvekPlayerStatus;

// Layer 1 of playerStatus holds attacks and unlocking, layer 2 skills, and layer 0 standing and
// running. A command that is refused returns without changing the status, apart from the
// interrupted unlocking below.
void Orvek_PlayerCom_Warrior::PlayerAttack(int attackIndex) {
    // Walking out through a gate, the world is at peace and the walk halts while he swings: a finger that kept
    // pressing would hold everyone unhurt in front of the gate. The buttons wait for the next map.
    if (!HasWorld() || !IsAlive() || profile->Fixed() || bBlackCoverIn) return;
    // Any button but the chest's own breaks off a running unlock, even if the new command is then
    // refused.
    if (attackIndex != 2 && playerStatus[statusLayer] == S::Unlock) InterruptUnlockTreasure();
    switch (attackIndex) {
        case 0:
            if (IsNumb()) return;
            // Unarmed blows use the fixed kind 4 and take no part in the combo, whose next step
            // depends on the previous kind and a random draw.
            if (profile->HandWeaponIndex() < 0)
                attackKind = 4;
            else
                attackKind = hero::NextComboStep(attackKind, attackKindCOE, world->Chance());
            switchPlayerStatus(1, S::Attack, true);
            return;
        case 1:
            if (IsNumb()) return;
            world->CrossFade("Shiftweapon01", 0.2f);
            return;
        case 2: {
            Orvek_S_AutoDetectionTreasure* chest = Chest();
            // Refusing while layer 1 is active keeps a second press from restarting the timer, and
            // keeps an attack from being cut off by a chest.
            if (IsNumb() || !chest || statusLayer == 1) return;
            unlocking = 0;
            TurnToward(chest->Position());
            switchPlayerStatus(1, S::Unlock, true);
            chest->OpenStart();
            if (world->SoundOn()) world->PlaySound(hero::HeroSound::Unlocking);
            return;
        }
        case 3: {
            // The numb time of an attack is not among these tests: attackInterrupted clears it
            // below, so a skill can cut into a swing.
            if (pushBackVelocity > 0 || hurtNumbTime > 0 || hurtFaintTime > 0 || IsSkilling()) return;
            // Unarmed, the hand holds nothing whose skill could be read.
            if (profile->HandWeaponIndex() < 0 || !mainhandNode) return;
            OrvekSkill skill = mainhandNode->skill;
            if (skill == OrvekSkill::None) return;
            if (curSkill_mp > profile->Mp() && !bArcaneFervor) return;
            curSkill_kind = skill;
            // This skill takes all the mana there is. With 130 mana and a cost of 100 the check
            // above passes, the cost becomes 130 and the mana drops to 0. Under bArcaneFervor
            // nothing is deducted.
            if (skill == OrvekSkill::Warrior_DemonSlash) curSkill_mp = profile->Mp();
            if (!bArcaneFervor) {
                profile->SetMp(profile->Mp() - curSkill_mp);
                SetMP();
            }
            // Has to come before the switch to layer 2, because InterruptUnlockTreasure acts only
            // while layer 1 is current and sets the layer back to 0.
            attackInterrupted();
            switchPlayerStatus(2, S::Skill, true);
            return;
        }
        case 4:
            if (IsNumb()) return;
            world->Play("Takemedicine01");
            return;
        default:
            return;
    }
}

// Clearing attackKind makes the next attack start its combo afresh.
void Orvek_PlayerCom::attackInterrupted() {
    InterruptUnlockTreasure();
    InterruptAidKit();
    attackNumbTime = 0;
    attackKind = 0;
}

void Orvek_PlayerCom::StartContinousMove(glm::vec2 dir) {
    if (bBlackCoverIn || !profile) return;
    // A fixed hero has his direction cleared too, so that he does not walk on with the last input
    // once released.
    if (profile->Fixed()) {
        SetMoveDir({0, 0});
        switchPlayerStatus(0, S::Idle, false);
        return;
    }
    SetMoveDir(dir);
    S status = S::Idle;
    // The threshold is on the squared length, so input shorter than 0.01 counts as standing. Only
    // real movement breaks off the chest or the aid kit; a released stick leaves them running.
    if (glm::dot(curMoveDir, curMoveDir) >= 0.0001f) {
        InterruptUnlockTreasure();
        InterruptAidKit();
        status = S::Run;
    }
    switchPlayerStatus(0, status, false);
}

// Maps the stick's y to world z. Changes shorter than about 0.00001 are ignored, so repeating a
// direction costs nothing, and bMoving changes only on starting from rest or stopping.
void Orvek_PlayerCom::SetMoveDir(glm::vec2 moveDir) {
    glm::vec3 next(moveDir.x, 0, moveDir.y);
    glm::vec3 diff = next - curMoveDir;
    if (glm::dot(diff, diff) < 1e-10f) return;
    bool zero = glm::dot(next, next) < 1e-10f;
    if (!zero && glm::dot(curMoveDir, curMoveDir) < 1e-10f && !bMoving) bMoving = true;
    if (zero) bMoving = false;
    curMoveDir = next;
}

// Adds one frame's time per call and does nothing unless an unlock is running beside a chest. With
// an UnlockTime of 2 and frames of 0.5, the fourth call opens it.
void Orvek_PlayerCom::updateUnlockTreasure() {
    Orvek_S_AutoDetectionTreasure* chest = Chest();
    if (!chest || statusLayer != 1 || playerStatus[1] != S::Unlock || !world) return;
    unlocking += world->DeltaTime();
    if (unlocking < UnlockTime) return;
    ShowUIKey(false);
    unlocking = 0;
    world->Stop("Unlock01");
    statusLayer = 0;
    chest->OpenEnd();
    world->StopSound(hero::HeroSound::Unlocking);
    if (world->SoundOn()) chest->PlayUnlockSound();
}

// Does nothing unless an unlock is running, so callers may call it without asking. The clip, the
// timer and the sound are reset even if the chest is no longer in reach.
void Orvek_PlayerCom::InterruptUnlockTreasure() {
    if (statusLayer != 1 || playerStatus[1] != S::Unlock || !world) return;
    world->Stop("Unlock01");
    statusLayer = 0;
    unlocking = 0;
    if (Orvek_S_AutoDetectionTreasure* chest = Chest()) chest->ShowTreasureLock(false);
    world->StopSound(hero::HeroSound::Unlocking);
}

void Orvek_PlayerCom::SetCurrentWeapon() {
    if (!profile) return;
    int slot = profile->HandWeaponIndex();
    if (slot <= 0) {
        // Nothing in hand: no skill can be read from it.
        mainhandNode.reset();
        if (Hud()) Hud()->SetSkillIcon("");
        return;
    }
    if (auto weapon = profile->WornItem(slot)) {
        mainhandNode = weapon;
        ResetCurrentSkill();
    }
}

void Orvek_PlayerCom::ResetCurrentSkill() {
    if (!mainhandNode) return;
    // DefenceHit is free and other skills cost 100. Since Warrior_DemonSlash overwrites the cost
    // when used, this also puts it back.
    curSkill_mp = mainhandNode->skill == OrvekSkill::Warrior_DefenceHit ? 0.0f : 100.0f;
    if (Hud() && profile) Hud()->SetSkillIcon(profile->SkillIconName(*mainhandNode));
}

void Orvek_PlayerCom::ResetCurrentBottle() {
    if (!profile) return;
    // The icon is emptied first, so that the early returns below leave no old potion on display.
    if (Hud()) Hud()->SetBottleIcon("", 0);
    auto potion = profile->WornItem(9);
    if (!potion) return;
    // A used-up potion is taken out of worn slot 9 here, not merely hidden.
    if (potion->count < 1) {
        profile->RemoveWornItem(9);
        return;
    }
    if (Hud()) Hud()->SetBottleIcon(potion->serial + "_M", potion->count);
}

void Orvek_PlayerCom::ResetMissionNumber(int num) {
    if (Hud()) Hud()->SetMissionNumber(num);
}
void Orvek_PlayerCom::ChangePauseToBackHome() {
    if (Hud()) Hud()->ShowBackBtn();
}
void Orvek_PlayerCom::ShowUIKey(bool bShow) {
    if (Hud()) Hud()->ShowKey(bShow);
}
// Reads as not shown when there is no HUD.
bool Orvek_PlayerCom::GetUIKey() const { return Hud() && Hud()->GetKey(); }
void Orvek_PlayerCom::ShowUIAidKit(bool bShow) {
    if (Hud()) Hud()->ShowAidKit(bShow);
}
bool Orvek_PlayerCom::GetUIAidKit() const { return Hud() && Hud()->GetAidKit(); }

void Orvek_PlayerCom::SwitchSceneWithBlackCover(std::string_view mapLinkKey) {
    currentMapAndPort = mapLinkKey;
    // From here on PlayerAttack and StartContinousMove ignore input. Clearing curAutoMoveDir ends
    // the automatic walk as well.
    bBlackCoverIn = true;
    curAutoMoveDir = glm::vec3(0);
    if (world) world->MusicFadeOut();
}
