#pragma once
// Statistics of how the game is played, per calendar day and as running totals. Gameplay code adds to the
// counters; the application monitor rolls the record over to a new day and stores each day as a day record.
// It changes no game state.

#include <map>
#include <string>
#include <vector>

class Orvek_DataCollection {
public:
    static Orvek_DataCollection& Instance();

    std::map<int, std::string> currentSendingTask;  // upload task number to day name
    std::string filesNotUpload;                     // day names not yet uploaded, separated by blanks
    std::string registerTime = "2012-03-27 12:59:59";
    int totalStartTimes = 0;
    std::string currentDate = "2012-03-27";
    int gamingTime = 0;  // seconds
    int dailyGamingTime = 0;
    int dailyLoginTimes = 0;
    int currentPlayerLevel = 1;
    int dailyPlayerExpGet = 0;
    int GDGet = 0;
    int currentGD = 0;
    int dailyGDGetFromGame = 0;
    int dailyGDGetFromRC = 0;
    int dailyGDExchangeTimes = 0;
    int dailyGDLost = 0;
    int RCGet = 0;
    int currentRC = 0;
    int dailyRCGet = 0;
    int dailyRCLost = 0;
    int dailyRCTimes = 0;
    int missionCount = 0;  // counted up to 5
    std::vector<std::string> dailyQuest;

    /// The statistics document of the current day.
    std::map<std::string, std::string> CreateCollectionDataMap() const;
    /// Builds the upload text of the current day unless that day is already being sent; answers it.
    std::string SentData();
    void ResetFilesNotUpload();
    void OnResponse(int task_id, const std::string& param, int code, const std::string& response);
    void OnRequestTimeout(int task_id, const std::string& param);

    // Mission entries of dailyQuest.
    void MissionStarted(const std::string& questName);
    void MissionLost(const std::string& questName);
    void MissionWon(const std::string& questName, float seconds);
    /// Counts a mission start (up to 5); answers whether the count grew, so the caller saves "Collection".
    bool CountMission();
    /// Starts a new day when today differs from currentDate, taking the snapshots from the profile.
    void RollOver(const std::string& today);
};
