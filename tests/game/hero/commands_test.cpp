// The HUD's commands: the combo rule, the skill command, the potion and the wheel.

#include <algorithm>

#include "engine/scene/world.h"

#include "hero_fixture.h"

using S = OrvekPlayerStatus;

namespace {
bool Logged(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}
}  // namespace

using Commands = HeroFixture;

// The two effects use different sums: the clip plays at 1 + 0.2 = 1.2 times its speed, while the
// lock is 0.4 * (1 - 0.2) = 0.32 seconds, not 0.4 / 1.2.
TEST_F(Commands, AttackSpeedShortensTheLockAndQuickensTheClip) {
    profile.attackSpeed = 0.2f;
    world.chances = {0.1f};  // step 1 after no step
    hero.PlayerAttack(0);
    EXPECT_EQ(hero.attackKind, 1);
    EXPECT_FLOAT_EQ(world.clips.speeds["Attack01"], 1.2f);
    EXPECT_FLOAT_EQ(hero.attackNumbTime, 0.4f * 0.8f);
    EXPECT_TRUE(Logged(world.clips.clipLog, "stop Attack01"));  // restarted from its beginning
}

TEST_F(Commands, ComboContinuesOnlyWhileTheLastClipPlays) {
    hero.PlayerAttack(0);
    ASSERT_EQ(hero.attackKind, 1);
    hero.PlayerAttack(0);  // inside the lock: refused
    EXPECT_EQ(hero.attackKind, 1);
    Run(0.45f);  // the lock is over, the clip still plays
    EXPECT_EQ(hero.statusLayer, 0);
    // The chance picks the step that follows: 0.7 after step 1 leads to step 3. It is set before
    // the attack, which reads it.
    world.chances = {0.7f};
    hero.PlayerAttack(0);
    EXPECT_EQ(hero.attackKind, 3);
    Run(0.6f);
    // The combo ends when its clips leave the playing set, not after a set time, so the test
    // removes them by hand. The short run lets the hero notice and return to step 0.
    world.clips.playing.erase("Attack01");  // the clips have ended
    world.clips.playing.erase("Attack03");
    Run(0.05f);
    EXPECT_EQ(hero.attackKind, 0);
    hero.PlayerAttack(0);
    EXPECT_EQ(hero.attackKind, 1);
}

TEST_F(Commands, UnarmedHeroKicksAndHasNoSkill) {
    profile.handWeaponIndex = -1;
    // Plenty of mana, so that the refused skill further down cannot be put down to its cost.
    profile.mp = 500;
    hero.SetCurrentWeapon();
    hero.PlayerAttack(0);
    EXPECT_EQ(hero.attackKind, 4);
    EXPECT_FLOAT_EQ(hero.attackNumbTime, 0.8f);
    Run(1);
    // The weapon last held must not lend its skill to empty hands.
    hero.PlayerAttack(3);
    EXPECT_EQ(hero.curSkill_kind, OrvekSkill::None);
    EXPECT_FLOAT_EQ(profile.mp, 500);
    EXPECT_EQ(hud.skillIcon, "");
}

// The lock that refuses a second attack does not hold back a skill. The skill clears the attack's
// step and lock, moves to layer 2 and takes 100 of the 150 mana.
TEST_F(Commands, SkillDuringTheAttackLockEndsTheAttack) {
    profile.mp = 150;
    hero.PlayerAttack(0);
    ASSERT_GT(hero.attackNumbTime, 0);
    hero.PlayerAttack(3);
    EXPECT_EQ(hero.curSkill_kind, OrvekSkill::Warrior_LeapAttack);
    EXPECT_EQ(hero.attackKind, 0);
    EXPECT_FLOAT_EQ(hero.attackNumbTime, 0);
    EXPECT_EQ(hero.statusLayer, 2);
    EXPECT_FLOAT_EQ(profile.mp, 50);
    EXPECT_TRUE(Logged(world.clips.clipLog, "fade Warrior_LeapAttack"));
}

TEST_F(Commands, SkillCosts) {
    struct Case {
        OrvekSkill skill;
        float mp;
        bool fervor;
        bool starts;
        float mpAfter;
    } cases[] = {
        {OrvekSkill::Warrior_LeapAttack, 99, false, false, 99},
        {OrvekSkill::Warrior_LeapAttack, 0, true, true, 0},
        {OrvekSkill::Warrior_DemonSlash, 250, false, true, 0},
        {OrvekSkill::Warrior_DefenceHit, 0, false, true, 0},
    };
    // Every case gets its own world, profile and hero, since a running skill or spent mana would
    // spoil the next one. A refused skill must leave the mana alone (99 stays 99), and the fervor
    // flag lets a skill that costs 100 start with none.
    for (auto c : cases) {
        fake::World w;
        fake::Profile p;
        Orvek_PlayerCom_Warrior h;
        p.items[6] = {.serial = "mainhand_warrior_0101", .skill = c.skill};
        p.mp = c.mp;
        h.world = &w, h.profile = &p;
        h.Start(true, false, {}, {0, 0, 1});
        h.bArcaneFervor = c.fervor;
        h.PlayerAttack(3);
        EXPECT_EQ(h.IsSkilling(), c.starts) << static_cast<int>(c.skill);
        EXPECT_FLOAT_EQ(p.mp, c.mpAfter) << static_cast<int>(c.skill);
    }
}

