// The shared controller: state clips, damage, reactions, death, the corpse and revival, perception and hits.

#include <algorithm>

#include "game/monsters/families/goblin.h"
#include "monster_fixture.h"

namespace {

// Checks the controller that the monsters share, with small goblins as the subjects: clips,
// damage, reactions, knock-back against walls, death, revival, leash and perception. Most tests
// spawn a goblin, strike it with an AttackInfo through EnemyHurt and either read its fields at
// once or run the world for some seconds. Where only the rule matters the goblin is disabled, so
// that its own loop cannot interfere. The co-op fixture stands in for the network link and keeps
// each echoed clip command as one of these records.
struct Sent {
    int command;
    std::string clip;
};

/// Owned in co-op, so that every clip change is echoed and can be read back.
class OwnedMonster : public MonsterWorld {
protected:
    // Filled by the SendClip hook in the order of the calls, so tests can check sequence as well
    // as content.
    std::vector<Sent> sent;
    void SetUp() override {
        MonsterWorld::SetUp();
        // This hook and the next make every object number 7 and number 7 our own, which is what
        // lets the controller's clip changes reach SendClip.
        MonsterCoopLink::GetEnemyID = [](engine::Object*) { return 7; };
        MonsterCoopLink::IsManagedBySelf = [](int id) { return id == 7; };
        MonsterCoopLink::SendClip = [this](MonsterCoopLink::Command c, int, const std::string& clip, float, float) {
            sent.push_back({c, clip});
        };
    }
    // The hooks are static and one of them captures this fixture, so leaving them set would let a
    // later test write into a destroyed vector.
    void TearDown() override {
        MonsterCoopLink::GetEnemyID = nullptr;
        MonsterCoopLink::IsManagedBySelf = nullptr;
        MonsterCoopLink::SendClip = nullptr;
    }
    // A goblin whose loop stays out of the way.
    Orvek_EnemyCom_Small_Goblin* Still() {
        auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
        g->SetEnabled(false);
        // Drops whatever was sent while spawning, so that a test counts only what it causes.
        sent.clear();
        return g;
    }
};

// The using declarations make these members of the base callable from a test.
struct Probe : Orvek_EnemyCom_Small_Goblin {
    using EnemyController::EnemyAnimationStatus;
    using EnemyController::Switch_Death01;
};

}  // namespace

TEST_F(OwnedMonster, EachStateFadesInItsClipOnceAndDeathStopsEverythingFirst) {
    auto* g = Spawn<Probe>({0, 0, 0});
    g->SetEnabled(false);
    sent.clear();
    using S = OrvekEnemyStatus;
    g->EnemyAnimationStatus(S::Run01_Back);
    g->EnemyAnimationStatus(S::Run01_Back);  // already in it: not restarted
    g->EnemyAnimationStatus(S::Skill);       // no clip
    g->EnemyAnimationStatus(S::None);
    g->EnemyAnimationStatus(S::Death01);
    // Five calls give three messages: the repeated run and the two states without a clip add none,
    // while death sends two, a stop with an empty clip name and then its own clip.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].clip, "Run01");
    EXPECT_EQ(sent[1].command, MonsterCoopLink::STOP_ANIMATION);
    EXPECT_EQ(sent[1].clip, "");
    EXPECT_EQ(sent[2].clip, "Death01");
}

TEST_F(OwnedMonster, EveryStaggerRestartsTheDamageClip) {
    auto* g = Still();
    for (int i = 0; i < 2; ++i) {
        AttackInfo a = Hit(1);
        a.numbTime = 0.5f;
        g->EnemyHurt(heroObj, 1, a);
    }
    // The second blow lands while the goblin is already in the damage state and must still send
    // the clip, unlike the repeated run state above, which is skipped.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Sent& s) { return s.clip == "Damage01"; }), 2);
}

