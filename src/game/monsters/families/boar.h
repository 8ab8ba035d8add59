#pragma once
// The boar: butts with a short lunge and, as its one skill, charges the hero at length, steering toward it,
// with a dust effect that the charge clip switches on and off. Nothing interrupts the charge.

#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/families/lunge.h"

class Orvek_EnemyCom_Small_Boar : public Orvek_EnemyCom_Small {
public:
    Lunge lunge;
    float Posibility_Smash = 0.3f;
    bool skillMove_Smash = false;
    float SkillSpeed_Smash = 4.5f;
    float SkillNumb_Smash = 5.8f, skillNumb_Smash = 0;
    float CoolDown_Smash = 8, coolDown_Smash = 0;

    Orvek_EnemyCom_Small_Boar();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    virtual void OnSkillHit_Smash();

    void Switch_Skill_Smash();
    void Action_Skill_Smash();
    void OnAttackLerp() { lunge.Start(1); }
    void OnSkillMove_Smash(int move) { skillMove_Smash = move > 0; }
    void OnSkillParticle_Smash(int ptl);

protected:
    bool StepEarlySkill() override;
    bool TrySkills(float d2) override;
    void StepTail() override;
    void OnRevived() override;
};
