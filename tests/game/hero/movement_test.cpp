// Walking, walls, hazards and exits against a small fake scene.

#include "hero_fixture.h"

using S = OrvekPlayerStatus;

namespace {
bool Has(const std::vector<std::string>& layers, const char* name) {
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}
}  // namespace

struct Movement : HeroFixture {
    // Ground ends at z = 5, where a wall stands facing -z; an exit "port1" stands at x = 5 facing -x.
    std::string cloudTag;
    // The base SetUp has already started the hero when this scene's ray replaces the one in place.
    // The lambda reads cloudTag through this at each cast, so a test can bring in or clear a cloud
    // between two runs.
    void SetUp() override {
        HeroFixture::SetUp();
        world.ray = [this](glm::vec3 o, glm::vec3 d, float len,
                           std::vector<std::string> layers) -> std::optional<hero::RayHit> {
            // Ground is tried before the cloud, so a downward ray that asks for both layers gets
            // the ground wherever z is below 5. An empty cloudTag means there is no cloud.
            if (d.y < -0.5f) {
                if (Has(layers, "Ground") && o.z < 5)
                    return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .layer = "Ground"};
                if (Has(layers, "PoisonousCloud") && !cloudTag.empty())
                    return hero::RayHit{
                        .point = {o.x, 0.5f, o.z}, .distance = o.y - 0.5f, .layer = "PoisonousCloud", .tag = cloudTag};
                return std::nullopt;
            }
            if (Has(layers, "Wall") && d.z > 0.1f) {
                // Solves o.z + d.z * t = 5: from z = 4.45 heading straight along +z, t is 0.55.
                // The d.z > 0.1 check above keeps the division away from zero, and a negative t
                // means the ray starts beyond the wall.
                float t = (5 - o.z) / d.z;
                if (t >= 0 && t <= len)
                    return hero::RayHit{
                        .point = o + d * t, .normal = {0, 0, -1}, .distance = t, .collider = "Cliff", .layer = "Wall"};
            }
            if (Has(layers, "Port") && d.x > 0.1f) {
                float t = (5 - o.x) / d.x;
                if (t >= 0 && t <= len)
                    return hero::RayHit{
                        .point = o + d * t, .normal = {-1, 0, 0}, .distance = t, .collider = "port1", .layer = "Port"};
            }
            return std::nullopt;
        };
    }
};

TEST_F(Movement, RunsTheWayTheWheelPointsAndStopsWhereGroundEnds) {
    hero.StartContinousMove({0, 1});
    Run(3);
    EXPECT_GT(world.pos.z, 4);
    // Three seconds are enough to reach the edge, so the upper bound shows that he halted about
    // keepToWalls short of z = 5.
    EXPECT_LT(world.pos.z, 5 - hero.keepToWalls + 0.1f);
    EXPECT_EQ(hero.playerStatus[0], S::Run);
    EXPECT_NEAR(world.fwd.z, 1, 1e-3f);
}

TEST_F(Movement, SlidesAlongAWall) {
    world.pos = {0, 0, 4.45f};
    hero.StartContinousMove(glm::normalize(glm::vec2(-1, 1)));
    // Position is sampled after the turn, so the later comparison measures the slide alone: x must
    // fall by more than 0.5 while z stays within 0.05.
    Run(0.1f);  // turn first
    float z = world.pos.z;
    float x = world.pos.x;
    Run(0.5f);
    EXPECT_LT(world.pos.x, x - 0.5f);
    EXPECT_NEAR(world.pos.z, z, 0.05f);
}