TEST_F(MonsterWorld, OutsideCoopNothingIsSent) {
    int calls = 0;
    // Only the sending hook is set. With nothing to say that the monster belongs to a co-op game,
    // it must never be called, neither for the blow nor for the death.
    MonsterCoopLink::SendClip = [&](auto...) { ++calls; };
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    AttackInfo a = Hit(500);
    g->EnemyHurt(heroObj, 1, a);
    Steps(1);
    EXPECT_EQ(calls, 0);
    // The lambda refers to a local counter, so it must not outlive the test.
    MonsterCoopLink::SendClip = nullptr;
}

// One row of the damage table. A stone of -1 means none and 0 is fire, whose extra damage the
// resistance reduces; dealt is the amount expected back in hitCount, and kills the expected return
// value.
struct DamageCase {
    const char* what;
    float hpBefore;
    float ap;
    bool ignoreDp;
    float dp;
    int stone;
    int stoneLevel;
    float resistance;
    float dealt;
    bool kills;
};

class Damage : public MonsterWorld, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, FollowsTheRule) {
    const DamageCase& c = GetParam();
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    g->SetEnabled(false);
    g->hp = c.hpBefore;
    g->dp = c.dp;
    // The resistance goes into FD, the field that counts against stone 0, the only stone the table
    // uses.
    g->FD = c.resistance;
    AttackInfo a = Hit(c.ap);
    a.bIgnoreDp = c.ignoreDp;
    a.stoneIndex = c.stone;
    a.stoneLevel = c.stoneLevel;
    // EnemyHurt returns true only if this blow killed, and writes the damage dealt back into the
    // attack, which is why the attack is a named variable.
    EXPECT_EQ(g->EnemyHurt(heroObj, 1, a), c.kills) << c.what;
    EXPECT_NEAR(a.hitCount, c.dealt, 1e-3) << c.what;
}

// The last three rows fix the limit of death: 10.5 - 10 leaves 0.5 and kills, 11 - 10 leaves 1 and
// does not, and 10.99995 - 10 leaves 0.99995 and does. A comparison with a tolerance around 1
// would get the last row wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, Damage,
    ::testing::Values(DamageCase{"a weak hit still deals one", 100, 0.5f, false, 4000, -1, 0, 0, 1, false},
                      // a = 2: 100 * 1.5 / 3
                      DamageCase{"defence", 100, 100, false, 4000, -1, 0, 0, 50, false},
                      // fire level 9: (1 - 0) * 10 * 1.0 + 10 * 1
                      DamageCase{"fire doubles at level 9", 100, 10, true, 0, 0, 9, 0, 20, false},
                      DamageCase{"99 resistance cancels the extra", 100, 10, true, 0, 0, 12, 99, 10, false},
                      DamageCase{"leaving 0.5 kills", 10.5f, 10, true, 0, -1, 0, 0, 10, true},
                      DamageCase{"leaving exactly 1 does not", 11, 10, true, 0, -1, 0, 0, 10, false},
                      DamageCase{"a sliver under 1 is dead, not a living corpse", 10.99995f, 10, true, 0, -1, 0, 0, 10,
                                 true}));

TEST_F(MonsterWorld, KillAtOnceTakesWhatIsLeftAndASecondHitIsIgnored) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    g->hp = 37;
    AttackInfo a = Hit(1);
    a.bKillImmediately = true;
    EXPECT_TRUE(g->EnemyHurt(heroObj, 1, a));
    // The blow's own strength of 1 plays no part; the damage reported is the whole 37 that was
    // left.
    EXPECT_FLOAT_EQ(a.hitCount, 37);
    // It leaves the registry with the blow itself, without waiting for the corpse to go.
    EXPECT_FALSE(monsters::RegistryHas(1));
    AttackInfo again = Hit(10);
    // False although the goblin is dead, so that one death is not counted twice.
    EXPECT_FALSE(g->EnemyHurt(heroObj, 1, again));
}

