// What the local co-op hero tells the others of its clips: every start and stop, each start with the speed it
// ends up playing at, and walking and standing only when they change.

#include <gtest/gtest.h>

#include "game/coop/fight/clip_echo.h"
#include "game/hero/controller/warrior.h"
#include "game/hero/fakes.h"

namespace {

using S = OrvekPlayerStatus;

TEST(CoopClipEcho, TheHerosClipsAreToldOnceEachWithTheirSpeed) {
    fake::World inner;
    fake::Profile profile;
    profile.items[6] = {.serial = "mainhand_warrior_0101", .skill = OrvekSkill::Warrior_LeapAttack, .skillLevel = 1};
    profile.attackSpeed = 0.25f;
    coop::ClipEcho echo(inner);
    Orvek_PlayerCom_Warrior hero;
    hero.world = &echo;
    hero.profile = &profile;
    ASSERT_TRUE(hero.Start(true, false, {0, 0, 0}, {0, 0, 1}));
    echo.Take();

    hero.switchPlayerStatus(0, S::Run, false);
    hero.switchPlayerStatus(0, S::Run, false);
    hero.switchPlayerStatus(0, S::Idle, false);
    hero.attackKind = 1;
    hero.switchPlayerStatus(1, S::Attack, true);
    auto told = echo.Take();
    ASSERT_EQ(told.size(), 4u) << "running twice is told once";
    EXPECT_EQ(told[0].clip, "Run01");
    EXPECT_EQ(told[1].clip, "Idle01");
    EXPECT_TRUE(told[2].stop) << "a new swing restarts its clip on the copies too";
    EXPECT_EQ(told[2].clip, "Attack01");
    EXPECT_FALSE(told[3].stop);
    EXPECT_FLOAT_EQ(told[3].fade, 0.2f);
    EXPECT_FLOAT_EQ(told[3].speed, 1.25f) << "the speed set after the start goes with it";
    EXPECT_FALSE(inner.clips.clipLog.empty()) << "and the hero's own model plays them all";
}

}  // namespace
