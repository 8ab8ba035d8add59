/*
 * Runs a heavy monster with a plain attack and three skills, each with its own countdown and
 * cooldown. Decide picks the next action, and a Switch method starts a skill by filling its
 * countdown. While that is above zero, StepEarlySkill (the two lunging skills) or StepLateSkill
 * (the stun) claims the step. Animation events switch the lunges' movement on and off and deal the
 * blows through the strike constants. StepTail runs the cooldowns down.
 */
#include "game/monsters/families/giant.h"

#include "engine/assets/log.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/system/scene_ops.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/controller/player_com.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Giant);

namespace {
constexpr Strike kMaulBarrage{.ahead = 2, .radius = 1, .power = 0.7f, .stagger = 0.3f, .pushBack = 0.2f};
constexpr Strike kSmash{.ahead = 1.2f, .radius = 1.5f, .power = 0.4f, .stagger = 0.3f, .pushBack = 0.2f};
constexpr Strike kStunAttack{.radius = 3.5f, .halfAngle = 15, .power = 0.7f, .stagger = 0.1f, .stun = 3, .pushBack = 0.1f};
}  // namespace

Orvek_EnemyCom_Small_Giant::Orvek_EnemyCom_Small_Giant() { shape = {.reach = LoopShape::NoReach}; }

void Orvek_EnemyCom_Small_Giant::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_MaulBarrage", Posibility_MaulBarrage);
    s.Field("Posibility_Smash", Posibility_Smash);
    s.Field("Posibility_StunAttack", Posibility_StunAttack);
    s.Event("OnSkillMove_MaulBarrage", &Orvek_EnemyCom_Small_Giant::OnSkillMove_MaulBarrage);
    s.Event("OnSkillMove_Smash", &Orvek_EnemyCom_Small_Giant::OnSkillMove_Smash);
    s.Event("OnSkillHit_MaulBarrage", &Orvek_EnemyCom_Small_Giant::OnSkillHit_MaulBarrage);
    s.Event("OnSkillHit_Smash", &Orvek_EnemyCom_Small_Giant::OnSkillHit_Smash);
    s.Event("OnSkillHit_StunAttack", &Orvek_EnemyCom_Small_Giant::OnSkillHit_StunAttack);
    s.Event("OnSkillParticle_MaulBarrage", &Orvek_EnemyCom_Small_Giant::OnSkillParticle_MaulBarrage);
    s.Event("OnSkillParticle_Smash", &Orvek_EnemyCom_Small_Giant::OnSkillParticle_Smash);
    s.Event("OnSkillParticle_StunAttack", &Orvek_EnemyCom_Small_Giant::OnSkillParticle_StunAttack);
}

void Orvek_EnemyCom_Small_Giant::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.6f;
    AttackNumbTime = 2.3f;
    attackHitNumb = 0.4f;
    glm::vec3 scale = Object().LocalScale();
    // At scale 1 on both axes this gives 3.2, the distance within which Decide may start the plain
    // attack, and an effect radius of 3.7.
    AiAttackRadius = 3 + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.5f;
    AiAttackEffectHalfAngle = 45;
    SetClipLayer("Skill_MaulBarrage", 2);
    SetClipLayer("Skill_Smash", 2);
    SetClipLayer("Skill_StunAttack", 2);
    // The scene has one camera rig: the one under which the hero's camera hangs.
    cameraParentCom = GetWorld().FindObjectOfType<Orvek_S_Camera>();
    // A scene without the rig is only logged. The handle is tested again before each shake, so the
    // giant still fights without one.
    if (!cameraParentCom) engine::log::Error("cameraParentCom is Null!!");
}

void Orvek_EnemyCom_Small_Giant::Switch_Skill_MaulBarrage() {
    Switch_CombatStandby01();
    PlaySkillClip("Skill_MaulBarrage");
    // This is the lunge's only aim. Advance follows the facing and never turns it, so a hero who
    // steps aside afterwards is not tracked.
    FaceHero();
    coolDown_MaulBarrage = CoolDown_MaulBarrage;
    // The positive countdown is what hands the following steps to StepEarlySkill; without it the
    // clip would play but the lunge would not move.
    skillNumb_MaulBarrage = SkillNumb_MaulBarrage;
}

void Orvek_EnemyCom_Small_Giant::Switch_Skill_Smash() {
    Switch_CombatStandby01();
    PlaySkillClip("Skill_Smash");
    FaceHero();
    coolDown_Smash = CoolDown_Smash;
    skillNumb_Smash = SkillNumb_Smash;
}

void Orvek_EnemyCom_Small_Giant::Switch_Skill_StunAttack() {
    Switch_CombatStandby01();
    PlaySkillClip("Skill_StunAttack");
    FaceHero();
    coolDown_StunAttack = CoolDown_StunAttack;
    skillNumb_StunAttack = SkillNumb_StunAttack;
}

