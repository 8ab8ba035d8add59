// What each boss does differently: greetings, skill breaks, reels and the hits it shrugs off.

#include "game/core/world/timer.h"
#include "game/monsters/bosses/ancient_slime.h"
#include "game/monsters/bosses/goblin_boss.h"
#include "game/monsters/bosses/skeleton_boss.h"
#include "game/monsters/bosses/slime_boss.h"
#include "monster_fixture.h"

namespace {
AttackInfo Stunning(float ap) {
    AttackInfo a;
    a.ap = ap;
    a.bIgnoreDp = true;
    a.faintTime = 2;
    a.numbTime = 1;
    a.pushBackDistance = 1;
    return a;
}
}  // namespace

TEST_F(MonsterWorld, TheChieftainGreetsByItsModel) {
    struct Case {
        const char* model;
        const char* line;
    } cases[] = {{"GoblinBoss/GoblinBossTorch_pfb", "Burning, everything better when burning!"},
                 {"GoblinBoss/GoblinBoss_pfb", "Me smell fresh human meatz!"},
                 {"Other/Other_pfb", ""}};
    int id = 1;
    for (const Case& c : cases) {
        engine::Object* obj = world.CreateObject("GoblinBoss");
        auto* b = obj->AddComponent<Orvek_EnemyCom_Huge_GoblinBoss>();
        b->enemySubPathFromXml = c.model;
        b->currentKey = id++;
        world.Step();
        EXPECT_EQ(b->dialogContent, c.line) << c.model;
    }
}

TEST_F(MonsterWorld, TheChieftainIsDizzyAfterItsWhirlwindAndShrugsOffHitsDuringSkills) {
    auto* b = Spawn<Orvek_EnemyCom_Huge_GoblinBoss>({0, 0, 0});
    b->SetEnabled(false);
    b->skillNumb_Roar = 1;
    AttackInfo a = Stunning(10);
    b->EnemyHurt(heroObj, 1, a);
    EXPECT_EQ(b->NumbLevel(), 0);
    EXPECT_EQ(b->pushBackVelocity, 0);
    b->skillNumb_Roar = 0;
    b->OnSkillMove_Wind(1);
    b->OnSkillMove_Wind(0);
    EXPECT_FLOAT_EQ(b->hurtFaintTime, 3);
    EXPECT_EQ(b->enemyStatus, OrvekEnemyStatus::Damage01);
}

TEST_F(MonsterWorld, NineHitsBreakTheSkeletonsHoldAndEightDoNot) {
    auto* b = Spawn<Orvek_EnemyCom_Huge_SkeletonBoss>({0, 0, 0});
    b->SetEnabled(false);
    b->HP = b->hp = 1e6f;
    for (int hits : {8, 9}) {
        b->Switch_Skill_Hold();
        for (int i = 0; i < hits; ++i) {
            AttackInfo a = Stunning(1);
            b->EnemyHurt(heroObj, 1, a);
        }
        EXPECT_EQ(b->skillNumb_Hold > 0, hits == 8) << hits;
        EXPECT_EQ(b->NumbLevel(), 0);
    }
    b->skillNumb_Hold = 1;  // in the burst, hits no longer count
    b->skillInteruptTimes_Hold = 1;
    AttackInfo a = Stunning(1);
    b->EnemyHurt(heroObj, 1, a);
    EXPECT_EQ(b->skillInteruptTimes_Hold, 1);
}

TEST_F(MonsterWorld, TheHoldsFollowUpHitsStopWhenTheSkeletonIsGone) {
    Orvek_Timer::GetInstance().Clear();
    auto* b = Spawn<Orvek_EnemyCom_Huge_SkeletonBoss>({0, 0, 0});
    b->SetEnabled(false);
    heroObj->SetPosition({0, 0, 3});
    b->aiAlertLockAimCom = hero;
    b->OnSkillHit_Hold();
    EXPECT_EQ(hero->hits.size(), 1u);
    EXPECT_EQ(Orvek_Timer::GetInstance().Entries().size(), 1u);
    b->Object().Destroy();
    world.Step();
    EXPECT_TRUE(Orvek_Timer::GetInstance().Entries().empty());
}

TEST_F(MonsterWorld, TheSlimeKingsBreathIsAStrictCone) {
    auto* b = Spawn<Orvek_EnemyCom_Huge_SlimeBoss>({0, 0, 0});
    b->SetEnabled(false);
    b->Object().SetForward({0, 0, 1});
    b->aiAlertLockAimCom = hero;
    float a29 = glm::radians(29.0f);
    struct Case {
        glm::vec3 at;
        bool hit;
    } cases[] = {{{0, 0, 3}, false}, {{2.9f * std::sin(a29), 0, 2.9f * std::cos(a29)}, true}};
    for (const Case& c : cases) {
        hero->hits.clear();
        heroObj->SetPosition(c.at);
        b->OnSkillHit_MagmaBreath();
        EXPECT_EQ(hero->hits.size(), c.hit ? 1u : 0u);
    }
}

TEST_F(MonsterWorld, TheAncientSlimeReelsOncePerMarkAndNotDuringAReel) {
    auto* b = Spawn<Orvek_EnemyCom_Huge_AncientSlime>({0, 0, 0});
    b->SetEnabled(false);
    b->hp = 75;
    AttackInfo a = Stunning(10);  // 75 to 65: past 70
    b->EnemyHurt(heroObj, 1, a);
    EXPECT_GT(b->hurtFaintTime, 0);
    EXPECT_EQ(b->pushBackVelocity, 0);
    float reel = b->hurtFaintTime;
    AttackInfo c = Stunning(30);  // 65 to 35 during the reel: none
    b->EnemyHurt(heroObj, 1, c);
    EXPECT_FLOAT_EQ(b->hurtFaintTime, reel);
    b->hurtFaintTime = 0;
    AttackInfo d = Stunning(30);  // 35 to 5: past 10 only
    b->EnemyHurt(heroObj, 1, d);
    EXPECT_GT(b->hurtFaintTime, 0);
}
