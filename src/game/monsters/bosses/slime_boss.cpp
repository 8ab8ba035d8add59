/*
 * Adds two breath skills to the hooks inherited from the controller. TrySkills starts a breath
 * when cooldown, distance and a random roll allow it, StepLateSkill counts it down and claims the
 * frame meanwhile, and StepTail runs the cooldowns. Damage and effects come from the handlers
 * registered in Describe rather than from these timers. Both breaths share one effect slot, and
 * EnemyHurt reads their timers to decide which reactions a hit may cause.
 */
#include "game/monsters/bosses/slime_boss.h"

#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/system/scene_ops.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Huge_SlimeBoss);

namespace {
// Both breaths hurt alike; they differ in clip and effect.
constexpr Strike kBreath{.radius = 3, .halfAngle = 30, .power = 0.3f, .stagger = 0.1f};
}  // namespace

Orvek_EnemyCom_Huge_SlimeBoss::Orvek_EnemyCom_Huge_SlimeBoss() {
    Posibility_Idle01 = 0.1f;
    // A value above zero makes Hurt grant a spell after each reaction during which staggers and
    // pushes have no effect.
    poiseAfterReaction = kBossPoise;
    shape = {.sidesteps = false};
}

void Orvek_EnemyCom_Huge_SlimeBoss::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_PoisonBreath", Posibility_PoisonBreath);
    s.Field("Posibility_MagmaBreath", Posibility_MagmaBreath);
    s.Event("OnSkillHit_PoisonBreath", &Orvek_EnemyCom_Huge_SlimeBoss::OnSkillHit_PoisonBreath);
    s.Event("OnSkillHit_MagmaBreath", &Orvek_EnemyCom_Huge_SlimeBoss::OnSkillHit_MagmaBreath);
    s.Event("OnSkillParticle_PoisonBreath", &Orvek_EnemyCom_Huge_SlimeBoss::OnSkillParticle_PoisonBreath);
    s.Event("OnSkillParticle_MagmaBreath", &Orvek_EnemyCom_Huge_SlimeBoss::OnSkillParticle_MagmaBreath);
}

void Orvek_EnemyCom_Huge_SlimeBoss::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.6f;
    dialogContent = "Schhhlurp... blorp... spluuurch.";
    glm::vec3 scale = Object().LocalScale();
    // At a scale of 1 the swing starts within 1.7 and lands within 2.1. A breath starts within 2.5
    // and reaches 3, so it can begin before the hero is in swinging range.
    AiAttackRadius = 1.5f + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.4f;
    SetClipLayer("Skill_PoisonBreath", 2);
    SetClipLayer("Skill_MagmaBreath", 2);
}

// Plays a clip without setting a skill timer or cooldown, so a greeting does not use up a breath.
// A model path with neither ending shows none.
void Orvek_EnemyCom_Huge_SlimeBoss::TalkShow() {
    StopAnimation("Skill_MagmaBreath", bIsManagedBySelf);
    StopAnimation("Skill_PoisonBreath", bIsManagedBySelf);
    if (enemySubPathFromXml.ends_with("SlimeBossFiery_pfb"))
        CrossFadeAnimation("Skill_MagmaBreath", 0.3f, 1, false, bIsManagedBySelf);
    else if (enemySubPathFromXml.ends_with("SlimeBossVirulent_pfb"))
        CrossFadeAnimation("Skill_PoisonBreath", 0.3f, 1, false, bIsManagedBySelf);
}

void Orvek_EnemyCom_Huge_SlimeBoss::Switch_Skill_PoisonBreath() {
    StartSkill("Skill_PoisonBreath", skillNumb_PoisonBreath, SkillNumb_PoisonBreath, coolDown_PoisonBreath,
               CoolDown_PoisonBreath);
}

void Orvek_EnemyCom_Huge_SlimeBoss::Switch_Skill_MagmaBreath() {
    StartSkill("Skill_MagmaBreath", skillNumb_MagmaBreath, SkillNumb_MagmaBreath, coolDown_MagmaBreath,
               CoolDown_MagmaBreath);
}

void Orvek_EnemyCom_Huge_SlimeBoss::OnSkillHit_PoisonBreath() { Deal(kBreath); }
void Orvek_EnemyCom_Huge_SlimeBoss::OnSkillHit_MagmaBreath() { Deal(kBreath); }

// Zero or less ends the current effect and a positive number starts one. The effect gets no
// lifetime of its own, so it stays until that closing call or until death clears the slot.
void Orvek_EnemyCom_Huge_SlimeBoss::Breath(const char* path, int ptl) {
    if (ptl <= 0) {
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
        return;
    }
    if (engine::Object* fx = sceneops::Instantiate(path, &Object())) {
        fx->SetLocalPosition({0, 0, 0});
        effect_skillPtl = fx;
    }
}

void Orvek_EnemyCom_Huge_SlimeBoss::OnSkillParticle_PoisonBreath(int ptl) {
    Breath("Prefabs/slime/king/king_pfb", ptl);
}
void Orvek_EnemyCom_Huge_SlimeBoss::OnSkillParticle_MagmaBreath(int ptl) {
    Breath("Prefabs/slime/fire king/fire king_pfb", ptl);
}

// True means a breath occupies this frame. The frame that takes a timer to zero or below still
// returns true; the next one is free.
bool Orvek_EnemyCom_Huge_SlimeBoss::StepLateSkill() {
    if (skillNumb_PoisonBreath > 0) {
        skillNumb_PoisonBreath -= Dt();
        return true;
    }
    if (skillNumb_MagmaBreath > 0) {
        skillNumb_MagmaBreath -= Dt();
        return true;
    }
    return false;
}

bool Orvek_EnemyCom_Huge_SlimeBoss::TrySkills(float d2) {
    // The roll comes last, so it is drawn only when the breath is ready and the hero is near. With
    // both ready at 0.8, poison starts in 80% of tries, magma in 0.2 * 0.8 = 16%, and 4% start
    // neither.
    if (coolDown_PoisonBreath <= 0 && d2 < StartRadius_PoisonBreath * StartRadius_PoisonBreath &&
        engine::Random::Value() < Posibility_PoisonBreath) {
        Switch_Skill_PoisonBreath();
        return true;
    }
    if (coolDown_MagmaBreath <= 0 && d2 < StartRadius_MagmaBreath * StartRadius_MagmaBreath &&
        engine::Random::Value() < Posibility_MagmaBreath) {
        Switch_Skill_MagmaBreath();
        return true;
    }
    return false;
}

void Orvek_EnemyCom_Huge_SlimeBoss::StepTail() {
    if (coolDown_PoisonBreath > 0) coolDown_PoisonBreath -= Dt();
    if (coolDown_MagmaBreath > 0) coolDown_MagmaBreath -= Dt();
}

// A timer left over from before death would resume the breath and keep the boss immune to
// staggers.
void Orvek_EnemyCom_Huge_SlimeBoss::OnRevived() { skillNumb_PoisonBreath = skillNumb_MagmaBreath = 0; }

bool Orvek_EnemyCom_Huge_SlimeBoss::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    bool breath = skillNumb_PoisonBreath > 0 || skillNumb_MagmaBreath > 0;
    // A breath blocks stun, stagger and push but not damage. An instant-kill hit is reckoned as an
    // ordinary one, and a death goes through the overridable quest and loot methods.
    return Hurt(fromObj, atkInfo,
                {.noFaint = breath, .noNumb = breath, .noPush = breath, .viaVirtuals = true, .ignoreKillAtOnce = true});
}
