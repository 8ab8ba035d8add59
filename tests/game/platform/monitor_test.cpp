#include <cmath>

#include "engine/scene/object.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/platform/application_monitor.h"
#include "platform_fixture.h"

namespace {

class Monitor : public PlatformTest {
protected:
    /// One run of the game on a given day: a fresh record, as in a new process, then the monitor's start.
    Orvek_S_ApplicationMonitor* Start(const std::string& date) {
        day = date;
        Orvek_S_ApplicationMonitor::today = [this] { return day; };
        Orvek_DataCollection::Instance() = Orvek_DataCollection{};
        world = std::make_unique<engine::World>();
        auto* monitor = world->CreateObject("Monitor")->AddComponent<Orvek_S_ApplicationMonitor>();
        world->Step();
        return monitor;
    }
    void PlaySeconds(float seconds) { Steps(static_cast<int>(std::lround(seconds * 60))); }
    void Quit() { world->Quit(); }

    std::string day;
};

TEST_F(Monitor, StatisticsLastAcrossStartsAndStartAfreshOnANewDay) {
    auto& c = Orvek_DataCollection::Instance();
    Start("2024-05-01");
    EXPECT_EQ(c.currentDate, "2024-05-01");  // the first start always rolls the day over
    EXPECT_EQ(c.dailyLoginTimes, 1);
    EXPECT_EQ(c.totalStartTimes, 1);
    EXPECT_TRUE(c.registerTime.starts_with("2024-05-01 "));
    const std::string firstStart = c.registerTime;
    c.dailyGDLost = 30;
    c.dailyQuest = {"MainQuest_1:0"};
    PlaySeconds(59.9f);
    Quit();
    EXPECT_EQ(c.gamingTime, 59);  // the fraction is dropped
    EXPECT_EQ(c.dailyGamingTime, 59);
    EXPECT_EQ(c.filesNotUpload, " 2024-05-01");

    Start("2024-05-01");
    EXPECT_EQ(c.registerTime, firstStart);
    EXPECT_EQ(c.dailyLoginTimes, 2);
    EXPECT_EQ(c.totalStartTimes, 2);
    EXPECT_EQ(c.dailyGDLost, 30);
    EXPECT_EQ(c.dailyGamingTime, 59);
    PlaySeconds(10);
    Quit();
    EXPECT_EQ(c.gamingTime, 69);

    Orvek_PlayerPref::lv = 7;
    Orvek_PlayerPref::gold(420);
    Start("2024-05-02");
    EXPECT_EQ(c.currentDate, "2024-05-02");
    EXPECT_EQ(c.dailyLoginTimes, 1);
    EXPECT_EQ(c.totalStartTimes, 3);  // the start on which the title asks for a rating
    EXPECT_EQ(c.dailyGDLost, 0);
    EXPECT_EQ(c.dailyGamingTime, 0);
    EXPECT_TRUE(c.dailyQuest.empty());
    EXPECT_EQ(c.gamingTime, 69);
    EXPECT_EQ(c.currentPlayerLevel, 7);
    EXPECT_EQ(c.currentGD, 420);
    EXPECT_EQ(c.registerTime, firstStart);
    Quit();

    Start("2024-05-02");
    EXPECT_EQ(c.totalStartTimes, 4);
    EXPECT_TRUE(engine::log::Errors().empty());
}

TEST_F(Monitor, APauseFollowedByAQuitCountsItsSecondsOnce) {
    auto& c = Orvek_DataCollection::Instance();
    Start("2024-05-01");
    PlaySeconds(20.5f);
    world->SetApplicationPaused(true);
    EXPECT_EQ(c.gamingTime, 20);
    PlaySeconds(5);  // paused: not counted
    Quit();
    EXPECT_EQ(c.gamingTime, 20);
    EXPECT_EQ(c.dailyGamingTime, 20);
}

TEST_F(Monitor, AResumeOnTheNextDayCountsTheLoginThenRollsTheDay) {
    auto& c = Orvek_DataCollection::Instance();
    Start("2024-05-01");
    PlaySeconds(3.5f);
    world->SetApplicationPaused(true);
    world->SetApplicationPaused(false);
    EXPECT_EQ(c.dailyLoginTimes, 2);  // a resume on the same day is a login

    world->SetApplicationPaused(true);
    day = "2024-05-02";
    world->SetApplicationPaused(false);
    EXPECT_EQ(c.currentDate, "2024-05-02");
    EXPECT_EQ(c.dailyLoginTimes, 0);  // counted for the old day, then the roll starts the new one
    PlaySeconds(2.5f);
    Quit();
    EXPECT_EQ(c.gamingTime, 5);
    EXPECT_EQ(c.dailyGamingTime, 2);

    // The old day's file was written at the pause and keeps its login.
    Orvek_DataCollection::Instance() = Orvek_DataCollection{};
    ASSERT_TRUE(Orvek_GameData::LoadCollectionData("2024-05-01"));
    EXPECT_EQ(c.dailyLoginTimes, 2);
    EXPECT_EQ(c.dailyGamingTime, 3);
}

TEST_F(Monitor, OnlyDayNamesFromTheSaveAreRead) {
    auto& c = Orvek_DataCollection::Instance();
    Start("2024-05-01");
    c.dailyGDLost = 11;
    Quit();
    // A stored day record under a name that is no date must not be read, nor any path beyond the save folder.
    std::filesystem::copy_file(folder / "Documents" / "2024-05-01", folder / "Documents" / "2024-5-1");
    c.filesNotUpload = "../../2024-05-01 2024-5-1 x";
    Orvek_GameData::SavePlayerData("Collection");

    Start("2024-05-01");
    EXPECT_EQ(c.dailyGDLost, 0);
    EXPECT_EQ(c.dailyLoginTimes, 1);
    EXPECT_EQ(c.totalStartTimes, 2);
}

}  // namespace
