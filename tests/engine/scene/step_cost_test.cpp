// The step must not allocate per object: with a thousand busy objects, a steady step allocates nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace {
// Atomic because the replaced operator new serves the whole program, whichever thread calls it.
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would be taken for a lack of memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from malloc must go back through free, so both forms of delete are replaced along with
// new.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Mover : engine::Component {
    float speed = 1;
    void OnFixedUpdate() override { speed += 0.001f; }
    void OnUpdate() override { Object().Translate({speed * engine::Time::DeltaTime(), 0, 0}); }
    void OnLateUpdate() override { (void)Object().Position(); }
};

struct Idle : engine::Component {};

}  // namespace

TEST(StepCost, ASteadyStepAllocatesNothing) {
    engine::World world;
    for (int i = 0; i < 1000; ++i) {
        engine::Object* o = world.CreateObject("o");
        engine::Object* child = world.CreateObject("child", o);
        o->AddComponent<Mover>();
        child->AddComponent<Idle>()->SetEnabled(i % 2 == 0);
    }
    world.OnPhase(engine::StepPhase::Animation, [] {});
    // Start hooks and growing containers may allocate here; the count is taken only after these
    // steps, over the 60 that follow.
    for (int i = 0; i < 3; ++i) world.Step();  // starts everything

    long before = allocations;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 60; ++i) world.Step();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / 60;
    EXPECT_EQ(allocations - before, 0);
    std::printf("a step with 2000 objects: %.3f ms\n", ms);
}
