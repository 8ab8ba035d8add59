#pragma once
// The controller that every monster shares: stats from the atlas, perception and the leash, the state
// primitives with their clips, walls and ground, damage taken, death, the sinking corpse and revival, and the
// monster's hits on the hero. Families and bosses derive from Orvek_EnemyCom_Small or Orvek_EnemyCom_Huge and
// assemble their per-frame loop from these pieces; the regular loop itself lives here too, with the hooks
// where a family puts its own skills.
//
// The monster's scene object owns its effect children, its speech bubble and its "Audio" child. The registry
// refers to the object without owning it; the hero, the camera rig and the death callback are references.

#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/drops/orvek_drop_items.h"
#include "game/hero/enemy_base.h"
#include "game/monsters/controller/strike.h"

namespace engine {
class Animation;
}
namespace pugi {
class xml_node;
}
class Orvek_PlayerCom;
class Orvek_S_Camera;

enum class OrvekEnemyStatus : int32_t {
    None = 0,
    Idle01 = 1,
    Idle02 = 2,
    Walk01 = 3,
    Run01 = 4,
    Run01_Back = 5,
    CombatStandby01 = 6,
    Walk_Left01 = 7,
    Walk_Right01 = 8,
    Attack01 = 9,
    Damage01 = 10,
    Faint01 = 11,
    Death01 = 12,
    Skill = 13,
};

/// Told of a monster's death by its unit id; a component on the monster may register itself.
class Orvek_Enemy_CallBack {
public:
    virtual ~Orvek_Enemy_CallBack() = default;
    virtual void CallBack_OnEnemyDeath(int enemyId) = 0;
};

/// The registry's operations; the list itself is declared with the hero's view of the monsters.
namespace monsters {
void RegistryAdd(int unitId, engine::Object* obj);
void RegistryRemove(int unitId);
bool RegistryHas(int unitId);
engine::Object* RegistryFind(int unitId);
/// Every monster in the registry, in its order (a snapshot).
std::vector<std::pair<int, engine::Object*>> RegistrySnapshot();
}  // namespace monsters

class EnemyController : public engine::Component, public Orvek_EnemyCom {
public:
    // Seams with the scene.
    Orvek_Enemy_CallBack* callback_handler = nullptr;
    engine::Handle<engine::Object> dialogBoxObj;
    std::string dialogContent;
    engine::Handle<engine::Object> playerObj;  // the hero's object behind playerCom
    Orvek_PlayerCom* playerCom = nullptr;
    engine::Handle<Orvek_S_Camera> cameraParentCom;
    std::string enemyKey;  // the wave-file element this monster came from
    int currentKey = 0;    // unit id in the registry

    float keepToWalls = 0.5f;
    engine::Handle<engine::Object> effect_attackObj;
    std::array<engine::Handle<engine::Object>, 4> effect_elementObj;  // fire, ice, light, poison
    engine::Handle<engine::Object> effect_bloodObj;
    engine::Handle<engine::Object> effect_faintObj;
    engine::Handle<engine::Object> effect_skillPtl;  // a running skill's effect; a chase or death removes it

