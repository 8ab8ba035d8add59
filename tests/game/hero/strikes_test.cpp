// Combo hits and weapon skills against fake monsters.

#include "hero_fixture.h"

using S = OrvekPlayerStatus;
using Strikes = HeroFixture;

// One swing catches both monsters, and the kills count twice while the mana comes to 100 rather
// than 200, so the gain belongs to the swing and not to the target. The reference a is still used
// after the second AddMonster, so the fixture has to store its monsters where adding another does
// not move them.
TEST_F(Strikes, SwingThatLandsGivesManaOnceAndCountsEachKill) {
    profile.baseAttack = 40;
    auto& a = AddMonster(1, {0, 0, 1.5f});
    auto& b = AddMonster(2, {0.5f, 0, 1.5f});
    a.dies = b.dies = true;
    hero.updatePlayerPushEnemy();
    hero.PlayerAttack(0);
    hero.OnAttackHit();
    EXPECT_EQ(profile.kills, 2);
    EXPECT_FLOAT_EQ(profile.mp, 100);  // 2.5 x 40 at level 1 without agility
    ASSERT_EQ(a.hits.size(), 1u);
    EXPECT_FLOAT_EQ(a.hits[0].numbTime, 0.5f);
    EXPECT_FLOAT_EQ(a.hits[0].pushBackDistance, 0.5f);
    // Monster a stands straight ahead on the z axis, so the push must point along +z.
    EXPECT_NEAR(a.hits[0].pushBackDirNZ, 1, 1e-5f);
    EXPECT_EQ(world.sounds.back(), hero::HeroSound::HitSharp);
}

TEST_F(Strikes, SwingThatHurtsNothingGivesNothing) {
    profile.baseAttack = 40;
    profile.wornSerials = {"helmet_warrior_0008"};
    auto& m = AddMonster(1, {0, 0, 1.5f});
    // The monster is in reach but refuses the damage, which is the one difference from a swing
    // that pays out.
    m.takesDamage = false;
    hero.updatePlayerPushEnemy();
    hero.PlayerAttack(0);
    // A roll triggers when it lies below its chance, so zeros give anything that is rolled for the
    // best odds to strike. Unchanged health then shows that the helmet did nothing on a swing that
    // hurt nobody.
    world.chances = {0.0f, 0.0f, 0.0f};
    hero.OnAttackHit();
    EXPECT_FLOAT_EQ(profile.mp, 0);
    EXPECT_FLOAT_EQ(profile.hp, 500);  // no curse either
    EXPECT_TRUE(world.sounds.empty());
}

TEST_F(Strikes, SwordLifeStealHasAFloor) {
    profile.handWeaponName = "mainhand_warrior_0201";
    profile.passives[hero::kSwordProficiency] = 100;
    profile.hp = 100;
    AddMonster(1, {0, 0, 1.5f});
    hero.updatePlayerPushEnemy();
    hero.PlayerAttack(0);
    // Base attack is changed after PlayerAttack, so the test relies on the hit reading the current
    // value and not one stored when the swing began.
    profile.baseAttack = 2;  // 2 x 0.4 = 0.8: nothing
    world.chances = {0.0f};
    hero.OnAttackHit();
    EXPECT_FLOAT_EQ(profile.hp, 100);
    // 50 x 0.4 = 20, which lifts health from 100 to 120. The same swing lands a second time
    // without a new PlayerAttack.
    profile.baseAttack = 50;  // 20 back
    world.chances = {0.0f};
    hero.OnAttackHit();
    EXPECT_FLOAT_EQ(profile.hp, 120);
}

TEST_F(Strikes, AxeProcsAndTheGiantSuit) {
    profile.handWeaponName = "mainhand_warrior_0301";
    profile.suits["Giant"] = 4;
    profile.passives[hero::kAxeProficiency] = 50;
    profile.baseAttack = 10;
    auto& m = AddMonster(1, {0, 0, 1.5f});
    hero.updatePlayerPushEnemy();
    hero.PlayerAttack(0);
    // With the high roll the proc stays out and base attack 10 arrives as 11. The zero roll on the
    // next hit brings it in and doubles that to 22.
    world.chances = {0.99f};
    hero.OnAttackHit();
    world.chances = {0.0f};
    hero.OnAttackHit();
    ASSERT_EQ(m.hits.size(), 2u);
    EXPECT_FLOAT_EQ(m.hits[0].ap, 11);
    EXPECT_FLOAT_EQ(m.hits[1].ap, 22);
}

