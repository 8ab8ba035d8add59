#pragma once
// The game clock. The world advances in fixed steps of 1/60 s of real time; game time runs at the time scale.
// The clock is a double so that steps go on at a time scale of 0.001.

namespace engine {

struct Time {
    /// Seconds of game time in this step (1/60 times the time scale).
    static float DeltaTime();
    /// Seconds of real time in this step, unscaled.
    static float UnscaledDeltaTime();
    /// Game time since start.
    static double TimeSinceStart();
    /// Real time since start.
    static double RealTimeSinceStart();
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// The fixed step; the game sets it to time scale times 0.02 while paused.
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static long long FrameCount();

    static constexpr double kStep = 1.0 / 60.0;

    /// Advances the clock by one step; called by the world only.
    static void Advance();
    /// Back to zero; for tests and a new world.
    static void Reset();
};

}  // namespace engine