    OrvekEnemyStatus enemyStatus = OrvekEnemyStatus::None;
    std::string enemySubPathFromXml;
    float speedWalk = 1, speedRun = 2, speedAround = 0.5f;  // units a second
    glm::vec3 curMoveDir{0};                                // units a second
    int lv = 1;
    float FD = 0, ID = 0, LD = 0, PD = 0;  // element resistances; 99 cancels the element's extra damage
    int stoneIndex = -1;                   // element of the monster's own hits
    int stoneLevel = 0;
    float STG = 0, AGI = 0, NTL = 0;
    float HP = 1, hp = 1;
    float AP = 0, ap = 0;
    float DP = 0, dp = 0;
    glm::vec3 AiStartPosition{0};
    float AiAlertMoveRadius = 1;
    float aiAlertMoveBackTime = 0, AiAlertMoveBackTime = 8;  // leash, seconds
    float AiAlertRadius = 1;
    Orvek_PlayerCom* aiAlertLockAimCom = nullptr;  // the hero locked this frame
    float AiDefianceRadius = 6;
    float Posibility_CombatStandby01 = 0.2f, Posibility_Walk_Left01 = 0.2f, Posibility_Walk_Right01 = 0.2f,
          Posibility_Chase = 0.4f;
    float AiAttackRadius = 1;
    float AiAttackEffectRadius = 1.5f;
    float AiAttackEffectHalfAngle = 30;  // degrees
    float pushBackVelocity = 0, PushBackVelocity = 3;
    float pushBackAcceleration = 0;
    glm::vec3 pushBackDirectionN{0};
    float deathAutoDispearSpeed = 0.2f;  // units a second
    float deathAutoDispearTime = 0;
    float deathAutoDispearDistance = 0;
    float ReliveTime = -1, reliveTime = 0;  // below 0 never revives
    float attackNumbTime = 0, AttackNumbTime = 0.6f;
    float attackHitNumb = 0.1f;  // stagger seconds and push-back of the basic hit
    float hurtNumbTime = 0;
    float hurtFaintTime = 0;
    // A boss that every blow of a combo could stagger and push would be held reeling by a hero who keeps swinging:
    // once it reels, it stands its ground against further staggers and pushes until this long after the reaction
    // has run out, so that it can strike back. 0 (every regular monster) keeps the plain rule.
    float poiseAfterReaction = 0;           // seconds
    static constexpr float kBossPoise = 1;  // long enough for a swing of its own
    float poiseTime = 0;                    // seconds left, counted from the blow that made it reel
    int enemyID = 0;
    bool bIsManagedBySelf = false;
    bool bPositionAdjusting = false;
    OrvekDropList dropList;

    // The regular loop's timed states: a range of seconds and its countdown.
    float Posibility_Idle01 = 0.25f, Posibility_Idle02 = 0.25f;
    glm::vec2 Last_Idle01{1, 2}, Last_Idle02{1, 2}, Last_Walk01{1, 3}, Last_CombatStandby01{1, 2},
        Last_Walk_Left01{1, 2}, Last_Walk_Right01{1, 2}, Last_Chase{0.5f, 1.5f};
    float lastTime_Idle01 = 0, lastTime_Idle02 = 0, lastTime_Walk01 = 0, lastTime_CombatStandby01 = 0,
          lastTime_Walk_Left01 = 0, lastTime_Walk_Right01 = 0, lastTime_Chase = 0;

    EnemyController() {
        colliderBodyRadius = 1;
        attackBodyRaduis = 0;
    }
    void Describe(engine::Schema& schema) override;

    // What the hero, the spawner and the crystals call.
    glm::vec3 Position() const override;
    void SetPosition(const glm::vec3& p) override;
    bool IsAlive() const override { return hp >= 1; }
    bool CollideToWall(const glm::vec3& dir, float disance) override;
    int NumbLevel() const override;
    void ShouldGetAway(bool bShould) override;
    std::string_view ObjectName() const override;
    void Talk() override;

    void SetPlayerCom(engine::Object* player);
    void SetStartPosition(const glm::vec3& pos);
    void SetHp(float value, bool bSend);
    virtual void SetDatasByAnimation(const std::string& animName) { (void)animName; }
    bool PlayQuestEffect(const glm::vec3& position, engine::Object* player, const std::string& itemName);

    // Virtual operations, in the order the co-op variants rely on.
    virtual void TalkShow() {}
    virtual bool ReadDatasFromXml(const pugi::xml_node& config);
    virtual void ResetDatas();
    /// The start-up hook; a family calls this, then preStart, then sets its radii and clip layers.
    virtual void StartUp();
    virtual Orvek_PlayerCom* Condition_SearchPlayer();
    virtual bool Action_Death01();
    virtual void OnHit_Attack();
    virtual void CheckQuest(engine::Object* fromObj);
    virtual void CheckDropList(engine::Object* fromObj, const AttackInfo& atkInfo);
    virtual void Suicide();
    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override;

