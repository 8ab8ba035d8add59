#pragma once
// The regular giant: a long attack recovery, an advancing maul barrage with a camera shake, a lunging smash and
// a narrow stunning blow. It attacks only on a 30% roll and ignores staggers while a skill or its recovery runs.

#include "game/monsters/controller/enemy_controller.h"

class Orvek_EnemyCom_Small_Giant : public Orvek_EnemyCom_Small {
public:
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

    Orvek_EnemyCom_Small_Giant();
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
    void OnSkillHit_MaulBarrage();
    void OnSkillHit_Smash();
    void OnSkillHit_StunAttack();
    void OnSkillParticle_MaulBarrage();
    void OnSkillParticle_Smash() {}
    void OnSkillParticle_StunAttack() {}

protected:
    bool StepEarlySkill() override;
    bool StepLateSkill() override;
    bool Decide(float d2) override;
    void StepTail() override;
    void OnRevived() override;
};
