// The warrior's status-to-clip table, its start and its per-frame sequence.

#include "game/hero/controller/warrior.h"

#include <cmath>
#include <string>

#include "game/hero/controller/rules.h"

using S = OrvekPlayerStatus;

// Layouts 0 and 1 have templates of their own; any other result gets the 1024 one.
std::string_view Orvek_PlayerCom_Warrior::HudTemplate(int width, int height) {
    switch (hero::HudLayoutForScreen(width, height)) {
        case 0:
            return "FBX/Map/UIMain/UI_MAIN_1136_pfb";
        case 1:
            return "FBX/Map/UIMain/UI_MAIN_960_pfb";
        default:
            return "FBX/Map/UIMain/UI_MAIN_1024_pfb";
    }
}

// Expects profile values and HUD to be ready, since the three bars are drawn from them here. On a
// missing reference it stops before weapon, bars and clip layers are set.
bool Orvek_PlayerCom_Warrior::Start(bool referencesPresent, bool missionStartTip, glm::vec3 spawnPosition,
                                    glm::vec3 spawnForward) {
    if (!HasWorld()) return false;
    if (!referencesPresent) {
        world->Log(hero::LogLevel::Error, "Some Attribute is Null!!");
        return false;
    }
    SetCurrentWeapon();
    ResetCurrentBottle();
    // Set before SetMP so that mana the hero already has is not shown as a gain: 250 mana at 100
    // per ball stores 2, and SetMP then finds no rise. The test for at least 1 keeps the integer
    // divisor from being 0.
    mpCountIndex =
        profile->MpForOneBall() >= 1 ? static_cast<int>(profile->Mp()) / static_cast<int>(profile->MpForOneBall()) : 0;
    SetHP();
    SetMP();
    SetEXP();
    (void)missionStartTip;  // the component shows the banner: it owns the rig
    speed = profile->RunSpeed();
    world->SetPosition(spawnPosition);
    world->SetForward(spawnForward);
    SetAnimationState();
    switchPlayerStatus(0, S::Idle, false);
    return true;
}

// The clip layers follow the status layers: 1 for attacks, hurt and other actions, 2 for skills, 3
// for death.
void Orvek_PlayerCom_Warrior::SetAnimationState() {
    for (auto clip : {"Attack01", "Attack02", "Attack03", "Kick01", "Unlock01", "Damage01", "Faint01", "Shiftweapon01",
                      "Takemedicine01"})
        world->SetClipLayer(clip, 1);
    // Relies on the skills being numbered 1 to 12 in the enum; a skill outside that range would
    // get no layer here.
    for (int s = 1; s <= 12; ++s) world->SetClipLayer(hero::SkillClip(static_cast<OrvekSkill>(s)), 2);
    world->SetClipLayer("Death01", 3);
    // The legs go on walking while the arms switch weapons or drink.
    for (auto clip : {"Shiftweapon01", "Takemedicine01"})
        for (auto bone : {"Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1", "Bip01/Bip01 Prop1", "Bip01/Bip01 Prop2"})
            world->AddMixingBone(clip, bone);
}

