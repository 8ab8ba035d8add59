/*
 * Gives a boss three skills by filling in the step and choice hooks of a shared enemy controller.
 * TrySkills picks a skill, StepEarlySkill or StepLateSkill keeps it running, and StepTail ages the
 * cool-downs. Each skill has one counter for the time left and one for the cool-down, and the
 * hooks communicate through these. Blows, effects and the start and end of the spin's movement
 * come from handlers that Describe registers as named events.
 */
#include "game/monsters/bosses/goblin_boss.h"

#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/system/scene_ops.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Huge_GoblinBoss);

namespace {
constexpr Strike kPrink{.radius = 2.5f, .halfAngle = 15, .power = 1, .stagger = 0.1f, .pushBack = 0.1f};
constexpr Strike kRoar{
    .ahead = 0.8f, .radius = 2, .halfAngle = 50, .power = 0.3f, .stagger = 0.1f, .angleFromCentre = true};
constexpr Strike kWind{.radius = 2.7f, .power = 0.6f, .stagger = 0.2f, .pushBack = 0.2f};

// Returns null when no object could be created, so callers must check before using the result. The
// effect is a child of the parent and moves with it.
engine::Object* KeptEffect(engine::Object& parent, const char* path) {
    engine::Object* fx = sceneops::Instantiate(path, &parent);
    if (fx) fx->SetLocalPosition({0, 0, 0});
    return fx;
}
}  // namespace

Orvek_EnemyCom_Huge_GoblinBoss::Orvek_EnemyCom_Huge_GoblinBoss() {
    Posibility_Idle01 = 0.5f;
    poiseAfterReaction = kBossPoise;
    shape = {.turnOnAttack = false};
}

void Orvek_EnemyCom_Huge_GoblinBoss::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_Prink", Posibility_Prink);
    s.Field("Posibility_Roar", Posibility_Roar);
    s.Field("Posibility_Wind", Posibility_Wind);
    s.Event("OnSkillHit_Prink", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillHit_Prink);
    s.Event("OnSkillHit_Roar", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillHit_Roar);
    s.Event("OnSkillHit_Wind", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillHit_Wind);
    s.Event("OnSkillParticle_Prink", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillParticle_Prink);
    s.Event("OnSkillParticle_Roar", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillParticle_Roar);
    s.Event("OnSkillParticle_Wind", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillParticle_Wind);
    s.Event("OnSkillMove_Wind", &Orvek_EnemyCom_Huge_GoblinBoss::OnSkillMove_Wind);
}

void Orvek_EnemyCom_Huge_GoblinBoss::StartUp() {
    EnemyController::StartUp();
    preStart();
    // The longer name is tested first because it contains the shorter one; in the other order the
    // torch line would never be chosen. A path with neither name leaves dialogContent as it was.
    if (enemySubPathFromXml.find("GoblinBossTorch") != std::string::npos)
        dialogContent = "Burning, everything better when burning!";
    else if (enemySubPathFromXml.find("GoblinBoss") != std::string::npos)
        dialogContent = "Me smell fresh human meatz!";
    colliderBodyRadius = 0.5f;
    glm::vec3 scale = Object().LocalScale();
    // At a scale of 1 this gives 1.2 + 0.1 * 2 = 1.4, and 2.0 for the effect radius.
    AiAttackRadius = 1.2f + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.6f;
    SetClipLayer("Skill_Prink", 2);
    SetClipLayer("Skill_Roar", 2);
    SetClipLayer("Skill_Wind", 2);
}

void Orvek_EnemyCom_Huge_GoblinBoss::TalkShow() {
    // Stopped first so that the gesture starts afresh even if the clip is already playing. No
    // skill counter is set, so the controller does not treat this as a roar.
    StopAnimation("Skill_Roar", bIsManagedBySelf);
    CrossFadeAnimation("Skill_Roar", 0.3f, 1, false, bIsManagedBySelf);
}

void Orvek_EnemyCom_Huge_GoblinBoss::Switch_Skill_Prink() {
    // Names that differ only in their first letter play different roles: the lower-case ones are
    // running counters, the capitalised ones the durations they are started with.
    StartSkill("Skill_Prink", skillNumb_Prink, SkillNumb_Prink, coolDown_Prink, CoolDown_Prink);
}

void Orvek_EnemyCom_Huge_GoblinBoss::Switch_Skill_Roar() {
    StartSkill("Skill_Roar", skillNumb_Roar, SkillNumb_Roar, coolDown_Roar, CoolDown_Roar);
}

void Orvek_EnemyCom_Huge_GoblinBoss::Switch_Skill_Wind() {
    StartSkill("Skill_Wind", skillNumb_Wind, SkillNumb_Wind, coolDown_Wind, CoolDown_Wind);
}

void Orvek_EnemyCom_Huge_GoblinBoss::Action_Skill_Wind() {
    skillNumb_Wind -= Dt();
    if (!skillMove_Wind) return;
    // Worked out anew each frame, so the spin follows a moving hero; without a target it goes
    // straight ahead. Using a unit direction keeps the speed independent of the distance.
    glm::vec3 dir = aiAlertLockAimCom ? UnitOr0(Horizontal(HeroPosition() - Position())) : Horizontal(Forward());
    curMoveDir = dir * SkillSpeed_Wind;
    SkillMove();
    CollideToWall(curMoveDir, 2);
}