TEST_F(Strikes, LungeStopsShortOfAWall) {
    world.ray = [](glm::vec3, glm::vec3 d, float, std::vector<std::string>) -> std::optional<hero::RayHit> {
        // This fake looks at the direction alone: every ray that heads towards +z meets the wall
        // 1.5 away, whatever its origin, length or layers.
        if (d.z > 0.5f) return hero::RayHit{.distance = 1.5f, .layer = "Wall"};
        return std::nullopt;
    };
    // Has to be set before the lunge starts, because the expected 0.1 is what the wall at 1.5
    // leaves of the lunge once this margin is kept.
    hero.keepToWalls = 0.4f;
    hero.OnAttack01MoveStart();
    EXPECT_NEAR(hero.attackAdjust, 0.1f, 1e-5f);
}

TEST_F(Strikes, LungesAndChargesStopAtTheGroundsEdge) {
    // The ground ends at z = 1 with no wall along it: beyond it the hero could no longer walk.
    world.ray = [](glm::vec3 o, glm::vec3 d, float, std::vector<std::string> layers) -> std::optional<hero::RayHit> {
        bool ground = std::find(layers.begin(), layers.end(), "Ground") != layers.end();
        // Only a downward ray that starts before z = 1 finds ground. It starts o.y above the plane
        // y = 0, so that height is also the distance.
        if (ground && d.y < -0.5f && o.z < 1)
            return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .layer = "Ground"};
        return std::nullopt;
    };
    world.pos = {0, 0, 0.9f};
    // The hero starts 0.1 short of the edge. Several lunges in a row make sure that no later one
    // creeps over it, and 30 updates let each one play out.
    for (int i = 0; i < 5; ++i) {
        hero.OnAttack01MoveStart();
        for (int frame = 0; frame < 30; ++frame) hero.updateAdjust();
    }
    EXPECT_LT(world.pos.z, 1);
    EXPECT_GT(world.pos.z, 0.9f);  // the steps that kept to the ground were taken
    // A refused step must not leave a remainder behind that would push the hero on in a later
    // frame.
    EXPECT_FLOAT_EQ(hero.attackAdjust, 0);
}

TEST_F(Strikes, TrailLightOnlyWhenThereIsOne) {
    hero.PlayerAttack(0);
    // Light 0, the one this swing asks for, is reported as absent, so the trail event must pass
    // without lighting anything. The same event succeeds once the entry is cleared.
    world.missingLights = {0};
    hero.OnAttackTrail();
    EXPECT_TRUE(world.lights.empty());
    world.missingLights.clear();
    hero.OnAttackTrail();
    EXPECT_EQ(world.lights, std::vector<int>{0});
}

TEST_F(Strikes, EverySkillLandsAndGivesControlBack) {
    for (int s = 1; s <= 12; ++s) {
        auto skill = static_cast<OrvekSkill>(s);
        // Each skill gets its own world, profile and hero in place of the fixture's, so no
        // cooldown, mana or status carries over to the next. The hero is declared last of the
        // three and is therefore destroyed before the two objects it points to.
        fake::World w;
        fake::Profile p;
        Orvek_PlayerCom_Warrior h;
        p.items[6] = {.serial = "mainhand_warrior_0101", .skill = skill, .skillLevel = 2};
        p.mp = 300;
        p.baseAttack = 20;
        h.world = &w, h.profile = &p;
        h.Start(true, false, {}, {0, 0, 1});
        fake::Monster m;
        m.pos = {0, 0, 1};
        w.monsters.push_back({7, &m});
        h.updatePlayerPushEnemy();
        h.PlayerAttack(3);
        // An ASSERT ends the whole loop at the first skill that was not cast, while the EXPECTs
        // below let the remaining skills run.
        ASSERT_EQ(h.curSkill_kind, skill) << s;
        h.OnSkillNumbStart();
        // Warrior_ShieldBreak is struck with hit index 0, the others with 1.
        h.OnSkillHit(skill == OrvekSkill::Warrior_ShieldBreak ? 0 : 1);
        EXPECT_EQ(m.hits.size(), 1u) << hero::SkillName(skill);
        // The EXPECT above does not stop the test, so this guard keeps levels[0] from being read
        // when nothing was hit.
        if (!m.hits.empty()) {
            // The weapon carries skill level 2 and the monster should be told the same, except
            // that Warrior_DefenceHit arrives as 3.
            EXPECT_EQ(m.levels[0], skill == OrvekSkill::Warrior_DefenceHit ? 3 : 2);
        }
        h.OnSkillNumbEnd();
        EXPECT_EQ(h.curSkill_kind, OrvekSkill::None);
        // Time for whatever the skill left on the hero, such as a stun, to run out before control
        // is checked.
        for (int i = 0; i < 200; ++i) h.Update();
        EXPECT_EQ(h.statusLayer, 0) << hero::SkillName(skill);
        EXPECT_FALSE(h.IsNumb()) << hero::SkillName(skill);
    }
}

