#pragma once
// The skeleton boss: a close staff spin, a long channelled Hold that nine hits break and that otherwise ends
// in a burst of seven hits, and a roar that stuns the hero and leaves the boss stalking slowly for five
// seconds, ready for a crushing blow. Hits never stagger, stun or push it; it does not roam or talk.

#include "game/monsters/controller/enemy_controller.h"

class Orvek_EnemyCom_Huge_SkeletonBoss : public Orvek_EnemyCom_Huge {
public:
    float SkillNumb_RoundAttack = 2.6f, skillNumb_RoundAttack = 0;
    float CoolDown_RoundAttack = 6.6f, coolDown_RoundAttack = 0;
    engine::Handle<engine::Object> weaponHandTrs;
    float Posibility_Hold = 0.5f;
    int SkillInteruptTimes_Hold = 9, skillInteruptTimes_Hold = 0;
    int SkillHitTimes_Hold = 7, skillHitTimes_Hold = 0;
    float SkillHitInterval_Hold = 0.3f;
    float SkillNumb_Hold = 7.3f, skillNumb_Hold = 0;
    float CoolDown_Hold = 12.3f, coolDown_Hold = 0;
    float Posibility_Roar = 0.5f;
    float SkillBuffMoveSpeedScale_Roar = 0.3f;
    float SkillNumb_Roar = 2.9f, skillNumb_Roar = 0;
    float SkillLastTime_Roar = 5, skillLastTime_Roar = 0;
    float CoolDown_Roar = 12.9f, coolDown_Roar = 0;
    static constexpr float kHoldBurst = 1.3f;  // the last seconds of a Hold, after the charge

    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    virtual void OnSkillHit_RoundAttack();
    virtual bool SkillHitLast_Hold();
    virtual void OnSkillHit_Roar();
    virtual void OnBuffAttackHit_Roar();

    void OnSkillHit_Hold();
    void OnSkillParticle_RoundAttack(int ptl);
    void OnSkillParticle_Hold(int ptl);
    void OnSkillParticle_Roar(int ptl);

    void Switch_Skill_RoundAttack();
    void Switch_Skill_Hold();
    void Switch_Skill_Roar();
    void Switch_BuffAttack_Roar();
    void Action_Skill_Hold();
    void Action_Skill_Roar();
    void Action_Buff_Roar();

protected:
    void OnUpdate() override;
    void OnDestroy() override;
    void OnRevived() override;
    void Shake(float time, float range, float attenuation);
    /// One hit of the Hold's burst, with its shake; true while hits remain.
    bool HoldHit();

private:
    void Step();
    void StopHoldHits();
};