namespace {
// Lunges ignore the hero's position: they run straight along the giant's facing.
void Advance(EnemyController& m, float& countdown, bool moving, float speed, glm::vec3& curMoveDir, float dt,
             glm::vec3 forward) {
    // The countdown is the caller's own field, passed by reference. It runs whether or not the
    // clip has switched movement on.
    if (countdown > 0) countdown -= dt;
    if (!moving) return;
    // The height is dropped without rescaling, so a tilted facing moves slower: (0.6, 0.8, 0) at
    // speed 5 covers 3 units a second. The result is a velocity, hence the dt in the next line.
    curMoveDir = glm::vec3(forward.x, 0, forward.z) * speed;
    m.SetPosition(m.Position() + curMoveDir * dt);
    m.CollideToWall(curMoveDir, 2);
}
}  // namespace

void Orvek_EnemyCom_Small_Giant::Action_Skill_MaulBarrage() {
    Advance(*this, skillNumb_MaulBarrage, skillMove_MaulBarrage, SkillSpeed_MaulBarrage, curMoveDir, Dt(), Forward());
}

void Orvek_EnemyCom_Small_Giant::Action_Skill_Smash() {
    Advance(*this, skillNumb_Smash, skillMove_Smash, SkillSpeed_Smash, curMoveDir, Dt(), Forward());
}

void Orvek_EnemyCom_Small_Giant::Action_Skill_StunAttack() {
    if (skillNumb_StunAttack > 0) skillNumb_StunAttack -= Dt();
}

void Orvek_EnemyCom_Small_Giant::OnSkillHit_MaulBarrage() { Deal(kMaulBarrage); }
void Orvek_EnemyCom_Small_Giant::OnSkillHit_Smash() { Deal(kSmash); }
void Orvek_EnemyCom_Small_Giant::OnSkillHit_StunAttack() { Deal(kStunAttack); }

void Orvek_EnemyCom_Small_Giant::OnSkillParticle_MaulBarrage() {
    if (engine::Object* fx = sceneops::Instantiate("Prefabs/boss_attack/boss_attack_pfb", &Object())) {
        fx->SetLocalPosition({0.41f, -0.07f, 3.03f});
        fx->SetLocalEulerAngles({270, 0, 0});
        fx->Destroy(1);
        effect_skillPtl = fx;
    }
    // The shake does not depend on the effect, so it happens even when the prefab could not be
    // made.
    if (Orvek_S_Camera* rig = cameraParentCom.Get()) {
        rig->cameraShakeTime = 0.3f;
        rig->cameraShakeRange = 0.5f;
        rig->cameraShakeAttenuation = -0.98f;
    }
}

bool Orvek_EnemyCom_Small_Giant::StepEarlySkill() {
    // MaulBarrage goes first. If both countdowns were positive, Smash would wait with its own
    // stopped, since only its action runs it down.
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

bool Orvek_EnemyCom_Small_Giant::StepLateSkill() {
    if (skillNumb_StunAttack <= 0) return false;
    // No movement here: the giant stands still for the whole stun. The step that crosses zero is
    // still claimed: with 0.01 left and a step of 0.02, this returns true and the next call
    // returns false.
    skillNumb_StunAttack -= Dt();
    return true;
}

bool Orvek_EnemyCom_Small_Giant::Decide(float d2) {
    // Distances are compared squared, so a reach of 3.2 is tested as 10.24. The draw is made only
    // for a hero in reach and in the cone; about 70% of those cases fall through to the skills.
    if (d2 < AiAttackRadius * AiAttackRadius && HeroInCone() && engine::Random::Value() < 0.3f) {
        // Clears the velocity left by an earlier move before the attack begins.
        curMoveDir = glm::vec3(0);
        Switch_CombatStandby01();
        Switch_Attack01();
        return true;
    }
    // Drawn apart from the skill rolls, so that the weights get a fresh number and not one already
    // known to have failed a skill's chance.
    float r = engine::Random::Value();
    // The order sets the real odds. With all cooldowns over and both chances at 0.3, MaulBarrage
    // starts 30% of the time and Smash 0.7 * 0.3 = 21%. A skill still cooling down costs no draw.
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

void Orvek_EnemyCom_Small_Giant::StepTail() {
    float t = Dt();
    // Each cooldown runs separately and may end slightly below zero, which is why Decide tests for
    // <= 0.
    if (coolDown_MaulBarrage > 0) coolDown_MaulBarrage -= t;
    if (coolDown_Smash > 0) coolDown_Smash -= t;
    if (coolDown_StunAttack > 0) coolDown_StunAttack -= t;
}

void Orvek_EnemyCom_Small_Giant::OnRevived() {
    // Leftover countdowns or move flags would let a revived giant carry on the skill it died in.
    // Cooldowns are kept.
    skillNumb_MaulBarrage = skillNumb_Smash = skillNumb_StunAttack = 0;
    skillMove_MaulBarrage = skillMove_Smash = false;
}

bool Orvek_EnemyCom_Small_Giant::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    bool skill = skillNumb_MaulBarrage > 0 || skillNumb_Smash > 0 || skillNumb_StunAttack > 0;
    // A giant at numb level 1 cannot be numbed or pushed again, so quick blows do not chain, but
    // it can still faint. During a skill all three are blocked.
    bool recovering = NumbLevel() == 1;
    return Hurt(fromObj, atkInfo,
                {.noFaint = skill, .noNumb = skill || recovering, .noPush = skill || recovering, .logDeath = true});
}
