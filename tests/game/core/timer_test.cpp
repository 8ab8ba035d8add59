/*
 * Runs Orvek_Timer against the engine clock. Advance moves the clock on by one frame and Update
 * then runs the entries that have come due, so RunFor and Steps make the two calls in that order.
 * Both the timer and the clock are shared by the whole process, which is why the fixture resets
 * them before each test. A callback returns true to stay in the list and false to leave it.
 */
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "game/core/world/timer.h"

namespace {

void RunFor(double seconds) {
    const double end = engine::Time::TimeSinceStart() + seconds;
    // Stops at the first frame on or past the end, so a run can be up to one frame too long; the
    // tests leave room for that.
    while (engine::Time::TimeSinceStart() < end) {
        engine::Time::Advance();
        Orvek_Timer::GetInstance().Update();
    }
}

void Steps(int count) {
    for (int i = 0; i < count; ++i) {
        engine::Time::Advance();
        Orvek_Timer::GetInstance().Update();
    }
}

class Timer : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        // Entries left by an earlier test capture its local variables by reference and must go
        // before the next Update.
        Orvek_Timer::GetInstance().Clear();
    }
};

TEST_F(Timer, AnEntryRunsOnlyOnceItsIntervalHasPassed) {
    double ranAt = -1;
    Orvek_Timer::GetInstance().Add(30, {"Once", [&] {
                                            ranAt = engine::Time::TimeSinceStart();
                                            return false;
                                        }});
    RunFor(29.9);
    EXPECT_LT(ranAt, 0);
    RunFor(0.2);
    EXPECT_GT(ranAt, 30);
    EXPECT_TRUE(Orvek_Timer::GetInstance().Entries().empty());
}

TEST_F(Timer, RepeatingEntriesWaitAWholeIntervalAfterEachRun) {
    int runs = 0;
    Orvek_Timer::GetInstance().Add(1, {"Tick", [&] { return ++runs < 100; }});
    // Runs fall just after 1, 2 and 3 seconds; the spare half second absorbs the rounding up to
    // whole frames.
    RunFor(3.5);
    EXPECT_EQ(runs, 3);
    Orvek_Timer::GetInstance().Update();  // no time passed: nothing runs twice in a frame
    EXPECT_EQ(runs, 3);
}

TEST_F(Timer, PausedTimeBarelyMoves) {
    int runs = 0;
    Orvek_Timer::GetInstance().Add(5, {"Tick", [&] { return ++runs > 0; }});
    // At this scale a minute counts as 0.06 seconds, far short of the interval of 5.
    engine::Time::SetTimeScale(0.001f);
    for (int i = 0; i < 60 * 60; ++i) {  // a minute of real time
        engine::Time::Advance();
        Orvek_Timer::GetInstance().Update();
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(Timer, RemoveFindsEveryEntryOfThatOwnerAndMethod) {
    auto& timer = Orvek_Timer::GetInstance();
    int a = 0, b = 0;
    timer.Add(0, {"A", [&] { return ++a > 0; }});
    timer.Add(0, {"A", [&] { return ++a > 0; }});
    timer.Add(0, {"B", [&] { return ++b > 0; }});
    timer.Add(0, Orvek_Timer::Callback{});  // no callback: ignored
    EXPECT_EQ(timer.Entries().size(), 3u);
    // The callable is not compared, so a null one still matches both entries named A.
    timer.Remove({"A", nullptr});
    ASSERT_EQ(timer.Entries().size(), 1u);
    RunFor(0.05);
    EXPECT_EQ(a, 0);
    EXPECT_GT(b, 0);
}

TEST_F(Timer, ACallbackThatRemovesOthersDoesNotCostAnInnocentEntry) {
    auto& timer = Orvek_Timer::GetInstance();
    std::vector<std::string> ran;
    timer.Add(0, {"Early", [&] {
                      ran.push_back("Early");
                      return true;
                  }});
    // Removing Early shifts the entries behind it while the pass is still going on. Late must
    // still get its turn, and the false returned here must take out Cleaner itself, not the entry
    // that moved into its place.
    timer.Add(0, {"Cleaner", [&] {
                      ran.push_back("Cleaner");
                      timer.Remove({"Early", nullptr});
                      return false;  // one-shot
                  }});
    timer.Add(0, {"Late", [&] {
                      ran.push_back("Late");
                      return true;
                  }});
    Steps(1);
    ASSERT_EQ(timer.Entries().size(), 1u);
    EXPECT_EQ(timer.Entries().front().func.method, "Late");
    EXPECT_EQ(ran, (std::vector<std::string>{"Early", "Cleaner", "Late"}));
}

TEST_F(Timer, EntriesAddedDuringAPassWaitForTheirInterval) {
    auto& timer = Orvek_Timer::GetInstance();
    int inner = 0;
    timer.Add(0, {"Outer", [&] {
                      timer.Add(0, {"Inner", [&] { return ++inner < 0; }});
                      return false;
                  }});
    Steps(1);  // Outer runs and adds Inner, which is not yet due
    EXPECT_EQ(inner, 0);
    Steps(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(Timer, EntriesDieWithTheirOwner) {
    struct Owner : engine::Referent {};
    auto& timer = Orvek_Timer::GetInstance();
    int runs = 0;
    auto owner = std::make_unique<Owner>();
    timer.Add(0, {owner.get(), "Poll", [&] { return ++runs > 0; }});
    RunFor(0.05);
    const int before = runs;
    EXPECT_GT(before, 0);
    // Nobody calls Remove: the next pass has to notice that the owner is gone, drop the entry and
    // not run it.
    owner.reset();
    RunFor(0.05);
    EXPECT_EQ(runs, before);
    EXPECT_TRUE(timer.Entries().empty());
}

}  // namespace
