#pragma once
// Follows the server's clock from the heartbeat round trips: an average ping over the last ten replies and a
// running estimate of the server time in milliseconds. Main thread only. Game time comes from the clock the
// connection was handed, in seconds.
#include <array>
#include <functional>

namespace net {

using GameClock = std::function<double()>;  // the engine's scaled game time in seconds

class RNetTimeManager {
public:
    explicit RNetTimeManager(GameClock clock) : clock(std::move(clock)) {}

    void Synchronize(double serverTimeMs);
    void CalculateAveragePing(double pingMs);
    void TimeSyncRequest() { timeBeforeSync = clock(); }
    bool IsSynchronized() const { return synchronized; }
    double NetworkTime() const { return lastServerTime + (clock() - lastLocalTime) * 1000.0; }
    double AveragePing() const { return averagePing; }

    double timeBeforeSync = 0;  // game time when the last heartbeat request left, s

private:
    GameClock clock;
    bool synchronized = false;
    double lastServerTime = 0;  // ms
    double lastLocalTime = 0;   // s
    double averagePing = 0;     // ms
    int pingCount = 0;
    static constexpr int averagePingCount = 10;
    std::array<double, averagePingCount> pingValues{};
    int pingValueIndex = 0;
};

}  // namespace net
