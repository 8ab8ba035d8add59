/*
 * Drives both giants from one template whose numbers come from a constant table chosen by each
 * concrete constructor. Decide picks a normal attack, a skill or a weighted fallback, and a chosen
 * skill is run by its countdown: while that is above zero, StepEarlySkill or StepLateSkill spends
 * the frame on it and returns true. Handlers registered by name in Describe switch the lunges on
 * and off, deal the blows and spawn the effects, so timing inside a skill comes from those events
 * and not from the countdown. StepTail runs the cooldowns down, and EnemyHurt reads the same
 * countdowns to decide what a hit may interrupt.
 */
#include "game/monsters/families/giant_kind.h"

#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/system/scene_ops.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/controller/player_com.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Giant);
ENGINE_COMPONENT(Orvek_EnemyCom_Huge_GiantBoss);

namespace {
// One blow serves both tables, so a change here alters both giants. Its radius of 3.5 is a unit
// more than the 2.5 within which Decide starts it.
constexpr Strike kStunAttack{
    .radius = 3.5f, .halfAngle = 15, .power = 0.7f, .stagger = 0.1f, .stun = 3, .pushBack = 0.1f};

// GiantKind keeps a reference to its table and not a copy, so a table must outlive every giant
// using it; a temporary passed to the constructor would dangle. A null effect name makes the
// matching particle handler return at once.
constexpr GiantTuning kGiant{
    .bodyRadius = 0.6f,
    .maulBarrage = {.ahead = 2, .radius = 1, .power = 0.7f, .stagger = 0.3f, .pushBack = 0.2f},
    .smash = {.ahead = 1.2f, .radius = 1.5f, .power = 0.4f, .stagger = 0.3f, .pushBack = 0.2f},
    .stunAttack = kStunAttack,
    .shakeTime = 0.3f,
    .shakeRange = 0.5f,
    .smashEffect = nullptr,
    .stunAttackEffect = nullptr,
    .boss = false,
};

// Each blow has the same power as the regular giant's. What grows is mainly reach and shove: the
// barrage covers 2.5 instead of 1 and pushes 1.2 instead of 0.2.
constexpr GiantTuning kGiantBoss{
    .bodyRadius = 1.2f,
    .maulBarrage = {.ahead = 2, .radius = 2.5f, .power = 0.7f, .stagger = 0.8f, .pushBack = 1.2f},
    .smash = {.ahead = 2, .radius = 2.5f, .power = 0.4f, .stagger = 0.3f, .pushBack = 0.2f},
    .stunAttack = kStunAttack,
    .shakeTime = 0.8f,
    .shakeRange = 1.5f,
    .smashEffect = "Prefabs/giantboss_rush/giantboss_rush_pfb",
    .stunAttackEffect = "Prefabs/giantboss_swordlight/giantboss_swordlight_pfb",
    .boss = true,
};
}  // namespace

template <class Base>
GiantKind<Base>::GiantKind(const GiantTuning& t) : tuning(t) {
    // The base depends on the template parameter and shape has no using-declaration, so the name
    // is found only through this->. The assignment replaces the whole struct, and options not
    // named here fall back to their defaults.
    this->shape = {.reach = EnemyController::LoopShape::NoReach};
}

Orvek_EnemyCom_Small_Giant::Orvek_EnemyCom_Small_Giant() : GiantKind(kGiant) {}

Orvek_EnemyCom_Huge_GiantBoss::Orvek_EnemyCom_Huge_GiantBoss() : GiantKind(kGiantBoss) {}

void Orvek_EnemyCom_Huge_GiantBoss::StartUp() {
    GiantKind::StartUp();
    dialogContent = "Who dares enter my lair?!?";
}

// Only clips are played: the stun countdown and cooldown stay untouched, so StepLateSkill does not
// take this greeting for a running skill.
void Orvek_EnemyCom_Huge_GiantBoss::TalkShow() {
    StopAnimation("Skill_StunAttack", bIsManagedBySelf);
    CrossFadeAnimation("Skill_StunAttack", 0.3f, 1, false, bIsManagedBySelf);
    CrossFadeAnimation("CombatStandby01", 0.3f, 1, false, bIsManagedBySelf);
}

template <class Base>
void GiantKind<Base>::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_MaulBarrage", Posibility_MaulBarrage);
    s.Field("Posibility_Smash", Posibility_Smash);
    s.Field("Posibility_StunAttack", Posibility_StunAttack);
    s.Event("OnSkillMove_MaulBarrage", &GiantKind<Base>::OnSkillMove_MaulBarrage);
    s.Event("OnSkillMove_Smash", &GiantKind<Base>::OnSkillMove_Smash);
    // The hit handlers are virtual, so an override in a derived giant is reached through these
    // member pointers without registering it again.
    s.Event("OnSkillHit_MaulBarrage", &GiantKind<Base>::OnSkillHit_MaulBarrage);
    s.Event("OnSkillHit_Smash", &GiantKind<Base>::OnSkillHit_Smash);
    s.Event("OnSkillHit_StunAttack", &GiantKind<Base>::OnSkillHit_StunAttack);
    s.Event("OnSkillParticle_MaulBarrage", &GiantKind<Base>::OnSkillParticle_MaulBarrage);
    s.Event("OnSkillParticle_Smash", &GiantKind<Base>::OnSkillParticle_Smash);
    s.Event("OnSkillParticle_StunAttack", &GiantKind<Base>::OnSkillParticle_StunAttack);
}

