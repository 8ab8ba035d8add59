#pragma once
// The ray-casting part of the engine benchmark: colliders to hit and a component that casts at them each step.

namespace engine {
class World;
}

namespace bench {

/// Adds `count` root objects named "Target" with box or sphere colliders, spread over a square of ground
/// `halfSize` metres from the centre each way.
void AddRayTargets(engine::World& world, int count, float halfSize);
/// Adds one object whose update casts `rays` rays over the same square: most down onto it, some along it.
void AddRayCaster(engine::World& world, int rays, float halfSize);
/// How many of the last step's rays hit something.
int LastHits();

}  // namespace bench
