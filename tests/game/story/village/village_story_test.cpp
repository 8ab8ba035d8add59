// The tutorial village's story: where a later entry resumes by the quest flags, the reminders' lengths and the
// two seconds before a villager can be reached again.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/world/neighbours.h"
#include "game/core/world/timer.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "game/story/village/distance_detection.h"
#include "game/story/village/village_main.h"
#include "game/story/village/village_movies.h"

namespace {

using P = Orvek_PlayerPref;
using V = Orvek_Village_Movies;

// Runs the village story on a small hand-built world: a hero, two villagers under their shop
// holders, a port and the guide arrow. Story, watcher and timer are singletons that outlive a
// test, so SetUp empties them before building anything. A test calls Enter to hand the story its
// objects and start it, then Seconds to advance the singletons along with the world, and reads the
// outcome from Watched, the arrow and the movie steps.
class VillageStoryTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        engine::Time::Reset();
        engine::Time::SetFixedDeltaTime(1.0f / 60);
        P::tempInited = true;
        V::Destroy();
        Orvek_DistanceDetection::GetInstance().Clear();
        Orvek_Timer::GetInstance().Clear();
        engine::Object* root = world.CreateObject("Warrior");
        hero = world.CreateObject("Hero", root);
        hero->SetTag("tagCharacter");
        harry = world.CreateObject("Harry", world.CreateObject("Shop_Item_pfb"));
        natalie = world.CreateObject("Natalie", world.CreateObject("Shop_Armor_pfb"));
        harry->SetPosition({6, 0, -9});
        // Ten units from the origin (6 and 8 along the axes), so she is not reached until a test
        // moves the hero to her.
        natalie->SetPosition({-6, 0, -8});
        port = world.CreateObject("port1");
        port->SetPosition({0, 0, 15});
        arrow = world.CreateObject("GuideArrow")->AddComponent<Orvek_TutorArrow>();
    }
    /// The story as the village's controller sets it up at an entry, and steps it.
    void Enter(bool first) {
        // The objects must be set before Init: the later-entry test finds the arrow already aimed
        // at the port or a villager right after Enter, without a single step.
        Story().mainCharacter = hero;
        Story().shopArmorNPC = natalie;
        Story().shopItemNPC = harry;
        Story().port = port;
        Story().tutorArrow = arrow;
        Story().Init(first);
        // The watcher measures from this object and reports nothing while it is null.
        Orvek_DistanceDetection::GetInstance().transMain = hero;
    }
    V& Story() { return V::GetInstance(); }
    // Entries flagged for removal stay in the watcher's list until a later Update, so they are
    // left out here; otherwise a villager already let go would still count as watched.
    std::vector<std::string> Watched() {
        std::vector<std::string> tags;
        for (const auto& info : Orvek_DistanceDetection::GetInstance().Infos())
            if (!info->remove) tags.push_back(info->tag);
        return tags;
    }
    // Converts seconds to whole steps of 1/60, dropping any fraction: 8.5 gives 510. The watcher
    // runs last, so an entry added by the timer or the story is measured within the same step.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            world.Step();
            Orvek_Timer::GetInstance().Update();
            Story().Update(0);
            Orvek_DistanceDetection::GetInstance().Update();
        }
    }
    engine::World world;
    engine::Object *hero = nullptr, *harry = nullptr, *natalie = nullptr, *port = nullptr;
    Orvek_TutorArrow* arrow = nullptr;
};

TEST_F(VillageStoryTest, ALaterEntryPlacesTheGuideByTheTutorialQuests) {
    struct Case {
        bool q1, q2;
        int itemStep;
        const char* watched;  // empty: nobody
        const char* arrowAt;  // empty: the arrow stays off
        int armorStep, itemStepAfter;
    };
    const int wait = V::ItemStep::MAS_WAIT_COMPLETE_TASK, accept = V::ItemStep::MAS_ACCPET_TASK;
    // The flags alone do not decide the outcome. With only the first quest done, a seller who is
    // waiting keeps his step and the arrow shows the port, while any other seller step here sends
    // the hero back to Natalie to complete her task. The second flag without the first leaves
    // nobody watched and the arrow without a target.
    for (Case c : {Case{false, false, accept, "shopArmorNPC", "port1", V::MAS_ACCPET_TASK, accept},
                   Case{true, false, wait, "shopItemNPC", "port1", V::MAS_ACCPET_TASK, wait},
                   Case{true, false, accept, "shopArmorNPC", "Natalie", V::MAS_COMPLETE_TASK, accept},
                   Case{true, true, accept, "shopItemNPC", "Harry", V::MAS_ACCPET_TASK, V::ItemStep::MAS_COMPLETE_TASK},
                   Case{false, true, accept, "", "", V::MAS_ACCPET_TASK, accept}}) {
        // Each row starts from a new story, no watches and an arrow that is off and aimed at
        // nothing; a target left by the row before would spoil the last row, which expects none.
        V::Destroy();
        Orvek_DistanceDetection::GetInstance().Clear();
        arrow->Object().SetActive(false);
        arrow->destTrans = nullptr;
        P::bFinishedTQ1 = c.q1;
        P::bFinishedTQ2 = c.q2;
        // Set after Destroy and before Enter, because the entry reads this step to choose between
        // the two rows that share the same flags.
        Story().movieItemStep = c.itemStep;
        Enter(false);
        auto watched = Watched();
        EXPECT_EQ(watched.empty() ? std::string() : watched.front(), c.watched) << c.q1 << c.q2 << c.itemStep;
        EXPECT_EQ(arrow->destTrans ? arrow->destTrans->Name() : std::string(), c.arrowAt) << c.q1 << c.q2;
        EXPECT_EQ(Story().movieArmorStep, c.armorStep);
        EXPECT_EQ(Story().movieItemStep, c.itemStepAfter);
    }
}

