// A monster's hit on the hero: skills that shield it, item and suit reactions, the damage, and death.

#include "hero_fixture.h"

using S = OrvekPlayerStatus;
using DamageTaken = HeroFixture;

namespace {
// The push direction is fixed at -z, so the attacker counts as standing on the +z side. The wall
// and ground tests below put their obstacle at z = -1 for that reason. Numb, faint and push
// default to 0, which leaves a plain hit with damage only.
AttackInfo Hit(float ap, float numb = 0, float faint = 0, float push = 0) {
    AttackInfo a;
    a.ap = ap;
    a.numbTime = numb;
    a.faintTime = faint;
    a.pushBackDistance = push;
    a.pushBackDirN({0, 0, -1});
    return a;
}
}  // namespace

// All rows run on one hero, so each pass overwrites the inputs that the row before it set. The
// hits carry no numb time: a staggered hero ignores further hits, and the next row would then lose
// nothing. Defence 1000 takes a quarter off (40 to 30), and rage brings the full 40 back with the
// same defence.
TEST_F(DamageTaken, DamageAfterArmourElementAndSuits) {
    struct Case {
        const char* what;
        float defence;
        bool rage;
        int stone;
        float resist;
        int guardian;
        float ap;
        float hpLost;
    } cases[] = {
        {"plain", 0, false, -1, 0, 0, 40, 40},
        {"defence 1000", 1000, false, -1, 0, 0, 40, 30},
        {"rage drops the armour", 1000, true, -1, 0, 0, 40, 40},
        {"full fire resistance keeps the flat share", 0, false, 0, 99, 0, 40, 4},
        {"weak hit deals one", 0, false, -1, 0, 0, 0.5f, 1},
        {"guardian suit", 0, false, -1, 0, 4, 10, 1},
    };
    for (auto c : cases) {
        // Refilled on each pass, so 500 - hp is the loss from this one hit and not a running
        // total.
        profile.hp = 500;
        profile.baseDefence = c.defence;
        profile.resist[0] = c.resist;
        // BeSuit compares this count with the number asked for, so 4 meets any threshold up to 4
        // and 0 meets none from 1 upwards.
        profile.suits["Guardian"] = c.guardian;
        hero.bRage = c.rage;
        AttackInfo a = Hit(c.ap);
        a.stoneIndex = c.stone;
        a.stoneLevel = 1;
        hero.PlayerHurt(nullptr, 1, a);
        EXPECT_FLOAT_EQ(500 - profile.hp, c.hpLost) << c.what;
    }
}

// A hit with both times set staggers first and stuns afterwards. The numb time of 0.5 is cut to
// 0.2, so after 0.25 the stagger is over and the faint shows. The second run brings the total to
// 1.05, just past the faint time of 1. The stagger therefore counts as part of that time: added in
// front, the stun would last until 1.2.
TEST_F(DamageTaken, StaggerThenStunShowsDamageThenFaint) {
    hero.PlayerHurt(nullptr, 1, Hit(1, 0.5f, 1));
    EXPECT_EQ(hero.playerStatus[1], S::Hurt);
    EXPECT_FLOAT_EQ(hero.hurtNumbTime, 0.2f);
    Run(0.25f);
    EXPECT_EQ(hero.playerStatus[1], S::Faint);
    // The fake world numbers effects from 0, so a value of 0 or more means an effect was really
    // spawned.
    EXPECT_GE(hero.effect_faintObj, 0);
    // Staggered heroes are not hit again; stunned ones are.
    Run(0.8f);
    EXPECT_EQ(hero.statusLayer, 0);
    // Id 0 is the first effect spawned in this world, and it must be destroyed once the hero is
    // free again.
    EXPECT_FALSE(world.liveEffects.count(0));
}

