// The regular decision loop that every family runs, with the hooks where a family puts its own skills.

#include "engine/scene/random.h"
#include "game/core/system/orvek_sys.h"
#include "game/monsters/controller/enemy_controller.h"

// The countdown is in seconds: Last_Chase at {0.5, 1.5} gives a chase of between half a second and
// a second and a half.
void EnemyController::StartTimed(float& countdown, const glm::vec2& range) {
    countdown = engine::Random::Range(range.x, range.y);
}

bool EnemyController::ContinueTimed() {
    float t = Dt();
    using S = OrvekEnemyStatus;
    if (lastTime_CombatStandby01 > 0 && enemyStatus == S::CombatStandby01) {
        Action_CombatStandby01();
        lastTime_CombatStandby01 -= t;
        return true;
    }
    if (shape.sidesteps && lastTime_Walk_Left01 > 0 && enemyStatus == S::Walk_Left01) {
        Action_Walk_Side(true);
        lastTime_Walk_Left01 -= t;
        return true;
    }
    if (shape.sidesteps && lastTime_Walk_Right01 > 0 && enemyStatus == S::Walk_Right01) {
        Action_Walk_Side(false);
        lastTime_Walk_Right01 -= t;
        return true;
    }
    if (lastTime_Chase > 0 && enemyStatus == S::Run01) {
        Action_Chase();
        lastTime_Chase -= t;
        return true;
    }
    return false;
}

// Starts no countdown, since distance alone keeps this chase alive. Once the hero is inside the
// radius, only time left over from an earlier StartChase prolongs it.
void EnemyController::ChaseFromAfar() {
    if (enemyStatus == OrvekEnemyStatus::Run01)
        Action_Chase();
    else
        Switch_Chase();
}

void EnemyController::RunHome() {
    if (enemyStatus != OrvekEnemyStatus::Run01_Back) Switch_Run01_Back();
    Action_Run01_Back();
}

// The weights are stacked into bands on one roll. At 0.2 each for standby, left and right, a roll
// of 0.15 stands, 0.35 goes left, 0.55 goes right and 0.7 is left for the chase.
void EnemyController::DecideByWeights(float r, float d2, bool chaseNeedsDistance) {
    float edge = Posibility_CombatStandby01;
    if (r < edge) {
        Switch_CombatStandby01();
        StartTimed(lastTime_CombatStandby01, Last_CombatStandby01);
        return;
    }
    // Without sidesteps every roll past the standby band chases, so the side weights don't count.
    if (!shape.sidesteps) {
        StartChase();
        return;
    }
    if (r < (edge += Posibility_Walk_Left01)) {
        Switch_Walk_Left01();
        StartTimed(lastTime_Walk_Left01, Last_Walk_Left01);
        return;
    }
    if (r < (edge += Posibility_Walk_Right01)) {
        Switch_Walk_Right01();
        StartTimed(lastTime_Walk_Right01, Last_Walk_Right01);
        return;
    }
    // d2 is a squared distance, so 4 means two units. Unless the distance is required, the chase
    // takes the whole remainder and Posibility_Chase is not read.
    if (!chaseNeedsDistance || (d2 > 4 && r < edge + Posibility_Chase)) {
        StartChase();
        return;
    }
    // The archer's roll left room: it shoots where it stands, and decides again on the next free frame.
    curMoveDir = glm::vec3(0);
    Switch_CombatStandby01();
    if (HeroInCone()) Switch_Attack01();
}

// One branch takes each frame, and the order is the priority: a push beats a skill, and a skill
// beats attack recovery.
void EnemyController::RegularStep() {
    using S = OrvekEnemyStatus;
    float t = Dt();
    if (hp < 1) {  // dying, or hidden until revived
        if (Action_Death01()) OnRevived();
        // A corpse skips everything below, including the ground step and the timers.
        return;
    }
    // Must come before the branches, because HeroPosition and the leash test depend on the hero
    // locked in this frame.
    aiAlertLockAimCom = Condition_SearchPlayer();
    if (Orvek_Sys::bFixed) {  // the world is held still
        if (enemyStatus != S::Idle01) Switch_Idle01();
    } else if (pushBackVelocity > 0) {
        Action_PushBack();
    } else if (StepEarlySkill()) {
    } else if (NumbLevel() == 1) {  // recovering from its own attack
    } else if (bPositionAdjusting) {
        Action_GetAway();
    } else if (!aiAlertLockAimCom) {  // no hero in sight: wander
        aiAlertMoveBackTime = 0;
        if (lastTime_Idle01 > 0 && enemyStatus == S::Idle01) {
            lastTime_Idle01 -= t;
        } else if (shape.idle02 && lastTime_Idle02 > 0 && enemyStatus == S::Idle02) {
            lastTime_Idle02 -= t;
        } else if (lastTime_Walk01 > 0 && enemyStatus == S::Walk01) {
            Action_Walk01(lastTime_Walk01);
            // The walk gets the countdown by reference and may end it early, so it is counted down
            // only if time is left.
            if (lastTime_Walk01 > 0) lastTime_Walk01 -= t;
        } else {
            float r = engine::Random::Value();
            if (r < Posibility_Idle01) {
                Switch_Idle01();
                StartTimed(lastTime_Idle01, Last_Idle01);
            } else if (shape.idle02 && r < Posibility_Idle01 + Posibility_Idle02) {
                Switch_Idle02();
                StartTimed(lastTime_Idle02, Last_Idle02);
            } else {
                Switch_Walk01();
                StartTimed(lastTime_Walk01, Last_Walk01);
            }
        }
    } else if (aiAlertMoveBackTime <= 0 && !Condition_BeInRegion()) {  // the leash ran out: home
        RunHome();
    } else if (StepLateSkill()) {
    } else if (NumbLevel() >= 2) {  // hurt or stunned
    } else {                        // free to decide
        // Runs down only in frames that reach the free decision, so a stagger doesn't use up leash
        // time.
        aiAlertMoveBackTime -= t;
        float d2 = Condition_DistanceToPlayer();
        // Both sides are squared, which spares a root: a radius of 6 is compared as 36.
        if (d2 > AiDefianceRadius * AiDefianceRadius) {
            ChaseFromAfar();
        } else if (shape.reach != LoopShape::NoReach && d2 <= AiAttackRadius * AiAttackRadius) {
            curMoveDir = glm::vec3(0);
            Switch_CombatStandby01();
            if (HeroInCone()) {
                if (shape.reach == LoopShape::SnapAttack) FaceHero();
                Switch_Attack01();
            }
            // One standing its ground after reeling turns to whoever struck it, rather than stand with its back
            // to a hero who never stops.
            if (shape.turnOnAttack || poiseTime > 0) Action_Attack01();
        } else if (!ContinueTimed() && !Decide(d2)) {
            float r = engine::Random::Value();
            if (!TrySkills(d2)) DecideByWeights(r, d2, false);
        }
    }
    // Every frame, whatever took it.
    KeepOutOfWalls();
    // Follows the wall correction so that the ground is sought under the corrected place.
    updateCollisionToGround();
    updateAttackNumb();
    updateHurtNumb();
    updateFaintNumb();
    if (poiseTime > 0) poiseTime -= t;
    StepTail();
}
