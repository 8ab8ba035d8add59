#pragma once
// The two monsters that hit from afar, and their shared projectile. The goblin archer shoots whenever its
// standby, sidestep and chase roll leaves room; the maggot bites with a short lunge and spits a slow venom
// ball. The projectile flies an arc toward where the hero stood and is removed when it hits the hero, meets
// the ground, or has flown for ten seconds without meeting either.

#include <glm/glm.hpp>
#include <string>

#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/families/lunge.h"

class Orvek_EnemyCom_Small_GoblinArcher : public Orvek_EnemyCom_Small {
public:
    Orvek_EnemyCom_Small_GoblinArcher();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    void OnHit_Attack_ForGoblinArcher();

protected:
    bool Decide(float d2) override;
};

class Orvek_EnemyCom_Small_Maggot : public Orvek_EnemyCom_Small {
public:
    Lunge lunge;
    float Posibility_Spray = 0.2f;
    float StartRadius_Spray = 4;
    float SkillNumb_Spray = 1.2f, skillNumb_Spray = 0;
    float CoolDown_Spray = 2, coolDown_Spray = 0;

    Orvek_EnemyCom_Small_Maggot();
    void Describe(engine::Schema& schema) override;
    void StartUp() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    void Switch_Skill_Spray();
    void Action_Skill_Spray();
    void OnSkillHit_Spray();
    void OnSkillParticle_Spray() {}
    void OnAttackLerp() { lunge.Start(1.2f); }

protected:
    bool StepLateSkill() override;
    bool TrySkills(float d2) override;
    void StepTail() override;
    void OnRevived() override;
};

class Orvek_S_Parabola_Arrow : public engine::Component {
public:
    bool bFly = true;
    engine::Handle<engine::Object> fromObj;
    engine::Handle<engine::Object> playerObj;
    std::string hitToPlayerParticlePath;
    std::string hitToGroundParticlePath;
    AttackInfo atkInfo;
    float vel2D = 10;         // units a second
    float dis2D = 2;          // planned flight distance
    glm::vec2 dir2D{0, 1};    // (x, z)
    float delayToDelete = 1;  // seconds on the ground
    glm::vec3 centerOffset{0, 0.8f, 0};
    glm::vec3 halfSize{0.3f, 0.5f, 0.3f};
    float velY = 0, accY = 0;
    float hCoef = 0.4f;
    float flown = 0;  // seconds in the air
    static constexpr float kLongestFlight = 10;

    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// Fires the projectile template at a point along a facing, aimed at the hero; nullptr when it cannot be made.
Orvek_S_Parabola_Arrow* Fire(EnemyController& from, const char* templatePath, const glm::vec3& at,
                             const glm::vec3& facing, const AttackInfo& info, float distance);
