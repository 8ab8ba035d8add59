/*
 * Drives the daily statistics singleton through mission entries, a change of day, the upload text
 * and the answers to uploads. The tests write the instance's public fields directly and read them
 * back after each call. The last one also stores records in the save folder that the base fixture
 * makes.
 */
#include <nlohmann/json.hpp>

#include "core_fixture.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"

namespace {

class Statistics : public CoreTest {
protected:
    // The qualifier is needed: a bare SaveFile here would be the fixture's path helper, which
    // writes nothing.
    bool Store_Day(const std::string& name) { return Orvek_S_FileIO::SaveFile(name, "record"); }
};

TEST_F(Statistics, MissionEntriesAreMarkedWonOrLost) {
    auto& c = Orvek_DataCollection::Instance();
    c.MissionStarted("SideQuest_3");
    EXPECT_EQ(c.dailyQuest.back(), "SideQuest_3:0");
    // The result replaces the 0 of the open entry and is cut, not rounded: 83.7 becomes 83.
    c.MissionWon("SideQuest_3", 83.7f);
    EXPECT_EQ(c.dailyQuest.back(), "SideQuest_3:83");
    c.MissionStarted("SideQuest_3");
    c.MissionLost("SideQuest_3");
    EXPECT_EQ(c.dailyQuest.back(), "SideQuest_3:1");
    // MainQuest_1 was never started, so neither call finds an entry to mark and none is added.
    c.MissionLost("MainQuest_1");
    c.MissionWon("MainQuest_1", 20);
    EXPECT_EQ(c.dailyQuest, (std::vector<std::string>{"SideQuest_3:83", "SideQuest_3:1"}));
}

TEST_F(Statistics, ANewDayStartsItsCountersAfresh) {
    auto& c = Orvek_DataCollection::Instance();
    c.currentDate = "2013-05-01";
    c.dailyGDLost = 40;
    c.dailyQuest = {"MainQuest_1:0"};
    c.gamingTime = 99;
    Orvek_PlayerPref::lv = 6;
    Orvek_PlayerPref::gold(500);
    c.RollOver("2013-05-01");
    EXPECT_EQ(c.dailyGDLost, 40);
    // A new date clears the day's counters but keeps gamingTime, and takes level and gold from the
    // player profile.
    c.RollOver("2013-05-02");
    EXPECT_EQ(c.currentDate, "2013-05-02");
    EXPECT_EQ(c.dailyGDLost, 0);
    EXPECT_TRUE(c.dailyQuest.empty());
    EXPECT_EQ(c.gamingTime, 99);
    EXPECT_EQ(c.currentPlayerLevel, 6);
    EXPECT_EQ(c.currentGD, 500);
}

TEST_F(Statistics, TheUploadTextCarriesTheDaysDocument) {
    auto& c = Orvek_DataCollection::Instance();
    c.gamingTime = 3725;
    c.dailyQuest = {"A:0", "B:1"};
    auto upload = nlohmann::json::parse(c.SentData());
    EXPECT_EQ(upload["gamename"], "skarnvale");
    // The day's document travels as a string inside the outer JSON, so it is parsed a second time.
    auto data = nlohmann::json::parse(upload["data"].get<std::string>());
    EXPECT_EQ(data["GameName"], "Skarnvale");
    EXPECT_EQ(data["GamingTime"], "01:02:05");
    EXPECT_EQ(data["LevelInfo"], "A:0 B:1");
    EXPECT_EQ(c.SentData().empty(), false);  // nothing records the day as under way
}

TEST_F(Statistics, PendingUploadsAndAnswers) {
    auto& c = Orvek_DataCollection::Instance();
    c.ResetFilesNotUpload();
    EXPECT_EQ(c.filesNotUpload, "");
    c.currentSendingTask = {{1, "2013-05-01"}, {2, "2013-05-02"}};
    c.ResetFilesNotUpload();
    EXPECT_EQ(c.filesNotUpload, "2013-05-01 2013-05-02");

    ASSERT_TRUE(Store_Day("2013-05-01"));
    ASSERT_TRUE(Store_Day("PlayerBase"));
    // Status 200 removes both the stored record and the pending task numbered 1.
    c.OnResponse(1, "2013-05-01", 200, "");
    EXPECT_FALSE(std::filesystem::exists(SaveFile("2013-05-01")));
    EXPECT_EQ(c.currentSendingTask.count(1), 0u);
    c.OnResponse(2, "PlayerBase", 200, "");  // an answer may only remove a day record
    EXPECT_TRUE(std::filesystem::exists(SaveFile("PlayerBase")));
}

}  // namespace
