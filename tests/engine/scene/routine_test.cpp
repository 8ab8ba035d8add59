/*
 * Drives a component's coroutines step by step and reads from its log in which frame each wait
 * ended. Waiter starts Steps by itself in the update of frame 1, so its entries also turn up
 * beside a routine that a test starts by hand. The expected frame numbers rest on steps of a
 * sixtieth of a second: half a second is 30 steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/routine.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

using engine::NextStep;
using engine::Routine;
using engine::WaitSeconds;
using engine::WaitUntil;
using ::testing::ElementsAre;

namespace {

struct Waiter : engine::Component {
    std::vector<std::string> log;
    bool gate = false;

    Routine Steps() {
        log.push_back("begin " + std::to_string(engine::Time::FrameCount()));
        co_await NextStep();
        log.push_back("next " + std::to_string(engine::Time::FrameCount()));
        co_await WaitSeconds{0.5f};
        log.push_back("waited " + std::to_string(engine::Time::FrameCount()));
        // The condition reads gate through this, so a change made between two steps is seen in the
        // next one.
        co_await WaitUntil{[this] { return gate; }};
        log.push_back("gate " + std::to_string(engine::Time::FrameCount()));
    }
    Routine RealTime() {
        co_await WaitSeconds{0.5f, true};
        log.push_back("real " + std::to_string(engine::Time::FrameCount()));
    }
    Routine Forever() {
        for (;;) {
            log.push_back("tick");
            co_await NextStep();
        }
    }
    void OnUpdate() override {
        if (engine::Time::FrameCount() == 1) StartRoutine(Steps());
    }
};

}  // namespace

TEST(Routines, RunToTheFirstWaitAtOnceThenResumeInLaterSteps) {
    engine::World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    world.Step();  // started in update of step 1
    EXPECT_THAT(w->log, ElementsAre("begin 1"));
    world.Step();
    EXPECT_THAT(w->log, ElementsAre("begin 1", "next 2"));
    // Half a second from step 2 is step 32.
    for (int i = 0; i < 29; ++i) world.Step();
    EXPECT_EQ(w->log.size(), 2u);
    world.Step();
    EXPECT_EQ(w->log.back(), "waited 32");
    w->gate = true;
    world.Step();
    EXPECT_EQ(w->log.back(), "gate 33");
}

TEST(Routines, WaitSecondsFollowsTheTimeScaleUnlessRealTime) {
    engine::World world;
    auto* w = world.CreateObject("w")->AddComponent<Waiter>();
    engine::Time::SetTimeScale(0.001f);  // paused
    // Started before the first step, so the half second counts from frame 0 and ends in step 30.
    // The scaled wait in Steps would need 500 real seconds and adds nothing.
    w->StartRoutine(w->RealTime());
    for (int i = 0; i < 31; ++i) world.Step();
    EXPECT_THAT(w->log, ElementsAre("begin 1", "next 2", "real 30"));
}

TEST(Routines, StopWithTheirComponent) {
    engine::World world;
    engine::Object* o = world.CreateObject("w");
    auto* w = o->AddComponent<Waiter>();
    auto* other = world.CreateObject("keeper")->AddComponent<Waiter>();
    w->StartRoutine(w->Forever());
    other->StartRoutine(other->Forever());
    world.Step();
    EXPECT_EQ(w->log.size(), 3u);  // begin, the first tick at start, the tick of step 1
    // This stops Steps as well as Forever: otherwise step 2 would add "next 2" and a tick.
    other->StopAllRoutines();
    o->Destroy();
    world.Step();
    world.Step();
    EXPECT_EQ(other->log.size(), 3u);
}
