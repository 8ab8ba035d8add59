/*
 * Runs one fixed step: input is set before the world steps, and each step uses up at most one
 * pending back press.
 */
#include "engine/host/step_driver.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine::host {

void StepDriver::Step() {
    Input::BeginStep(feed.TakeStep(Time::RealTimeSinceStart()));
    Input::SetBackKeyDown(backPresses > 0);
    if (backPresses > 0) --backPresses;
    world.Step();
}

}  // namespace engine::host