TEST_F(Strikes, WhirlwindEndsDizzyUnlessThePlastronIsWorn) {
    profile.items[6] = {.serial = "mainhand_warrior_0101", .skill = OrvekSkill::Warrior_Whirlwind01};
    profile.mp = 500;
    // The weapon slot was edited directly, so the hero has to take up the weapon anew before it
    // can cast the skill.
    hero.SetCurrentWeapon();
    hero.PlayerAttack(3);
    hero.OnSkillNumbStart();
    hero.OnSkillNumbEnd();
    EXPECT_FLOAT_EQ(hero.hurtFaintTime, 2);
    EXPECT_EQ(hero.playerStatus[1], S::Hurt);
    // Outlasts the faint of 2, so the second cast starts from a free hero. The 500 mana given
    // above has to cover both casts.
    Run(2.1f);
    profile.wornSerials = {"plastron_warrior_0002"};
    hero.PlayerAttack(3);
    hero.OnSkillNumbEnd();
    EXPECT_FLOAT_EQ(hero.hurtFaintTime, 0);
    EXPECT_FLOAT_EQ(hero.hurtNumbTime, 0.2f);
}

TEST_F(Strikes, DemonSlashSpendsAllManaAndItsPriceComesBack) {
    profile.items[6] = {.serial = "mainhand_warrior_0101", .skill = OrvekSkill::Warrior_DemonSlash};
    profile.mp = 250;
    profile.baseAttack = 40;
    hero.SetCurrentWeapon();
    auto& m = AddMonster(1, {0, 0, 1});
    // The monster must be in place before this call, as the hits that follow depend on it.
    hero.updatePlayerPushEnemy();
    hero.PlayerAttack(3);
    // All 250 is taken at the cast, so the strength of the hit must come from what was spent and
    // not from the mana left. At 100 mana a ball that makes 2.5 balls.
    EXPECT_FLOAT_EQ(profile.mp, 0);
    hero.OnSkillHit(1);
    EXPECT_FLOAT_EQ(m.hits[0].ap, 100);  // 2.5 balls x 40
    // After the hit the price reads 100, not the 250 that this cast consumed, so the next cast is
    // not measured by the last one.
    EXPECT_FLOAT_EQ(hero.curSkill_mp, 100);
}

TEST_F(Strikes, ArcaneFervorSpansTwoCasts) {
    profile.passives[hero::kArcaneFervor] = 10;
    profile.mp = 100;
    hero.PlayerAttack(3);
    world.chances = {0.1f};  // below 0.3: armed
    hero.OnSkillNumbEnd();
    EXPECT_TRUE(hero.bArcaneFervor);
    // With no mana at all, only the armed passive can let this cast through.
    profile.mp = 0;
    hero.PlayerAttack(3);  // free
    EXPECT_TRUE(hero.IsSkilling());
    // A zero roll would arm the passive again if it were rolled, so the false below shows that a
    // free cast does not earn another.
    world.chances = {0.0f};
    hero.OnSkillNumbEnd();
    EXPECT_FALSE(hero.bArcaneFervor);  // used, and not rolled again
}
