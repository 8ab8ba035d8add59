/*
 * Gives the slime two timed skills on top of EnemyController. TrySkills rolls for a skill and
 * starts its clip and counter. StepEarlySkill and StepLateSkill then run the counters down, and
 * events bound by name in Describe deal the damage and handle the effects. A counter above zero
 * means that its skill is running, and EnemyHurt reads the same counters to decide how a hit
 * lands.
 */
#include "game/monsters/families/slime.h"

#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/system/scene_ops.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Slime);

namespace {
constexpr Strike kPoisonBreath{.radius = 2, .halfAngle = 45, .power = 0.25f, .stagger = 0.2f};
constexpr Strike kSacrifice{.radius = 2.5f, .stagger = 0.1f, .pushBack = 0.1f, .heroHpShare = 0.15f};
}  // namespace

Orvek_EnemyCom_Small_Slime::Orvek_EnemyCom_Small_Slime() {
    Posibility_Idle01 = 0.1f;
    shape = {.sidesteps = false};
}

void Orvek_EnemyCom_Small_Slime::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_PoisonBreath", Posibility_PoisonBreath);
    s.Field("Posibility_Sacrifice", Posibility_Sacrifice);
    s.Event("OnSkillHit_PoisonBreath", &Orvek_EnemyCom_Small_Slime::OnSkillHit_PoisonBreath);
    s.Event("OnSkillParticle_PoisonBreath", &Orvek_EnemyCom_Small_Slime::OnSkillParticle_PoisonBreath);
    s.Event("OnSkillHit_Sacrifice", &Orvek_EnemyCom_Small_Slime::OnSkillHit_Sacrifice);
    s.Event("OnSkillOver_Sacrifice", &Orvek_EnemyCom_Small_Slime::OnSkillOver_Sacrifice);
}

void Orvek_EnemyCom_Small_Slime::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.4f;
    glm::vec3 scale = Object().LocalScale();
    // Reach grows with the horizontal scale only. At scale 1 by 1 the attack radius is 1.2 and the
    // effect radius 1.6; at 2 by 2 they are 1.4 and 1.8.
    AiAttackRadius = 1 + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.4f;
    SetClipLayer("Skill_PoisonBreath", 2);
    SetClipLayer("Skill_Sacrifice", 2);
}

void Orvek_EnemyCom_Small_Slime::Switch_Skill_PoisonBreath() {
    StartSkill("Skill_PoisonBreath", skillNumb_PoisonBreath, SkillNumb_PoisonBreath, coolDown_PoisonBreath,
               CoolDown_PoisonBreath);
}

void Orvek_EnemyCom_Small_Slime::Switch_Skill_Sacrifice() {
    // Unlike the breath, this skill bypasses StartSkill and has no cooldown, so its counter is set
    // by hand.
    Switch_CombatStandby01();
    PlaySkillClip("Skill_Sacrifice");
    skillNumb_Sacrifice = SkillNumb_Sacrifice;
}

void Orvek_EnemyCom_Small_Slime::Action_Skill_PoisonBreath() {
    // The last step can carry the counter below zero, for example from 0.01 to -0.01, so the other
    // methods compare with zero by sign and not by equality.
    if (skillNumb_PoisonBreath > 0) skillNumb_PoisonBreath -= Dt();
}

void Orvek_EnemyCom_Small_Slime::Action_Skill_Sacrifice() {
    if (skillNumb_Sacrifice > 0) skillNumb_Sacrifice -= Dt();
}

void Orvek_EnemyCom_Small_Slime::OnSkillHit_PoisonBreath() { Deal(kPoisonBreath); }

void Orvek_EnemyCom_Small_Slime::OnSkillHit_Sacrifice() {
    // Without a locked target there is neither damage nor burst effect, yet OnSkillOver_Sacrifice
    // makes no such check and still ends the slime.
    if (aiAlertLockAimCom) SacrificeBlast();
}

void Orvek_EnemyCom_Small_Slime::SacrificeBlast() {
    Deal(kSacrifice);
    OnSkillParticle_Sacrifice();
}

