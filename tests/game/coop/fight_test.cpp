// The fight in a co-op dungeon between real members: the owner's strikes reach every member's hero and a copy's
// reach nobody, a hit on a copy goes to its member, the slime's copies keep its sacrifice by the owner's clips,
// the skeleton's burst and the slime's blast run on their owner alone, on every hero in reach, and a potion's
// number reaches the mates as the drinker sees it.

#include "coop_fixture.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/fight/warrior_network.h"
#include "game/coop/network_monsters.h"
#include "game/core/profile/player_pref.h"
#include "game/hero/fakes.h"

namespace coop::test {
namespace {

/// A member's hero that records the hits it is handed.
struct Target : engine::Component, Orvek_PlayerCom {
    // The hits pile up over the whole test and are not reset between strikes, so a later check
    // compares against the running count.
    std::vector<AttackInfo> hits;
    // Returns false and takes no hit points, so a hero can be struck any number of times and the
    // count of hits stays exact.
    bool PlayerHurt(engine::Object*, int level, AttackInfo atk) override {
        EXPECT_EQ(level, 1) << "monsters always strike at level 1";
        hits.push_back(atk);
        return false;
    }
};

// SetUp brings the members together before it reads this game's own member id into me, which is -1
// until then. The helpers then set up heroes and monsters under chosen member ids, which decides
// whether a monster acts as owner or as copy.
class CoopFight : public CoopTest {
protected:
    void SetUp() override {
        CoopTest::SetUp();
        Gather();
        me = Orvek_UserManager::Instance().GetMySelfID();
    }
    // Both managers are shared instances that outlive the test, while the objects registered with
    // them belong to this fixture's world, which is destroyed later. Clearing them here keeps the
    // next test from meeting ids that point to objects of this one.
    void TearDown() override {
        Orvek_EnemyManager::Instance().Clear();
        Orvek_UserManager::Instance().Clear();
        CoopTest::TearDown();
    }
    Target* Hero(int id, glm::vec3 at) {
        engine::Object* avatar = world.CreateObject("Avatar" + std::to_string(id));
        avatar->SetPosition(at);
        Orvek_UserManager::Instance().Add(id, avatar);
        return avatar->AddComponent<Target>();
    }
    // The order matters: the entry must exist before its owner can be set, and ResetDatas comes
    // last so that it works with both the owner and the power. With ap at 100 an expected hit
    // reads as a percentage, so a strike at 0.9 of the power gives 90.
    template <class M>
    M* Monster(int id, int owner) {
        engine::Object* body = world.CreateObject("Monster");
        Orvek_EnemyManager::Instance().AddEnemy(id, body);
        Orvek_EnemyManager::Instance().GetEnemy(id)->UserID(owner);
        auto* m = body->AddComponent<M>();
        m->ap = 100;
        m->ResetDatas();
        return m;
    }
    // Changing the owner in the enemy entry is followed by ResetDatas, as in Monster, so that the
    // component takes up its new role as owner or copy.
    void Reown(EnemyController* m, int owner) {
        Orvek_EnemyManager::Instance().GetEnemy(m->enemyID)->UserID(owner);
        m->ResetDatas();
    }
    engine::World world;
    int me = -1;
};

TEST_F(CoopFight, TheOwnersStrikeReachesEveryHeroInItsAreaAndACopysNobody) {
    // The boar's smash: 0.5 ahead, reaching less than 1 from there, at 0.9 of its power.
    auto* boar = Monster<Orvek_EnemyCom_Small_Boar_Network>(5, me);
    const glm::vec3 ahead = boar->Position() + boar->Object().Forward() * 0.5f;
    // The heroes stand 0.9, 0.9 and exactly 1.0 from the centre of the smash, on either side of a
    // strict less-than. A less-or-equal would strike the third one too.
    Target* mine = Hero(me, ahead + glm::vec3(0.9f, 0, 0));
    Target* near = Hero(Id(master), ahead + glm::vec3(0, 0, 0.9f));
    Target* far = Hero(Id(other), ahead + glm::vec3(0, 0, 1.0f));
    boar->OnSkillHit_Smash();
    ASSERT_EQ(mine->hits.size(), 1u);
    ASSERT_EQ(near->hits.size(), 1u) << "a remote member's hero is struck too";
    EXPECT_TRUE(far->hits.empty()) << "1 from the centre is out of reach";
    EXPECT_FLOAT_EQ(near->hits[0].ap, 90);
    EXPECT_FLOAT_EQ(near->hits[0].goldDropAdjust, 1);

    Reown(boar, Id(master));
    EXPECT_FALSE(boar->Enabled()) << "a copy runs no decisions";
    // The counts still hold the one hit from the owner's smash, so a copy that struck through
    // either clip event would raise them to 2 or more.
    boar->OnSkillHit_Smash();
    boar->OnHit_Attack();
    EXPECT_EQ(mine->hits.size(), 1u) << "the copy's clip event hurts nobody";
    EXPECT_EQ(near->hits.size(), 1u);
}

TEST_F(CoopFight, ASmallMonsterTakesTheFirstMemberInReachWhoseHeroLives) {
    auto* boar = Monster<Orvek_EnemyCom_Small_Boar_Network>(5, me);
    boar->AiAlertRadius = 5;
    std::vector<int> ids{me, Id(master), Id(other)};
    // The search goes through the members by ascending id, so sorting settles who comes first
    // whatever numbers the server gave out. The heroes stand at 9, 3 and 1 with a radius of 5: the
    // first is passed over and the second is taken, though the third is nearer.
    std::sort(ids.begin(), ids.end());
    Hero(ids[0], {9, 0, 0});  // out of reach
    Target* second = Hero(ids[1], {3, 0, 0});
    Hero(ids[2], {1, 0, 0});  // nearer, but later in the member map
    EXPECT_EQ(boar->Condition_SearchPlayer(), second);
    // The full distance is now about 3.9, still inside the radius of 5, so height alone can rule
    // this hero out.
    second->Object().SetPosition({3, 2.5f, 0});
    EXPECT_NE(boar->Condition_SearchPlayer(), second) << "2 above or below is out of sight";
}

TEST_F(CoopFight, AHitOnACopyGoesToItsMemberAsALevelOneHit) {
    engine::Object* avatar = world.CreateObject("OthersAvatar");
    Orvek_UserManager::Instance().Add(Id(master), avatar);
    auto* copy = avatar->AddComponent<Orvek_PlayerCom_Warrior_Network>();
    world.Step();
    ASSERT_TRUE(copy->IsCopy());
    engine::Object* monster = world.CreateObject("Goblin");
    Orvek_EnemyManager::Instance().AddEnemy(42, monster);
    AttackInfo blow;
    blow.ap = 33;
    // A level of 5 goes in, so the 1 that arrives cannot be a mere echo of the argument. The
    // monster is passed as an object, and the 42 heard later is the id it was registered under.
    EXPECT_FALSE(copy->PlayerHurt(monster, 5, blow));
    std::optional<Orvek_PlayerHurtDatas> heard;
    ASSERT_TRUE(Pump([&] {
        // Events of this number carry several commands, so c is checked before Unpackage reads the
        // rest. The list is gone through again on each pass of the pump.
        for (const auto& e : master.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 13) {
                heard.emplace();
                heard->Unpackage(*obj);
            }
        return heard.has_value();
    }));
    EXPECT_EQ(heard->m_enemyID, 42);
    EXPECT_EQ(heard->m_level, 1) << "the owner takes it at level 1, where it can still dodge";
    EXPECT_FLOAT_EQ(heard->m_attackInfo.ap, 33);
    // That a message was not sent can only be shown after it has had time to arrive, hence the
    // pause before looking at what the other member heard.
    server::test::Settle({&master, &other}, 100ms);
    for (const auto& e : other.Heard(25))
        if (auto obj = e.GetObject("message")) {
            EXPECT_NE(obj->GetShort("c"), 13) << "sent to that member alone";
        }
}

TEST_F(CoopFight, ThePotionsNumberThatTheDrinkerSeesIsTheOneHisMatesAreToldAlsoAtFullHealth) {
    fake::World body;
    fake::Profile profile;
    profile.hp = profile.maxHp;  // a full bar: the potion adds nothing to it
    engine::Object* avatar = world.CreateObject("MyAvatar");
    auto* hero = avatar->AddComponent<Orvek_PlayerCom_Warrior_Network>();
    // This avatar is not registered with the user manager, so it is marked as the player's own by
    // hand and given the fake world and profile directly.
    hero->m_isItMe = true;
    hero->world = &body;
    hero->profile = &profile;
    // Gathers the numbers from all the potion messages the master has heard so far, in order. A
    // second message would therefore show as a second element next to the first 120.
    auto told = [&] {
        std::vector<int> numbers;
        for (const auto& e : master.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 10) {
                Orvek_TakeMedicineDatas d;
                d.Unpackage(*obj);
                numbers.push_back(d.m_addHP);
            }
        return numbers;
    };
    profile.items[9] = {.serial = "bottle_blood_0001", .bloodHP = 120, .count = 3};
    hero->OnPlayerAttack_TakeMedicine();
    ASSERT_TRUE(Pump([&] { return !told().empty(); }));
    EXPECT_EQ(told(), std::vector<int>{120}) << "the drinker's own number, not the bar's gain";
    profile.items.erase(9);
    hero->OnPlayerAttack_TakeMedicine();
    server::test::Settle({&master, &other}, 100ms);
    EXPECT_EQ(told(), std::vector<int>{120}) << "with no potion nothing is drunk and nothing told";
    // The fakes are locals of this test, while the hero lives on in the fixture's world, so the
    // pointers are dropped before they would dangle.
    hero->world = nullptr;
    hero->profile = nullptr;
}

TEST_F(CoopFight, ASlimesCopyIgnoresHitsFromTheOwnersSacrificeUntilItDiesOrRevives) {
    auto* slime = Monster<Orvek_EnemyCom_Small_Slime_Network>(8, Id(master));
    slime->SetEnabled(true);  // as its first deal does: it starts, and stops again as a copy
    world.Step();
    ASSERT_FALSE(slime->Enabled());
    slime->HP = slime->hp = 100;
    // Plays the owner's part by sending the clip command for enemy 8 as the master. A cross fade
    // carries two more numbers than a stop, hence the two argument lists.
    auto clip = [&](Orvek_Command c, const std::string& name) {
        if (c == Orvek_Command::CROSS_FADE_ANIMATION)
            SendAs(master, c, {8, name, 0.3f, 1.0f, static_cast<int>(CharacterType::ENEMY)});
        else
            SendAs(master, c, {8, name, static_cast<int>(CharacterType::ENEMY)});
    };
    clip(Orvek_Command::CROSS_FADE_ANIMATION, "Skill_Sacrifice");
    ASSERT_TRUE(Pump([&] { return slime->skillNumb_Sacrifice > 0; }));
    world.Step();
    EXPECT_FLOAT_EQ(slime->skillNumb_Sacrifice, slime->SkillNumb_Sacrifice) << "a copy's window is not counted down";
    clip(Orvek_Command::STOP_ANIMATION, "Skill_Sacrifice");
    ASSERT_TRUE(Pump([&] { return slime->skillNumb_Sacrifice == 0; })) << "the owner's revival closes it";
    // The window has to be opened again first, because the stop has just brought it to 0 and the
    // check after the death clip would pass without the clip doing anything.
    clip(Orvek_Command::CROSS_FADE_ANIMATION, "Skill_Sacrifice");
    ASSERT_TRUE(Pump([&] { return slime->skillNumb_Sacrifice > 0; }));
    clip(Orvek_Command::CROSS_FADE_ANIMATION, "Death01");
    ASSERT_TRUE(Pump([&] { return slime->skillNumb_Sacrifice == 0; })) << "so does its death";
}

TEST_F(CoopFight, TheSkeletonsBurstRunsOnItsOwnerAloneAndReachesEveryLivingHero) {
    auto* skeleton = Monster<Orvek_EnemyCom_Huge_SkeletonBoss_Network>(9, Id(master));
    Target* mine = Hero(me, {50, 0, 50});
    Target* mate = Hero(Id(other), {-40, 0, 0});
    EXPECT_FALSE(skeleton->SkillHitLast_Hold()) << "no repeat is started on a copy";
    EXPECT_TRUE(mine->hits.empty());
    Reown(skeleton, me);
    skeleton->aiAlertLockAimCom = nullptr;  // the hero it had locked onto has fallen or run out of its sight
    // Two strikes are left: the first call strikes and returns true because another follows, the
    // second strikes and returns false. That makes two hits on each hero.
    skeleton->skillHitTimes_Hold = 2;
    EXPECT_TRUE(skeleton->SkillHitLast_Hold());
    EXPECT_FALSE(skeleton->SkillHitLast_Hold());
    EXPECT_EQ(mine->hits.size(), 2u) << "the burst reaches a hero wherever it stands";
    EXPECT_EQ(mate->hits.size(), 2u) << "and every other living hero, locked onto or not";
    EXPECT_FLOAT_EQ(mine->hits[0].ap, 30);
}

TEST_F(CoopFight, TheOwnersSacrificeBlastsEveryHeroInReachWithoutALock) {
    // The blast: less than 2.5 from the slime, at 15 percent of the owner's full hit points.
    Orvek_PlayerPref::HP = 1000;
    Orvek_PlayerPref::_HP = 200;
    auto* slime = Monster<Orvek_EnemyCom_Small_Slime_Network>(8, me);
    Target* near = Hero(Id(master), {0, 0, 2.4f});
    Target* far = Hero(Id(other), {2.5f, 0, 0});
    ASSERT_EQ(slime->aiAlertLockAimCom, nullptr);
    slime->OnSkillHit_Sacrifice();
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_FLOAT_EQ(near->hits[0].ap, 180);
}

TEST_F(CoopFight, ARevivedBossTellsTheOthersItsHitPointsAsTheAncientSlimeDoes) {
    auto* boss = Monster<Orvek_EnemyCom_Huge_GiantBoss_Network>(11, me);
    boss->HP = 5000;
    // The dead boss has 0 of its 5000, so the 5000 heard below can only be sent once the revival
    // has filled it up again.
    boss->hp = 0;
    boss->ReliveTime = 0;
    boss->deathAutoDispearTime = 3;  // the corpse has lain and sunk
    boss->deathAutoDispearDistance = 1;
    EXPECT_FALSE(boss->Action_Death01()) << "it hides first";
    ASSERT_TRUE(boss->Action_Death01());
    std::optional<Orvek_EnemyAttributeDatas> heard;
    ASSERT_TRUE(Pump([&] {
        for (const auto& e : other.Heard(25))
            if (auto obj = e.GetObject("message"); obj && obj->GetShort("c") == 15) {
                heard.emplace();
                heard->Unpackage(*obj);
            }
        return heard.has_value();
    }));
    EXPECT_EQ(heard->m_uID, 11);
    EXPECT_FLOAT_EQ(heard->m_value.hp, 5000);
}

}  // namespace
}  // namespace coop::test
