// What sets each regular family apart: its reaction gates, its skill hits and its odd deaths.

#include "engine/scene/time.h"
#include "game/monsters/families/boar.h"
#include "game/monsters/families/giant_kind.h"
#include "game/monsters/families/ranged.h"
#include "game/monsters/families/slime.h"
#include "game/monsters/loot/ground_loot.h"
#include "monster_fixture.h"

// Checks how single creatures take blows, deal skill hits, move and die, by setting their fields
// by hand and calling their methods directly. Apart from the archer, whose own choices are what is
// watched, each creature is disabled after spawning, so its loop does not disturb the state a test
// has set up. Blows go in through EnemyHurt and are judged by hit points, stagger, stun and push;
// blows dealt are read from the hero's list of hits. That list keeps growing, so it is cleared
// wherever a second count is taken.
TEST_F(MonsterWorld, GiantSkillsAndRecoveryShieldItFromReactions) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Giant>({0, 0, 0});
    g->SetEnabled(false);
    struct Case {
        const char* what;
        float skill, recovery, faintTime, numbTime;
        bool faints, staggers, pushed;
    } cases[] = {
        {"in a maul barrage", 1, 0, 2, 1, false, false, false},
        {"in recovery, stunned", 0, 1, 2, 0, true, true, false},
        {"in recovery, staggered", 0, 1, 0, 1, false, false, false},
        {"free", 0, 0, 0, 1, false, true, true},
    };
    for (const Case& c : cases) {
        // One giant serves every row, so a reaction left from the row before would pass for a new
        // one. Hit points are not restored, which is why each pass reads them afresh.
        g->hurtFaintTime = g->hurtNumbTime = g->pushBackVelocity = 0;
        g->skillNumb_MaulBarrage = c.skill;
        g->attackNumbTime = c.recovery;
        float before = g->hp;
        AttackInfo a = FullBlow();
        a.faintTime = c.faintTime;
        a.numbTime = c.numbTime;
        g->EnemyHurt(heroObj, 1, a);
        EXPECT_LT(g->hp, before) << c.what;
        EXPECT_EQ(g->hurtFaintTime > 0, c.faints) << c.what;
        EXPECT_EQ(g->hurtNumbTime > 0, c.staggers) << c.what;
        EXPECT_EQ(g->pushBackVelocity > 0, c.pushed) << c.what;
    }
}

TEST_F(MonsterWorld, GiantSkillHitsHaveNoHeightLimitButTheBasicHitDoes) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Giant>({0, 0, 0});
    g->SetEnabled(false);
    g->Object().SetForward({0, 0, 1});
    g->aiAlertLockAimCom = hero;
    g->ap = 10;
    // Two ahead but 1.8 up, the hero is struck by only one of the two calls below; with ap at 10
    // that hit carries 7.
    heroObj->SetPosition({0, 1.8f, 2});
    g->OnSkillHit_MaulBarrage();
    g->OnHit_Attack();
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].ap, 7);
    hero->hits.clear();
    heroObj->SetPosition({0, 0, 3});
    g->OnSkillHit_StunAttack();
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].faintTime, 3);
}

TEST_F(MonsterWorld, AChargingBoarTakesDamageButKeepsCharging) {
    auto* b = Spawn<Orvek_EnemyCom_Small_Boar>({0, 0, 0});
    b->SetEnabled(false);
    b->skillNumb_Smash = 3;
    AttackInfo a = FullBlow();
    b->EnemyHurt(heroObj, 1, a);
    EXPECT_FLOAT_EQ(b->hp, 90);
    EXPECT_EQ(b->NumbLevel(), 0);
    EXPECT_EQ(b->pushBackVelocity, 0);
}

TEST_F(MonsterWorld, AChargingBoarSteersTowardTheHeroAtItsFullSpeed) {
    auto* b = Spawn<Orvek_EnemyCom_Small_Boar>({0, 0, 0});
    b->SetEnabled(false);
    b->Object().SetForward({0, 0, 1});
    heroObj->SetPosition({5, 0, 0});  // square to its side: the blend of the two is shortest here
    b->aiAlertLockAimCom = hero;
    b->skillNumb_Smash = 3;
    b->skillMove_Smash = true;
    world.Step();  // a frame's time for the charge
    glm::vec3 before = b->Position();
    b->Action_Skill_Smash();
    glm::vec3 step = b->Position() - before;
    // An even blend of (0,0,1) and (1,0,0) is only about 0.71 long, so a charge that used it
    // without normalizing would cover too little ground.
    EXPECT_NEAR(glm::length(step), b->SkillSpeed_Smash * engine::Time::DeltaTime(), 1e-4f);
    EXPECT_GT(step.x, 0) << "it turns toward the hero";
}