template <class Base>
void GiantKind<Base>::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = tuning.bodyRadius;
    AttackNumbTime = 2.3f;
    attackHitNumb = 0.4f;
    glm::vec3 scale = Object().LocalScale();
    // At scale 1 this gives 3 + 0.1 * 2 = 3.2, and the blow reaches 3.7; at scale 2 they are 3.4
    // and 3.9. The scale is read once, so resizing a giant later does not change its reach.
    AiAttackRadius = 3 + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.5f;
    AiAttackEffectHalfAngle = 45;
    SetClipLayer("Skill_MaulBarrage", 2);
    SetClipLayer("Skill_Smash", 2);
    SetClipLayer("Skill_StunAttack", 2);
    // The scene has one camera rig: the one under which the hero's camera hangs.
    cameraParentCom = engine::World::Current().FindObjectOfType<Orvek_S_Camera>();
    // A scene without the rig still runs: the barrage handler tests the handle again before it
    // writes the shake.
    if (!cameraParentCom) engine::log::Error("cameraParentCom is Null!!");
}

// The lower-case members are the running timers and the capitalised ones their full lengths. The
// step methods and StepTail only lower the timers, so a skill begins through StartSkill.
template <class Base>
void GiantKind<Base>::Switch_Skill_MaulBarrage() {
    StartSkill("Skill_MaulBarrage", skillNumb_MaulBarrage, SkillNumb_MaulBarrage, coolDown_MaulBarrage,
               CoolDown_MaulBarrage);
}

template <class Base>
void GiantKind<Base>::Switch_Skill_Smash() {
    StartSkill("Skill_Smash", skillNumb_Smash, SkillNumb_Smash, coolDown_Smash, CoolDown_Smash);
}

template <class Base>
void GiantKind<Base>::Switch_Skill_StunAttack() {
    StartSkill("Skill_StunAttack", skillNumb_StunAttack, SkillNumb_StunAttack, coolDown_StunAttack, CoolDown_StunAttack,
               aiAlertLockAimCom);
}

namespace {
// Lunges ignore the hero's position: they run straight along the giant's facing.
void Advance(EnemyController& m, float& countdown, bool moving, float speed, glm::vec3& curMoveDir, float dt,
             glm::vec3 forward) {
    // The countdown runs whether or not the giant is moving, so a lunge that is switched off
    // midway still ends on time. It may finish slightly below zero, which the tests against zero
    // allow for.
    if (countdown > 0) countdown -= dt;
    if (!moving) return;
    // Dropping y keeps the lunge level. The result is a velocity: at the barrage's 2.5 units a
    // second, a frame of 0.02 seconds moves the giant 0.05.
    curMoveDir = glm::vec3(forward.x, 0, forward.z) * speed;
    m.SetPosition(m.Position() + curMoveDir * dt);
    // The wall test follows the move because it has to work from the new position.
    m.CollideToWall(curMoveDir, 2);
}
}  // namespace

template <class Base>
void GiantKind<Base>::Action_Skill_MaulBarrage() {
    Advance(*this, skillNumb_MaulBarrage, skillMove_MaulBarrage, SkillSpeed_MaulBarrage, curMoveDir, Dt(), Forward());
}

template <class Base>
void GiantKind<Base>::Action_Skill_Smash() {
    Advance(*this, skillNumb_Smash, skillMove_Smash, SkillSpeed_Smash, curMoveDir, Dt(), Forward());
}

template <class Base>
void GiantKind<Base>::Action_Skill_StunAttack() {
    if (skillNumb_StunAttack > 0) skillNumb_StunAttack -= Dt();
}

// Each event deals one blow, so the number of hits in a barrage equals the number of times the
// event fires.
template <class Base>
void GiantKind<Base>::OnSkillHit_MaulBarrage() {
    Deal(tuning.maulBarrage);
}
template <class Base>
void GiantKind<Base>::OnSkillHit_Smash() {
    Deal(tuning.smash);
}
template <class Base>
void GiantKind<Base>::OnSkillHit_StunAttack() {
    Deal(tuning.stunAttack);
}

template <class Base>
void GiantKind<Base>::OnSkillParticle_MaulBarrage() {
    if (engine::Object* fx = sceneops::Instantiate("Prefabs/boss_attack/boss_attack_pfb", &Object())) {
        fx->SetLocalPosition({0.41f, -0.07f, 3.03f});
        fx->SetLocalEulerAngles({270, 0, 0});
        fx->Destroy(1);
        effect_skillPtl = fx;
    }
    // The shake does not depend on the effect having been created. Its values are overwritten and
    // not added up, so a new slam restarts the shake, and with several giants the latest one wins.
    if (Orvek_S_Camera* rig = cameraParentCom.Get()) {
        rig->cameraShakeTime = tuning.shakeTime;
        rig->cameraShakeRange = tuning.shakeRange;
        rig->cameraShakeAttenuation = -0.98f;
    }
}

