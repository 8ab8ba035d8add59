#pragma once
// Runs one step of the world with the input gathered since the last one. Shared by the host's real-time loop
// and the play-by-script tool, so that both hand the game touches, the back key and typed text the same way.

#include "engine/input/touch_feed.h"

namespace engine {
class World;
}

namespace engine::host {

class StepDriver {
public:
    explicit StepDriver(World& world) : world(world) {}

    TouchFeed& Feed() { return feed; }
    /// The back key was pressed; the next step sees it, once.
    void PressBack() { ++backPresses; }

    /// Hands this step's touches to the game and steps the world.
    void Step();

    World& GetWorld() { return world; }

private:
    World& world;
    TouchFeed feed;
    int backPresses = 0;
};

}  // namespace engine::host
