/*
 * Drives the boss with a per-frame step that picks one action and counts its timers down in
 * seconds. Step walks a ladder in fixed priority: death, the global freeze, a push, a running
 * skill, recovery, repositioning, then going home, chasing or choosing a new move. Starting a
 * skill plays a clip and sets its timer and cooldown, while hits and effects arrive separately
 * through the handlers registered in Describe. A skill timer above zero stops the ladder at its
 * branch, so no second skill starts meanwhile. Cooldowns and the slow walk after the roar are
 * counted after the ladder, whichever branch ran.
 */
#include "game/monsters/bosses/skeleton_boss.h"

#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/timer.h"
#include "game/hero/components/camera_components.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Huge_SkeletonBoss);

namespace {
// The radius puts the hero in range at any distance on the map; each hit of the burst costs 0.3 of
// the boss's ap.
constexpr Strike kHoldHit{.radius = 1e9f, .power = 0.3f, .pushBack = 0.01f};
// With power 0 the strike carries no attack power, just the two-second stun.
constexpr Strike kRoar{.radius = 2, .power = 0, .stun = 2};
// The circle is centred 2.5 ahead, so straight in front it covers 1 to 4 units and misses a hero
// standing right against the boss.
constexpr Strike kRoarAttack{.ahead = 2.5f, .radius = 1.5f, .power = 100};

// Yields null when the parent is missing or the prefab cannot be created. A negative life
// schedules no removal, so callers that compute a life must keep it at zero or above.
engine::Object* Effect(engine::Object* parent, const char* path, glm::vec3 at, glm::vec3 angles, float life) {
    if (!parent) return nullptr;
    engine::Object* fx = sceneops::Instantiate(path, parent);
    if (!fx) return nullptr;
    fx->SetLocalPosition(at);
    fx->SetLocalEulerAngles(angles);
    if (life >= 0) fx->Destroy(life);
    return fx;
}
}  // namespace

void Orvek_EnemyCom_Huge_SkeletonBoss::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("weaponHandTrs", weaponHandTrs);
    s.Field("Posibility_Hold", Posibility_Hold);
    s.Field("Posibility_Roar", Posibility_Roar);
    // Step calls none of these handlers. They are reached by the names given here, which is how
    // damage and effects stay in time with the clips rather than with the skill timers.
    s.Event("OnSkillHit_RoundAttack", &Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillHit_RoundAttack);
    s.Event("OnSkillHit_Hold", &Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillHit_Hold);
    s.Event("OnSkillHit_Roar", &Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillHit_Roar);
    s.Event("OnBuffAttackHit_Roar", &Orvek_EnemyCom_Huge_SkeletonBoss::OnBuffAttackHit_Roar);
    s.Event("OnSkillParticle_RoundAttack", &Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillParticle_RoundAttack);
    s.Event("OnSkillParticle_Hold", &Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillParticle_Hold);
    s.Event("OnSkillParticle_Roar", &Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillParticle_Roar);
}

