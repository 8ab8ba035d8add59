#pragma once
// A warrior standing on a flat floor with a sword in hand and a HUD, ready for commands.

#include <gtest/gtest.h>
#include <cmath>

#include "fakes.h"
#include "game/hero/controller/warrior.h"

struct HeroFixture : ::testing::Test {
    fake::World world;
    fake::Profile profile;
    fake::Hud hud;
    Orvek_PlayerCom_Warrior hero;

    void SetUp() override {
        profile.items[6] = {
            .serial = "mainhand_warrior_0101", .skill = OrvekSkill::Warrior_LeapAttack, .skillLevel = 1};
        hero.world = &world;
        hero.profile = &profile;
        hero.uiVMainCom = &hud;
        ASSERT_TRUE(hero.Start(true, false, {0, 0, 0}, {0, 0, 1}));
        world.clips.clipLog.clear();
    }

    /// Runs the per-frame routine for a number of seconds.
    void Run(float seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) {
            world.time += world.dt;
            hero.Update();
        }
    }
    fake::Monster& AddMonster(int id, glm::vec3 at) {
        monsters.push_back(std::make_unique<fake::Monster>());
        monsters.back()->pos = at;
        world.monsters.push_back({id, monsters.back().get()});
        return *monsters.back();
    }
    std::vector<std::unique_ptr<fake::Monster>> monsters;
};
