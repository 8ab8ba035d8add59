#pragma once
// The co-op variants of the small monsters and the bosses. The goblin follows the family's rules like the others;
// the slime keeps its copies' sacrifice by the owner's clips; the ancient slime's spray and sprint strike each
// client's own hero, judged against that client's copy.

#include "game/coop/network_monster.h"
#include "game/monsters/bosses/ancient_slime.h"
#include "game/monsters/bosses/goblin_boss.h"
#include "game/monsters/bosses/skeleton_boss.h"
#include "game/monsters/families/boar.h"
#include "game/monsters/families/giant_kind.h"
#include "game/monsters/families/goblin.h"
#include "game/monsters/families/slime.h"

class Orvek_EnemyCom_Small_Boar_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Boar> {};
class Orvek_EnemyCom_Small_Goblin_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Goblin> {};
/// The giants of the third co-op mission follow the family's rules too.
class Orvek_EnemyCom_Small_Giant_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Giant> {};

class Orvek_EnemyCom_Small_Slime_Network : public coop::NetworkMonster<Orvek_EnemyCom_Small_Slime> {
public:
    /// The burst shows on every client where the clip plays; only the owner's strike hurts.
    void OnSkillHit_Sacrifice() override;

protected:
    void OnOwnerClip(const std::string& clip) override;
    void OnOwnerStop(const std::string& clip) override;
};

using coop::SearchKind;

class Orvek_EnemyCom_Huge_GiantBoss_Network
    : public coop::NetworkMonster<Orvek_EnemyCom_Huge_GiantBoss, SearchKind::Boss> {};
class Orvek_EnemyCom_Huge_GoblinBoss_Network
    : public coop::NetworkMonster<Orvek_EnemyCom_Huge_GoblinBoss, SearchKind::Boss> {};

class Orvek_EnemyCom_Huge_SkeletonBoss_Network
    : public coop::NetworkMonster<Orvek_EnemyCom_Huge_SkeletonBoss, SearchKind::Boss> {
public:
    /// The burst's repeated hits run on the owner alone, whose camera alone shakes.
    bool SkillHitLast_Hold() override;
    void OnBuffAttackHit_Roar() override;
};

class Orvek_EnemyCom_Huge_AncientSlime_Network
    : public coop::NetworkMonster<Orvek_EnemyCom_Huge_AncientSlime, SearchKind::Boss> {
public:
    void OnSkillHitAtomiser() override;
    void OnSkillHitSprint() override;
    /// Its melee keeps to the hero it locked, as the solo one does.
    void OnHit_Attack() override;
    /// The solo revival already tells the copies its hit points.
    bool Action_Death01() override { return Orvek_EnemyCom_Huge_AncientSlime::Action_Death01(); }
    bool Deal(const Strike& strike) override;

private:
    enum class Reach { Members, Locked, Local } reach = Reach::Members;
};
