/*
 * Steps the camera rig frame by frame without a world and checks its shake, its following of the
 * hero and its boss introduction. The rig reaches the game through four function hooks, which the
 * fixture fills from plain flags before calling Begin. Each step gets the position the last one
 * returned, so movement builds up over a run.
 */
#include "game/hero/effects/camera_rig.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fakes.h"

using hero::CameraRig;

struct Rig : ::testing::Test {
    CameraRig rig;
    bool fixed = false;
    bool announced = false;
    fake::Monster boss;
    bool bossAlive = true;
    glm::vec3 rigPos{0};

    void SetUp() override {
        boss.pos = {10, 0, 0};
        rig.setFixed = [this](bool v) { fixed = v; };
        rig.bossAnnounced = [this] { return announced; };
        // Taking the boss clears the announcement, so one announcement starts one introduction.
        rig.takeAnnouncedBoss = [this]() -> Orvek_EnemyCom* {
            announced = false;
            return &boss;
        };
        rig.liveBoss = [this]() -> Orvek_EnemyCom* { return bossAlive ? &boss : nullptr; };
        rig.Begin();
    }
    void Run(float seconds, glm::vec3 hero = {0, 0, 0}, float hp = 100) {
        for (long i = 0; i < std::lround(seconds * 60); ++i)
            rigPos = rig.Step({.dt = 1.0f / 60, .rig = rigPos, .hero = hero, .heroHp = hp}).rig;
    }
};

// The roll is multiplied by -0.98 on each of the first two frames: 1 gives -0.98, then 0.9604. The
// last roll reported must be 0, or the camera would stay tilted.
TEST_F(Rig, ShakeSwingsSideToSideAndEndsLevel) {
    rig.Shake(0.4f, 1, -0.98f);
    auto a = rig.Step({.dt = 1.0f / 60});
    auto b = rig.Step({.dt = 1.0f / 60});
    ASSERT_TRUE(a.roll && b.roll);
    EXPECT_FLOAT_EQ(*a.roll, -0.98f);
    EXPECT_FLOAT_EQ(*b.roll, 0.98f * 0.98f);
    std::optional<float> last;
    for (int i = 0; i < 30; ++i)
        if (auto r = rig.Step({.dt = 1.0f / 60}).roll) last = r;
    EXPECT_FLOAT_EQ(*last, 0);
}

TEST_F(Rig, FollowsTheLivingHeroATenthAFrame) {
    rigPos = {0, 0, 0};
    Run(1.0f / 60, {10, 0, 0});
    EXPECT_FLOAT_EQ(rigPos.x, 1);
    Run(1, {10, 0, 0}, 0.5f);  // dead: stays
    EXPECT_FLOAT_EQ(rigPos.x, 1);
}

// The freeze begins between 1.4 and 1.6 seconds and ends between 7.0 and 7.2. The second round
// would expose state left over from the first.
TEST_F(Rig, BossIntroductionFreezesTalksAndGivesInputBackEveryTime) {
    for (int round = 0; round < 2; ++round) {
        announced = true;
        Run(1.4f);
        EXPECT_FALSE(fixed);
        Run(0.2f);
        EXPECT_TRUE(fixed) << round;
        Run(1.5f);
        EXPECT_EQ(boss.talks, round + 1);
        glm::vec3 resting = rigPos;
        Run(3.9f);
        EXPECT_EQ(rigPos, resting);  // the camera rests on the speaking boss
        EXPECT_TRUE(fixed);
        Run(0.2f);
        EXPECT_FALSE(fixed) << round;
    }
}

TEST_F(Rig, GuardiansAreLookedAtFromAbove) {
    boss.name = "GuardianUnholy_pfb(Clone)";
    announced = true;
    Run(1.6f);
    Run(1.4f);
    EXPECT_GT(rigPos.y, 1.5f);
}

TEST_F(Rig, FreezeEndsWhenTheIntroductionIsCutShort) {
    announced = true;
    Run(2);
    ASSERT_TRUE(fixed);
    bossAlive = false;  // killed or removed during the introduction
    Run(1.0f / 60);
    EXPECT_FALSE(fixed);
    // The scene goes (an exit, a retry) during another introduction.
    bossAlive = true;
    announced = true;
    Run(2);
    ASSERT_TRUE(fixed);
    // End has to lift the freeze itself, as no further step will run.
    rig.End();
    EXPECT_FALSE(fixed);
}
