// The proximity watcher: reach at the trigger distance, callbacks that leave, entries flagged mid-step.

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "game/story/village/distance_detection.h"

namespace {

// Drives the proximity watcher by hand, one Update per step. The watcher is a singleton while each
// test has its own world, so SetUp drops entries and the measured object, which would otherwise
// point into a world already gone.
class WatcherTest : public ::testing::Test {
protected:
    void SetUp() override { watcher.Clear(), watcher.transMain = nullptr; }
    engine::World world;
    Orvek_DistanceDetection& watcher = Orvek_DistanceDetection::GetInstance();
    engine::Object* At(const char* name, glm::vec3 p) {
        engine::Object* o = world.CreateObject(name);
        o->SetPosition(p);
        return o;
    }
};

TEST_F(WatcherTest, ReportsNothingWithoutTheMeasuredObject) {
    int calls = 0;
    // The comma expression counts the call and still returns true, which keeps the callback
    // registered.
    watcher.Add(At("npc", {0, 0, 0}), 5, "npc", [&](auto&) { return ++calls, true; });
    watcher.Update();
    EXPECT_EQ(calls, 0);
}

TEST_F(WatcherTest, AnEntryExactlyAtItsDistanceIsReached) {
    watcher.transMain = At("hero", {0, 0, 0});
    std::vector<std::string> reached;
    watcher.Add(At("near", {1.2f, 0, 0}), 1.2f, "near", [&](auto& info) { return reached.push_back(info.tag), true; });
    // Callbacks belong to the watcher and not to one entry, so this one, added without a callback,
    // would also show up in the list if 1.3 counted as within 1.2.
    watcher.AddInfo(At("far", {0, 0, 1.3f}), 1.2f, "far");
    watcher.Update();
    EXPECT_EQ(reached, std::vector<std::string>{"near"});
}

TEST_F(WatcherTest, EveryCallbackRunsAndThoseAnsweringFalseLeave) {
    watcher.transMain = At("hero", {0, 0, 0});
    int first = 0, second = 0;
    watcher.Add(At("npc", {0.5f, 0, 0}), 1, "npc", [&](auto&) { return ++first, false; });
    watcher.AddCallbackFunc([&](auto&) { return ++second, true; });
    watcher.Update();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // Answering false removes the callback and leaves the entry, so the second one is called again
    // on the next update.
    EXPECT_EQ(watcher.CallbackCount(), 1u);
    watcher.Update();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(WatcherTest, AnEntryFlaggedByACallbackCountsForTheRestOfTheStepAndLeavesAtTheNext) {
    watcher.transMain = At("hero", {0, 0, 0});
    int after = 0;
    // RemoveInfo only flags the entry, so callbacks later in the same update still receive it. The
    // next update drops it before calling anyone.
    watcher.Add(At("npc", {0, 0, 0.5f}), 1, "npc", [&](auto& info) { return watcher.RemoveInfo(&info), true; });
    watcher.AddCallbackFunc([&](auto&) { return ++after, true; });
    watcher.Update();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(watcher.Infos().size(), 1u);
    watcher.Update();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(watcher.Infos().empty());
}

TEST_F(WatcherTest, AWatchedObjectThatIsGoneIsSkipped) {
    watcher.transMain = At("hero", {0, 0, 0});
    int calls = 0;
    engine::Object* npc = At("npc", {0, 0, 0});
    watcher.Add(npc, 1, "npc", [&](auto&) { return ++calls, true; });
    npc->Destroy();
    // The step carries out the destruction. The entry outlives its object, and at distance zero it
    // would be reported if the watcher did not notice that the object is gone.
    world.Step();
    watcher.Update();
    EXPECT_EQ(calls, 0);
}

}  // namespace