TEST_F(MonsterWorld, ShieldBlocksDamageAndReactionsButNotThePushLeapBlocksReactions) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    g->SetEnabled(false);
    AttackInfo a = Hit(30);
    a.numbTime = 1;
    a.faintTime = 2;
    a.pushBackDistance = 1;
    a.bKillImmediately = true;
    // A value above zero means the shield is up. It stops even a blow marked to kill at once, yet
    // the push still goes through.
    g->lastTime_SteelShield = 1;
    EXPECT_FALSE(g->EnemyHurt(heroObj, 1, a));
    EXPECT_FLOAT_EQ(g->hp, 100);
    EXPECT_EQ(g->NumbLevel(), 0);
    EXPECT_GT(g->pushBackVelocity, 0);

    g->lastTime_SteelShield = 0;
    // The first blow left a push behind, which would spoil the check for zero at the end.
    g->pushBackVelocity = 0;
    // In the leap the damage counts, 100 - 30 = 70, but stagger, stun and push are all dropped.
    g->skillNumb_BuckJump = 1;
    AttackInfo b = Hit(30);
    b.numbTime = 1;
    b.faintTime = 2;
    b.pushBackDistance = 1;
    g->EnemyHurt(heroObj, 1, b);
    EXPECT_FLOAT_EQ(g->hp, 70);
    EXPECT_EQ(g->NumbLevel(), 0);
    EXPECT_EQ(g->pushBackVelocity, 0);
}

TEST_F(MonsterWorld, AStunShowsTheStaggerFirstThenFaintsUntilItsTimeIsOver) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    heroObj->SetPosition({3, 0, 0});
    AttackInfo a = Hit(1);
    a.faintTime = 1;
    g->EnemyHurt(heroObj, 1, a);
    EXPECT_EQ(g->enemyStatus, OrvekEnemyStatus::Damage01);
    Steps(0.3f);
    EXPECT_EQ(g->enemyStatus, OrvekEnemyStatus::Faint01);
    // With the 0.3 before it this makes 1.1 seconds, just past the stun of 1.
    Steps(0.8f);
    EXPECT_NE(g->enemyStatus, OrvekEnemyStatus::Faint01);
    EXPECT_EQ(g->NumbLevel(), 0);
}

// The knock-back starts at 3 units a second and slows by 3 / P each second: it travels 1.5 P.
TEST_F(MonsterWorld, PushBackFollowsItsFormulaAndStopsAtAWall) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    AttackInfo a = Hit(1);
    a.pushBackDistance = 1;
    a.pushBackDirN({1, 0, 0});
    g->EnemyHurt(heroObj, 1, a);
    Steps(1);
    // At P = 1 it starts at 3 and loses 3 a second, so it stops after one second, having gone 1.5.
    // The tolerance covers the fixed steps.
    EXPECT_NEAR(g->Position().x, 1.5f, 0.1f);

    Box("Wall", {3, 0, 0}, {0.2f, 4, 4});
    AttackInfo b = Hit(1);
    // Unhindered this would carry it 7.5 further, far beyond the wall at x = 3, and three seconds
    // are enough to get there.
    b.pushBackDistance = 5;
    b.pushBackDirN({1, 0, 0});
    g->EnemyHurt(heroObj, 1, b);
    Steps(3);
    EXPECT_LT(g->Position().x, 3 - g->keepToWalls + 0.05f);
}

