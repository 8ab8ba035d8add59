#pragma once
// The co-op variant of a monster: the solo monster with what sharing it takes. Only its owner runs its decisions;
// a hit by this client's hero is applied at once and told to the others, who replay it with the attacker's avatar
// as the source, so every copy keeps the same hit points; the loot of a kill drops on the killer's client alone.
// Its strikes are the solo ones, sent by the owner to every member's living hero in reach instead of the one it
// locked, and its target is chosen among all members' heroes. One implementation for every family:
// NetworkMonster<Orvek_EnemyCom_Small_Boar> and so on; bosses pass SearchKind::Boss and choose again every ten
// seconds of chase.

#include "engine/animation/animation.h"
#include "engine/scene/random.h"
#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/rooms.h"
#include "game/core/drops/common_operation.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/enemy_controller.h"

namespace coop {

enum class SearchKind { Small, Boss };

/// The parts of the rule that do not depend on the family.
struct NetworkMonsterRules {
    /// The hit's attacker is this client's hero: the others must hear of it.
    static bool FromMe(engine::Object* fromObj) {
        auto& users = Orvek_UserManager::Instance();
        const int u = users.GetUserID(fromObj);
        return u != -1 && u == users.GetMySelfID();
    }
    /// The loot of a kill, on the killer's client only, with the killer's gold factor.
    static void DropForKiller(EnemyController& monster, engine::Object* killer, const AttackInfo& atk);
    /// Every member's hero that a strike may hurt: alive, with its avatar and controller, in member order.
    struct Target {
        engine::Object* avatar;
        Orvek_PlayerCom* hero;
    };
    static std::vector<Target> LiveHeroes();
    /// This client's own hero, when it has one and is alive by its hit points.
    static Orvek_PlayerCom* LocalHero(engine::Object** avatar = nullptr);
    /// The current quest collects this monster's kind.
    static bool IsQuestTarget(const EnemyController& monster);
    /// A hero the monster may notice: less than 2 above or below and inside the alert radius.
    static bool InAlert(const EnemyController& monster, const glm::vec3& at);
};

template <class Solo, SearchKind Search = SearchKind::Small>
class NetworkMonster : public Solo {
public:
    // A boss draws its target again this often, in seconds of chase, and at once when its target dies.
    bool m_bNeedChangeTarget = false;
    float m_changeTargetTime = 0;
    static constexpr float m_changeTargetInterval = 10;

    void ResetDatas() override {
        Solo::ResetDatas();
        this->SetEnabled(this->bIsManagedBySelf);
    }

    void StartUp() override {
        Solo::StartUp();
        if (!this->bIsManagedBySelf) this->SetEnabled(false);
        if (registered) return;
        registered = true;
        auto& transport = Orvek_CommandHandler::Instance();
        transport.AddHandlerFunc(Orvek_Command::ENEMY_HURT,
                                 Orvek_CommandHandler::Handler<&NetworkMonster::OnEnemyHurt>(this));
        transport.AddHandlerFunc(Orvek_Command::QUEST_UPDATE,
                                 Orvek_CommandHandler::Handler<&NetworkMonster::OnQuestUpdate>(this));
        transport.AddHandlerFunc(Orvek_Command::STOP_ANIMATION,
                                 Orvek_CommandHandler::Handler<&NetworkMonster::OnStopAnimationCommand>(this));
        transport.AddHandlerFunc(Orvek_Command::CROSS_FADE_ANIMATION,
                                 Orvek_CommandHandler::Handler<&NetworkMonster::OnCrossFadeAnimationCommand>(this));
    }

    bool EnemyHurt(engine::Object* fromObj, int level, AttackInfo& atkInfo) override {
        if (this->enemyID != -1 && NetworkMonsterRules::FromMe(fromObj))
            Orvek_CommandHandler::Instance().Send(
                Orvek_Command::ENEMY_HURT,
                {this->enemyID, Orvek_UserManager::Instance().GetUserID(fromObj), level, atkInfo});
        return Solo::EnemyHurt(fromObj, level, atkInfo);
    }

    void CheckDropList(engine::Object* fromObj, const AttackInfo& atkInfo) override {
        NetworkMonsterRules::DropForKiller(*this, fromObj, atkInfo);
    }

    /// The owner releases the quest item toward its own hero and tells the others, who each release one for
    /// theirs; every member notes a monster that is killed once per mission.
    void CheckQuest(engine::Object* fromObj) override {
        (void)fromObj;
        if (Orvek_EnemyManager::Instance().IsManagedBySelf(this->enemyID) &&
            NetworkMonsterRules::IsQuestTarget(*this)) {
            auto& users = Orvek_UserManager::Instance();
            if (engine::Object* mine = users.GetUserObject(users.GetMySelfID()))
                this->PlayQuestEffect(this->Position(), mine, std::string(this->ObjectName()));
            Orvek_CommandHandler::Instance().Send(Orvek_Command::QUEST_UPDATE, {this->enemyID});
        }
        if (this->ReliveTime < 0)
            Orvek_S_LevelManager::sthOnlyOnceInRoom.push_back(Orvek_S_LevelManager::mapKey + "|" + this->enemyKey);
    }

