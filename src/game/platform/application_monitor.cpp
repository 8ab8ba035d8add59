#include "game/platform/application_monitor.h"

#include <cmath>

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/scene/registry.h"
#include "engine/scene/time.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/platform/bridges.h"

ENGINE_COMPONENT(Orvek_S_ApplicationMonitor);

std::string Orvek_S_ApplicationMonitor::Today() { return today ? today() : Orvek_Sys::GetDate(); }

void Orvek_S_ApplicationMonitor::OnCreate() { Object().KeepAcrossScenes(); }

void Orvek_S_ApplicationMonitor::OnStart() {
    auto& c = Orvek_DataCollection::Instance();
    bGaming = true;
    const std::string date = Today();
    c.registerTime = date + " " + Orvek_Sys::GetTime();
    // A stored value wins, so registerTime keeps the moment of the very first start.
    Orvek_GameData::LoadPlayerData("Collection");

    // The pending day files are read in turn; the record keeps the last one that loads.
    const std::string pending = c.filesNotUpload;
    size_t from = 0;
    while (from <= pending.size()) {
        size_t to = pending.find(' ', from);
        if (to == std::string::npos) to = pending.size();
        const std::string name = pending.substr(from, to - from);
        from = to + 1;
        if (name.size() <= 1) continue;
        // A name from the save that is no date is skipped by the loader and never becomes a path.
        if (Orvek_GameData::LoadCollectionData(name) && Orvek_Sys::CompareDate(c.currentDate, date) == 1) c.SentData();
    }

    RollDayWhenNew();
    ++c.dailyLoginTimes;
    ++c.totalStartTimes;
    Orvek_GameData::SavePlayerData("Collection");
    engine::log::Warning("dailyLoginTimes When Login : {}", c.dailyLoginTimes);
    AnalyticsPlugin::StartSession(engine::Settings::Get("analyticsKey"));
}

void Orvek_S_ApplicationMonitor::OnUpdate() {
    // Game time: a paused game counts at its slowed rate.
    if (bGaming) gamingTime += engine::Time::DeltaTime();
}

void Orvek_S_ApplicationMonitor::RollDayWhenNew() {
    auto& c = Orvek_DataCollection::Instance();
    const std::string date = Today();
    if (c.currentDate != date) c.RollOver(date);
}

void Orvek_S_ApplicationMonitor::SaveSequence() {
    auto& c = Orvek_DataCollection::Instance();
    // Only the whole seconds move into the record, and they leave the counter: a pause followed by a quit
    // would otherwise count the same seconds twice.
    const float whole = std::floor(gamingTime);
    gamingTime -= whole;
    c.gamingTime += static_cast<int>(whole);
    c.dailyGamingTime += static_cast<int>(whole);
    c.currentPlayerLevel = Orvek_PlayerPref::lv;
    c.currentGD = Orvek_PlayerPref::gold();
    c.currentRC = Orvek_PlayerPref::diamond();
    Orvek_GameData::SaveCollectionData(c.currentDate);
    c.ResetFilesNotUpload();
    c.filesNotUpload += " " + c.currentDate;
    Orvek_GameData::SavePlayerData("Collection");
}

void Orvek_S_ApplicationMonitor::OnApplicationPause(bool paused) {
    engine::log::Info("==> pause : {}", paused);
    if (Orvek_PluginUtility::OnPhonePlayer()) {
        auto& c = Orvek_DataCollection::Instance();
        bGaming = !paused;
        if (paused) {
            engine::log::Info("Application pauses");
            SaveSequence();
        } else {
            engine::log::Info("Application resumes");
            gamingTime = 0;
            // The login is counted for the day that was left; a roll to a new day then starts it at 0.
            ++c.dailyLoginTimes;
            engine::log::Warning("dailyLoginTimes When Active : {}", c.dailyLoginTimes);
            RollDayWhenNew();
        }
    }
    engine::log::Info("focus : {}", !paused);
}

void Orvek_S_ApplicationMonitor::OnApplicationQuit() {
    engine::log::Info("Application quits");
    SaveSequence();
}
