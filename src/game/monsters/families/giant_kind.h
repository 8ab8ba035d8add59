#pragma once
// The giants, regular and boss: a long attack recovery, an advancing maul barrage with a camera shake, a
// lunging smash and a narrow stunning blow. They attack only on a 30% roll once nothing else is going on. The
// two share every rule; their numbers and how hits move them differ, and are told by GiantTuning.

#include "game/monsters/controller/enemy_controller.h"

struct GiantTuning {
    float bodyRadius;
    Strike maulBarrage, smash, stunAttack;
    float shakeTime, shakeRange;
    const char* smashEffect;       // kept while the charge runs; none for the regular giant
    const char* stunAttackEffect;  // a one-second flash; none for the regular giant
    bool boss;                     // never staggered, stunned, pushed or killed at once
};

template <class Base>
class GiantKind : public Base {
protected:
    using Base::CrossFadeAnimation;
    using Base::DecideByWeights;
    using Base::Dt;
    using Base::Forward;
    using Base::HeroInCone;
    using Base::Hurt;
    using Base::preStart;
    using Base::SetClipLayer;
    using Base::StartSkill;
    using Base::StopAnimation;
    using Base::Switch_Attack01;
    using Base::Switch_CombatStandby01;
    using typename Base::HurtGates;

public:
    using Base::aiAlertLockAimCom;
    using Base::AiAttackEffectHalfAngle;
    using Base::AiAttackEffectRadius;
    using Base::AiAttackRadius;
    using Base::attackHitNumb;
    using Base::AttackNumbTime;
    using Base::bIsManagedBySelf;
    using Base::cameraParentCom;
    using Base::colliderBodyRadius;
    using Base::curMoveDir;
    using Base::Deal;
    using Base::dialogContent;
    using Base::effect_skillPtl;
    using Base::GetWorld;
    using Base::NumbLevel;
    using Base::Object;
    float Posibility_MaulBarrage = 0.9f;
    bool skillMove_MaulBarrage = false;
    float SkillSpeed_MaulBarrage = 2.5f;
    float SkillNumb_MaulBarrage = 5.2f, skillNumb_MaulBarrage = 0;
    float CoolDown_MaulBarrage = 4, coolDown_MaulBarrage = 0;
    float Posibility_Smash = 0.1f;
    bool skillMove_Smash = false;
    float SkillSpeed_Smash = 4;
    float SkillNumb_Smash = 3, skillNumb_Smash = 0;
    float CoolDown_Smash = 4, coolDown_Smash = 0;
    float Posibility_StunAttack = 0.1f;
    float StartRadius_StunAttack = 2.5f;
    float SkillNumb_StunAttack = 3, skillNumb_StunAttack = 0;
    float CoolDown_StunAttack = 4, coolDown_StunAttack = 0;

    explicit GiantKind(const GiantTuning& tuning);
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;

    void Switch_Skill_MaulBarrage();
    void Switch_Skill_Smash();
    void Switch_Skill_StunAttack();
    void Action_Skill_MaulBarrage();
    void Action_Skill_Smash();
    void Action_Skill_StunAttack();
    void OnSkillMove_MaulBarrage(int move) { skillMove_MaulBarrage = move > 0; }
    void OnSkillMove_Smash(int move) { skillMove_Smash = move > 0; }
    virtual void OnSkillHit_MaulBarrage();
    virtual void OnSkillHit_Smash();
    virtual void OnSkillHit_StunAttack();
    void OnSkillParticle_MaulBarrage();
    void OnSkillParticle_Smash(int ptl);
    void OnSkillParticle_StunAttack();

protected:
    bool StepEarlySkill() override;
    bool StepLateSkill() override;
    bool Decide(float d2) override;
    void StepTail() override;
    void OnRevived() override;
    const GiantTuning& tuning;
};

class Orvek_EnemyCom_Small_Giant : public GiantKind<Orvek_EnemyCom_Small> {
public:
    Orvek_EnemyCom_Small_Giant();
};

/// Greets the hero with its stun sweep when the camera introduces it.
class Orvek_EnemyCom_Huge_GiantBoss : public GiantKind<Orvek_EnemyCom_Huge> {
public:
    Orvek_EnemyCom_Huge_GiantBoss();
    void StartUp() override;
    void TalkShow() override;
};