// There are three outcomes. The charge and the leap ignore the hit altogether, the whirlwind takes
// the damage but neither stagger nor push, and the demon slash takes all of it and is broken off.
TEST_F(DamageTaken, SkillsDecideWhetherTheHitLands) {
    struct Case {
        OrvekSkill skill;
        bool hurts;
        bool staggers;
    } cases[] = {
        {OrvekSkill::Warrior_Charge_Axe, false, false},
        {OrvekSkill::Warrior_LeapAttack, false, false},
        {OrvekSkill::Warrior_Whirlwind02, true, false},
        {OrvekSkill::Warrior_DemonSlash, true, true},
    };
    for (auto c : cases) {
        // Each case gets its own world, profile and hero, because a running skill, a stagger or
        // lost HP from one case would change the next.
        fake::World w;
        fake::Profile p;
        Orvek_PlayerCom_Warrior h;
        h.world = &w, h.profile = &p;
        h.Start(true, false, {}, {0, 0, 1});
        h.curSkill_kind = c.skill;
        // Set away from the 100 expected after the break, so the check at the end can tell a
        // restored cost from one never touched.
        h.curSkill_mp = 250;
        h.OnSkillNumbStart();
        h.PlayerHurt(nullptr, 1, Hit(10, 0.5f, 0, 1));
        EXPECT_EQ(p.hp < 500, c.hurts) << static_cast<int>(c.skill);
        EXPECT_EQ(h.hurtNumbTime > 0, c.staggers) << static_cast<int>(c.skill);
        EXPECT_EQ(h.pushBackVelocity > 0, c.staggers) << static_cast<int>(c.skill);
        EXPECT_EQ(w.hitParticles.size(), c.hurts ? 1u : 0u);
        if (c.skill == OrvekSkill::Warrior_DemonSlash) {
            // Broken off by the hit; its raised cost must not outlive it.
            EXPECT_EQ(h.curSkill_kind, OrvekSkill::None);
            EXPECT_FLOAT_EQ(h.curSkill_mp, 100);
        }
    }
}

// The return value tells whether this hit killed: true for the blow that takes 5 HP to 0, false
// for a later one on the dead hero. Layer 3 is the death layer, and everything after the first hit
// tries to leave it or to raise the HP.
TEST_F(DamageTaken, DeadHeroIsLeftAlone) {
    profile.hp = 5;
    EXPECT_TRUE(hero.PlayerHurt(nullptr, 1, Hit(50, 0.5f, 1, 1)));
    EXPECT_EQ(hero.statusLayer, 3);
    EXPECT_EQ(world.levels, std::vector<std::string>{"Orvek_UI_GameOver"});
    // A projectile still in flight, a heal, a level-up and the timers change nothing.
    EXPECT_FALSE(hero.PlayerHurt(nullptr, 1, Hit(50, 0.5f)));
    EXPECT_EQ(world.levels.size(), 1u);
    // Far above the 400 needed in the fake profile, so a living hero would gain a level here.
    profile.exp = 10000;
    hero.SetEXP(1);
    EXPECT_EQ(profile.lv, 1);
    EXPECT_FLOAT_EQ(profile.hp, 0);
    // Both timers run out early in the three seconds that follow. Their expiry must not put the
    // dead hero back into a lower layer.
    hero.attackNumbTime = 0.1f;
    hero.hurtNumbTime = 0.1f;
    Run(3);
    EXPECT_EQ(hero.statusLayer, 3);
    hero.StartContinousMove({1, 0});
    EXPECT_EQ(hero.statusLayer, 3);
    // A swing whose hit event comes after the death steals no life.
    profile.handWeaponName = "mainhand_warrior_0201";
    profile.passives[hero::kSwordProficiency] = 100;
    profile.baseAttack = 50;
    AddMonster(1, {0, 0, 1.5f});
    hero.updatePlayerPushEnemy();
    hero.attackKind = 1;
    // A roll of 0 passes any check for a roll below a positive chance, so HP staying at 0 is not
    // down to luck.
    world.chances = {0.0f};
    hero.OnAttackHit();
    EXPECT_FLOAT_EQ(profile.hp, 0);
}

// The first hit carries a numb time on purpose. Had evasion let the stagger through, the second
// hit would be ignored and the HP would stay at 500 instead of falling to 450.
TEST_F(DamageTaken, ItemReactions) {
    // Evasion shows the evasion word in its blue and takes nothing.
    profile.wornSerials = {"offhand_warrior_0108"};
    world.chances = {0.01f};
    hero.PlayerHurt(nullptr, 1, Hit(50, 0.5f));
    EXPECT_FLOAT_EQ(profile.hp, 500);
    EXPECT_EQ(world.numbers.back().text, "\"#$$");
    // A curse of level 5 cannot be evaded.
    world.chances = {0.01f};
    hero.PlayerHurt(nullptr, 5, Hit(50));
    EXPECT_FLOAT_EQ(profile.hp, 450);
}

