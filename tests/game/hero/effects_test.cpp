// The small motion and effect rules: coins, pops, bounces, spins, trails, props and the reward chest.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "game/hero/effects/loot_motion.h"
#include "game/hero/effects/reward_chest.h"
#include "game/hero/effects/scenery.h"
#include "game/hero/effects/trail.h"

using namespace hero;

// The value is the number that directly follows "coin", and whatever comes after the digits is
// ignored. A name with another start, or with no digit in that place, gives an empty result rather
// than 0.
TEST(Loot, CoinValuesComeFromTheirNames) {
    EXPECT_EQ(CoinValue("coin1_pfb"), 1);
    EXPECT_EQ(CoinValue("coin100_pfb(Clone)"), 100);
    EXPECT_EQ(CoinValue("coin10"), 10);
    EXPECT_FALSE(CoinValue("gem_pfb"));
    EXPECT_FALSE(CoinValue("coin_pfb"));
    EXPECT_FALSE(CoinValue("coinX_pfb"));
}

// Arrival is judged on x and z only: a coin 5 units up but at the same x and z is collected in the
// first step. The other coin has to cover 3 units in under 120 frames, which is two seconds. The
// 600 limit keeps a coin that never arrives from hanging the test.
TEST(Loot, CoinAboveTheHeroArrivesAtOnceAndOthersFlyIn) {
    CoinFlight f;
    glm::vec3 above(1, 5, 1);
    EXPECT_TRUE(f.Step(1.0f / 60, above, {1, 0, 1}));
    glm::vec3 coin(3, 0, 0);
    int frames = 0;
    while (!f.Step(1.0f / 60, coin, {0, 0, 0}) && frames < 600) ++frames;
    EXPECT_LT(frames, 120);
}

TEST(Loot, PopEndsWhenItFallsBackOrReachesItsTarget) {
    // The point starts at height 0, a hair above strPosY, so it has not already fallen back before
    // its first step.
    Blast b{.strPosY = -0.001f, .strPoint = {0, 0}, .aimPoint = {1, 0}};
    glm::vec3 p(0, 0, 0);
    int frames = 0;
    while (!b.Done(p) && frames < 1000) {
        b.Step(1.0f / 60, 1, p);
        ++frames;
    }
    EXPECT_LT(frames, 60);  // falls faster than 3 a second before the 50 frames of travel
    // Guards against a pop that counts as done at once, which would pass the frame limit as well.
    EXPECT_GT(p.x, 0.5f);
}

TEST(Loot, BounceLeavesAtTheAttenuatedSpeed) {
    Jump j{.velocity = 4, .curVel = 4, .acceleration = -10, .attenuation = 0.5f};
    glm::vec3 local(0), world(0);
    float lastDown = 0, firstUp = 0;
    for (int i = 0; i < 600 && j.bJumping; ++i) {
        float before = j.curVel;
        j.Step(1.0f / 60, 0, local, world);
        // A change from falling to rising within one step marks a landing. Only the first one is
        // kept, as later bounces are slower.
        if (before < 0 && j.curVel > 0 && firstUp == 0) {
            lastDown = before;
            firstUp = j.curVel;
        }
    }
    EXPECT_NEAR(firstUp, -lastDown * 0.5f, 0.2f);
    EXPECT_FALSE(j.bJumping);
    EXPECT_FLOAT_EQ(local.y, 0);
}

