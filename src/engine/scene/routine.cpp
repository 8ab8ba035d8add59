#include "engine/scene/routine.h"

#include <exception>

#include "engine/assets/log.h"
#include "engine/scene/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        log::Error("A routine stopped on an error: {}", e.what());
    } catch (...) {
        log::Error("A routine stopped on an unknown error");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::Poll(double gameTime, double realTime) {
    if (Done()) return;
    const Wait& wait = handle.promise().wait;
    // The clock is a sum of steps; a hair of tolerance keeps a wait of whole steps from slipping by one.
    if (wait.untilGameTime > 0 && (wait.realTime ? realTime : gameTime) < wait.untilGameTime - 1e-9) return;
    if (wait.until && !wait.until()) return;
    handle.resume();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    double now = realTime ? Time::RealTimeSinceStart() : Time::TimeSinceStart();
    h.promise().wait = {.untilGameTime = now + seconds, .until = {}, .realTime = realTime};
}

}  // namespace engine
