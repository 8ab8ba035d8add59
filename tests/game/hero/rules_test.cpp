#include "game/hero/controller/rules.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

using namespace hero;

TEST(HeroRules, ExperienceNeededPerLevel) {
    struct Case {
        int lv, need;
    } cases[] = {{1, 400}, {2, 880}, {39, 8 * 39 * 240}, {40, 3 * 8 * 40 * 245}};
    for (auto c : cases) EXPECT_EQ(ExpForLevel(c.lv), c.need) << c.lv;
}

TEST(HeroRules, DefenceAndRage) {
    // Defence 1000 leaves (1 + 0.125) / 1.5 of the hit; rage takes the armour away.
    EXPECT_FLOAT_EQ(AfterDefence(100, 1000, false), 75);
    EXPECT_FLOAT_EQ(AfterDefence(100, 1000, true), 100);
    EXPECT_FLOAT_EQ(AfterDefence(100, 0, false), 100);
}

TEST(HeroRules, FullResistanceLeavesTheFlatShare) {
    EXPECT_FLOAT_EQ(AfterResistance(200, 99, 1.2f, 0.1f), 20);
    EXPECT_FLOAT_EQ(AfterResistance(200, 0, 1.2f, 0.1f), 260);
}

TEST(HeroRules, ManaPerSwingAtLevelOneWithoutAgility) {
    EXPECT_FLOAT_EQ(ManaPerSwing(40, 0, 1), 100);  // 2.5 x ap
    EXPECT_FLOAT_EQ(ManaPerSwing(40, 0, 4), 25);
}

TEST(HeroRules, HudLayoutByAspect) {
    struct Case {
        int w, h, layout;
    } cases[] = {{1136, 640, 0}, {960, 640, 1}, {1024, 768, 2}, {1020, 600, 0}, {896, 640, 2}};
    for (auto c : cases) EXPECT_EQ(HudLayoutForScreen(c.w, c.h), c.layout) << c.w << "x" << c.h;
}

TEST(HeroRules, ComboRunsOneThenTwoOrThreeThenOne) {
    std::array<float, 3> coe{};
    EXPECT_EQ(NextComboStep(0, coe, 0.7f), 1);
    EXPECT_EQ(NextComboStep(1, coe, 0.2f), 2);
    EXPECT_EQ(NextComboStep(1, coe, 0.7f), 3);
    EXPECT_EQ(NextComboStep(3, coe, 0.99f), 1);
    EXPECT_EQ(NextComboStep(2, coe, 0.5f), 1);
}

TEST(HeroRules, TurningTowardTheWheel) {
    // Nearly there: no turn.
    EXPECT_FALSE(TurnStep({0, 1}, {0.05f, 1}));
    // A right angle closes 40 % of the way.
    auto r = TurnStep({0, 1}, {1, 0});
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->x, 0.4f);
    EXPECT_FLOAT_EQ(r->y, 0.6f);
    // Turned right away, the hero first turns a quarter toward the side of the cross product; with c = 0 toward
    // (-f.z, f.x).
    auto back = TurnStep({0, 1}, {0, -1});
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(back->x, -0.4f);
    EXPECT_FLOAT_EQ(back->y, 0.6f);
}

TEST(HeroRules, WallSlideKeepsThePartAlongTheWall) {
    glm::vec3 s = WallSlide({0, 0, -1}, glm::normalize(glm::vec3(1, 0, 1)));
    EXPECT_NEAR(s.x, 0.7071f, 1e-4f);
    EXPECT_NEAR(s.z, 0, 1e-6f);
}

