#pragma once
// The goblin chieftain: stabs, roars in a cone, and spins toward the hero in a whirlwind after which it stands
// dizzy for three seconds. It reacts to hits like a regular monster except while a skill runs.

#include "game/monsters/controller/enemy_controller.h"

class Orvek_EnemyCom_Huge_GoblinBoss : public Orvek_EnemyCom_Huge {
public:
    float Posibility_Prink = 0.3f;
    float StartRadius_Prink = 2;
    float SkillNumb_Prink = 2.5f, skillNumb_Prink = 0;
    float CoolDown_Prink = 4, coolDown_Prink = 0;
    float Posibility_Roar = 0.6f;
    float StartRadius_Roar = 2.8f;
    float EffectRadius_Roar = 2;
    float SkillNumb_Roar = 4, skillNumb_Roar = 0;
    float CoolDown_Roar = 4, coolDown_Roar = 0;
    float Posibility_Wind = 0.1f;
    bool skillMove_Wind = false;
    float SkillSpeed_Wind = 2.5f;
    float SkillNumb_Wind = 5.5f, skillNumb_Wind = 0;
    float CoolDown_Wind = 4, coolDown_Wind = 0;

    Orvek_EnemyCom_Huge_GoblinBoss();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    void TalkShow() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    virtual void OnSkillHit_Prink();
    virtual void OnSkillHit_Roar();
    virtual void OnSkillHit_Wind();

    void OnSkillParticle_Prink() {}
    void OnSkillParticle_Roar(int ptl);
    void OnSkillParticle_Wind(int ptl);
    void OnSkillMove_Wind(int move);

protected:
    void Switch_Skill_Prink();
    void Switch_Skill_Roar();
    void Switch_Skill_Wind();
    void Action_Skill_Wind();
    bool StepEarlySkill() override;
    bool StepLateSkill() override;
    bool TrySkills(float d2) override;
    void StepTail() override;
    void OnRevived() override;
};
