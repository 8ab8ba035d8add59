#pragma once
// The co-op variant of a monster: the solo monster with what sharing it takes. Only its owner runs its decisions;
// a hit by this client's hero is applied at once and told to the others, who replay it with the attacker's avatar
// as the source, so every copy keeps the same hit points; the loot of a kill drops on the killer's client alone.
// One implementation for every family: NetworkMonster<Orvek_EnemyCom_Small_Boar> and so on.

#include "game/coop/command_handler.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/rooms.h"
#include "game/core/drops/common_operation.h"
#include "game/monsters/controller/enemy_controller.h"

namespace coop {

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
};

template <class Solo>
class NetworkMonster : public Solo {
public:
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

    void CheckQuest(engine::Object* fromObj) override {
        if (Orvek_EnemyManager::Instance().IsManagedBySelf(this->enemyID)) {
            Solo::CheckQuest(fromObj);
            Orvek_CommandHandler::Instance().Send(Orvek_Command::QUEST_UPDATE, {this->enemyID});
        }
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

protected:
    void OnDestroy() override {
        if (registered) Orvek_CommandHandler::Instance().RemoveHandlersOf(this);
        if (this->enemyID != -1) Orvek_EnemyManager::Instance().RemoveEnemy(this->enemyID);
        Solo::OnDestroy();
    }

private:
    bool registered = false;
};

}  // namespace coop
