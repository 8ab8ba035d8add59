#pragma once
// The slime: a melee attack, a poison breath over a wide cone, and a sacrifice in which it bursts, taking a
// fixed share of the hero's full hit points, and dies in the blast without loot or a kill.

#include "game/monsters/controller/enemy_controller.h"

class Orvek_EnemyCom_Small_Slime : public Orvek_EnemyCom_Small {
public:
    float Posibility_PoisonBreath = 0.9f;
    float StartRadius_PoisonBreath = 2;
    float SkillNumb_PoisonBreath = 3.5f, skillNumb_PoisonBreath = 0;
    float CoolDown_PoisonBreath = 4, coolDown_PoisonBreath = 0;
    float Posibility_Sacrifice = 0.9f;
    float StartRadius_Sacrifice = 2;
    float SkillNumb_Sacrifice = 5, skillNumb_Sacrifice = 0;

    Orvek_EnemyCom_Small_Slime();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    virtual void OnSkillHit_PoisonBreath();
    virtual void OnSkillHit_Sacrifice();

    void Switch_Skill_PoisonBreath();
    void Switch_Skill_Sacrifice();
    void Action_Skill_PoisonBreath();
    void Action_Skill_Sacrifice();
    void OnSkillParticle_PoisonBreath(int ptl);
    void OnSkillParticle_Sacrifice();
    void OnSkillOver_Sacrifice();

protected:
    bool StepEarlySkill() override;
    bool StepLateSkill() override;
    bool TrySkills(float d2) override;
    void StepTail() override;
    void OnRevived() override;
    /// The Sacrifice's blast on the heroes in reach, then its burst.
    void SacrificeBlast();
};