// Walked straight at someone who stands in his way, the hero slips round a body no wider than a person's, on the
// side he stands nearer; something wider stops him, as a wall does.
TEST_F(Movement, SlipsRoundASmallBodyMetFaceOnButStopsAtAWideOne) {
    // The two widths fall on either side of the small-body limit: the rules tests take 0.8 as
    // small and 1.2 as not.
    for (float width : {0.8f, 2.0f}) {
        SCOPED_TRACE(width);
        // The block is centred on x = 0.1 and the hero walks along x = 0, so the left edge is the
        // nearer one. At width 0.8 the block spans -0.3 to 0.5, at width 2 it spans -0.9 to 1.1.
        const float left = 0.1f - width / 2, right = 0.1f + width / 2, near = 2.6f, far = 3.4f;
        auto within = [&](glm::vec3 p) { return p.x > left && p.x < right && p.z > near && p.z < far; };
        // The lambda holds this pass's locals by reference, so each pass installs its own before
        // the hero moves.
        world.ray = [&](glm::vec3 o, glm::vec3 d, float len,
                        std::vector<std::string> layers) -> std::optional<hero::RayHit> {
            if (d.y < -0.5f) {
                // Items come before Ground, so a downward ray over the block that asks for both
                // layers reports the block and not the floor under it.
                if (Has(layers, "Items") && within(o)) return hero::RayHit{.point = {o.x, 0, o.z}, .layer = "Items"};
                if (Has(layers, "Ground"))
                    return hero::RayHit{.point = {o.x, 0, o.z}, .distance = o.y, .layer = "Ground"};
                return std::nullopt;
            }
            if (!Has(layers, "Wall") || d.z < 0.1f || o.z > near) return std::nullopt;
            float t = (near - o.z) / d.z;
            glm::vec3 at = o + d * t;
            // A ray that would cross the front plane beside the block misses, which leaves the way
            // ahead open once the hero has moved past an edge.
            if (t > len || at.x <= left || at.x >= right) return std::nullopt;
            return hero::RayHit{.point = at,
                                .normal = {0, 0, -1},
                                .distance = t,
                                .collider = "Block",
                                .layer = "Wall",
                                .bodyWidth = width,
                                .bodyCentre = {0.1f, 1, 3}};
        };
        // Hero and world are shared by both passes, so position and facing go back to the start
        // here, and the zero wheel at the end of a pass stops his run.
        world.pos = {0, 0, 0};
        world.fwd = {0, 0, 1};
        hero.StartContinousMove({0, 1});
        Run(2.5f);
        if (width < 1) {
            EXPECT_GT(world.pos.z, far);
            EXPECT_LT(world.pos.x, left + 0.05f);  // round the nearer side
        } else {
            EXPECT_LT(world.pos.z, near);
            EXPECT_NEAR(world.pos.x, 0, 0.01f);
        }
        hero.StartContinousMove({0, 0});
        Run(0.1f);
    }
}

TEST_F(Movement, ExitIsTakenOnlyWhileRunning) {
    world.mapLinks["0|Orvek_Scene_Jungle01|port1"] = "Orvek_Scene_Jungle02";
    world.pos = {4.6f, 0, 0};
    // The exit is 0.4 ahead and he has a direction toward it, but without StartContinousMove his
    // status is not Run, so the same updateCollide call leaves the exit alone.
    hero.curMoveDir = {1, 0, 0};  // standing, not running
    hero.updateCollide();
    EXPECT_FALSE(hero.bBlackCoverIn);
    hero.StartContinousMove({1, 0});
    hero.updateCollide();
    EXPECT_TRUE(hero.bBlackCoverIn);
    EXPECT_TRUE(profile.peace);
    EXPECT_EQ(world.musicFades, 1);
    // updateCollide starts the black cover, and the change of scene is looked for after 1.1
    // seconds of frames, since the walk out is played by Update.
    Run(1.1f);
    ASSERT_FALSE(world.goneTo.empty());
    EXPECT_EQ(world.goneTo[0], "0|Orvek_Scene_Jungle01|port1");
}

TEST_F(Movement, ButtonsPressedOnTheWayOutDoNotHoldTheHeroInTheGate) {
    world.mapLinks["0|Orvek_Scene_Jungle01|port1"] = "Orvek_Scene_Jungle02";
    world.pos = {4.6f, 0, 0};
    hero.StartContinousMove({1, 0});
    hero.updateCollide();
    ASSERT_TRUE(hero.bBlackCoverIn);
    // With plenty of mana, a refused skill press can't be put down to a lack of it.
    profile.mp = 500;
    // Attack and skill are pressed before every frame, for at most 70 frames or about 1.17
    // seconds. A press that took hold would show in attackKind or keep goneTo empty.
    for (int step = 0; step < 70 && world.goneTo.empty(); ++step) {
        hero.PlayerAttack(0);
        hero.PlayerAttack(3);
        Run(1 / 60.0f);
    }
    EXPECT_EQ(hero.attackKind, 0);
    ASSERT_FALSE(world.goneTo.empty());
    EXPECT_EQ(world.goneTo[0], "0|Orvek_Scene_Jungle01|port1");
}

TEST_F(Movement, WithoutAHudTheExitWalkSaysSoAndTheSceneIsNotLeft) {
    world.mapLinks["0|Orvek_Scene_Jungle01|port1"] = "Orvek_Scene_Jungle02";
    hero.uiVMainCom = nullptr;
    hero.SwitchSceneWithBlackCover("0|Orvek_Scene_Jungle01|port1");
    // This is longer than the 1.1 seconds in which the exit with a HUD is completed, so an empty
    // goneTo means the scene is not left, rather than not left yet.
    Run(1.5f);
    EXPECT_TRUE(world.goneTo.empty());
    ASSERT_FALSE(world.logs.empty());
    EXPECT_EQ(world.logs.back(), "uiVMainCom is Null!!");
}

