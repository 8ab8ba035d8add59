#pragma once
// Keeps the daily play statistics in step with the application's life: counts starts and logins, measures the
// playing time, rolls the record over to a new day, and saves it when the application is paused or quits. It
// also opens the analytics session. One per process, on an object kept across scenes; the entry scene carries it.

#include <functional>
#include <string>

#include "engine/scene/component.h"

class Orvek_S_ApplicationMonitor : public engine::Component {
public:
    bool bGaming = false;  // play time is being counted; false while the application is paused
    float gamingTime = 0;  // seconds of play counted and not yet added to the record

    /// Today's date as yyyy-MM-dd; tests hand in their own.
    static inline std::function<std::string()> today;

    void Describe(engine::Schema&) override {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    static std::string Today();
    void RollDayWhenNew();
    void SaveSequence();
};