TEST(HeroRules, OnlyASlideRoundASmallBodyMetAlmostFaceOnIsQuickened) {
    const glm::vec3 n(0, 0, -1);  // a face looking back at the hero who walks toward +z; its tangent is -x
    struct Case {
        glm::vec3 slide, offset, expected;
    } cases[] = {
        {{0, 0, 0}, {-0.2f, 0, 0}, {-0.5f, 0, 0}},     // face-on, standing to the -x side: round that side
        {{0, 0, 0}, {0.01f, 0, 0}, {-0.5f, 0, 0}},     // dead centre: the tangent's own way
        {{0.1f, 0, 0}, {0.01f, 0, 0}, {0.5f, 0, 0}},   // nearly face-on: the way the slide goes
        {{-0.1f, 0, 0}, {0.3f, 0, 0}, {0.5f, 0, 0}},   // the nearer side before the slide's
        {{-0.3f, 0, 0}, {0.3f, 0, 0}, {-0.5f, 0, 0}},  // 17 degrees off: the slant's own way
        {{0.7f, 0, 0}, {-0.3f, 0, 0}, {0.7f, 0, 0}},   // at a slant: the slide as it is
    };
    for (const Case& c : cases) {
        glm::vec3 r = SlipRound(c.slide, n, c.offset);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
    EXPECT_TRUE(IsSmallBody(0.8f));
    EXPECT_FALSE(IsSmallBody(1.2f));
    EXPECT_FALSE(IsSmallBody(0));  // not a box
}

TEST(HeroRules, BodyPushSharesBySize) {
    glm::vec3 hero(0, 0, 0), monster(0, 0, 0.6f);  // overlap 0.4 with radii 0.5 + 0.5
    struct Case {
        OrvekEnemyBodyStyle style;
        float monsterZ;
    } cases[] = {{OrvekEnemyBodyStyle::Small, 0.6f + 0.4f * 0.66f},
                 {OrvekEnemyBodyStyle::Middle, 0.6f + 0.4f * 0.33f},
                 {OrvekEnemyBodyStyle::Huge, 0.6f}};
    for (auto c : cases) {
        auto r = ResolveBodyPush(hero, monster, 1, false, false, false, c.style);
        EXPECT_NEAR(r.monster.z, c.monsterZ, 1e-5f);
        EXPECT_NEAR(r.monster.z - r.hero.z, 1, 1e-5f);  // the hero takes the rest
    }
    auto still = ResolveBodyPush(hero, monster, 1, false, false, true, OrvekEnemyBodyStyle::Huge);
    EXPECT_NEAR(still.monster.z, 1, 1e-5f);
    EXPECT_NEAR(still.hero.z, 0, 1e-6f);
    auto walled = ResolveBodyPush(hero, monster, 1, true, false, true, OrvekEnemyBodyStyle::Small);
    EXPECT_NEAR(walled.hero.z, -0.4f, 1e-5f);
}

TEST(HeroRules, CrowdCells) {
    glm::vec3 hero(0, 0, 0);
    EXPECT_EQ(CrowdCell(hero, {-7.5f, 0, -7.5f}), 0);
    EXPECT_EQ(CrowdCell(hero, {0.5f, 0, 0.5f}), 4 + 8 * 4);
    EXPECT_FALSE(CrowdCell(hero, {8.5f, 0, 0}));
}

TEST(HeroRules, SkillCircleAddsSquaredRadii) {
    EXPECT_TRUE(InSkillCircle({2.5f, 0, 0}, 2.5f, 1));
    EXPECT_FALSE(InSkillCircle({2.8f, 0, 0}, 2.5f, 1));
}

TEST(HeroRules, StrikePower) {
    // A level-2 leap by a hero of level 10 with roll 100.
    Strike leap = StrikeFor(OrvekSkill::Warrior_LeapAttack, 1, 2);
    EXPECT_FLOAT_EQ(StrikePower(leap, 2, 10, 100, 0), 230);
    // A demon slash with 250 mana at skill level 1.
    Strike slash = StrikeFor(OrvekSkill::Warrior_DemonSlash, 1, 1);
    EXPECT_FLOAT_EQ(StrikePower(slash, 1, 1, 40, 2.5f), 100);
    EXPECT_TRUE(slash.ignoreDp);
    // Levels past 2 count as 3.
    Strike slam = StrikeFor(OrvekSkill::Warrior_Slam, 1, 7);
    EXPECT_FLOAT_EQ(StrikePower(slam, 7, 1, 10, 0), 35);
    EXPECT_FLOAT_EQ(slam.faintTime, 4);
    EXPECT_FLOAT_EQ(StrikeFor(OrvekSkill::Warrior_ShieldBreak, 2, 1).ahead, 1.8f);
    EXPECT_FLOAT_EQ(StrikeFor(OrvekSkill::Warrior_Charge_Axe, 4, 1).radius, 0);
}
