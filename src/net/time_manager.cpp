/*
 * Turns each heartbeat reply into a ping sample and a new server time estimate, measured from the
 * moment TimeSyncRequest stored.
 */
#include "net/time_manager.h"

namespace net {

void RNetTimeManager::Synchronize(double serverTimeMs) {
    double now = clock();
    CalculateAveragePing((now - timeBeforeSync) * 1000.0);
    // Uses the average just refreshed: 100 ms adds 50 ms for the way back.
    lastServerTime = serverTimeMs + averagePing / 2;
    lastLocalTime = now;
    synchronized = true;
}

void RNetTimeManager::CalculateAveragePing(double pingMs) {
    pingValues[static_cast<std::size_t>(pingValueIndex)] = pingMs;
    pingValueIndex = (pingValueIndex + 1) % averagePingCount;
    if (pingCount < averagePingCount) ++pingCount;
    double sum = 0;
    // Until ten samples exist, only the filled slots count.
    for (int i = 0; i < pingCount; ++i) sum += pingValues[static_cast<std::size_t>(i)];
    averagePing = sum / pingCount;
}

}  // namespace net