TEST_F(Commands, FrozenOrDeadHeroIgnoresCommands) {
    profile.fixed = true;
    hero.PlayerAttack(0);
    EXPECT_EQ(hero.attackKind, 0);
    hero.StartContinousMove({1, 0});
    EXPECT_EQ(hero.curMoveDir, glm::vec3(0));
    profile.fixed = false;
    // Above zero but below one, so a comparison with zero would wrongly count this hero as living.
    profile.hp = 0.995f;  // below one hit point the hero is dead
    EXPECT_FALSE(hero.IsAlive());
    hero.PlayerAttack(0);
    EXPECT_EQ(hero.attackKind, 0);
}

// The hit holds layer 1 while the wheel writes to layer 0 beneath it. When the 0.5 seconds are
// over the hero is already running, with no new wheel command needed.
TEST_F(Commands, WheelKeepsLayerZeroUpToDateDuringAHit) {
    hero.PlayerHurt(nullptr, 1, {.ap = 1, .numbTime = 0.5f});
    ASSERT_EQ(hero.statusLayer, 1);
    hero.StartContinousMove({0, 1});
    EXPECT_EQ(hero.statusLayer, 1);
    EXPECT_EQ(hero.playerStatus[0], S::Run);
    Run(0.6f);
    EXPECT_EQ(hero.statusLayer, 0);
    EXPECT_EQ(hero.playerStatus[0], S::Run);
}

TEST_F(Commands, PotionHealsCountsAndClearsTheLastOne) {
    profile.hp = 100;
    profile.passives[hero::kAlchemyLore] = 2;
    profile.items[9] = {.serial = "bottle_blood_0006", .bloodHP = 0.3f, .count = 1};
    profile.wornSerials.insert("gloves_warrior_0011");
    hero.OnPlayerAttack_TakeMedicine();
    // 500 * 0.3 is 150, and the factor 1.1 makes it 165, the number shown above the hero. The slot
    // held one bottle, so its entry and icon go, and a second drink finds nothing and just logs.
    EXPECT_FLOAT_EQ(profile.hp, 100 + 500 * 0.3f * 1.1f);
    EXPECT_FLOAT_EQ(profile.mp, 300);
    EXPECT_FALSE(profile.items.count(9));
    EXPECT_EQ(hud.bottleIcon, "");
    EXPECT_EQ(profile.bottles, 1);
    EXPECT_EQ(world.numbers.back().text, "+165");
    hero.OnPlayerAttack_TakeMedicine();
    EXPECT_TRUE(Logged(world.logs, "add blood, but the node is not exist!!"));
}

TEST_F(Commands, ChestOpensOverTimeAndWalkingBreaksItOff) {
    struct Chest : engine::Component, Orvek_S_AutoDetectionTreasure {
        int starts = 0, ends = 0, hidden = 0;
        glm::vec3 Position() const override { return {0, 0, 2}; }
        void OpenStart() override { ++starts; }
        void ShowTreasureLock(bool) override { ++hidden; }
        void OpenEnd() override { ++ends; }
        void PlayUnlockSound() override {}
    };
    engine::World scene;
    engine::Object* chestObj = scene.CreateObject("Treasure");
    Chest& chest = *chestObj->AddComponent<Chest>();
    hero.unlockingTreasureObj = chestObj;
    hero.UnlockTime = 1;
    hud.key = true;
    hero.PlayerAttack(2);
    EXPECT_EQ(hero.playerStatus[1], S::Unlock);
    hero.StartContinousMove({0, 0});  // a still wheel does not break it off
    Run(0.5f);
    // Walking off halfway through the one-second unlock returns the hero to layer 0 and leaves the
    // key unspent. The key goes once the chest has opened, which the second try reaches after 1.1
    // seconds.
    hero.StartContinousMove({1, 0});
    EXPECT_EQ(hero.statusLayer, 0);
    EXPECT_EQ(chest.hidden, 1);
    EXPECT_TRUE(hud.key);
    hero.StartContinousMove({0, 0});
    hero.PlayerAttack(2);
    Run(1.1f);
    EXPECT_EQ(chest.ends, 1);
    EXPECT_FALSE(hud.key);
    EXPECT_EQ(hero.statusLayer, 0);
}

TEST_F(Commands, WeaponSwitchAndPotionLeaveTheLegsRunning) {
    // The upper-body clips are limited to the spine and the weapon props.
    EXPECT_EQ(world.clips.mixing["Shiftweapon01"].size(), 3u);
    EXPECT_EQ(world.clips.mixing["Takemedicine01"], world.clips.mixing["Shiftweapon01"]);
    hero.StartContinousMove({0, 1});
    hero.PlayerAttack(1);
    EXPECT_TRUE(world.IsPlaying("Shiftweapon01"));
    EXPECT_EQ(hero.statusLayer, 0);
    EXPECT_EQ(hero.playerStatus[0], OrvekPlayerStatus::Run);
    // The clip's event takes the next weapon into the hand.
    profile.items[7] = {.serial = "mainhand_warrior_0401", .skill = OrvekSkill::Warrior_Slam};
    // The hook stands for the profile's part of the switch. Slot 7 is filled beforehand, because
    // the event handler, called directly here, moves the hand to it and then reads the new
    // weapon's skill and icon.
    hero.changeWeapon = [&] { profile.handWeaponIndex = 7; };
    hero.OnPlayerAttack_ChangeWeapon();
    ASSERT_TRUE(hero.mainhandNode);
    EXPECT_EQ(hero.mainhandNode->skill, OrvekSkill::Warrior_Slam);
    EXPECT_EQ(hud.skillIcon, "mainhand_warrior_0401_skill");
    hero.PlayerAttack(4);
    EXPECT_TRUE(world.IsPlaying("Takemedicine01"));
    EXPECT_EQ(hero.playerStatus[0], OrvekPlayerStatus::Run);
}