TEST_F(Movement, ExitBackToTheWorldMapPushesTheHeroOut) {
    world.mapLinks["0|Orvek_Scene_Jungle01|port1"] = "Orvek_UI_Map";
    world.pos = {4.8f, 0, 0};
    hero.StartContinousMove({1, 0});
    hero.updateCollide();
    EXPECT_FALSE(hero.bBlackCoverIn);
    // A link to Orvek_UI_Map starts no black cover. The hero is set back to keepToWalls in front
    // of the exit plane at x = 5.
    EXPECT_NEAR(world.pos.x, 5 - hero.keepToWalls, 1e-4f);
}

TEST_F(Movement, GreenCloudHurtsOncePerSecondButNotOnAClearedLevel) {
    cloudTag = "tagGreenCloud";
    Run(2.5f);  // the first check comes at once
    // Checks fall at about 0, 1 and 2 seconds, so three hits of 75 take 500 down to 275.
    EXPECT_FLOAT_EQ(profile.hp, 500 - 3 * 75);
    profile.clear = true;
    Run(1.1f);
    EXPECT_FLOAT_EQ(profile.hp, 275);
}

TEST_F(Movement, PurpleCloudDefenceComesBackFromTheStats) {
    cloudTag = "tagPurpleCloud";
    profile.baseDefence = 80;
    profile.mp = 300;
    // A tenth of a second covers just the first check, which takes the defence to 0 and 100 mana.
    Run(0.1f);
    EXPECT_FLOAT_EQ(profile.Defence(), 0);
    EXPECT_FLOAT_EQ(profile.mp, 200);
    cloudTag.clear();
    // The defence returns at a later check that finds no cloud, so the run has to be longer than
    // the one-second interval.
    Run(1.1f);
    EXPECT_FLOAT_EQ(profile.Defence(), 80);
    // Leaving the scene while the cloud still holds gives the defence back too.
    cloudTag = "tagPurpleCloud";
    Run(1.1f);
    ASSERT_FLOAT_EQ(profile.Defence(), 0);
    hero.OnHeroDestroyed();
    EXPECT_FLOAT_EQ(profile.Defence(), 80);
}

TEST_F(Movement, ReachListsAndBodyPush) {
    auto& ahead = AddMonster(1, {0, 0, 2});
    auto& behind = AddMonster(2, {0, 0, -2});
    auto& close = AddMonster(3, {0.3f, 0, 0.3f});
    // At (0.3, 0.3) this monster is about 0.42 away and has to end at distance 1. A Huge body
    // holds its ground against a moving hero, so it shows that standing still reverses the shares.
    close.bodyStyle = OrvekEnemyBodyStyle::Huge;
    ahead.attackBodyRaduis = 0.5f;
    hero.updatePlayerPushEnemy();
    EXPECT_EQ(hero.attackEnemyKeys1, (std::vector<int>{1, 3}));
    EXPECT_EQ(hero.screenEnemyKeys, (std::vector<int>{1, 2, 3}));
    // Standing still, the hero pushes the monster fully out of its body.
    EXPECT_NEAR(glm::length(close.pos - world.pos), 1, 1e-4f);
    (void)behind;
}

// All three stand in one crowd cell. The first in the list is told to stay, the next to get away,
// and the numb one gets no order at all, which is why getAway is checked for having a value.
TEST_F(Movement, CrowdSpreadingKeepsTheFirstInACell) {
    auto& first = AddMonster(1, {0.2f, 0, 3.2f});
    auto& second = AddMonster(2, {0.4f, 0, 3.4f});
    auto& numb = AddMonster(3, {0.6f, 0, 3.6f});
    numb.numb = 2;
    hero.updateEnemyPushEnemy();
    EXPECT_EQ(first.getAway, false);
    EXPECT_EQ(second.getAway, true);
    EXPECT_FALSE(numb.getAway.has_value());
}

TEST_F(Movement, AttackStartedWhileSteeringTurnsTowardTheWheel) {
    hero.StartContinousMove({1, 0});
    hero.PlayerAttack(0);
    Run(0.3f);
    // He starts facing +z, so an x above 0.95 means he has turned to within about 18 degrees of
    // the wheel during the swing.
    EXPECT_GT(world.fwd.x, 0.95f);
}
