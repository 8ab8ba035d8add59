#pragma once
// The hero controller: the per-scene state of the hero and the behaviour that the dungeon, village and co-op
// heroes share. The vitals stay in the profile; everything that ends with the scene is here. The controller
// reaches the game through three seams that its scene component sets before the first frame: the world (clips,
// rays, monsters, effects), the profile and the HUD, which may be missing.
//
// The status machine keeps one status per layer (0 locomotion, 1 actions, 2 skills, 3 death) and an active
// layer; the clips of higher layers cover the lower ones on the model.

#include <array>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "game/hero/attack_info.h"
#include "game/hero/hero_hud.h"
#include "game/hero/hero_profile.h"
#include "game/hero/hero_types.h"
#include "game/hero/hero_world.h"

namespace engine {
class Object;
}
class Orvek_S_AutoDetectionTreasure;

class Orvek_PlayerCom {
public:
    virtual ~Orvek_PlayerCom();

    // Seams, set by the scene component (or a test) before Start.
    hero::HeroWorld* world = nullptr;
    hero::HeroProfile* profile = nullptr;
    HeroHud* uiVMainCom = nullptr;
    /// When set, answers the live HUD (nullptr once it is gone); the scene component sets it.
    std::function<HeroHud*()> hudLink;
    HeroHud* Hud() const { return hudLink ? hudLink() : uiVMainCom; }
    engine::Object* selfObj = nullptr;  // the hero's root object, passed to the monsters it hits

    bool bTouchGround = false;
    float audioNumber_Gold = 0;  // coin sounds under way; the coin flight adds, the hero lowers it by 4 a second

    float unlocking = 0;  // seconds spent opening the chest in reach
    float UnlockTime = 0;
    engine::Handle<engine::Object> unlockingTreasureObj;  // written and cleared by the chest
    /// The chest in reach, or nullptr when there is none or it is gone.
    Orvek_S_AutoDetectionTreasure* Chest() const;

    bool bBlackCoverIn = false;  // walking out through an exit while the screen fades
    std::string currentMapAndPort;
    float colliderBodyRadius = 0.5f;
    float keepToWalls = 0.5f;
    glm::vec3 curMoveDir{0};
    glm::vec3 curAutoMoveDir{0};
    glm::vec3 curTurnAroundDirWhileAttacking{0};
    float speed = 0;  // units a second

    int statusLayer = 0;
    std::array<OrvekPlayerStatus, 4> playerStatus{};
    int attackKind = 0;  // 0 none, 1 to 3 combo steps, 4 the unarmed kick
    float attackRadius = 2.5f;
    std::array<float, 3> attackHalfAngle{60, 80, 60};
    std::vector<int> attackEnemyKeys1, attackEnemyKeys2, attackEnemyKeys3;
    std::array<float, 3> attackKindCOE{0, 0, 0};
    float attackNumbTime = 0;
    std::array<float, 4> AttackNumbTime{0.4f, 0.5f, 0.5f, 0.8f};
    std::array<float, 3> attackHitNumb{0.5f, 0.6f, 0.7f};  // stagger seconds and push-back of each combo step
    float hurtNumbTime = 0;
    float HurtNumbTimeAdjust = 0;
    float hurtFaintTime = 0;
    OrvekSkill curSkill_kind = OrvekSkill::None;
    float curSkill_mp = 0;
    std::optional<hero::HeroItem> mainhandNode;
    std::vector<int> screenEnemyKeys;
    bool bRage = false;
    int ptlRageObj = -1;
    bool bArcaneFervor = false;
    bool bSkillMove = false;
    float pushBackVelocity = 0;
    float PushBackVelocity = 3;
    float pushBackAcceleration = 0;
    glm::vec3 pushBackDirectionN{0};
    float attackAdjust = 0;  // lunge still to travel
    float adjustLerp = 0.4f;
    std::array<float, 3> AttackAdjust{0.2f, 0.2f, 0.3f};
    float hpRecoverInterval = 0;
    float hpRevenantInterval = 0;
    float enemyPushEnemyUpdateInterval = 0;
    float skillTime = 0;
    bool bMoving = false;
    double poisonousCloudDetectionTime = 0;
    bool bNeedResetDP = false;  // a purple cloud took the defence; ResetAbility gives it back
    int mpCountIndex = 0;
    int effect_faintObj = -1;
    bool stunSoundOn = false;

