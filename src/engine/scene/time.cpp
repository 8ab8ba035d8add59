#include "engine/scene/time.h"

#include <algorithm>

namespace engine {

namespace {

struct Clock {
    double gameTime = 0;
    double realTime = 0;
    float timeScale = 1;
    float deltaTime = static_cast<float>(Time::kStep);
    float fixedDeltaTime = 0.02f;
    long long frameCount = 0;
};

Clock clock;

}  // namespace

float Time::DeltaTime() { return clock.deltaTime; }
float Time::UnscaledDeltaTime() { return static_cast<float>(kStep); }
double Time::TimeSinceStart() { return clock.gameTime; }
double Time::RealTimeSinceStart() { return clock.realTime; }
float Time::TimeScale() { return clock.timeScale; }
void Time::SetTimeScale(float scale) { clock.timeScale = std::max(0.0f, scale); }
float Time::FixedDeltaTime() { return clock.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { clock.fixedDeltaTime = std::max(1e-6f, seconds); }
long long Time::FrameCount() { return clock.frameCount; }

void Time::Advance() {
    // The step's delta is fixed when the step begins, so a change of scale takes effect from the next step.
    double delta = kStep * clock.timeScale;
    clock.deltaTime = static_cast<float>(delta);
    clock.gameTime += delta;
    clock.realTime += kStep;
    ++clock.frameCount;
}

void Time::Reset() { clock = Clock{}; }

}  // namespace engine
