#pragma once
// The ancient slime: a burst of poison around itself, a volley of lobbed poison balls that leave coloured
// clouds where they land, and a straight charge whose blow takes 30% of the hero's current hit points past its
// defence and leaves a poisonous trail. It reels when its hit points fall past 70%, 40% and 10%, and its body
// fades out when it dies.

#include <memory>
#include <vector>

#include "game/monsters/controller/enemy_controller.h"

namespace engine {
class Template;
class SkinnedMeshRenderer;
class Material;
}  // namespace engine

class Orvek_EnemyCom_Huge_AncientSlime : public Orvek_EnemyCom_Huge {
public:
    enum class PoisonCloudType { GREEN = 0, RED = 1, PURPLE = 2, MAX_COUNT = 3 };
    struct PoisonCloudSkillInfo {
        float m_ballDurationTime = 5;
        std::shared_ptr<engine::Template> m_ballPfb;
        engine::Handle<engine::Object> m_launchTrans;
        int m_type = 0;
    };

    // The ball kinds, one entry per index across the four lists, as a scene sets them.
    std::vector<float> ballDurationTimes;
    std::vector<std::shared_ptr<engine::Template>> ballPfbs;
    std::vector<engine::Handle<engine::Object>> launchTrans;
    std::vector<int> ballTypes;
    std::vector<PoisonCloudSkillInfo> m_arrPoisonCloudSkillInfos;

    float m_deathDisappearedTotalTime = 5;
    float m_posibilityAtomiser = 0.8f, m_startRadiusAtomiser = 3.5f, m_coolDownAtomiser = 5, m_attackRangeAtomiser = 4;
    float m_posibilityPoisonCloud = 0.8f, m_startRadiusPoisonCloud = 5, m_moveSpeedPoisonCloud = 1.8f,
          m_coolDownPoisonCloud = 5;
    float m_posibilitySprint = 0.8f, m_startRadiusSprint = 5, m_moveSpeedSprint = 3.5f, m_coolDownSprint = 5,
          m_attackDisRangeSprint = 4, m_attackAngleRangeSprint = 30, m_sprintCloudDurationTime = 30;
    glm::vec3 m_sprintBeginPosition{0};
    std::shared_ptr<engine::Template> m_SprintEffectCollider;
    engine::Handle<engine::Object> m_AtomiserEffectLinkTrans;
    std::shared_ptr<engine::Template> m_AtomiserEffectPfb;
    std::shared_ptr<engine::Template> m_SprintEffectPfb;
    engine::Handle<engine::SkinnedMeshRenderer> m_bodySMR;
    float m_deathDisappearedTime = 0;
    float m_deathRetentionTime = 0;
    std::string m_alphaAmountPropertyName = "_AlphaAmount";
    bool m_bLaunching = false;
    int m_launchTransIndex = 0;
    bool m_bSprinting = false;
    float m_lastTimeIdle01 = 0, m_lastTimeWalk01 = 0;
    float m_skillNumbAtomiser = 0, m_skillNumbAtomiserTime = 0, m_coolDownAtomiserTime = 0;
    float m_skillNumbPoisonCloud = 0, m_skillNumbPoisonCloudTime = 0, m_coolDownPoisonCloudTime = 0;
    float m_skillNumbSprint = 0, m_skillNumbSprintTime = 0, m_coolDownSprintTime = 0;
    engine::Handle<engine::Object> m_sprintEffectTrans;
    float m_posibilityIdle01 = 0.1f;
    glm::vec2 m_durationIntervalIdle01{1, 2}, m_durationIntervalWalk01{1, 3};
    std::string m_skillSprintAnimName = "SkillSprint", m_skillAtomiserAnimName = "SkillAtomiser",
                m_skillPoisonCloudAnimName = "SkillPoisonCloud";

    void Describe(engine::Schema& schema) override;
    bool ReadDatasFromXml(const pugi::xml_node& config) override;
    void StartUp() override;
    bool Action_Death01() override;
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;
    virtual void OnSkillHitAtomiser();
    virtual void OnSkillHitSprint();

    void OnSkillParticleAtomiser(int destroy);
    void OnBeginLaunchAtomiser() { m_bLaunching = true, m_launchTransIndex = 0; }
    void OnEndLaunchAtomiser() { m_bLaunching = false; }
    void OnLaunchPoisonousBall(int type);
    void OnBeginSprint();
    void OnEndSprint();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Step();
    void ActionSkillPoisonCloud();
    void ActionSkillSprint();
    void SetAlpha(float a);
    bool fading = false;
    bool hidden = false;
    engine::Material* bodyMtrl = nullptr;
};

class Orvek_PoisonousBall : public engine::Component {
public:
    float m_initialSpeed = 1;  // upward speed factor, falling in flight
    float m_fallingSpeed = 1;  // its decrease a second
    float m_moveSpeed = 1;
    float m_cloudDurationTime = 5;
    std::shared_ptr<engine::Template> m_cloudPfb;
    std::shared_ptr<engine::Template> m_fallAudioPfb;
    glm::vec3 m_moveDir{0};
    void Describe(engine::Schema& schema) override;

private:
    void OnUpdate() override;
};
