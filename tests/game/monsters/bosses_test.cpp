// What each boss does differently: greetings, skill breaks, reels and the hits it shrugs off.

#include "game/core/world/timer.h"
#include "game/monsters/bosses/ancient_slime.h"
#include "game/monsters/bosses/goblin_boss.h"
#include "game/monsters/bosses/skeleton_boss.h"
#include "game/monsters/bosses/slime_boss.h"
#include "monster_fixture.h"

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
    AttackInfo a = FullBlow(10);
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
            AttackInfo a = FullBlow(1);
            b->EnemyHurt(heroObj, 1, a);
        }
        EXPECT_EQ(b->skillNumb_Hold > 0, hits == 8) << hits;
        EXPECT_EQ(b->NumbLevel(), 0);
    }
    b->skillNumb_Hold = 1;  // in the burst, hits no longer count
    b->skillInteruptTimes_Hold = 1;
    AttackInfo a = FullBlow(1);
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
    AttackInfo a = FullBlow(10);  // 75 to 65: past 70
    b->EnemyHurt(heroObj, 1, a);
    EXPECT_GT(b->hurtFaintTime, 0);
    EXPECT_EQ(b->pushBackVelocity, 0);
    float reel = b->hurtFaintTime;
    AttackInfo c = FullBlow(30);  // 65 to 35 during the reel: none
    b->EnemyHurt(heroObj, 1, c);
    EXPECT_FLOAT_EQ(b->hurtFaintTime, reel);
    b->hurtFaintTime = 0;
    AttackInfo d = FullBlow(30);  // 35 to 5: past 10 only
    b->EnemyHurt(heroObj, 1, d);
    EXPECT_GT(b->hurtFaintTime, 0);
}

namespace {
/// A boss backed against a wall by a hero in its reach who swings his combo without pause: each blow a stagger
/// and a push about as long as his next swing.
class CornerFight : public MonsterWorld {
protected:
    struct Outcome {
        bool reeledAtFirst = false;  // the first blow staggered it, as any blow of the plain rule does
        bool struckBack = false;     // a swing of its own reached the frame where it lands, within ten seconds
    };

    template <class Boss>
    Outcome Fight(const glm::vec3& heroAt, int unitId) {
        auto* b = Spawn<Boss>({0, 0, 0}, unitId);
        b->HP = b->hp = 1e6f;
        b->Object().SetForward({0, 0, 1});
        engine::Object* wall = Box("Wall", {0, 0, -1.4f}, {20, 4, 2});  // its face 0.4 behind the boss
        heroObj->SetPosition(heroAt);
        const float swings[] = {0.55f, 0.65f, 0.68f};
        const float numbs[] = {0.5f, 0.6f, 0.7f};
        Outcome out;
        float untilBlow = 0;
        for (int frame = 0, step = 0; frame < 10 * 60; ++frame) {
            if ((untilBlow -= 1.0f / 60) <= 0) {
                AttackInfo a = Hit(1);
                a.numbTime = a.pushBackDistance = numbs[step % 3];
                a.pushBackDirN(glm::normalize(b->Position() - heroAt));
                b->EnemyHurt(heroObj, 1, a);
                if (step == 0) out.reeledAtFirst = b->NumbLevel() == 2 && b->pushBackVelocity > 0;
                untilBlow = swings[step++ % 3];
            }
            world.Step();
            // The swing's blow lands half a second in, with a tenth of its recovery left.
            if (b->enemyStatus == OrvekEnemyStatus::Attack01 && b->attackNumbTime > 0 && b->attackNumbTime < 0.1f) {
                out.struckBack = true;
                break;
            }
        }
        b->Object().Destroy();
        wall->Destroy();
        world.Step();
        return out;
    }

    template <class Boss>
    void ExpectStrikesBack() {
        const glm::vec3 places[] = {{0, 0, 1}, {1, 0, 0.3f}};  // ahead, and at its side
        int unitId = 1;
        for (const glm::vec3& at : places) {
            Outcome o = Fight<Boss>(at, unitId++);
            EXPECT_TRUE(o.reeledAtFirst) << at.x;
            EXPECT_TRUE(o.struckBack) << at.x;
        }
    }
};
}  // namespace

// After reeling, the chieftain and the slime king stand their ground a moment and turn to the hero, so that one who
// keeps swinging, ahead of them or at their side, cannot hold them reeling without end; the first blow still
// staggers them.
TEST_F(CornerFight, TheChieftainStrikesBack) { ExpectStrikesBack<Orvek_EnemyCom_Huge_GoblinBoss>(); }

TEST_F(CornerFight, TheSlimeKingStrikesBack) { ExpectStrikesBack<Orvek_EnemyCom_Huge_SlimeBoss>(); }
