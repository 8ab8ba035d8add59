#pragma once
// Waiting steps: a component's routine is a C++ coroutine that can wait for the next step, for seconds of game
// time, or for a condition, and is resumed by the world in the waiting-steps phase.
//
//   Routine Orvek_Foo::FadeOut() {
//       for (float t = 0; t < 1; t += Time::DeltaTime()) { SetAlpha(1 - t); co_await NextStep(); }
//       co_await WaitSeconds(0.5f);
//   }
//   StartRoutine(FadeOut());

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// What the routine waits for before its next resumption.
    struct Wait {
        double untilGameTime = 0;     // resume once the game clock reaches this
        std::function<bool()> until;  // or once this answers true
        bool realTime = false;        // untilGameTime counts unscaled seconds
    };

    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle || handle.done(); }
    /// Resumes the routine when its wait is over; called by the world.
    void Poll(double gameTime, double realTime);

private:
    Handle handle;
};

/// Awaitables for use inside a Routine.
struct NextStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {}; }
    void await_resume() const noexcept {}
};

struct WaitSeconds {
    float seconds;  // of scaled game time
    bool realTime = false;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const { h.promise().wait = {.untilGameTime = 0, .until = condition}; }
    void await_resume() const noexcept {}
};

}  // namespace engine