// Entry point for status changes. The range test protects the playerStatus index, and the death
// test comes before statusLayer is written, so a dead hero's layer stays too. With bSwitch the
// layer is taken even if the status below is not one the layer handles.
void Orvek_PlayerCom_Warrior::switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) {
    if (layer < 0 || layer > 3 || !HasWorld()) return;
    // Death is final in a dungeon: no timer, hit or command takes the hero out of it.
    if (playerStatus[3] == S::Die) return;
    if (bSwitch) statusLayer = layer;
    // Stopping first makes a clip that is still running begin again, as when the same attack
    // follows itself.
    auto restart = [&](std::string_view clip, float fade) {
        world->Stop(clip);
        world->CrossFade(clip, fade);
    };
    switch (layer) {
        case 0:
            if (toStatus == S::Idle || toStatus == S::Run) {
                playerStatus[0] = toStatus;
                world->CrossFade(toStatus == S::Idle ? "Idle01" : "Run01", 0.1f);
            }
            return;
        case 1:
            switch (toStatus) {
                case S::Attack: {
                    playerStatus[1] = toStatus;
                    bool steer = std::abs(curMoveDir.x) > 0.001f || std::abs(curMoveDir.z) > 0.001f;
                    // Remembers the direction held when the attack starts; zero means the player
                    // was not steering.
                    curTurnAroundDirWhileAttacking = steer ? curMoveDir : glm::vec3(0);
                    if (attackKind >= 1 && attackKind <= 3) {
                        auto clip = hero::kComboClips[static_cast<size_t>(attackKind - 1)];
                        restart(clip, 0.2f);
                        float attackSpeed = profile->AttackSpeed();
                        world->SetClipSpeed(clip, 1 + attackSpeed);
                        // Attack speed quickens the clip and shortens the lock together: at 0.2
                        // the clip runs at 1.2 times its speed and the lock lasts 0.8 of its table
                        // value. Kicks below ignore attack speed.
                        attackNumbTime = AttackNumbTime[static_cast<size_t>(attackKind - 1)] * (1 - attackSpeed);
                    } else if (attackKind == 4) {
                        restart(hero::kKickClip, 0.2f);
                        attackNumbTime = AttackNumbTime[3];
                    }
                    return;
                }
                case S::Unlock:
                    playerStatus[1] = toStatus;
                    world->SetClipWeight("Unlock01", 0);
                    world->CrossFade("Unlock01", 0.3f);
                    return;
                case S::Hurt:
                    playerStatus[1] = toStatus;
                    world->SetClipWeight("Damage01", 0);
                    world->CrossFade("Damage01", 0.2f);
                    return;
                case S::Faint:
                    playerStatus[1] = toStatus;
                    world->CrossFade("Faint01", 0.2f);
                    return;
                default:
                    return;
            }
        case 2:
            if (toStatus != S::Skill) return;
            playerStatus[2] = toStatus;
            // With no skill chosen the status still changes, but no clip plays and skillTime keeps
            // its old value.
            if (curSkill_kind != OrvekSkill::None) {
                auto clip = hero::SkillClip(curSkill_kind);
                restart(clip, curSkill_kind == OrvekSkill::Warrior_DefenceHit ? 0.1f : 0.2f);
                skillTime = world->ClipLength(clip);
            }
            return;
        case 3:
            if (toStatus != S::Die) return;
            playerStatus[3] = toStatus;
            world->Play("Idle01");
            world->CrossFade("Death01", 0.2f);
            // Loaded once per death, because the test at the top turns away further calls once the
            // death status is set.
            world->LoadLevel("Orvek_UI_GameOver", true, false);
            return;
    }
}

// The order is pushes between bodies, timers, movement, then collision, which therefore sees the
// frame's final position.
void Orvek_PlayerCom_Warrior::Update() {
    if (!HasWorld()) return;
    float dt = world->DeltaTime();
    if (audioNumber_Gold > 0) audioNumber_Gold -= 4 * dt;
    updatePlayerPushEnemy();
    // Pushing enemies apart runs about twice a second instead of every frame. The time is tested
    // before dt is added, so the pass comes on the frame after the sum exceeds 0.5.
    if (enemyPushEnemyUpdateInterval > 0.5f) {
        enemyPushEnemyUpdateInterval = 0;
        updateEnemyPushEnemy();
    } else {
        enemyPushEnemyUpdateInterval += dt;
    }
    updateUnlockTreasure();
    updateSuitRegeneration();
    updatePushBack();
    updateHurtNumb();
    updateFaintNumb();
    updateAttackNumb();
    updateAdjust();
    // Once the cover is in, automatic walking replaces skill movement, steering and turning; the
    // timers above and the collision below go on.
    if (bBlackCoverIn) {
        updateAutoMove();
    } else {
        updateSkillMove();
        updateMove();
        updateTurnRound();
    }
    updateCollide();
}