    // Strikes: whether a hit area reaches a target, and the record it sends.
    bool Reaches(const Strike& strike, const glm::vec3& target) const;
    AttackInfo HitInfo(const Strike& strike, const glm::vec3& target) const;
    /// Sends the strike to the locked hero when it reaches; false when no hero is locked or it misses. The co-op
    /// variants send the same strike to every member's hero instead.
    virtual bool Deal(const Strike& strike);

    bool Condition_BeInRegion() const;
    bool updateCollisionToGround();
    /// Puts the body back out of a wall's box that its middle has entered, by the nearest side, as far off it as
    /// the wall ray keeps; where that side leads into another box, back to where it last stood clear.
    void KeepOutOfWalls();

    engine::Animation* Anim() const;
    engine::Object* HeroObject() const;
    /// The first object of that name below the monster, depth first (a bone of its model); nullptr when none.
    engine::Object* Descendant(std::string_view name) const;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void preStart();
    void EnemyAnimationStatus(OrvekEnemyStatus curStatus) {
        EnemyAnimationStatus(curStatus, 0.3f, 1, false, bIsManagedBySelf);
    }
    void EnemyAnimationStatus(OrvekEnemyStatus curStatus, float fadeLength, float speed, bool bStop, bool bSend);
    void CrossFadeAnimation(std::string_view animName, float fadeLength, float speed, bool bStop, bool bSend);
    void StopAnimation(std::string_view animName, bool bSend);
    void SetClipLayer(std::string_view clip, int layer);
    engine::Object* PlayAudio(const std::string& objName);
    /// Starts a skill clip on top of the standby: fade 0.3, speed 1, echoed when owned.
    void PlaySkillClip(std::string_view clip) { CrossFadeAnimation(clip, 0.3f, 1, false, bIsManagedBySelf); }
    /// Starts a skill from the standby, turned to the hero unless told otherwise: its clip, how long it holds the
    /// monster (`timer` set to `length`) and its cooldown.
    void StartSkill(std::string_view clip, float& timer, float length, float& cooldown, float coolDown,
                    bool face = true) {
        Switch_CombatStandby01();
        PlaySkillClip(clip);
        if (face) FaceHero();
        cooldown = coolDown;
        timer = length;
    }

    // Movement.
    glm::vec3 Forward() const;
    void SetForward(const glm::vec3& f);
    void Move(const glm::vec3& delta);
    void SkillMove();
    void TurnTo(const glm::vec3& dir);
    void TurnToHero();
    /// Faces the hero at once, in the ground plane.
    void FaceHero();
    glm::vec3 HeroPosition() const;
    float Condition_DistanceToPlayer() const;
    bool Condition_Death() const { return hp < 1; }
    bool HeroInCone() const;
    float Dt() const;

    // State primitives.
    void Switch_Idle01();
    void Switch_Idle02();
    void Switch_Walk01();
    void Action_Walk01(float& lastTime);
    void Switch_Run01_Back();
    void Action_Run01_Back();
    void Switch_Chase(float animSpeed = 1);
    void Action_Chase();
    /// A chase that lasts a roll of its duration.
    void StartChase(float animSpeed = 1) {
        Switch_Chase(animSpeed);
        StartTimed(lastTime_Chase, Last_Chase);
    }
    /// Toward a hero beyond the defiance radius: the chase that runs goes on, or one starts.
    void ChaseFromAfar();
    /// Home once the leash has run out: the run starts on its first frame and goes on after.
    void RunHome();
    void Switch_CombatStandby01();
    void Action_CombatStandby01() { TurnToHero(); }
    void Switch_Walk_Left01();
    void Switch_Walk_Right01();
    void Action_Walk_Side(bool left);
    void Switch_Attack01();
    void Action_Attack01() { TurnToHero(); }
    void Switch_GetAway();
    void Action_GetAway();
    void Switch_Faint01();
    void Switch_Damage01();
    void Switch_Death01();
    void Action_PushBack();
    void EnemyAttackInterrupt();
    bool updateAttackNumb();
    void updateHurtNumb();
    void updateFaintNumb();

