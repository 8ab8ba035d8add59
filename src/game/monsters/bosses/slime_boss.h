#pragma once
// The slime king: breathes a cone of poison or of magma at a hero close in front of it, and otherwise swings,
// stands guard or chases. Its model, poisonous or fiery, decides which breath it shows when it greets.

#include "game/monsters/controller/enemy_controller.h"

class Orvek_EnemyCom_Huge_SlimeBoss : public Orvek_EnemyCom_Huge {
public:
    float Posibility_PoisonBreath = 0.8f;
    float StartRadius_PoisonBreath = 2.5f;
    float SkillNumb_PoisonBreath = 3.5f, skillNumb_PoisonBreath = 0;
    float CoolDown_PoisonBreath = 5, coolDown_PoisonBreath = 0;
    float Posibility_MagmaBreath = 0.8f;
    float StartRadius_MagmaBreath = 2.5f;
    float SkillNumb_MagmaBreath = 3.5f, skillNumb_MagmaBreath = 0;
    float CoolDown_MagmaBreath = 5, coolDown_MagmaBreath = 0;

    Orvek_EnemyCom_Huge_SlimeBoss();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    void TalkShow() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;

    void OnSkillHit_PoisonBreath();
    void OnSkillHit_MagmaBreath();
    void OnSkillParticle_PoisonBreath(int ptl);
    void OnSkillParticle_MagmaBreath(int ptl);

protected:
    void Switch_Skill_PoisonBreath();
    void Switch_Skill_MagmaBreath();
    bool StepLateSkill() override;
    bool TrySkills(float d2) override;
    void StepTail() override;
    void OnRevived() override;

private:
    void Breath(const char* path, int ptl);
};