    // Queries.
    /// Alive means at least one hit point.
    bool IsAlive() const;
    bool IsNumb() const;
    bool IsSkilling() const { return curSkill_kind != OrvekSkill::None; }
    bool IsMoving() const;
    bool IsPlayingAttackAnimation() const;

    // Virtual slots, in the order the co-op hero relies on.
    virtual void OnAttackTrail();
    virtual void OnKick() {}
    virtual void OnKickOver() {}
    virtual void PlayerAttack(int attackIndex) { (void)attackIndex; }
    virtual void OnPlayerAttack_TakeMedicine();
    virtual bool PlayerHurt(engine::Object* fromObj, int level, AttackInfo atkInfo);
    virtual void InterruptAidKit() {}
    virtual bool updateHurtNumb();
    virtual bool updateFaintNumb();
    virtual void updateSkillMove() {}
    virtual void updateMove() {}
    virtual void updateDeathRescue() {}
    virtual void updateTurnRound() {}
    virtual void updateCollide() {}
    virtual void switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) {
        (void)layer, (void)toStatus, (void)bSwitch;
    }
    virtual void StopAnimation(std::string_view animName, bool bSend);

    // Commands and the HUD.
    void StartContinousMove(glm::vec2 dir);
    void SetMoveDir(glm::vec2 moveDir);
    void SetCurrentWeapon();
    void ResetCurrentBottle();
    void ResetCurrentSkill();
    void ResetMissionNumber(int num);
    void ChangePauseToBackHome();
    void ShowUIKey(bool bShow);
    bool GetUIKey() const;
    void ShowUIAidKit(bool bShow);
    bool GetUIAidKit() const;
    void SwitchSceneWithBlackCover(std::string_view mapLinkKey);

    // Vitals.
    void SetHP();
    void SetMP();
    void SetEXP(float expUp);
    void SetEXP();
    /// The green "+" number of a potion over the hero and its glow.
    virtual void PlayTakeMedicineEffect(int addHP);
    void ShowHurtNumber(glm::vec3 posOffset, std::string text, float spaceSize, float cellSize, int style,
                        std::optional<std::array<float, 4>> color, bool bSend);

    // Clip events of combos and skills.
    void OnAttackHit();
    void OnAttack01MoveStart() { StartLunge(0); }
    void OnAttack02MoveStart() { StartLunge(1); }
    void OnAttack03MoveStart() { StartLunge(2); }
    void attackAdjustReset();
    void AttackHitAudio();
    void OnSkillHit(int step);
    void OnSkillNumbStart();
    void OnSkillNumbEnd();
    void OnSkillLerpStart();
    void OnSkillMoveStart() { bSkillMove = true; }
    void OnSkillMoveEnd() { bSkillMove = false; }
    bool OnSkillNumbProtected();
    void OnParticle(std::string_view event, int step);
    void OnPlayerAttack_ChangeWeapon();

    // Movement and collision helpers shared by the hero classes.
    bool checkCollideToGround();
    glm::vec3 checkCollideToWall();
    bool CollideToWall(const glm::vec3& dirN, float distance);
    float CheckDistanceToWall(const glm::vec3& dirN, float distance);
    void updatePlayerPushEnemy();
    void updateEnemyPushEnemy();
    void updateAutoMove();
    void updateAdjust();
    bool updateAttackNumb();
    void updatePushBack();
    void updateUnlockTreasure();
    void updateSuitRegeneration();
    /// Gives back the defence that a purple cloud took; also when the hero leaves the scene.
    void RestoreDefence();
    /// Called when the hero leaves the scene or is destroyed.
    virtual void OnHeroDestroyed();

    /// Set by the weapon-switch event of the model: the next weapon goes into the hand.
    std::function<void()> changeWeapon;

protected:
    Orvek_PlayerCom() = default;
    friend class Orvek_PlayerCom_Amazon;
    friend class Orvek_PlayerCom_Assassin;
    friend class Orvek_PlayerCom_Barbarian;

    void attackInterrupted();
    void InterruptUnlockTreasure();
    void CheckRage();
    void Die();
    void EndStun();
    void StartLunge(int step);
    void TurnToward(const glm::vec3& target);
    bool Grounded(std::optional<hero::RayHit>& groundHit);
    bool StepOnGround(const glm::vec3& delta);
    bool HasWorld() const { return world && profile; }
};