    // Damage taken, as the goblin's handler; a family passes its own gates.
    struct HurtGates {
        bool absorb = false;  // no damage (a shield)
        bool noFaint = false;
        bool noNumb = false;
        bool noPush = false;
        bool viaVirtuals = false;       // quest item and drops through CheckQuest and CheckDropList
        bool logDeath = false;          // the object's name to the log at death
        bool ignoreKillAtOnce = false;  // bosses take the computed damage instead
    };
    /// A boss that no blow fells, holds or pushes: it takes the damage, and its loot goes through the virtuals.
    static HurtGates UnmovedBoss() {
        return {.noFaint = true, .noNumb = true, .noPush = true, .viaVirtuals = true, .ignoreKillAtOnce = true};
    }
    bool Hurt(engine::Object* fromObj, AttackInfo& atkInfo, const HurtGates& gates);
    void BeHitParticle(int stone, float axeProCoef, float bluntProCoef, float swordProCoef);
    void ShowDamageNumber(float damage, float axeProCoef, bool killAtOnce);
    void DropQuestItem(engine::Object* fromObj);
    void DropLoot(engine::Object* fromObj, const AttackInfo& atkInfo);
    void ClearSkills();  // a revival starts clean
    /// The wait of a hidden corpse: true once it stands again at home, clean, with its hit points still to set.
    /// A cleared map takes the corpse away instead.
    bool ReviveWhenDue(float dt);

    // The regular loop, with a family's hooks.
    struct LoopShape {
        bool idle02 = false;    // wanders through a second idle
        bool sidesteps = true;  // circles the hero between the radii
        enum Reach { Attack, SnapAttack, NoReach } reach = Attack;
        bool turnOnAttack = true;  // keeps turning toward a hero in reach
    };
    LoopShape shape;
    void RegularStep();
    /// A skill that comes before the attack recovery; true when it took the frame.
    virtual bool StepEarlySkill() { return false; }
    /// A skill that comes after the leash; true when it took the frame.
    virtual bool StepLateSkill() { return false; }
    /// The free decision between the radii: true when a skill started (r is the standing roll).
    virtual bool TrySkills(float d2) {
        (void)d2;
        return false;
    }
    /// Replaces the whole free decision between the radii (the archer, the giant); false lets it run.
    virtual bool Decide(float d2) {
        (void)d2;
        return false;
    }
    /// After the reaction timers: cooldowns, lunges.
    virtual void StepTail() {}
    /// On the frame of revival.
    virtual void OnRevived() {}
    void DecideByWeights(float r, float d2, bool chaseNeedsDistance);
    bool ContinueTimed();
    void StartTimed(float& countdown, const glm::vec2& range);

    void CorpseHidden(bool hidden);

private:
    bool corpseHidden = false;              // sunk and waiting to revive
    std::optional<glm::vec3> lastFoothold;  // where it last stood on the ground
    std::optional<glm::vec3> lastClear;     // where it last stood outside every wall's box
};

class Orvek_EnemyCom_Small : public EnemyController {};
class Orvek_EnemyCom_Huge : public EnemyController {};

/// An empty component that templates may carry; it has no data and no behaviour.
class Orvek_EnemyCom_Middle : public engine::Component {};

/// Degrees between two directions in the ground plane.
float HorizontalAngle(const glm::vec3& a, const glm::vec3& b);
glm::vec3 Horizontal(const glm::vec3& v);
glm::vec3 UnitOr0(const glm::vec3& v);
