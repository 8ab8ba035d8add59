#include "ray_load.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

namespace bench {

namespace {

int lastHits = 0;
constexpr float kLength = 30;  // metres of each ray

// Casts its rays each update, as the hero's feet, the monsters' eyes and the touch screens do: mostly straight
// down onto the ground, some sideways along it. A sideways ray starts where its whole length lies over the
// ground, so that each ray walks as far in a small scene as in a large one.
class RayCaster : public engine::Component {
public:
    int rays = 0;
    float halfSize = 45;

private:
    void OnUpdate() override {
        int hits = 0;
        const glm::vec3 sideways = glm::normalize(glm::vec3(1, -0.05f, 0.3f));
        const glm::vec3 reach = sideways * kLength;
        for (int i = 0; i < rays; ++i) {
            const bool down = i % 4 != 3;
            glm::vec3 from{engine::Random::Range(-halfSize, halfSize - (down ? 0 : reach.x)), 10,
                           engine::Random::Range(-halfSize, halfSize - (down ? 0 : reach.z))};
            if (engine::Physics::Raycast(from, down ? glm::vec3(0, -1, 0) : sideways, kLength)) ++hits;
        }
        lastHits = hits;
    }
};

}  // namespace

void AddRayTargets(engine::World& world, int count, float halfSize) {
    for (int i = 0; i < count; ++i) {
        engine::Object* o = world.CreateObject("Target");
        o->SetLocalPosition(
            {engine::Random::Range(-halfSize, halfSize), 0, engine::Random::Range(-halfSize, halfSize)});
        o->SetLayer(i % 8);
        if (i % 2 == 0) {
            auto* box = o->AddComponent<engine::BoxCollider>();
            box->SetSize({1.5f, 1, 1.5f});
        } else {
            o->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
        }
    }
}

void AddRayCaster(engine::World& world, int rays, float halfSize) {
    auto* caster = world.CreateObject("RayCaster")->AddComponent<RayCaster>();
    caster->rays = rays;
    caster->halfSize = halfSize;
}

int LastHits() { return lastHits; }

}  // namespace bench