// Two walls meeting in a corner, from square to sharp, and a body, narrow or as wide as the giant's, that chases a
// hero beyond the corner and is struck into it again and again: its middle never ends inside either wall.
TEST_F(MonsterWorld, ABodyDrivenIntoTheCornerOfTwoWallsNeverEndsInsideEither) {
    struct Case {
        float corner;  // degrees between the two walls' faces
        float body;    // its radius, metres
    };
    for (Case c : {Case{90, 0.3f}, Case{90, 1.2f}, Case{45, 1.2f}, Case{30, 0.6f}, Case{30, 1.2f}}) {
        SCOPED_TRACE(testing::Message() << c.corner << " degrees, body " << c.body);
        // One wall's face runs along z = 2; the other's leaves the corner at (0, 2) back toward -x, at the angle.
        engine::Object* north = Box("Wall", {0, 0, 3}, {20, 6, 2});
        float a = glm::radians(c.corner);
        // The first vector runs along the slanted wall's face away from the corner, the second
        // from that face into the wall. At 90 degrees they are (0, 0, -1) and (1, 0, 0), which
        // puts the box's centre at (1, 0, -7).
        glm::vec3 along(-std::cos(a), 0, -std::sin(a)), into(std::sin(a), 0, -std::cos(a));
        engine::Object* slant = Box("Wall", glm::vec3(0, 0, 2) + along * 9.0f + into * 1.0f, {20, 6, 2});
        slant->SetEulerAngles({0, glm::degrees(std::atan2(along.z, -along.x)), 0});
        // Takes the point into the box's own axes, where the test is against half its size, 10 by
        // 3 by 1. The point is raised by 0.5 so that it is not tested at the height of the feet.
        auto inside = [](engine::Object* box, const glm::vec3& p) {
            glm::vec3 local = glm::inverse(box->LocalToWorld()) * glm::vec4(p + glm::vec3(0, 0.5f, 0), 1);
            return std::abs(local.x) < 10 && std::abs(local.y) < 3 && std::abs(local.z) < 1;
        };
        // Proves the turn of the slanted box with a point known to be within it. With a wrong
        // angle the wall would stand elsewhere and the long loop below could pass without testing
        // anything.
        ASSERT_TRUE(inside(slant, glm::vec3(0, 0, 2) + along * 3.0f + into * 0.5f)) << "the slanted wall stands";

        // On the line that halves the corner, 7 units out. At 90 degrees that is about (-4.95, 0,
        // -2.95).
        glm::vec3 mouth = glm::vec3(0, 0, 2) + glm::normalize(glm::vec3(-1, 0, 0) + along) * 7.0f;
        auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>(mouth);
        g->Posibility_BuckJump = g->Posibility_SteelShield = 0;
        g->colliderBodyRadius = c.body;
        g->AiAlertRadius = 20;
        heroObj->SetPosition({1, 0, 3});  // beyond the corner: it chases into it
        for (int step = 0; step < 6 * 60; ++step) {
            // Nine blows over the six seconds, each aimed afresh from where the body then stands
            // toward the hero beyond the corner.
            if (step % 40 == 0) {
                AttackInfo blow = Hit(0);
                blow.pushBackDistance = 2;
                blow.pushBackDirN(glm::normalize(glm::vec3(1, 0, 3) - g->Position()));
                g->EnemyHurt(heroObj, 1, blow);
            }
            world.Step();
            // Tested after every step, so that passing through a wall for a moment also fails.
            ASSERT_FALSE(inside(north, g->Position()) || inside(slant, g->Position()))
                << "at step " << step << ", (" << g->Position().x << ", " << g->Position().z << ")";
        }
        north->Destroy();
        slant->Destroy();
        g->Object().Destroy();
        // The next case spawns another goblin under the same key.
        monsters::RegistryRemove(1);
        world.Step();
    }
}

// Shoved most of the way through a wall, as the hero's body push or a lunge can, a body comes back out on the side
// it came from, not the nearer one beyond.
TEST_F(MonsterWorld, ABodyShovedDeepIntoAWallComesBackOutOnItsOwnSide) {
    Box("Wall", {0, 0, 1.1f}, {10, 6, 1.2f});  // from z = 0.5 to 1.7
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, -1});
    g->SetEnabled(false);
    // This call, made in the open, gives the body a clear place to be judged from; the second call
    // needs it to know which side it came from.
    g->KeepOutOfWalls();  // seen clear
    // At z = 1.4 the far face is 0.3 away and the near one 0.9, so pushing it out by the shortest
    // way would leave it on the wrong side.
    g->SetPosition({0.3f, 0, 1.4f});
    g->KeepOutOfWalls();
    EXPECT_NEAR(g->Position().z, 0.5f - g->keepToWalls, 0.01f);
    // Only the way across the wall is corrected; the movement along it is kept.
    EXPECT_NEAR(g->Position().x, 0.3f, 0.01f);
}

// Chasing a hero beyond a wall at a slant, a body slides along it, as far off it as the wall ray keeps.
TEST_F(MonsterWorld, ABodyChasingAtASlantSlidesAlongOneWallAtItsDistance) {
    Box("Wall", {0, 0, 3}, {40, 6, 2});
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({-4, 0, 0});
    g->AiAlertRadius = 20;
    heroObj->SetPosition({3, 0, 6.5f});
    Steps(1.5f);
    // The wall's near face is at z = 2. Coming to rest short of it by exactly the kept distance
    // while x goes on growing is what sliding means here.
    EXPECT_NEAR(g->Position().z, 2 - g->keepToWalls, 0.05f);
    EXPECT_GT(g->Position().x, -2);
}

