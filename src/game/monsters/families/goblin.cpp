/*
 * Adds a leap and a shield to the common enemy loop, each run by a countdown that StartSkill
 * receives. TrySkills starts them, StepEarlySkill times the shield, StepLateSkill times and moves
 * the leap, and StepTail lowers the cooldowns. EnemyHurt reads the same two countdowns, so
 * protection lasts exactly as long as the skill.
 */
#include "game/monsters/families/goblin.h"

#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Goblin);

namespace {
// The radius here is replaced by EffectRadius_BuckJump before the blow is dealt; tune the reach
// there.
constexpr Strike kBuckJump{.radius = 1.5f, .power = 0.7f, .stagger = 0.1f, .pushBack = 0.1f};
}

Orvek_EnemyCom_Small_Goblin::Orvek_EnemyCom_Small_Goblin() { shape = {.idle02 = true}; }

void Orvek_EnemyCom_Small_Goblin::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_BuckJump", Posibility_BuckJump);
    s.Field("StartRadius_BuckJump", StartRadius_BuckJump);
    s.Field("SkillNumb_BuckJump", SkillNumb_BuckJump);
    s.Field("CoolDown_BuckJump", CoolDown_BuckJump);
    s.Field("Posibility_SteelShield", Posibility_SteelShield);
    s.Field("LastTime_SteelShield", LastTime_SteelShield);
    s.Field("CoolDown_SteelShield", CoolDown_SteelShield);
    s.Event("OnSkillLerp", &Orvek_EnemyCom_Small_Goblin::OnSkillLerp);
    s.Event("OnSkillHit_BuckJump", &Orvek_EnemyCom_Small_Goblin::OnSkillHit_BuckJump);
    s.Event("OnSkillParticle_BuckJump", &Orvek_EnemyCom_Small_Goblin::OnSkillParticle_BuckJump);
    s.Event("OnSkillParticle_SteelShield", &Orvek_EnemyCom_Small_Goblin::OnSkillParticle_SteelShield);
}

void Orvek_EnemyCom_Small_Goblin::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.3f;
    glm::vec3 scale = Object().LocalScale();
    // At scale 1 the attack starts within 1.2 and reaches 1.7.
    AiAttackRadius = 1 + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.5f;
    SetClipLayer("Skill_BuckJump", 2);
    SetClipLayer("Skill_SteelShield", 2);
}

void Orvek_EnemyCom_Small_Goblin::Switch_Skill_BuckJump() {
    StartSkill("Skill_BuckJump", skillNumb_BuckJump, SkillNumb_BuckJump, coolDown_BuckJump, CoolDown_BuckJump);
}

void Orvek_EnemyCom_Small_Goblin::Switch_Skill_SteelShield() {
    StartSkill("Skill_SteelShield", lastTime_SteelShield, LastTime_SteelShield, coolDown_SteelShield,
               CoolDown_SteelShield);
}

// The leap covers no ground until this event loads the distance, although its countdown is already
// running.
void Orvek_EnemyCom_Small_Goblin::OnSkillLerp() { LerpDistance_BuckJump = StartRadius_BuckJump; }

void Orvek_EnemyCom_Small_Goblin::OnSkillHit_BuckJump() {
    Strike s = kBuckJump;
    s.radius = EffectRadius_BuckJump;
    Deal(s);
}

bool Orvek_EnemyCom_Small_Goblin::StepEarlySkill() {
    if (lastTime_SteelShield <= 0) return false;
    lastTime_SteelShield -= Dt();
    // This is the one frame that sees the timer run out, since later frames return at the top, so
    // the clip has to be stopped here.
    if (lastTime_SteelShield <= 0) StopAnimation("Skill_SteelShield", bIsManagedBySelf);
    return true;
}

bool Orvek_EnemyCom_Small_Goblin::StepLateSkill() {
    if (skillNumb_BuckJump <= 0) return false;
    skillNumb_BuckJump -= Dt();
    if (LerpDistance_BuckJump > 0.01f) {
        // Each frame takes a tenth of what is left: 2.5 gives a step of 0.25, then 2.25 gives
        // 0.225. The rest never reaches zero this way, hence the cut-off at 0.01, passed after 53
        // frames.
        float step = LerpDistance_BuckJump * LerpCoef_BuckJump;
        // The leap is a lunge: it stops at a wall in front.
        if (CollideToWall(Forward(), step)) {
            // Dropping the rest ends the movement for good, but the goblin stays in the skill
            // until its countdown is over.
            LerpDistance_BuckJump = 0;
        } else {
            Move(Forward() * step);
            LerpDistance_BuckJump -= step;
        }
    }
    return true;
}

// The leap is rolled first and needs the hero within 2.5, or d2 below 6.25; the shield has no
// distance limit. With both ready and the hero near, the leap gets 0.1 and the shield 0.9 * 0.1 =
// 0.09.
bool Orvek_EnemyCom_Small_Goblin::TrySkills(float d2) {
    if (coolDown_BuckJump <= 0 && d2 < StartRadius_BuckJump * StartRadius_BuckJump &&
        engine::Random::Value() < Posibility_BuckJump) {
        Switch_Skill_BuckJump();
        return true;
    }
    if (coolDown_SteelShield <= 0 && engine::Random::Value() < Posibility_SteelShield) {
        Switch_Skill_SteelShield();
        return true;
    }
    return false;
}

void Orvek_EnemyCom_Small_Goblin::StepTail() {
    if (coolDown_BuckJump > 0) coolDown_BuckJump -= Dt();
    if (coolDown_SteelShield > 0) coolDown_SteelShield -= Dt();
}

// Leftover distance would otherwise move the next leap before its event fires.
void Orvek_EnemyCom_Small_Goblin::OnRevived() {
    skillNumb_BuckJump = 0;
    LerpDistance_BuckJump = 0;
    lastTime_SteelShield = 0;
}

bool Orvek_EnemyCom_Small_Goblin::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    bool shield = lastTime_SteelShield > 0, leap = skillNumb_BuckJump > 0;
    // The leap does not absorb damage, but no stagger, stun or push can break it off.
    return Hurt(fromObj, atkInfo,
                {.absorb = shield, .noFaint = shield || leap, .noNumb = shield || leap, .noPush = leap});
}
