/*
 * Covers what happens to those who still point at an object when it goes. Destroy marks the object
 * and the step removes it at its end; from then on handles read as none and callback lists skip
 * the dead owner. The tests therefore follow a pattern of destroy, step, then look. Probe's hooks
 * and the shared Journal show the order in which things ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/callbacks.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "probe.h"

using engine::Handle;
using engine::Object;
using engine::World;
using test::Journal;
using test::Probe;
using ::testing::ElementsAre;

TEST(Handles, ReadAsNoneOnceTheTargetIsGoneEvenWhenItsSlotIsReused) {
    World world;
    Object* o = world.CreateObject("a");
    Handle<Object> object(o);
    Handle<Probe> probe(o->AddComponent<Probe>());
    o->Destroy();
    EXPECT_TRUE(object) << "destroy waits for the end of the step";
    EXPECT_TRUE(o->IsDoomed());
    world.Step();
    EXPECT_FALSE(object);
    EXPECT_FALSE(probe);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_TRUE(object == nullptr);

    // A handle that remembered only the slot would now find "b" through the old reference.
    Object* reuse = world.CreateObject("b");  // takes the freed slot
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_FALSE(Handle<Object>(reuse) == object);
    EXPECT_FALSE(Handle<Object>());
}

TEST(Handles, DestroyWithDelayCountsGameTime) {
    World world;
    engine::Time::SetTimeScale(0.5f);
    Handle<Object> o(world.CreateObject("a"));
    o->Destroy(0.5f);  // one second of real time at half speed
    // Each step adds 0.5 / 60 s of game time, so 59 steps reach about 0.492, just short of the
    // delay; the 60th gets to 0.5, and one more allows for rounding.
    for (int i = 0; i < 59; ++i) world.Step();
    EXPECT_TRUE(o);
    world.Step();
    world.Step();
    EXPECT_FALSE(o);
}

TEST(Handles, DestroyingParentTakesChildrenAndDoubleDestroyIsHarmless) {
    World world;
    Object* parent = world.CreateObject("parent");
    Object* child = world.CreateObject("child", parent);
    Handle<Object> c(child);
    child->Destroy();
    parent->Destroy();
    parent->Destroy();
    // This delayed request falls on an object already doomed, which the next step removes.
    child->Destroy(0.1f);
    world.Step();
    EXPECT_FALSE(c);
    EXPECT_TRUE(world.Roots().empty());
    // Ten steps are about 0.167 s at normal speed, so the 0.1 s delay runs out while its object is
    // long gone.
    for (int i = 0; i < 10; ++i) world.Step();
}

TEST(Handles, DestroyDuringUpdateLetsEveryoneFinishTheStep) {
    World world;
    std::vector<Probe*> probes;
    for (int i = 0; i < 3; ++i) {
        probes.push_back(world.CreateObject("o" + std::to_string(i))->AddComponent<Probe>());
        probes.back()->label = "p" + std::to_string(i);
    }
    // The first destroys everything, itself included, in its first update.
    probes[0]->onUpdate = [&world](Probe&) {
        for (Object* root : world.Roots()) root->Destroy();
    };
    // The new object was not among those doomed by p0, so it must outlive the step that is
    // removing them.
    probes[1]->onDestroy = [&world](Probe&) { world.CreateObject("made in a destroy hook"); };
    Journal().clear();
    world.Step();
    std::vector<std::string> updates, destroys;
    for (auto& e : Journal()) {
        if (e.ends_with(".update")) updates.push_back(e);
        if (e.ends_with(".destroy")) destroys.push_back(e);
    }
    EXPECT_THAT(updates, ElementsAre("p0.update", "p1.update", "p2.update"));
    EXPECT_THAT(destroys, ElementsAre("p0.destroy", "p1.destroy", "p2.destroy"));
    ASSERT_EQ(world.Roots().size(), 1u);
    EXPECT_EQ(world.Roots()[0]->Name(), "made in a destroy hook");
}

TEST(Handles, DestroyHookMayDestroyAnotherObject) {
    World world;
    Probe* a = world.CreateObject("a")->AddComponent<Probe>();
    Handle<Object> b(world.CreateObject("b"));
    // The handle is captured by value and tested first, so the hook also copes with b having gone
    // before a.
    a->onDestroy = [b](Probe&) {
        if (b) b->Destroy();
    };
    a->Object().Destroy();
    world.Step();
    EXPECT_FALSE(b);
}

namespace {

// The two methods add amounts of different size, so the total tells which one ran: 1 for Hear, 100
// for Other.
struct Listener : engine::Component {
    int heard = 0;
    void Hear(int n) { heard += n; }
    void Other(int n) { heard += 100 * n; }
};

}  // namespace

TEST(Callbacks, AreRemovedByOwnerAndMethodAndDieWithTheirOwner) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Listener>();
    auto* b = world.CreateObject("b")->AddComponent<Listener>();
    engine::CallbackList<int> list;
    list.Add(a, &Listener::Hear);
    list.Add(a, &Listener::Other);
    list.Add(b, &Listener::Hear);
    list.Remove(a, &Listener::Other);
    list.Invoke(1);
    EXPECT_EQ(a->heard, 1);
    EXPECT_EQ(b->heard, 1);

    Handle<Listener> gone(b);
    b->Object().Destroy();
    world.Step();
    ASSERT_FALSE(gone);
    list.Invoke(1);  // must not reach the destroyed listener
    EXPECT_EQ(a->heard, 2);
    // The dead owner's entry no longer counts, though nobody removed it by hand.
    EXPECT_EQ(list.Count(), 1u);
    list.RemoveAll(a);
    EXPECT_EQ(list.Count(), 0u);
}

TEST(Callbacks, RemovingAndAddingDuringInvokeIsSafe) {
    World world;
    auto* a = world.CreateObject("a")->AddComponent<Listener>();
    auto* b = world.CreateObject("b")->AddComponent<Listener>();
    engine::CallbackList<int> list;
    // Runs first, as it was added first, and takes b out before its turn in the same call.
    list.Add(a, [&](int) {
        list.Remove(b, &Listener::Hear);
        list.Add(a, &Listener::Other);  // heard from the next call on
    });
    list.Add(b, &Listener::Hear);
    list.Invoke(1);
    EXPECT_EQ(b->heard, 0);
    EXPECT_EQ(a->heard, 0);
    list.Invoke(1);
    // The second call adds Other once more, but only the one added by the first call is heard:
    // 100, not 200.
    EXPECT_EQ(a->heard, 100);
}