void Orvek_EnemyCom_Huge_SkeletonBoss::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.7f;
    AttackNumbTime = 3;
    attackHitNumb = 0.5f;
    glm::vec3 scale = Object().LocalScale();
    // Reach grows with the model: a scale of 1 gives 2.7 and a hit radius of 3.2, a scale of 2
    // gives 2.9 and 3.4. The extra 0.5 lets a swing still land on a hero who steps back slightly.
    AiAttackRadius = 2.5f + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.5f;
    AiAttackEffectHalfAngle = 80;
    SetClipLayer("Skill_RoundAttack", 2);
    SetClipLayer("Skill_Hold", 0);
    SetClipLayer("Skill_HoldAttack", 2);
    SetClipLayer("Skill_Roar", 2);
    SetClipLayer("Skill_RoarAttack", 2);
    // A template cannot point into its model's bones, so an unset weapon hand is the model's right hand.
    if (!weaponHandTrs) weaponHandTrs = Descendant("Bip01 R Hand");
    cameraParentCom = GetWorld().FindObjectOfType<Orvek_S_Camera>();
    if (!cameraParentCom) engine::log::Error("cameraParentCom is Null!!");
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Shake(float time, float range, float attenuation) {
    if (Orvek_S_Camera* rig = cameraParentCom.Get()) {
        rig->cameraShakeTime = time;
        rig->cameraShakeRange = range;
        rig->cameraShakeAttenuation = attenuation;
    }
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnUpdate() { Step(); }

void Orvek_EnemyCom_Huge_SkeletonBoss::Step() {
    using S = OrvekEnemyStatus;
    float t = Dt();
    // A dead boss skips everything below, so its cooldowns and the roar's slow walk stand still
    // until the frame on which Action_Death01 reports a revival.
    if (hp < 1) {
        if (Action_Death01()) OnRevived();
        return;
    }
    // Refreshed even in the middle of a skill, because Deal and the Hold's follow-up hits do
    // nothing once the hero is no longer locked.
    aiAlertLockAimCom = Condition_SearchPlayer();
    // Skill timers pause here since their branches are not reached, but the cooldowns after the
    // ladder go on running.
    if (Orvek_Sys::bFixed) {
        if (enemyStatus != S::Idle01) Switch_Idle01();
    } else if (pushBackVelocity > 0) {
        Action_PushBack();
    } else if (skillNumb_RoundAttack > 0) {
        skillNumb_RoundAttack -= t;
    } else if (skillNumb_Hold > 0) {
        Action_Skill_Hold();
    } else if (skillNumb_Roar > 0) {
        Action_Skill_Roar();
    } else if (attackNumbTime > 0) {
    } else if (bPositionAdjusting) {
        Action_GetAway();
    } else if (!aiAlertLockAimCom) {
        if (enemyStatus != S::Idle01) Switch_Idle01();
    } else if (aiAlertMoveBackTime <= 0 && !Condition_BeInRegion()) {
        // Leaving the region is not enough to turn back: the grace time must also be used up.
        // Damage taken in Hurt refills that time, so a boss that keeps being hit goes on fighting
        // outside its region.
        RunHome();
    } else {
        aiAlertMoveBackTime -= t;
        // This is a squared distance, hence the squared radii it is compared with; the 9 further
        // down means 3 units.
        float d2 = Condition_DistanceToPlayer();
        float a = HorizontalAngle(Forward(), HeroPosition() - Position());
        if (d2 > AiDefianceRadius * AiDefianceRadius) {
            ChaseFromAfar();
        } else if (lastTime_Chase > 0 && enemyStatus == S::Run01) {
            // A chase once begun is kept up until its time runs out, so the skill roll below is
            // not repeated on each frame of it.
            Action_Chase();
            lastTime_Chase -= t;
        } else if (NumbLevel() >= 2) {
        } else if (skillLastTime_Roar > 0) {
            // While the slow walk lasts the boss has two choices: the heavy blow, if the hero is
            // within 3 units and 30 degrees, or another slow chase.
            if (d2 < 9 && a < 30) {
                Switch_BuffAttack_Roar();
            } else {
                StartChase(SkillBuffMoveSpeedScale_Roar);
            }
        } else {
            // One roll serves both skills. With both chances at 0.5 and both ready, 0.3 gives Hold
            // and 0.7 gives Roar. If Hold is cooling down, 0.3 gives Roar as well; if Roar is
            // cooling down, 0.7 falls through to the spin, the plain swing or a chase.
            float r = engine::Random::Value();
            bool inReach = d2 < AiAttackRadius * AiAttackRadius;
            if (coolDown_Hold <= 0 && r < Posibility_Hold) {
                Switch_Skill_Hold();
            } else if (coolDown_Roar <= 0 && r < Posibility_Hold + Posibility_Roar) {
                Switch_Skill_Roar();
            } else if (coolDown_RoundAttack <= 0 && inReach) {
                Switch_Skill_RoundAttack();
            } else if (inReach && a < AiAttackEffectHalfAngle) {
                curMoveDir = glm::vec3(0);
                Switch_CombatStandby01();
                Switch_Attack01();
            } else {
                StartChase();
            }
        }
    }
    // The corrections follow the ladder so that they apply to wherever this frame's movement left
    // the boss.
    KeepOutOfWalls();
    updateCollisionToGround();
    updateAttackNumb();
    // Cooldowns start together with their skill and run during it, so the real pause is the
    // difference: 6.6 - 2.6 = 4 seconds for the spin, 12.3 - 7.3 = 5 for a full Hold.
    if (coolDown_RoundAttack > 0) coolDown_RoundAttack -= t;
    if (coolDown_Hold > 0) coolDown_Hold -= t;
    if (coolDown_Roar > 0) coolDown_Roar -= t;
    if (skillLastTime_Roar > 0) Action_Buff_Roar();
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Switch_Skill_RoundAttack() {
    PlaySkillClip("Skill_RoundAttack");
    coolDown_RoundAttack = CoolDown_RoundAttack;
    skillNumb_RoundAttack = SkillNumb_RoundAttack;
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Switch_Skill_Hold() {
    CrossFadeAnimation("Skill_Hold", 1, 1, false, bIsManagedBySelf);
    FaceHero();
    skillInteruptTimes_Hold = SkillInteruptTimes_Hold;
    skillNumb_Hold = SkillNumb_Hold;
    coolDown_Hold = CoolDown_Hold;
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Action_Skill_Hold() {
    float before = skillNumb_Hold;
    skillNumb_Hold -= Dt();
    // Comparing the timer before and after the step makes this fire once, even on a long frame:
    // 1.31 to 1.29 crosses the mark, and the next step already starts below it. With 7.3 seconds
    // in all, the charge lasts 6.
    if (before > kHoldBurst && skillNumb_Hold <= kHoldBurst) {
        Switch_CombatStandby01();
        CrossFadeAnimation("Skill_HoldAttack", 0.2f, 1, false, bIsManagedBySelf);
    }
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Switch_Skill_Roar() {
    PlaySkillClip("Skill_Roar");
    FaceHero();
    coolDown_Roar = CoolDown_Roar;
    skillNumb_Roar = SkillNumb_Roar;
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Action_Skill_Roar() {
    skillNumb_Roar -= Dt();
    if (skillNumb_Roar > 0) return;
    skillLastTime_Roar = SkillLastTime_Roar;
    // Action_Buff_Roar or OnRevived divides by the same factor later, so the scale must not change
    // in between. A speed of 5 drops to 1.5 and returns to 5.
    speedRun *= SkillBuffMoveSpeedScale_Roar;
    Switch_Idle01();
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Action_Buff_Roar() {
    skillLastTime_Roar -= Dt();
    if (skillLastTime_Roar <= 0 && SkillBuffMoveSpeedScale_Roar != 0) speedRun /= SkillBuffMoveSpeedScale_Roar;
}

void Orvek_EnemyCom_Huge_SkeletonBoss::Switch_BuffAttack_Roar() {
    CrossFadeAnimation("Skill_RoarAttack", 0, 1, false, bIsManagedBySelf);
    // The recovery time keeps the ladder from choosing another move for the length of the blow.
    attackNumbTime = 2;
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillHit_RoundAttack() {
    Deal(Strike{.radius = 2.5f, .power = 1, .stagger = attackHitNumb, .pushBack = attackHitNumb});
}

// The first hit lands at once and the timer brings the rest, 0.3 seconds apart, until the callback
// returns false.
void Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillHit_Hold() {
    skillHitTimes_Hold = SkillHitTimes_Hold;
    if (SkillHitLast_Hold())
        Orvek_Timer::GetInstance().Add(SkillHitInterval_Hold, Orvek_Timer::Callback(this, "SkillHitLast_Hold", [this] {
                                           return SkillHitLast_Hold();
                                       }));
}

bool Orvek_EnemyCom_Huge_SkeletonBoss::SkillHitLast_Hold() {
    // Losing the hero ends the burst; the remaining hits are dropped, not postponed.
    if (!aiAlertLockAimCom) return false;
    return HoldHit();
}

bool Orvek_EnemyCom_Huge_SkeletonBoss::HoldHit() {
    Deal(kHoldHit);
    Shake(2, 1.5f, -0.94f);
    // The count drops whether or not the hit reached the hero. Starting from 7, the seventh call
    // returns false.
    return --skillHitTimes_Hold > 0;
}

void Orvek_EnemyCom_Huge_SkeletonBoss::StopHoldHits() {
    // The callback is matched by owner and name, so the name must stay equal to the one used when
    // it was added; the body can be empty.
    Orvek_Timer::GetInstance().Remove(Orvek_Timer::Callback(this, "SkillHitLast_Hold", {}));
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnDestroy() {
    // The burst's follow-up hits belong to the boss: none may land after it is gone.
    StopHoldHits();
    EnemyController::OnDestroy();
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillHit_Roar() { Deal(kRoar); }
void Orvek_EnemyCom_Huge_SkeletonBoss::OnBuffAttackHit_Roar() {
    Strike s = kRoarAttack;
    s.stagger = s.pushBack = attackHitNumb;
    Deal(s);
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillParticle_RoundAttack(int ptl) {
    if (ptl == 1)
        Effect(weaponHandTrs.Get(), "Prefabs/SkeletonBoss/Skill_RoundAttack/Staff_pfb", {0, 0, 0}, {0, 0, 0}, 1.8f);
    else if (ptl == 2)
        effect_skillPtl = Effect(&Object(), "Prefabs/SkeletonBoss/Skill_RoundAttack/Skill_RoundAttack_pfb", {0, 0, 0},
                                 {270, 0, 0}, 1.5f);
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillParticle_Hold(int ptl) {
    if (ptl == 1) {
        // A repeated event must not stack a second charge effect over one that is still there.
        if (effect_skillPtl && effect_skillPtl->Name().starts_with("Skill_Hold_pfb")) return;
        // The effect lasts just as long as the charge: raised at 7.0 on the timer, it lives 5.7
        // seconds. The clamp matters because a negative life would leave it in place for good.
        effect_skillPtl = Effect(&Object(), "Prefabs/SkeletonBoss/Skill_Hold/Skill_Hold_pfb", {0, 0.05f, 0},
                                 {270, 0, 0}, std::max(0.0f, skillNumb_Hold - kHoldBurst));
    } else if (ptl == 2) {
        Effect(&Object(), "Prefabs/SkeletonBoss/Skill_HoldAttack/Skill_Holdattack_pfb", {0, 0.05f, 2.5f}, {0, 0, 0}, 3);
    }
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnSkillParticle_Roar(int ptl) {
    if (ptl <= 0) {
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
    } else if (ptl == 1) {
        Effect(&Object(), "Prefabs/SkeletonBoss/Skill_Roar/Skill_Roar_pfb", {0, 0.05f, 0}, {0, 0, 0}, SkillNumb_Roar);
        Effect(&Object(), "Prefabs/SkeletonBoss/Skill_Roar/Skill_Roar_Keep_pfb", {0, 0.9f, 0}, {270, 0, 0},
               SkillNumb_Roar + SkillLastTime_Roar);
    } else if (ptl == 2) {
        // Placed relative to the boss and then detached, so the mark stays where the blow fell
        // while the boss walks on.
        if (engine::Object* fx = Effect(&Object(), "Prefabs/SkeletonBoss/Skill_RoarAttack/Skill_RoarAttack_pfb",
                                        {0, 0.05f, 2.5f}, {0, 0, 0}, 5))
            fx->SetParent(nullptr);
        Shake(1.5f, 1.5f, -0.98f);
    }
}

void Orvek_EnemyCom_Huge_SkeletonBoss::OnRevived() {
    // Dying during the slow walk leaves its timer above zero, as a dead boss does not count it
    // down. The speed is restored here, before the timers are cleared.
    if (skillLastTime_Roar > 0 && SkillBuffMoveSpeedScale_Roar != 0) speedRun /= SkillBuffMoveSpeedScale_Roar;
    skillNumb_RoundAttack = skillNumb_Hold = skillNumb_Roar = skillLastTime_Roar = 0;
}

bool Orvek_EnemyCom_Huge_SkeletonBoss::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    // Hurt makes the same test, but its false also means a hit survived. Without this line an
    // ignored hit would count towards breaking the Hold.
    if (Orvek_Sys::bPeace || hp < 1) return false;
    bool killed = Hurt(fromObj, atkInfo, UnmovedBoss());
    // Hits count only during the charge, and the ninth breaks it. Once the timer is at 1.3 or
    // below, the burst can no longer be interrupted this way.
    if (!killed && skillNumb_Hold > kHoldBurst && --skillInteruptTimes_Hold <= 0) {
        skillNumb_Hold = 0;
        Switch_CombatStandby01();
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
    }
    return killed;
}
