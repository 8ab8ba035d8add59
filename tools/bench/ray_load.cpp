#include "ray_load.h"

#include "engine/scene/random.h"
#include "engine/scene/world.h"

namespace bench {

void AddRayTargets(engine::World& world, int count, int) {
    for (int i = 0; i < count; ++i) {
        engine::Object* o = world.CreateObject("Target");
        o->SetLocalPosition({engine::Random::Range(-45.f, 45.f), 0, engine::Random::Range(-45.f, 45.f)});
    }
}

void AddRayCaster(engine::World&, int) {}

int LastHits() { return 0; }

}  // namespace bench
