#pragma once
// The per-world list of Animation components, advanced in the world's animation phase in creation order.
// Internal to the animation module.

#include <memory>
#include <vector>

namespace engine {

class Animation;
class World;

class AnimationSystem {
public:
    /// The system of a world, hooking it into the world's animation phase on first use.
    static std::shared_ptr<AnimationSystem> For(World& world);

    void Add(Animation* animation);
    void Remove(Animation* animation);
    void Run();

private:
    std::vector<Animation*> members;  // null where one was removed during a run
    bool running = false;
    bool holes = false;
};

}  // namespace engine
