// Health, mana and experience with their bars, the level-up and rage.

#include "hero_fixture.h"

using Vitals = HeroFixture;

TEST_F(Vitals, OneLevelAGainAndTheSurplusIsDropped) {
    profile.hp = 10;
    // The gain of 1000 would also cover the 880 that the next level needs, yet only one level is
    // granted and the bar starts at 0. The daily count still takes the full 1000.
    hero.SetEXP(1000);
    EXPECT_EQ(profile.lv, 2);
    EXPECT_FLOAT_EQ(profile.exp, 0);
    EXPECT_FLOAT_EQ(profile.expNeeded, 880);
    EXPECT_FLOAT_EQ(profile.hp, profile.maxHp);  // healed to the new maximum
    EXPECT_EQ(profile.passivePoints, 1);
    EXPECT_EQ(profile.saves, 1);
    EXPECT_EQ(profile.dailyExp, 1000);
    EXPECT_EQ(world.analytics.back(), "Level_Up=2 Hero_Level");
    EXPECT_FLOAT_EQ(hud.expBar, 0);
}

TEST_F(Vitals, TopLevelKeepsTheBarFull) {
    // With no level left to gain, the surplus is cut to the amount needed, so the bar stays full
    // and does not wrap to 0.
    profile.lv = profile.lvMax;
    hero.SetEXP(5000);
    EXPECT_FLOAT_EQ(profile.exp, profile.expNeeded);
    EXPECT_FLOAT_EQ(hud.expBar, 1);
}

TEST_F(Vitals, EnergyBalls) {
    // Each full 100 is a ball and the rest fills the bar: 250 gives 2 and 0.5, 199 gives 1 and
    // 0.99. The ball effect plays on a gain, so its count stays at 1 when a ball is lost.
    profile.mp = 250;
    hero.SetMP();
    EXPECT_EQ(hud.balls, 2);
    EXPECT_FLOAT_EQ(hud.energy, 0.5f);
    EXPECT_EQ(hud.ballEffects, 1);
    profile.mp = 199;
    hero.SetMP();
    EXPECT_EQ(hud.balls, 1);
    EXPECT_FLOAT_EQ(hud.energy, 0.99f);
    EXPECT_EQ(hud.ballEffects, 1);
}

TEST_F(Vitals, ClampsAndTheUndeadSwitch) {
    profile.hp = 9000;
    hero.SetHP();
    EXPECT_FLOAT_EQ(profile.hp, 500);
    EXPECT_FLOAT_EQ(hud.hpBar, 1);
    profile.undead = true;
    // With the switch on, a deadly value is raised to 1 instead of killing the hero.
    profile.hp = -20;
    hero.SetHP();
    EXPECT_FLOAT_EQ(profile.hp, 1);
}

TEST_F(Vitals, RageComesAndGoes) {
    profile.passives[hero::kRage] = 1;
    profile.mp = 600;
    profile.hp = 100;
    hero.SetHP();
    EXPECT_TRUE(hero.bRage);
    EXPECT_EQ(world.effects.back().path, "Prefabs/lastwar/lastwar_pfb");
    // Health is still 100, so the fall in mana alone has to end the rage and remove its effect.
    profile.mp = 500;
    hero.SetMP();
    EXPECT_FALSE(hero.bRage);
    EXPECT_TRUE(world.liveEffects.empty() || !world.liveEffects.count(hero.ptlRageObj));
}

TEST_F(Vitals, SuitRegenerationShowsItsNumberAtFullHealth) {
    profile.suits["Revenant"] = 4;
    // Just over one second, enough for the suit to heal once. Health is already full, so only the
    // floating number shows it.
    Run(1.05f);
    EXPECT_FLOAT_EQ(profile.hp, 500);
    ASSERT_FALSE(world.numbers.empty());
    EXPECT_EQ(world.numbers.back().text, "+10");
}