namespace {
engine::Object* Effect(engine::Object& parent, const char* path) {
    // Instantiate may yield null, so callers test the result before they keep it.
    engine::Object* fx = sceneops::Instantiate(path, &parent);
    if (fx) fx->SetLocalPosition({0, 0, 0});
    return fx;
}
}  // namespace

void Orvek_EnemyCom_Small_Slime::OnSkillParticle_PoisonBreath(int ptl) {
    // A positive argument starts the effect; zero or less ends it, and clearing the pointer makes
    // a second end event do nothing.
    if (ptl > 0) {
        if (engine::Object* fx = Effect(Object(), "Prefabs/slime/king/king_pfb")) effect_skillPtl = fx;
    } else if (effect_skillPtl) {
        effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
    }
}

void Orvek_EnemyCom_Small_Slime::OnSkillParticle_Sacrifice() {
    if (engine::Object* fx = Effect(Object(), "Prefabs/slime/burst/burst_pfb")) {
        fx->Destroy(1.2f);
        effect_skillPtl = fx;
    }
}

void Orvek_EnemyCom_Small_Slime::OnSkillOver_Sacrifice() {
    // Dying in its own blast earns the hero nothing: no callback, no quest item, no drops.
    hp = 0;
    monsters::RegistryRemove(currentKey);
    deathAutoDispearTime = 0;
    deathAutoDispearDistance = 0;
}

bool Orvek_EnemyCom_Small_Slime::StepEarlySkill() {
    // The step that uses up the counter still returns true; false comes from the next call on.
    if (skillNumb_PoisonBreath <= 0) return false;
    Action_Skill_PoisonBreath();
    return true;
}

bool Orvek_EnemyCom_Small_Slime::StepLateSkill() {
    if (skillNumb_Sacrifice <= 0) return false;
    Action_Skill_Sacrifice();
    return true;
}

bool Orvek_EnemyCom_Small_Slime::TrySkills(float d2) {
    // d2 is a squared distance, so the radius of 2 is squared to 4: a hero 1.8 away gives 3.24 and
    // is in reach, while exactly 4 is not. The random draw comes last and is made only when the
    // other conditions hold.
    if (coolDown_PoisonBreath <= 0 && d2 < StartRadius_PoisonBreath * StartRadius_PoisonBreath &&
        engine::Random::Value() < Posibility_PoisonBreath) {
        Switch_Skill_PoisonBreath();
        return true;
    }
    // Reached when the breath is cooling down, out of reach or lost its roll. With both in reach,
    // the breath ready and uniform draws from 0 to 1, the default odds are 0.9 for the breath, 0.1
    // * 0.9 = 0.09 for this and 0.01 for neither.
    if (d2 < StartRadius_Sacrifice * StartRadius_Sacrifice && engine::Random::Value() < Posibility_Sacrifice) {
        Switch_Skill_Sacrifice();
        return true;
    }
    return false;
}

void Orvek_EnemyCom_Small_Slime::StepTail() {
    if (coolDown_PoisonBreath > 0) coolDown_PoisonBreath -= Dt();
}

void Orvek_EnemyCom_Small_Slime::OnRevived() {
    StopAnimation("Skill_Sacrifice", bIsManagedBySelf);
    // A counter left above zero would make EnemyHurt go on refusing hits after the revival. The
    // breath's cooldown is left as it stands.
    skillNumb_Sacrifice = 0;
    skillNumb_PoisonBreath = 0;
}

bool Orvek_EnemyCom_Small_Slime::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    // Once the sacrifice has begun, hits are refused until its counter runs out. During the breath
    // they still go to Hurt, but with fainting, numbing and pushing turned off.
    if (skillNumb_Sacrifice > 0) return false;
    bool breath = skillNumb_PoisonBreath > 0;
    return Hurt(fromObj, atkInfo, {.noFaint = breath, .noNumb = breath, .noPush = breath, .viaVirtuals = true});
}
