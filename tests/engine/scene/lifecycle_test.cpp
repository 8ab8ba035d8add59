/*
 * Pins down when each component hook runs, by comparing the Journal that Probe writes with an
 * exact list. The order within a step is start, fixed, update and late, with scene changes,
 * activation, quitting and pausing tested around it. The Journal is shared by all tests, so each
 * one that reads it clears it first, often just after the setup to leave out the create and enable
 * entries. A very large fixed time step keeps fixed updates out of lists that are about something
 * else.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "probe.h"

using engine::Object;
using engine::World;
using test::Entries;
using test::Journal;
using test::Probe;
using ::testing::ElementsAre;

namespace {

Probe* AddProbe(Object* o, const std::string& label) {
    // The label is set before the creation hook, as a scene would bind it.
    test::Journal().clear();
    // AddComponent runs the create and enable hooks at once, so those two entries read "probe."
    // and the label shows from the next hook on.
    Probe* p = o->AddComponent<Probe>();
    p->label = label;
    return p;
}

}  // namespace

TEST(Lifecycle, OneStepRunsTheHooksInTheirPhases) {
    Journal().clear();
    World world;
    Object* o = world.CreateObject("a");
    auto* p = o->AddComponent<Probe>();
    EXPECT_THAT(Journal(), ElementsAre("probe.create", "probe.enable"));
    Journal().clear();
    // With the fixed step as long as a frame, each step brings exactly one fixed update.
    engine::Time::SetFixedDeltaTime(1.0f / 60);
    world.Step();
    EXPECT_THAT(Journal(), ElementsAre("probe.start", "probe.fixed", "probe.update", "probe.late"));
    Journal().clear();
    world.Step();
    // Start is missing here: it runs once, before the component's first update.
    EXPECT_THAT(Journal(), ElementsAre("probe.fixed", "probe.update", "probe.late"));
    EXPECT_EQ(p->TypeName(), "Probe");
}

TEST(Lifecycle, UpdatesFollowCreationOrderAndNewcomersWaitForTheNextStep) {
    World world;
    engine::Time::SetFixedDeltaTime(1000);  // no fixed steps in the way
    Object* o = world.CreateObject("a");
    Probe* first = o->AddComponent<Probe>();
    first->label = "first";
    Object* b = world.CreateObject("b");
    Probe* second = b->AddComponent<Probe>();
    second->label = "second";
    first->onUpdate = [&world](Probe& self) {
        // Only the first step makes the newcomer.
        if (engine::Time::FrameCount() != 1) return;
        Probe* late = world.CreateObject("late")->AddComponent<Probe>();
        // Its create and enable entries were written before this line, so they appear as "probe."
        // in the middle of the updates, while its start already reads "late.".
        late->label = "late";
        self.onUpdate = nullptr;
    };
    Journal().clear();
    world.Step();
    // Started before animation, but neither updated nor late-updated in the step that made it.
    EXPECT_THAT(Journal(), ElementsAre("first.start", "second.start", "first.update", "probe.create", "probe.enable",
                                       "second.update", "late.start", "first.late", "second.late"));
    Journal().clear();
    world.Step();
    EXPECT_THAT(Entries("late."), ElementsAre("late.update", "late.late"));
}

TEST(Lifecycle, DisabledComponentGetsMessagesAndDestroyButNoStartOrUpdate) {
    World world;
    Object* o = world.CreateObject("a");
    Probe* p = AddProbe(o, "p");
    // Disabled before the first step, so its start is never due; messages still reach it.
    p->SetEnabled(false);
    world.Step();
    EXPECT_TRUE(o->SendMessage("Ping", 3));
    EXPECT_EQ(p->pings, 3);
    // The result tells whether any component answered, and no one here has a method of that name.
    EXPECT_FALSE(o->SendMessage("Nobody"));
    o->Destroy();
    world.Step();
    // There is one disable entry only: destroying a component that is already disabled does not
    // disable it again.
    EXPECT_THAT(Journal(), ElementsAre("probe.create", "probe.enable", "p.disable", "p.ping", "p.destroy"));
}

TEST(Lifecycle, InactiveParentHoldsBackStartUntilActivated) {
    World world;
    Object* parent = world.CreateObject("parent");
    Object* child = world.CreateObject("child", parent);
    // Deactivated before the component is added, so adding it runs the create hook but holds back
    // enable.
    parent->SetActive(false);
    Journal().clear();
    Probe* p = child->AddComponent<Probe>();
    world.Step();
    EXPECT_THAT(Journal(), ElementsAre("probe.create"));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent; only the state in the hierarchy changes.
    EXPECT_TRUE(child->ActiveSelf());
    parent->SetActive(true);
    world.Step();
    EXPECT_THAT(Journal(), ElementsAre("probe.create", "probe.enable", "probe.start", "probe.fixed", "probe.update",
                                       "probe.late"));
    EXPECT_TRUE(p->IsActiveAndEnabled());
}

namespace {

// A scene loader that makes two objects with probes named after the scene.
bool MakeScene(World& world, std::string_view name, engine::Scene&) {
    // The labels are set after AddComponent, as in AddProbe, yet the create entries carry them,
    // because hooks wait while a loader is running.
    for (const char* part : {"1", "2"}) {
        Probe* p = world.CreateObject(std::string(name) + part)->AddComponent<Probe>();
        p->label = std::string(name) + part;
    }
    return true;
}

}  // namespace

TEST(Lifecycle, SceneChangeRunsAllOldDestroysThenAllCreatesThenAllStarts) {
    World world;
    engine::Time::SetFixedDeltaTime(1000);
    world.SetSceneLoader(MakeScene);
    world.LoadScene("A");
    world.Step();
    world.Step();
    EXPECT_EQ(world.CurrentSceneName(), "A");
    Object* kept = world.CreateObject("kept");
    kept->KeepAcrossScenes();
    Probe* keeper = kept->AddComponent<Probe>();
    keeper->label = "kept";

    // Something made by a destroy hook while A unloads belongs to the scene that replaces it.
    world.Find("A1")->GetComponent<Probe>()->onDestroy = [&world](Probe&) { world.CreateObject("leftover"); };
    world.LoadScene("B");
    Journal().clear();
    world.Step();
    // The loader's creation hooks wait until it has set every field, so they already see the labels.
    std::vector<std::string> changes;
    for (const std::string& e : Journal())
        if (e.find(".destroy") != std::string::npos || e.find(".create") != std::string::npos) changes.push_back(e);
    // The kept object has no entry, so it is neither destroyed nor created again by the change.
    EXPECT_THAT(changes, ElementsAre("A1.destroy(unloading)", "A2.destroy(unloading)", "B1.create", "B2.create"));
    // The new scene starts in the step that loads it, so no picture shows it unprepared; it updates from the next.
    EXPECT_THAT(Entries("B"), ElementsAre("B1.create", "B1.enable", "B2.create", "B2.enable", "B1.start", "B2.start"));
    Journal().clear();
    world.Step();
    EXPECT_THAT(Entries("B"), ElementsAre("B1.update", "B2.update", "B1.late", "B2.late"));
    EXPECT_EQ(world.CurrentSceneName(), "B");
    EXPECT_TRUE(world.Find("kept"));
    EXPECT_FALSE(world.Find("A1"));
    EXPECT_FALSE(world.IsUnloading());
    ASSERT_TRUE(world.Find("leftover"));
    EXPECT_EQ(world.Find("leftover")->GetScene(), world.ActiveScene());
    // A second change shows that the leftover really belonged to B: it goes when B does.
    world.LoadScene("A");
    world.Step();
    EXPECT_FALSE(world.Find("leftover"));
}

TEST(Lifecycle, SceneOnTopKeepsTheCurrentNameAndGoesWithTheNextChange) {
    World world;
    world.SetSceneLoader(MakeScene);
    world.LoadScene("Village");
    world.Step();
    world.LoadSceneOnTop("Shop");
    world.Step();
    // The scene on top adds its objects but does not become the current one, so code asking for
    // the name still gets the village.
    EXPECT_EQ(world.CurrentSceneName(), "Village");
    EXPECT_TRUE(world.IsSceneLoaded("Shop"));
    EXPECT_TRUE(world.Find("Shop1"));
    // An ordinary load replaces everything loaded, the scene on top included.
    world.LoadScene("Map");
    world.Step();
    EXPECT_FALSE(world.IsSceneLoaded("Shop"));
    EXPECT_FALSE(world.Find("Shop1"));
    EXPECT_FALSE(world.Find("Village1"));
}

TEST(Lifecycle, FailedSceneLoadIsReported) {
    World world;
    // A loader reports failure by returning false; the world turns that into an error naming the
    // scene.
    world.SetSceneLoader([](World&, std::string_view, engine::Scene&) { return false; });
    world.LoadScene("Nowhere");
    world.Step();
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("Nowhere"), std::string::npos);
}

TEST(Lifecycle, QuitTellsEveryComponentThenDestroysWithQuittingSet) {
    // Held by pointer so that the test can destroy the world itself after Quit.
    auto world = std::make_unique<World>();
    Object* kept = world->CreateObject("kept");
    // Surviving scene changes does not spare an object from quitting.
    kept->KeepAcrossScenes();
    AddProbe(kept, "a");
    Journal().clear();
    world->Quit();
    EXPECT_THAT(Journal(), ElementsAre("a.quit", "a.disable", "a.destroy(quitting)"));
    world.reset();
    // Still the same three entries: the world's destructor must not run the hooks again after
    // Quit.
    EXPECT_EQ(Journal().size(), 3u);
}

TEST(Lifecycle, PausingReachesComponentsOfActiveObjects) {
    struct Pauser : engine::Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool paused) override { seen.push_back(paused); }
    };
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Pauser>();
    Object* hidden = world.CreateObject("b");
    auto* b = hidden->AddComponent<Pauser>();
    // An object hidden before the pause hears neither the pause nor the resume.
    hidden->SetActive(false);
    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_THAT(a->seen, ElementsAre(true, false));
    EXPECT_TRUE(b->seen.empty());
}

namespace {

struct Counter : engine::Component {
    int updates = 0, lates = 0;
    void OnUpdate() override { ++updates; }
};
// Declares no hook of its own, so its updates count only if the inherited one is found.
struct InheritsCounter : Counter {};
// Being polymorphic and holding data, this base takes up room of its own ahead of the Component
// part in MixedCounter.
struct Elsewhere {
    virtual ~Elsewhere() = default;
    int padding = 0;
};
// With Elsewhere first, a pointer to the Component part usually differs from one to the whole
// object, so hooks must be called through a properly converted pointer. One hook is inherited and
// one is its own, and both must run in each of the three steps.
struct MixedCounter : Elsewhere, Counter {
    void OnLateUpdate() override { ++lates; }
};

}  // namespace

TEST(Lifecycle, HooksAreFoundThroughInheritanceAndMixins) {
    World world;
    auto* plain = world.CreateObject("a")->AddComponent<Counter>();
    auto* inherited = world.CreateObject("b")->AddComponent<InheritsCounter>();
    auto* mixed = world.CreateObject("c")->AddComponent<MixedCounter>();
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_EQ(plain->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_EQ(mixed->updates, 3);
    EXPECT_EQ(mixed->lates, 3);
}