// The reflected blow goes to whatever EnemyOn finds for the shooter. The first arrow of 9000 comes
// back as 500, kills the archer and counts as a quest kill, while the hero loses nothing. Once the
// lookup fails, the second arrow hits normally: 500 - 20 = 480.
TEST_F(DamageTaken, ReflectionNeedsAShooterThatIsStillThere) {
    profile.wornSerials = {"offhand_warrior_0110"};
    fake::Monster archer;
    archer.dies = true;
    // Only a key for the attackers map. It points to no real object and must never be
    // dereferenced.
    auto* shooter = reinterpret_cast<engine::Object*>(0x10);
    world.attackers[shooter] = &archer;
    world.chances = {0.01f};
    hero.PlayerHurt(shooter, 1, Hit(9000));
    ASSERT_EQ(archer.hits.size(), 1u);
    EXPECT_FLOAT_EQ(archer.hits[0].ap, 500);  // capped at max HP
    EXPECT_EQ(profile.kills, 1);
    EXPECT_FLOAT_EQ(profile.hp, 500);
    world.attackers.clear();  // the arrow outlived its archer
    // The same roll that reflected the first arrow, so the lost shooter is the only difference.
    world.chances = {0.01f};
    hero.PlayerHurt(shooter, 1, Hit(20));
    EXPECT_FLOAT_EQ(profile.hp, 480);
}

// Only the HP loss is suppressed. The stagger and the floating number run as for a normal hit.
TEST_F(DamageTaken, ClearedLevelCostsNoHp) {
    profile.clear = true;
    hero.PlayerHurt(nullptr, 1, Hit(50, 0.5f));
    EXPECT_FLOAT_EQ(profile.hp, 500);
    EXPECT_EQ(hero.playerStatus[1], S::Hurt);
    EXPECT_EQ(world.numbers.back().text, "-50");
}

TEST_F(DamageTaken, ShieldBashTurnsTheHitIntoAPush) {
    profile.passives[hero::kShieldBash] = 10;
    world.chances = {0.1f};
    hero.PlayerHurt(nullptr, 1, Hit(50, 0.5f));
    EXPECT_FLOAT_EQ(profile.hp, 500);
    EXPECT_EQ(hero.curSkill_kind, OrvekSkill::Warrior_DefenceHit);
    EXPECT_EQ(world.shieldBursts, 1);
    EXPECT_NEAR(world.fwd.z, 1, 1e-5f);  // faces the attacker
    // While the push runs nothing hits the hero.
    hero.PlayerHurt(nullptr, 1, Hit(50));
    EXPECT_FLOAT_EQ(profile.hp, 500);
}

// The push distance is 3 but only 1 unit is free, so the hero must stop keepToWalls short of the
// wall and drop the rest of the push.
TEST_F(DamageTaken, KnockBackStopsAtAWall) {
    // A wall 1 unit behind the hero along -z.
    world.ray = [&](glm::vec3 o, glm::vec3 d, float len,
                    std::vector<std::string> layers) -> std::optional<hero::RayHit> {
        if (std::find(layers.begin(), layers.end(), "Wall") != layers.end() && d.z < -0.5f) {
            // From the start at z = 0 this gives 0 - (-1) = 1. It turns negative for a ray that
            // starts behind the wall, which then misses.
            float dist = o.z - (-1.0f);
            if (dist >= 0 && dist <= len)
                return hero::RayHit{.point = {o.x, o.y, -1}, .normal = {0, 0, 1}, .distance = dist, .layer = "Wall"};
        }
        // A custom ray replaces the fake's flat floor entirely, so the ground has to be answered
        // here as well.
        if (d.y < -0.5f && std::find(layers.begin(), layers.end(), "Ground") != layers.end())
            return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .layer = "Ground"};
        return std::nullopt;
    };
    hero.PlayerHurt(nullptr, 1, Hit(1, 0, 0, 3));
    EXPECT_GT(hero.pushBackVelocity, 0);
    Run(2);
    EXPECT_GE(world.pos.z, -1 + hero.keepToWalls - 1e-3f);
    EXPECT_FLOAT_EQ(hero.pushBackVelocity, 0);
}

// With no wall to report, the missing ground alone must end the push. The full distance would
// carry the hero to z = -3. The lower bound checks that he never leaves the ground, the upper one
// that he was not simply held at the start.
TEST_F(DamageTaken, KnockBackStopsWhereTheGroundEnds) {
    // Ground only for z > -1, and no wall that a ray would see: the hero stands inside one.
    world.ray = [&](glm::vec3 o, glm::vec3 d, float, std::vector<std::string> layers) -> std::optional<hero::RayHit> {
        if (d.y < -0.5f && o.z > -1 && std::find(layers.begin(), layers.end(), "Ground") != layers.end())
            return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .layer = "Ground"};
        return std::nullopt;
    };
    hero.PlayerHurt(nullptr, 1, Hit(1, 0, 0, 3));
    EXPECT_GT(hero.pushBackVelocity, 0);
    Run(2);
    EXPECT_GT(world.pos.z, -1);
    EXPECT_LT(world.pos.z, -0.5f);  // pushed as far as the ground goes
    EXPECT_FLOAT_EQ(hero.pushBackVelocity, 0);
}
