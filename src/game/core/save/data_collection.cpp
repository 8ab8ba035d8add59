/*
 * Keeps one process-wide record of play statistics and turns it into text for upload. Gameplay
 * code raises the counters directly, while the mission methods maintain a list of entries whose
 * suffix tells how each mission ended. RollOver closes a day by clearing the daily values and
 * copying level and currencies from the profile, so the old day has to be stored before it runs.
 * The upload methods work from the map of tasks and day names, and a response removes its task
 * together with the stored day record.
 */
#include "game/core/save/data_collection.h"

#include <nlohmann/json.hpp>

#include "engine/assets/log.h"
#include "engine/host/system.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"

Orvek_DataCollection& Orvek_DataCollection::Instance() {
    static Orvek_DataCollection instance;
    return instance;
}

// Every value is written as text, numbers included. The mission entries are joined by single
// blanks into one field, such as "a:95 b:1", so a blank inside a mission name would blur the
// split.
std::map<std::string, std::string> Orvek_DataCollection::CreateCollectionDataMap() const {
    std::string levelInfo;
    for (const std::string& q : dailyQuest) levelInfo += (levelInfo.empty() ? "" : " ") + q;
    return {
        {"GameName", "Skarnvale"},
        {"DataTime", currentDate},
        {"RegisterTime", registerTime},
        {"GamingTime", Orvek_Sys::NumberToStringSeparationByColon(gamingTime)},
        {"DailyGamingTime", Orvek_Sys::NumberToStringSeparationByColon(dailyGamingTime)},
        {"DailyLoginTimes", std::to_string(dailyLoginTimes)},
        {"CurrentPlayerLevel", std::to_string(currentPlayerLevel)},
        {"DailyPlayerExpGet", std::to_string(dailyPlayerExpGet)},
        {"GDGet", std::to_string(GDGet)},
        {"CurrentGD", std::to_string(currentGD)},
        {"DailyGDGetFromGame", std::to_string(dailyGDGetFromGame)},
        {"DailyGDGetFromRC", std::to_string(dailyGDGetFromRC)},
        {"DailyGDExchangeTimes", std::to_string(dailyGDExchangeTimes)},
        {"DailyGDLost", std::to_string(dailyGDLost)},
        {"RCGet", std::to_string(RCGet)},
        {"CurrentRC", std::to_string(currentRC)},
        {"DailyRCGet", std::to_string(dailyRCGet)},
        {"DailyRCLost", std::to_string(dailyRCLost)},
        {"DailyRCTimes", std::to_string(dailyRCTimes)},
        {"LevelInfo", levelInfo},
        {"MACAddress", engine::System::DeviceId()},
    };
}

std::string Orvek_DataCollection::SentData() {
    // An empty answer means that a task for the current day is already listed.
    for (const auto& [task, day] : currentSendingTask)
        if (day == currentDate) return "";
    engine::log::Warning("Senting Data : {}", currentDate);
    // Nothing in this build delivers the text, so the day never counts as under way.
    nlohmann::json data(CreateCollectionDataMap());
    // The inner document is dumped to a string first, so "data" holds JSON text inside JSON and a
    // reader has to parse it a second time.
    nlohmann::json upload = {{"gamename", "skarnvale"}, {"data", data.dump()}};
    return upload.dump();
}

// Rebuilds the list from the tasks still open. Each name is added with a blank in front, and the
// trim removes the outer ones. With no tasks the search finds nothing, and the test keeps substr
// from being called with an invalid position.
void Orvek_DataCollection::ResetFilesNotUpload() {
    std::string names;
    for (const auto& [task, day] : currentSendingTask) names += " " + day;
    size_t first = names.find_first_not_of(' ');
    filesNotUpload = first == std::string::npos ? "" : names.substr(first, names.find_last_not_of(' ') - first + 1);
    engine::log::Warning("<{}> remain to be uploaded.", filesNotUpload);
}

void Orvek_DataCollection::OnResponse(int task_id, const std::string& param, int code, const std::string&) {
    engine::log::Warning("OnResponse code : {} &  param : {}", code, param);
    // A response without a name leaves its task listed, so that day still counts as being sent.
    if (param.empty()) return;
    currentSendingTask.erase(task_id);
    // The name comes back from outside: only a day record may be removed.
    if (Orvek_GameData::IsDayRecordName(param)) Orvek_GameData::RemoveDataFile(param);
}

void Orvek_DataCollection::OnRequestTimeout(int, const std::string&) { engine::log::Warning("OnRequestTimeout"); }

// An entry starts with ":0". A loss changes this to ":1" and a win to the seconds taken.
void Orvek_DataCollection::MissionStarted(const std::string& questName) { dailyQuest.push_back(questName + ":0"); }

// Only the newest entry can be closed. The empty test matters because RollOver may have cleared
// the list while the mission was running; the result is then dropped.
void Orvek_DataCollection::MissionLost(const std::string& questName) {
    if (!dailyQuest.empty() && dailyQuest.back().starts_with(questName)) dailyQuest.back() = questName + ":1";
}

// Fractions of a second are cut off, so 95.7 is stored as ":95".
void Orvek_DataCollection::MissionWon(const std::string& questName, float seconds) {
    if (!dailyQuest.empty() && dailyQuest.back().starts_with(questName))
        dailyQuest.back() = questName + ":" + std::to_string(static_cast<int>(seconds));
}

// The first five calls from a count of 0 answer true, later ones false. RollOver does not reset
// this count, so it spans days.
bool Orvek_DataCollection::CountMission() {
    if (missionCount > 4) return false;
    ++missionCount;
    return true;
}

// Does nothing while the day is unchanged, so it can be called often. Running totals such as
// gamingTime and GDGet carry over.
void Orvek_DataCollection::RollOver(const std::string& today) {
    if (currentDate == today) return;
    currentDate = today;
    dailyGamingTime = dailyLoginTimes = dailyPlayerExpGet = dailyGDGetFromGame = dailyGDGetFromRC = 0;
    dailyGDExchangeTimes = dailyGDLost = dailyRCGet = dailyRCLost = dailyRCTimes = 0;
    dailyQuest.clear();
    // These are the values at the start of the new day; this file does not refresh them later in
    // the day.
    currentPlayerLevel = Orvek_PlayerPref::lv;
    currentGD = Orvek_PlayerPref::gold();
    currentRC = Orvek_PlayerPref::diamond();
}
