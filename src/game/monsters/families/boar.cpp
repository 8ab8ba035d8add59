/*
 * Runs a monster whose one skill is a long, steered charge. TrySkills starts it on a random draw
 * once the cooldown has run out, and StepEarlySkill then claims the step for as long as
 * skillNumb_Smash is above zero. Animation events decide when the body moves within that time,
 * when the blow lands and when the dust shows. StepTail advances the plain attack's lunge and the
 * cooldown.
 */
#include "game/monsters/families/boar.h"

#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/system/scene_ops.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Boar);

namespace {
constexpr Strike kSmash{.ahead = 0.5f, .radius = 1, .power = 0.9f, .stagger = 0.4f, .pushBack = 0.3f};
}

Orvek_EnemyCom_Small_Boar::Orvek_EnemyCom_Small_Boar() {
    Posibility_Idle01 = 0.3f;
    shape = {.sidesteps = false, .reach = LoopShape::SnapAttack};
}

void Orvek_EnemyCom_Small_Boar::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_Smash", Posibility_Smash);
    s.Event("OnAttackLerp", &Orvek_EnemyCom_Small_Boar::OnAttackLerp);
    s.Event("OnSkillMove_Smash", &Orvek_EnemyCom_Small_Boar::OnSkillMove_Smash);
    s.Event("OnSkillHit_Smash", &Orvek_EnemyCom_Small_Boar::OnSkillHit_Smash);
    s.Event("OnSkillParticle_Smash", &Orvek_EnemyCom_Small_Boar::OnSkillParticle_Smash);
}

void Orvek_EnemyCom_Small_Boar::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.4f;
    glm::vec3 scale = Object().LocalScale();
    // Reach grows with the model: at scale 1 on both axes it is 1.4 + 0.2 = 1.6, and the effect
    // radius is 1.1.
    AiAttackRadius = 1.4f + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius - 0.5f;
    AiAttackEffectHalfAngle = 60;
    SetClipLayer("Skill_Smash", 2);
}

void Orvek_EnemyCom_Small_Boar::Switch_Skill_Smash() {
    StartSkill("Skill_Smash", skillNumb_Smash, SkillNumb_Smash, coolDown_Smash, CoolDown_Smash);
}

void Orvek_EnemyCom_Small_Boar::Action_Skill_Smash() {
    if (skillNumb_Smash <= 0) return;
    float t = Dt();
    skillNumb_Smash -= t;
    // The countdown has already run by here, so time spent standing still between move events
    // still uses up the charge.
    if (!skillMove_Smash) return;
    glm::vec3 f = Horizontal(Forward());
    if (aiAlertLockAimCom) {
        glm::vec3 target = UnitOr0(Horizontal(HeroPosition() - Position()));
        // The step time is the blend weight: at 0.02 s the facing goes 2% of the way to the hero,
        // so the charge curves instead of snapping round.
        SetForward(glm::mix(f, target, t));
        f = Horizontal(Forward());  // the blend is set as the facing, which keeps its full length
    }
    curMoveDir = f * SkillSpeed_Smash;
    SkillMove();
    CollideToWall(curMoveDir, 1);
}

void Orvek_EnemyCom_Small_Boar::OnSkillHit_Smash() { Deal(kSmash); }

void Orvek_EnemyCom_Small_Boar::OnSkillParticle_Smash(int ptl) {
    if (ptl > 0) {
        if (engine::Object* fx = sceneops::Instantiate("Prefabs/boar_skill/boar_skill_pfb", &Object())) {
            fx->SetLocalPosition({0, 0, 0});
            effect_skillPtl = fx;
        }
    } else if (effect_skillPtl) {
        effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
    }
}

bool Orvek_EnemyCom_Small_Boar::StepEarlySkill() {
    if (skillNumb_Smash <= 0) return false;
    Action_Skill_Smash();
    return true;
}

bool Orvek_EnemyCom_Small_Boar::TrySkills(float) {
    // The draw comes last, so none is spent during the cooldown. At 0.3, a draw of 0.25 charges
    // and 0.3 does not.
    if (coolDown_Smash > 0 || engine::Random::Value() >= Posibility_Smash) return false;
    Switch_Skill_Smash();
    return true;
}

void Orvek_EnemyCom_Small_Boar::StepTail() {
    lunge.Step(*this, Dt(), Forward());
    if (coolDown_Smash > 0) coolDown_Smash -= Dt();
}

void Orvek_EnemyCom_Small_Boar::OnRevived() {
    // A countdown left from before death would make StepEarlySkill resume the old charge. The
    // cooldown is left as it was.
    skillNumb_Smash = 0;
    skillMove_Smash = false;
    lunge.attackLerp = 0;
}

bool Orvek_EnemyCom_Small_Boar::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    bool charging = skillNumb_Smash > 0;
    return Hurt(fromObj, atkInfo, {.noFaint = charging, .noNumb = charging, .noPush = charging, .viaVirtuals = true});
}
