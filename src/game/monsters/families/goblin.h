#pragma once
// The goblin: the regular loop with a leap that eases out onto the hero and a steel shield that blocks
// damage, staggers and stuns but not a push.

#include "game/monsters/controller/enemy_controller.h"

class Orvek_EnemyCom_Small_Goblin : public Orvek_EnemyCom_Small {
public:
    float Posibility_BuckJump = 0.1f;
    float StartRadius_BuckJump = 2.5f;  // the hero must be nearer; also the leap's length
    float LerpDistance_BuckJump = 0;    // still to cover
    float LerpCoef_BuckJump = 0.1f;     // share of the rest covered each frame
    float EffectRadius_BuckJump = 1.5f;
    float SkillNumb_BuckJump = 1.5f, skillNumb_BuckJump = 0;
    float CoolDown_BuckJump = 4, coolDown_BuckJump = 0;
    float Posibility_SteelShield = 0.1f;
    float LastTime_SteelShield = 2, lastTime_SteelShield = 0;
    float CoolDown_SteelShield = 4, coolDown_SteelShield = 0;

    Orvek_EnemyCom_Small_Goblin();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;

    void Switch_Skill_BuckJump();
    void Switch_Skill_SteelShield();
    void OnSkillLerp();
    void OnSkillHit_BuckJump();
    void OnSkillParticle_BuckJump() {}
    void OnSkillParticle_SteelShield() {}

protected:
    bool StepEarlySkill() override;
    bool StepLateSkill() override;
    bool TrySkills(float d2) override;
    void StepTail() override;
    void OnRevived() override;
};