TEST_F(MonsterWorld, TheBiteLungeGoesJustUnderItsLengthEvenIntoAWall) {
    auto* m = Spawn<Orvek_EnemyCom_Small_Maggot>({0, 0, 0});
    m->Object().SetForward({1, 0, 0});
    // The wall's centre at 0.8 lies short of the 1.2 where the lunge must end, so the wall must
    // not stop it.
    Box("Wall", {0.8f, 0, 0}, {0.2f, 4, 4});
    m->SetEnabled(false);  // the lunge alone, without the loop's own wall-aware moves
    m->OnAttackLerp();
    // 120 steps of a sixtieth make two seconds, enough for the lunge to settle.
    for (int i = 0; i < 120; ++i) m->lunge.Step(*m, 1.0f / 60, {1, 0, 0});
    EXPECT_NEAR(m->Position().x, 1.2f, 0.02f);
    EXPECT_LT(m->Position().x, 1.2f);
}

TEST_F(MonsterWorld, ASacrificingSlimeCannotBeHurtAndDiesInTheBlastWithoutLoot) {
    Orvek_S_QuestParse::currentQuest = QuestNode{.name = "q", .collection_targetName = {"Goblin"}};
    auto* s = Spawn<Orvek_EnemyCom_Small_Slime>({0, 0, 0});
    s->SetEnabled(false);
    s->ReliveTime = 1;
    OrvekDropItems gold;
    gold.itemPathName = "Gold";
    gold.itemGoldNum = 5;
    // Without something to drop, the checks for missing loot below would pass for any death.
    s->dropList = {gold};
    Orvek_PlayerPref::HP = 200;
    Orvek_PlayerPref::_HP = 0;
    heroObj->SetPosition({0, 0, 2});
    s->aiAlertLockAimCom = hero;
    s->skillNumb_Sacrifice = 3;
    AttackInfo a = FullBlow();
    // Even a blow flagged to kill at once must be refused.
    a.bKillImmediately = true;
    EXPECT_FALSE(s->EnemyHurt(heroObj, 1, a));
    EXPECT_FLOAT_EQ(s->hp, 100);
    s->OnSkillHit_Sacrifice();
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].ap, 30) << "15% of the hero's full hit points";
    s->OnSkillOver_Sacrifice();
    EXPECT_FALSE(s->IsAlive());
    EXPECT_FALSE(monsters::RegistryHas(1));
    // The revival needs the creature's own updates, so it is enabled again only after the skill's
    // callbacks have been called by hand.
    s->SetEnabled(true);
    Steps(0.5f);
    EXPECT_TRUE(world.FindObjectsOfType<Orvek_S_AutoCollect>().empty());
    EXPECT_EQ(world.Find("Gold"), nullptr);
    Steps(9.5f);
    EXPECT_TRUE(s->IsAlive()) << "it revives";
    EXPECT_EQ(s->skillNumb_Sacrifice, 0) << "and can be hurt again";
}

TEST_F(MonsterWorld, AnArcherWhoseWeightsFillTheRollNeverShootsFromAfar) {
    auto* a = Spawn<Orvek_EnemyCom_Small_GoblinArcher>({0, 0, 0});
    // Four weights of 0.25 add up to 1, leaving no share of the roll for an attack.
    a->Posibility_CombatStandby01 = a->Posibility_Walk_Left01 = a->Posibility_Walk_Right01 = 0.25f;
    a->Posibility_Chase = 0.25f;
    heroObj->SetPosition({0, 0, 4});
    int attacks = 0;
    for (int i = 0; i < 600; ++i) {
        world.Step();
        if (a->enemyStatus == OrvekEnemyStatus::Attack01) ++attacks;
        // The archer walks about, so the hero is put back four away after every step to keep the
        // range constant.
        heroObj->SetPosition(a->Position() + glm::vec3(0, 0, 4));
    }
    EXPECT_EQ(attacks, 0);
}

TEST_F(MonsterWorld, TheGiantBossIsNeverMovedByHitsNorKilledAtOnce) {
    auto* g = Spawn<Orvek_EnemyCom_Huge_GiantBoss>({0, 0, 0});
    g->SetEnabled(false);
    g->skillNumb_MaulBarrage = 2;
    AttackInfo a = FullBlow();
    a.bKillImmediately = true;
    EXPECT_FALSE(g->EnemyHurt(heroObj, 1, a));
    EXPECT_FLOAT_EQ(a.hitCount, 10);
    EXPECT_EQ(g->NumbLevel(), 0);
    EXPECT_EQ(g->pushBackVelocity, 0);
    // The blow must not break off the barrage either.
    EXPECT_GT(g->skillNumb_MaulBarrage, 0);
    EXPECT_EQ(g->dialogContent, "Who dares enter my lair?!?");
}

TEST_F(MonsterWorld, TheGiantBossBarrageReachesJustBehindIt) {
    auto* g = Spawn<Orvek_EnemyCom_Huge_GiantBoss>({0, 0, 0});
    g->SetEnabled(false);
    g->Object().SetForward({0, 0, 1});
    g->aiAlertLockAimCom = hero;
    // The edge of the reach lies between 0.4 and 0.6 behind the boss. Both pairs hold a float and
    // an unsigned, since the braced list needs a single element type.
    for (auto [z, hits] : {std::pair{-0.4f, 1u}, std::pair{-0.6f, 0u}}) {
        hero->hits.clear();
        heroObj->SetPosition({0, 0, z});
        g->OnSkillHit_MaulBarrage();
        EXPECT_EQ(hero->hits.size(), hits) << z;
    }
}