// A slanted blow or the hero's shove, near a gate where no wall stands, once carried a boss off the ground and
// then under it, where nothing brought it back and no blow could reach it.
TEST_F(MonsterWorld, AMonsterKnockedOffOrThroughTheGroundComesBackToWhereItLastStood) {
    Box("Ground", {0, -0.5f, 0}, {4, 1, 4});  // ground to x = 2, and none beyond
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({1.5f, 0, 0});
    AttackInfo a = Hit(1);
    a.pushBackDistance = 5;
    a.pushBackDirN(glm::normalize(glm::vec3(1, -0.5f, 0)));  // struck from above, toward the open edge
    g->EnemyHurt(heroObj, 1, a);
    Steps(4);
    // The edge is at x = 2, and the tenth allows for a last step over it before the body is
    // brought back.
    EXPECT_LE(g->Position().x, 2.1f);
    EXPECT_NEAR(g->Position().y, 0, 0.01f);

    g->Object().SetPosition({0, -2.5f, 0});  // shoved down through the floor in one step
    Steps(0.1f);
    EXPECT_NEAR(g->Position().y, 0, 0.01f);
}

TEST_F(MonsterWorld, ANeverRevivingMonsterGoesAfterEightSecondsAndIsRecordedOnceOnly) {
    Orvek_S_LevelManager::mapKey = "3";
    Orvek_S_LevelManager::sthOnlyOnceInRoom.clear();
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    g->enemyKey = "goblin_1";
    g->ReliveTime = -1;
    // A handle turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    engine::Handle<engine::Object> obj(&g->Object());
    AttackInfo a = Hit(1000);
    EXPECT_TRUE(g->EnemyHurt(heroObj, 1, a));
    // Recorded at the moment of death as map key, bar and enemy key, long before the corpse is
    // gone.
    EXPECT_EQ(Orvek_S_LevelManager::sthOnlyOnceInRoom, std::vector<std::string>{"3|goblin_1"});
    Steps(7.5f);
    EXPECT_TRUE(obj);
    Steps(1);
    EXPECT_FALSE(obj);
}

TEST_F(MonsterWorld, ARevivedMonsterComesHomeWholeAndClean) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({2, 0, 2});
    g->ReliveTime = 2;
    g->SetPosition({5, 0, 5});
    g->lastTime_SteelShield = 0;
    g->skillNumb_BuckJump = 0;
    AttackInfo a = Hit(1000);
    g->EnemyHurt(heroObj, 1, a);
    // Set after the death on purpose, so that the revival has to clear what the fight left behind.
    g->hurtNumbTime = 1;  // left over from the fight
    g->pushBackVelocity = 2;
    Steps(8.2f);
    EXPECT_FALSE(monsters::RegistryHas(1)) << "hidden corpses are out of the registry";
    // 10.2 seconds in all: eight for the corpse and the ReliveTime of 2, with a little over.
    Steps(2);
    EXPECT_TRUE(monsters::RegistryHas(1));
    EXPECT_FLOAT_EQ(g->hp, 100);
    // Home is the place it was spawned, not (5, 5), where it died. The slack leaves room for a
    // short walk after the revival.
    EXPECT_NEAR(g->Position().x, 2, 0.3f);
    EXPECT_EQ(g->NumbLevel(), 0);
}

TEST_F(MonsterWorld, AReliveTimeOfZeroRevivesAtOnce) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    g->ReliveTime = 0;
    AttackInfo a = Hit(1000);
    g->EnemyHurt(heroObj, 1, a);
    // A ReliveTime of zero removes only the wait after the corpse, so its eight seconds still have
    // to pass.
    Steps(8.3f);
    EXPECT_TRUE(g->IsAlive());
}

