#pragma once
// The ray-casting part of the engine benchmark: colliders to hit and a component that casts at them each step.

namespace engine {
class World;
}

namespace bench {

/// Adds `count` root objects named "Target" with colliders, spread over the ground; `seed` varies their places.
void AddRayTargets(engine::World& world, int count, int seed);
/// Adds one object whose update casts `rays` rays down onto the targets.
void AddRayCaster(engine::World& world, int rays);
/// How many of the last step's rays hit something.
int LastHits();

}  // namespace bench