    /// A copy dies without loot; the owner drops it for the monster's current target.
    void Suicide() override {
        this->hp = 0;
        this->EnemyAttackInterrupt();
        this->Switch_Death01();
        if (Orvek_EnemyManager::Instance().IsManagedBySelf(this->enemyID) && !this->dropList.empty())
            Orvek_CommonOperation::DropItems(this->dropList, this->Position(), this->playerObj.Get());
    }

    /// Every copy learns the full hit points of a revival from the owner.
    bool Action_Death01() override {
        const bool revived = Solo::Action_Death01();
        if (revived) this->SetHp(this->HP, this->bIsManagedBySelf);
        return revived;
    }

    Orvek_PlayerCom* Condition_SearchPlayer() override {
        if constexpr (Search == SearchKind::Boss)
            return SearchAsBoss();
        else
            return SearchAsSmall();
    }

    /// The owner sends the strike to every living hero in reach; a copy's clip event hurts nobody.
    bool Deal(const Strike& strike) override {
        if (!this->bIsManagedBySelf) return false;
        bool hit = false;
        for (const auto& t : NetworkMonsterRules::LiveHeroes()) {
            const glm::vec3 at = t.avatar->Position();
            if (!this->Reaches(strike, at)) continue;
            t.hero->PlayerHurt(&this->Object(), 1, this->HitInfo(strike, at));
            hit = true;
        }
        return hit;
    }

    bool OnEnemyHurt(Orvek_CommandDatas& payload) {
        auto* hurt = dynamic_cast<Orvek_EnemyHurtDatas*>(&payload);
        if (!hurt || hurt->m_uID != this->enemyID || this->enemyID == -1) return false;
        AttackInfo record = hurt->m_attackInfo;
        this->EnemyHurt(Orvek_UserManager::Instance().GetUserObject(hurt->m_userID), hurt->m_level, record);
        return false;
    }

    bool OnQuestUpdate(Orvek_CommandDatas& payload) {
        auto* update = dynamic_cast<Orvek_QuestUpdateDatas*>(&payload);
        if (!update || update->m_enemyID != this->enemyID || this->enemyID == -1) return false;
        auto& users = Orvek_UserManager::Instance();
        if (engine::Object* mine = users.GetUserObject(users.GetMySelfID()))
            this->PlayQuestEffect(this->Position(), mine, std::string(this->ObjectName()));
        return false;
    }

    bool OnCrossFadeAnimationCommand(Orvek_CommandDatas& payload) {
        auto* fade = dynamic_cast<Orvek_CrossFadeAnimationDatas*>(&payload);
        if (fade && fade->m_characterType == CharacterType::ENEMY && fade->m_uID == this->enemyID)
            OnOwnerClip(fade->m_animName);
        return false;
    }
    bool OnStopAnimationCommand(Orvek_CommandDatas& payload) {
        auto* stop = dynamic_cast<Orvek_StopAnimationDatas*>(&payload);
        if (stop && stop->m_characterType == CharacterType::ENEMY && stop->m_uID == this->enemyID)
            OnOwnerStop(stop->m_animName);
        return false;
    }

protected:
    /// A clip that the owner started or stopped, heard on every member; the slime keeps its sacrifice by them.
    virtual void OnOwnerClip(const std::string& clip) { (void)clip; }
    virtual void OnOwnerStop(const std::string& clip) { (void)clip; }

    void OnDestroy() override {
        if (registered) Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
        if (this->enemyID != -1) Orvek_EnemyManager::Instance().RemoveEnemy(this->enemyID);
        Solo::OnDestroy();
    }

private:
    void KeepLeash() {
        if (!this->aiAlertLockAimCom || this->Condition_BeInRegion())
            this->aiAlertMoveBackTime = this->AiAlertMoveBackTime;
    }

    Orvek_PlayerCom* SearchAsSmall() {
        for (const auto& t : NetworkMonsterRules::LiveHeroes())
            if (NetworkMonsterRules::InAlert(*this, t.avatar->Position())) {
                KeepLeash();
                return t.hero;
            }
        return nullptr;
    }

    Orvek_PlayerCom* SearchAsBoss() {
        m_changeTargetTime += this->Dt();
        auto* clips = this->Anim();
        if (m_changeTargetTime >= m_changeTargetInterval && clips && clips->IsPlaying("Run01")) {
            m_changeTargetTime = 0;
            m_bNeedChangeTarget = true;
        }
        engine::Object* target = this->playerObj.Get();
        auto* targetUser = target ? Orvek_UserManager::Instance().GetOrvekUser(target) : nullptr;
        if (this->playerCom && targetUser && !targetUser->IsAlive()) {
            m_changeTargetTime = 0;
            m_bNeedChangeTarget = true;
        }
        if (m_bNeedChangeTarget) {
            m_bNeedChangeTarget = false;
            std::vector<NetworkMonsterRules::Target> candidates;
            for (const auto& t : NetworkMonsterRules::LiveHeroes())
                if (NetworkMonsterRules::InAlert(*this, t.avatar->Position())) {
                    KeepLeash();
                    candidates.push_back(t);
                }
            if (candidates.empty()) return nullptr;
            const auto& pick =
                candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
            this->SetPlayerCom(pick.avatar);
            return pick.hero;
        }
        if (!this->playerCom || !target || (targetUser && !targetUser->IsAlive()) ||
            !NetworkMonsterRules::InAlert(*this, target->Position()))
            return nullptr;
        KeepLeash();
        return this->playerCom;
    }

    bool registered = false;
};

}  // namespace coop