TEST_F(VillageStoryTest, TheRemindersLastTwoAndAHalfSecondsAndTheSellersOneMillisecondMore) {
    Enter(true);
    // Gives the latest start among the key frames, whatever their order, and not the end of the
    // movie. The expectations add the rest: the blacksmith's last frame starts at 2000 and the
    // seller's at 1.
    auto length = [](Orvek_Movie* m) {
        float last = 0;
        for (const auto& f : m->KeyFrames()) last = std::max(last, f.fStartTime);
        return last;
    };
    EXPECT_FLOAT_EQ(length(Story().ArmorMovie(V::MAS_WAIT_COMPLETE_TASK)) + 500, 2500);
    EXPECT_FLOAT_EQ(length(Story().ItemMovie(V::ItemStep::MAS_WAIT_COMPLETE_TASK)) + 2500, 2501);
}

TEST_F(VillageStoryTest, AfterTheTaskTheBlacksmithCanBeReachedAgainOnlyAfterTwoSeconds) {
    Enter(true);
    Story().Play(V::MT_ENTRY);  // the first entry's greeting
    Seconds(8.5f);
    EXPECT_EQ(Watched(), std::vector<std::string>{"shopArmorNPC"});
    // Standing exactly on her makes the distance zero, so the next watcher update reaches her.
    hero->SetPosition(natalie->Position());
    Seconds(0.2f);
    EXPECT_TRUE(Story().Current(V::MT_ARMOR)->IsPlaying());
    // Her entry is gone as soon as the talk plays, so standing beside her cannot start it a second
    // time.
    EXPECT_TRUE(Watched().empty());
    Seconds(7.6f);
    EXPECT_EQ(Story().movieArmorStep, V::MAS_WAIT_COMPLETE_TASK);
    EXPECT_TRUE(port->ActiveSelf());
    // The hero still stands by her: nothing plays until the two seconds are out, then the reminder does.
    Orvek_Movie* reminder = Story().ArmorMovie(V::MAS_WAIT_COMPLETE_TASK);
    // The talk ended somewhere within the 7.6 seconds, so part of the delay may already have run.
    // Checking after 1.5 and again after 2.5 seconds brackets the two seconds with room on both
    // sides.
    Seconds(1.5f);
    EXPECT_FALSE(reminder->IsPlaying());
    Seconds(1.0f);
    EXPECT_TRUE(reminder->IsPlaying());
}

TEST_F(VillageStoryTest, TheBlacksmithsShopGreetingOpensTheGuidedArmourShopOnlyOnce) {
    std::vector<std::string> loaded;
    // Records the requested scene and reports success without building anything, so the village
    // stays in place.
    world.SetSceneLoader([&](engine::World&, std::string_view name, engine::Scene&) {
        loaded.emplace_back(name);
        return true;
    });
    Orvek_TutorCenter::bShopArmor = false;
    Enter(true);
    // Switched on first, since an arrow that was never shown would pass the check for being
    // hidden.
    arrow->Object().SetActive(true);
    // Nothing in the story sets this step; played there, the greeting hides the arrow and ends in the shop.
    for (bool firstTime : {true, false}) {
        // Each greeting moves the step back to accepting a task, so it has to be set again for the
        // second round.
        Story().movieArmorStep = V::MAS_ENTER_SHOP;
        Story().Play(V::MT_ARMOR);
        Seconds(0.1f);
        EXPECT_FALSE(arrow->Object().ActiveSelf());
        Seconds(8.0f);
        EXPECT_EQ(Story().movieArmorStep, V::MAS_ACCPET_TASK);
        EXPECT_TRUE(Orvek_TutorCenter::bShopArmor);
        // The list is kept across both rounds, so a count of one in the second round means that
        // the greeting played again without opening the guided shop again.
        EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "Orvek_TutorUI_Shop_Armor"), 1) << firstTime;
    }
    EXPECT_TRUE(std::filesystem::exists(SaveFile("Tutor")));
}

}  // namespace

namespace {

TEST_F(VillageStoryTest, ErasingTheSaveStartsTheVillageStoryAgain) {
    Enter(true);
    // This step and the flag below are moved away from their starting values, so that the checks
    // show the reset putting them back.
    Story().movieArmorStep = V::MAS_COMPLETE_TASK;
    Orvek_Village_Main::bInit = false;
    ASSERT_TRUE(VillageLink::Reset);
    VillageLink::Reset();
    EXPECT_TRUE(Orvek_Village_Main::bInit);
    // Asks for the instance again after the reset instead of keeping a reference from before,
    // which would dangle if the reset replaced the story.
    EXPECT_EQ(Story().movieArmorStep, V::MAS_ACCPET_TASK);
}

}  // namespace