TEST_F(MonsterWorld, TheBasicHitNeedsRangeConeAndHeight) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    g->SetEnabled(false);
    g->Object().SetForward({0, 0, 1});
    g->AiAttackEffectRadius = 1.5f;
    g->ap = 10;
    // The goblin's loop is off and cannot choose a target, so it is given one.
    g->aiAlertLockAimCom = hero;
    struct Case {
        glm::vec3 at;
        bool hit;
    } cases[] = {{{0, 0, 1.4f}, true}, {{0, 0, 1.6f}, false}, {{1, 0, 0.5f}, false}, {{0, 1.6f, 1}, false}};
    // Each miss breaks one condition. 1.6 ahead is beyond the radius of 1.5; (1, 0.5) is only
    // about 1.12 away but some 63 degrees off the front; the last is 1 ahead but 1.6 up.
    for (const Case& c : cases) {
        hero->hits.clear();
        heroObj->SetPosition(c.at);
        g->OnHit_Attack();
        EXPECT_EQ(hero->hits.size(), c.hit ? 1u : 0u) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    heroObj->SetPosition({0, 0, 1});
    hero->hits.clear();
    g->OnHit_Attack();
    ASSERT_EQ(hero->hits.size(), 1u);
    EXPECT_FLOAT_EQ(hero->hits[0].ap, 10);
    EXPECT_FLOAT_EQ(hero->hits[0].numbTime, 0.1f);
    EXPECT_FLOAT_EQ(hero->hits[0].goldDropAdjust, 1);
    // The push points from the goblin to the hero, here straight along z.
    EXPECT_FLOAT_EQ(hero->hits[0].pushBackDirNZ, 1);
}

TEST_F(MonsterWorld, TheHeroIsFoundBelowTwoUnitsOfHeight) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    heroObj->SetPosition({1, 1.9f, 0});
    EXPECT_NE(g->Condition_SearchPlayer(), nullptr);
    heroObj->SetPosition({1, 2, 0});
    // The limit is strict: 1.9 is seen and exactly 2 is not.
    EXPECT_EQ(g->Condition_SearchPlayer(), nullptr);
}

TEST_F(MonsterWorld, FrozenMonstersStandIdle) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    heroObj->SetPosition({4, 0, 0});
    Orvek_Sys::bFixed = true;
    Steps(1);
    EXPECT_EQ(g->enemyStatus, OrvekEnemyStatus::Idle01);
    EXPECT_NEAR(glm::length(g->Position()), 0, 1e-4);
    // The flag is static and would freeze the monsters of every test that follows.
    Orvek_Sys::bFixed = false;
}

TEST_F(MonsterWorld, AChasingMonsterRunsHomeWhenTheLeashRunsOut) {
    auto* g = Spawn<Orvek_EnemyCom_Small_Goblin>({0, 0, 0});
    // Its region is tiny and its sight of 30 reaches the hero at 25, so it is the leash and not a
    // lost target that sends it home.
    g->AiAlertMoveRadius = 1;
    g->AiAlertRadius = 30;
    g->speedRun = 2;
    g->Posibility_BuckJump = 0;
    g->Posibility_SteelShield = 0;
    heroObj->SetPosition({25, 0, 0});
    Steps(4);
    // At a speed of 2 it can cover 8 units in four seconds, so 5 leaves time to notice the hero
    // and start.
    EXPECT_GT(g->Position().x, 5) << "it chases out of its region";
    Steps(6);
    EXPECT_EQ(g->enemyStatus, OrvekEnemyStatus::Run01_Back);
}

TEST_F(MonsterWorld, AMonsterKilledBeforeItFirstRunsStaysDead) {
    engine::Object* obj = world.CreateObject("Goblin");
    auto* g = obj->AddComponent<Orvek_EnemyCom_Small_Goblin>();
    g->currentKey = 4;
    g->HP = 100;
    monsters::RegistryAdd(4, obj);
    // Called before the first step, so the controller's own start comes after the death and must
    // not bring it back to life or into the registry.
    g->Suicide();
    world.Step();
    EXPECT_FALSE(g->IsAlive());
    EXPECT_FALSE(monsters::RegistryHas(4));
}