// A positive argument creates the effect and zero or less removes it. Unlike the other two effects
// it gets no timed removal, so it needs the closing event.
template <class Base>
void GiantKind<Base>::OnSkillParticle_Smash(int ptl) {
    if (!tuning.smashEffect) return;
    if (ptl <= 0) {
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
    } else if (engine::Object* fx = sceneops::Instantiate(tuning.smashEffect, &Object())) {
        effect_skillPtl = fx;
    }
}

template <class Base>
void GiantKind<Base>::OnSkillParticle_StunAttack() {
    if (!tuning.stunAttackEffect) return;
    if (engine::Object* fx = sceneops::Instantiate(tuning.stunAttackEffect, &Object())) fx->Destroy(1);
}

// True means that a skill used up this frame. The frame in which a countdown crosses zero still
// counts: 0.01 left minus 0.02 gives -0.01 and true, and the next frame falls through.
template <class Base>
bool GiantKind<Base>::StepEarlySkill() {
    if (skillNumb_MaulBarrage > 0) {
        Action_Skill_MaulBarrage();
        return true;
    }
    if (skillNumb_Smash > 0) {
        Action_Skill_Smash();
        return true;
    }
    return false;
}

template <class Base>
bool GiantKind<Base>::StepLateSkill() {
    if (skillNumb_StunAttack <= 0) return false;
    Action_Skill_StunAttack();
    return true;
}

template <class Base>
bool GiantKind<Base>::Decide(float d2) {
    // Distances are compared squared: a radius of 3.2 means d2 below 10.24. The roll comes last,
    // so it is drawn only for a hero in range and inside the cone.
    if (d2 < AiAttackRadius * AiAttackRadius && HeroInCone() && engine::Random::Value() < 0.3f) {
        curMoveDir = glm::vec3(0);
        Switch_CombatStandby01();
        Switch_Attack01();
        return true;
    }
    // This roll is kept for the weighted fallback; each skill draws its own. With all cooldowns
    // over and the hero within 2.5, a decision that gets here picks the barrage with 0.9, the
    // smash with 0.1 * 0.1 = 0.01, the stun blow with 0.09 * 0.1 = 0.009 and the fallback with the
    // remaining 0.081. Reordering the branches therefore changes how often each skill appears.
    float r = engine::Random::Value();
    if (coolDown_MaulBarrage <= 0 && engine::Random::Value() < Posibility_MaulBarrage) {
        Switch_Skill_MaulBarrage();
    } else if (coolDown_Smash <= 0 && engine::Random::Value() < Posibility_Smash) {
        Switch_Skill_Smash();
    } else if (coolDown_StunAttack <= 0 && d2 < StartRadius_StunAttack * StartRadius_StunAttack &&
               engine::Random::Value() < Posibility_StunAttack) {
        Switch_Skill_StunAttack();
    } else {
        DecideByWeights(r, d2, false);
    }
    return true;
}

template <class Base>
void GiantKind<Base>::StepTail() {
    float t = Dt();
    if (coolDown_MaulBarrage > 0) coolDown_MaulBarrage -= t;
    if (coolDown_Smash > 0) coolDown_Smash -= t;
    if (coolDown_StunAttack > 0) coolDown_StunAttack -= t;
}

// A giant that died in mid-skill must not come back still locked in it, and a leftover move flag
// would make its next lunge slide before the event switches it on. Cooldowns keep their values.
template <class Base>
void GiantKind<Base>::OnRevived() {
    skillNumb_MaulBarrage = skillNumb_Smash = skillNumb_StunAttack = 0;
    skillMove_MaulBarrage = skillMove_Smash = false;
}

template <class Base>
bool GiantKind<Base>::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    // The boss is settled before any timer is read, so its reaction is the same in and out of
    // skills.
    if (tuning.boss) return Hurt(fromObj, atkInfo, EnemyController::UnmovedBoss());
    bool skill = skillNumb_MaulBarrage > 0 || skillNumb_Smash > 0 || skillNumb_StunAttack > 0;
    bool recovering = NumbLevel() == 1;
    // A running skill shuts out stun, stagger and push. Recovery shuts out only stagger and push,
    // so a stun can still catch the giant after its attack.
    return Hurt(fromObj, atkInfo,
                {.noFaint = skill, .noNumb = skill || recovering, .noPush = skill || recovering, .logDeath = true});
}

// The member bodies live in this source file, so other sources link against these two
// instantiations. A giant on another base needs its own line here.
template class GiantKind<Orvek_EnemyCom_Small>;
template class GiantKind<Orvek_EnemyCom_Huge>;