TEST(Loot, OrbitSlowsToAStop) {
    // The attenuation comes off once per step and is not scaled by the frame time: 30 - 30 * 1 = 0
    // after 30 steps.
    Spin s{.rotationMode = 1, .angleVelocity = 30, .attenuation = 1};
    int frames = 0;
    while (s.bRotating && frames < 100) {
        s.Step(1.0f / 60);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    // With its speed and attenuation left at their defaults, the spin never ends by itself.
    Spin forever{.rotationMode = 1};
    for (int i = 0; i < 1000; ++i) forever.Step(1.0f / 60);
    EXPECT_TRUE(forever.bRotating);
}

// One sample makes no surface, so the first update returns an empty mesh. The blade is sampled
// from 20 to 80 percent of its height, 0.4 to 1.6 of 2, and the next section has half that width,
// 0.6 of 1.2. Three sections give two quads, four triangles and so 12 indices.
TEST(Trails, FixedTrailSamplesTheBladeAndHoldsAfterTheSwing) {
    FixedTrail t;
    t.m_height = 2;
    t.ShowTrail(true);
    EXPECT_TRUE(t.Update(1.0f / 60, {0, 0, 0}, {0, 1, 0}).vertices.empty());
    StripMesh m = t.Update(1.0f / 60, {0.1f, 0, 0}, {0, 1, 0});
    ASSERT_EQ(t.m_sections.size(), 3u);
    EXPECT_FLOAT_EQ(t.m_sections[0].m_vertexDown.y, 0.4f);
    EXPECT_FLOAT_EQ(t.m_sections[0].m_vertexUp.y, 1.6f);
    EXPECT_NEAR(glm::length(t.m_sections[1].m_vertexUp - t.m_sections[1].m_vertexDown), 0.6f, 1e-5f);
    EXPECT_EQ(m.triangles.size(), 12u);
    for (int i = 0; i < 20; ++i) t.Update(1.0f / 60, {0.1f * i, 0, 0}, {0, 1, 0});
    // The number of sections is capped at 10, however long the swing goes on.
    EXPECT_EQ(t.m_sections.size(), 10u);
    t.ShowTrail(false);
    // The trail is still there 0.1 s after the swing and is gone by 0.21 s.
    EXPECT_FALSE(t.Update(0.1f, {}, {0, 1, 0}).vertices.empty());
    t.Update(0.11f, {}, {0, 1, 0});
    EXPECT_TRUE(t.m_sections.empty());
}

// Ninety updates cover three seconds but only about 30 samples remain, so each lives for about one
// second. Switching off clears them at the next update, without the hold of the fixed trail.
TEST(Trails, TimedTrailAgesItsSamples) {
    TimedTrail t;
    t.ShowTrail(false);  // never on: nothing
    EXPECT_TRUE(t.Update(1.0f / 30, {}, {0, 1, 0}).vertices.empty());
    t.ShowTrail(true);
    for (int i = 0; i < 90; ++i) t.Update(1.0f / 30, {0.01f * i, 0, 0}, {0, 1, 0});
    for (auto& s : t.m_sections) EXPECT_GE(s.lastTime, 0);
    EXPECT_NEAR(static_cast<float>(t.m_sections.size()), 30, 2);
    t.ShowTrail(false);
    t.Update(1.0f / 30, {}, {0, 1, 0});
    EXPECT_TRUE(t.m_sections.empty());
}

TEST(Props, FishLightAndLiquid) {
    // From node 9 the fish heads for node 0, so this also checks that the index wraps around.
    PondFish fish{.currentNodeIndex = 9};
    glm::vec3 pos = PondFish::Path()[0] + glm::vec3(0.3f, 0, 0);
    glm::vec3 fwd(0, 0, 1);
    fish.Step(1.0f / 60, pos, fwd);
    EXPECT_EQ(fish.currentNodeIndex, 0);  // within reach of its target: on to the next
    EXPECT_FLOAT_EQ(PulsingLight(3, 4, 3, 0), 5);
    // At a rate of 3 the time pi / 3 makes an angle of pi, half a turn, which takes the light from
    // its 5 at time 0 down to 3.
    EXPECT_NEAR(PulsingLight(3, 4, 3, 3.14159265 / 3), 3, 1e-5f);
    // Each call moves one whole step of 0.25, and 0.75 + 0.25 wraps to 0 instead of reaching 1.
    // Quarters are exact in floating point, so the list can be compared for equality.
    Liquid step{.m_status = 3, .m_dir = {0.25f, 0}, .m_speed = 0.5f};
    glm::vec2 off(0);
    std::vector<float> us;
    for (int i = 0; i < 5; ++i) {
        off = step.Offset(off, 0, 0.5f);
        us.push_back(off.x);
    }
    EXPECT_EQ(us, (std::vector<float>{0.25f, 0.5f, 0.75f, 0, 0.25f}));
    Liquid still;
    EXPECT_EQ(still.Offset({0.3f, 0.4f}, 7, 1), glm::vec2(0.3f, 0.4f));
}

TEST(RewardChest, OneEquipableByARunningSumAndWholeStacks) {
    // Builds a new list for each pick, because PickRewards changes the entries it is given.
    auto list = [] {
        return std::vector<RewardEntry>{
            {"Gold", false, 0, 50}, {"Equip", true, 0.1f, 0}, {"Equip", true, 0.2f, 0}, {"Equip", true, 0.2f, 0}};
    };
    auto a = list();
    auto late = PickRewards(a, 0.7f);
    // The gold and one of the three equipables: their chances never yield more than a single
    // piece.
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(late[0].kind, RewardDrop::Gold);
    EXPECT_EQ(late[1].entry, 2u);
    auto b = list();
    EXPECT_EQ(PickRewards(b, 0.3f)[1].entry, 1u);
    std::vector<RewardEntry> potions{{"Equip", false, 0, 3}};
    // A stack of three becomes three separate drops, and the entry's count goes down to 0.
    EXPECT_EQ(PickRewards(potions, 0.5f).size(), 3u);
    EXPECT_EQ(potions[0].itemGoldNum, 0);
}