void Orvek_EnemyCom_Huge_GoblinBoss::OnSkillMove_Wind(int move) {
    // A positive value starts the movement. Zero or less ends it and goes on to the dizzy spell
    // below.
    skillMove_Wind = move > 0;
    if (skillMove_Wind) return;
    // The spin ends in a dizzy spell: the hero's opening.
    hurtFaintTime = 3;
    hurtNumbTime = 0.2f;
    // Cleared first, so that Switch_Damage01 starts from no status, whatever the boss was doing.
    enemyStatus = OrvekEnemyStatus::None;
    Switch_Damage01();
}

void Orvek_EnemyCom_Huge_GoblinBoss::OnSkillHit_Prink() { Deal(kPrink); }
void Orvek_EnemyCom_Huge_GoblinBoss::OnSkillHit_Roar() { Deal(kRoar); }
void Orvek_EnemyCom_Huge_GoblinBoss::OnSkillHit_Wind() { Deal(kWind); }

void Orvek_EnemyCom_Huge_GoblinBoss::OnSkillParticle_Roar(int ptl) {
    if (ptl <= 0) {
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
        return;
    }
    effect_skillPtl = KeptEffect(Object(), "Prefabs/goblinHead_bellow/goblinHead_bellow_01/goblinHead_bellow_01_pfb");
}

// Zero or less removes the current effect, 1 starts one that disappears after 1.2 seconds, and 2
// starts one that stays until it is removed. Higher values change nothing.
void Orvek_EnemyCom_Huge_GoblinBoss::OnSkillParticle_Wind(int ptl) {
    if (ptl <= 0) {
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
    } else if (ptl == 1) {
        engine::Object* fx = KeptEffect(Object(), "Prefabs/gobinboss_round/gobinboss_round_01/gobinboss_round_01_pfb");
        if (fx) fx->Destroy(1.2f);
        effect_skillPtl = fx;
    } else if (ptl == 2) {
        effect_skillPtl = KeptEffect(Object(), "Prefabs/gobinboss_round/gobinboss_round_02/gobinboss_round_02_pfb");
    }
}

// True means the spin has used this frame. It is the one skill here that moves the body.
bool Orvek_EnemyCom_Huge_GoblinBoss::StepEarlySkill() {
    if (skillNumb_Wind <= 0) return false;
    Action_Skill_Wind();
    return true;
}

// At most one counter runs down per call, and the boss does not move for either skill.
bool Orvek_EnemyCom_Huge_GoblinBoss::StepLateSkill() {
    if (skillNumb_Prink > 0) {
        skillNumb_Prink -= Dt();
        return true;
    }
    if (skillNumb_Roar > 0) {
        skillNumb_Roar -= Dt();
        return true;
    }
    return false;
}

bool Orvek_EnemyCom_Huge_GoblinBoss::TrySkills(float d2) {
    // Every skill makes its own roll, and only once it is ready and in range. Earlier skills take
    // precedence: with both chances at 0.5 and both ready in range, the roar starts in 0.5 * 0.5 =
    // 25% of the calls.
    if (coolDown_Prink <= 0 && d2 < StartRadius_Prink * StartRadius_Prink &&
        engine::Random::Value() < Posibility_Prink) {
        Switch_Skill_Prink();
        return true;
    }
    if (coolDown_Roar <= 0 && d2 < StartRadius_Roar * StartRadius_Roar && engine::Random::Value() < Posibility_Roar) {
        Switch_Skill_Roar();
        return true;
    }
    // No distance test here, so the spin can start at whatever range the hero is.
    if (coolDown_Wind <= 0 && engine::Random::Value() < Posibility_Wind) {
        Switch_Skill_Wind();
        return true;
    }
    return false;
}

void Orvek_EnemyCom_Huge_GoblinBoss::StepTail() {
    float t = Dt();
    if (coolDown_Prink > 0) coolDown_Prink -= t;
    if (coolDown_Roar > 0) coolDown_Roar -= t;
    if (coolDown_Wind > 0) coolDown_Wind -= t;
}

void Orvek_EnemyCom_Huge_GoblinBoss::OnRevived() {
    // Clears what death interrupted. Cool-downs are not touched and continue from their old
    // values.
    skillNumb_Prink = skillNumb_Roar = skillNumb_Wind = 0;
    // If left set, the next spin would move before its own start event.
    skillMove_Wind = false;
}

bool Orvek_EnemyCom_Huge_GoblinBoss::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    // Taken before Hurt runs, so the hit is judged by what the boss was doing when struck. During
    // any of the three skills it is passed on with faint, numbness and push switched off.
    bool skill = skillNumb_Prink > 0 || skillNumb_Roar > 0 || skillNumb_Wind > 0;
    return Hurt(fromObj, atkInfo,
                {.noFaint = skill, .noNumb = skill, .noPush = skill, .viaVirtuals = true, .ignoreKillAtOnce = true});
}
