/*
 * Decides on each client whom a co-op monster may hit, notice or reward, and overrides the strikes
 * that differ from the shared template. The rule functions read the member list, the current quest
 * or the hero's stored hit points afresh on each call and keep nothing between calls. The slime's
 * copies follow the owner's clips through one counter. The ancient slime sets `reach` around a
 * solo handler, and its Deal reads that to choose the targets while the handler runs.
 */
#include "game/coop/network_monsters.h"

#include <cmath>

#include "engine/scene/registry.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/quest_parse.h"

void coop::NetworkMonsterRules::DropForKiller(EnemyController& monster, engine::Object* killer, const AttackInfo& atk) {
    if (!FromMe(killer) || monster.dropList.empty()) return;
    // Works on a copy, because scaling the monster's own list would multiply the gold again at the
    // next kill of a monster that revives. Only a leading "Gold" entry is scaled, and fractions
    // are cut: 15 gold at a factor of 1.5 gives 22.
    OrvekDropList drops = monster.dropList;
    if (drops.front().itemPathName == "Gold")
        drops.front().itemGoldNum = static_cast<int>(std::trunc(atk.goldDropAdjust * drops.front().itemGoldNum));
    Orvek_CommonOperation::DropItems(drops, monster.Position(), killer);
}

// The order matters to callers: a small monster's search takes the first hero in alert range. The
// pointers are raw, so the list is meant for use at once and is built anew for each strike or
// search.
std::vector<coop::NetworkMonsterRules::Target> coop::NetworkMonsterRules::LiveHeroes() {
    std::vector<Target> out;
    for (const auto& [id, user] : Orvek_UserManager::Instance().Members()) {
        engine::Object* avatar = user.Obj();
        if (!avatar || !user.IsAlive()) continue;
        if (auto* hero = avatar->GetComponent<Orvek_PlayerCom>()) out.push_back({avatar, hero});
    }
    return out;
}

Orvek_PlayerCom* coop::NetworkMonsterRules::LocalHero(engine::Object** avatarOut) {
    auto& users = Orvek_UserManager::Instance();
    engine::Object* avatar = users.GetUserObject(users.GetMySelfID());
    // Handed out before the life test, so the avatar can be set while the result is null; callers
    // test the hero, not the avatar.
    if (avatarOut) *avatarOut = avatar;
    if (Orvek_PlayerPref::hp < 1 || !avatar) return nullptr;
    return avatar->GetComponent<Orvek_PlayerCom>();
}

bool coop::NetworkMonsterRules::IsQuestTarget(const EnemyController& monster) {
    const auto& quest = Orvek_S_QuestParse::currentQuest;
    if (!quest) return false;
    for (const std::string& name : quest->collection_targetName)
        if (name == monster.ObjectName()) return true;
    return false;
}

bool coop::NetworkMonsterRules::InAlert(const EnemyController& monster, const glm::vec3& at) {
    const glm::vec3 m = monster.Position();
    const float dx = at.x - m.x, dz = at.z - m.z;
    // Height is judged apart from the flat distance, and both limits are exclusive: with a radius
    // of 5, a hero 3 and 4 away on the two axes gives 25 < 25 and goes unnoticed.
    return std::abs(at.y - m.y) < 2 && dx * dx + dz * dz < monster.AiAlertRadius * monster.AiAlertRadius;
}

void Orvek_EnemyCom_Small_Slime_Network::OnSkillHit_Sacrifice() {
    // The owner's blast reaches every hero in reach, whichever it had locked onto; every client shows the burst.
    SacrificeBlast();
}

void Orvek_EnemyCom_Small_Slime_Network::OnOwnerClip(const std::string& clip) {
    // A copy runs no decisions: its window opens and closes with the owner's clips and is never counted down.
    if (bIsManagedBySelf) return;
    if (clip == "Skill_Sacrifice") skillNumb_Sacrifice = SkillNumb_Sacrifice;
    // Death closes the window too, so that it does not depend on a stop command alone.
    if (clip == "Death01") skillNumb_Sacrifice = 0;
}

void Orvek_EnemyCom_Small_Slime_Network::OnOwnerStop(const std::string& clip) {
    // Not limited to copies, unlike the clip start.
    if (clip == "Skill_Sacrifice") skillNumb_Sacrifice = 0;
}

bool Orvek_EnemyCom_Huge_SkeletonBoss_Network::SkillHitLast_Hold() {
    if (!bIsManagedBySelf) return false;
    // Every living hero takes the burst, also once the one it had locked onto has died or run out of reach.
    return HoldHit();
}

void Orvek_EnemyCom_Huge_SkeletonBoss_Network::OnBuffAttackHit_Roar() {
    if (!bIsManagedBySelf) return;
    Orvek_EnemyCom_Huge_SkeletonBoss::OnBuffAttackHit_Roar();
    Shake(1.5f, 1.5f, -0.98f);
}

bool Orvek_EnemyCom_Huge_AncientSlime_Network::Deal(const Strike& strike) {
    switch (reach) {
        case Reach::Locked:
            // The qualified call goes past the co-op Deal and its loop over the members.
            return EnemyController::Deal(strike);
        // No ownership test here: every client that runs the handler judges its own hero and hurts
        // no other.
        case Reach::Local: {
            engine::Object* avatar = nullptr;
            Orvek_PlayerCom* hero = coop::NetworkMonsterRules::LocalHero(&avatar);
            if (!hero || !Reaches(strike, avatar->Position())) return false;
            hero->PlayerHurt(&Object(), 1, HitInfo(strike, avatar->Position()));
            return true;
        }
        case Reach::Members:
            break;
    }
    return NetworkMonster::Deal(strike);
}

void Orvek_EnemyCom_Huge_AncientSlime_Network::OnSkillHitAtomiser() {
    // Holds only while the solo handler runs; without the reset below, later strikes would also
    // skip the other members.
    reach = Reach::Local;
    Orvek_EnemyCom_Huge_AncientSlime::OnSkillHitAtomiser();
    reach = Reach::Members;
}

void Orvek_EnemyCom_Huge_AncientSlime_Network::OnHit_Attack() {
    reach = Reach::Locked;
    Orvek_EnemyCom_Huge_AncientSlime::OnHit_Attack();
    reach = Reach::Members;
}

void Orvek_EnemyCom_Huge_AncientSlime_Network::OnSkillHitSprint() {
    engine::Object* avatar = nullptr;
    Orvek_PlayerCom* hero = coop::NetworkMonsterRules::LocalHero(&avatar);
    if (!hero) return;
    // Slightly more than the sprint's range, so that a hero standing exactly at it is within the
    // radius.
    Strike s{.radius = m_attackDisRangeSprint + 1e-4f,
             .halfAngle = m_attackAngleRangeSprint,
             .stagger = 0.2f,
             .pushBack = 1};
    if (!Reaches(s, avatar->Position())) return;
    AttackInfo info = HitInfo(s, avatar->Position());
    // The damage is a share of the hero's present hit points, 60 at 200, and so has to be worked
    // out on the client that stores them. Deal has no place for such a change to the hit info,
    // hence the direct PlayerHurt.
    info.ap = 0.3f * Orvek_PlayerPref::hp;
    info.bIgnoreDp = true;
    hero->PlayerHurt(&Object(), 1, info);
}

ENGINE_COMPONENT(Orvek_EnemyCom_Small_Boar_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Small_Slime_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Small_Goblin_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Small_Giant_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Huge_GiantBoss_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Huge_GoblinBoss_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Huge_SkeletonBoss_Network);
ENGINE_COMPONENT(Orvek_EnemyCom_Huge_AncientSlime_Network);
