#include "engine/animation/animation_system.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animation.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {

std::shared_ptr<AnimationSystem> AnimationSystem::For(World& world) {
    // The world's phase work holds the system; when the world goes, so does the system, and a new world at the
    // same address finds the entry expired and hooks in afresh.
    static std::vector<std::pair<World*, std::weak_ptr<AnimationSystem>>> systems;
    for (auto& [w, weak] : systems)
        if (w == &world)
            if (auto system = weak.lock()) return system;
    std::erase_if(systems, [&](const auto& entry) { return entry.first == &world || entry.second.expired(); });
    auto system = std::make_shared<AnimationSystem>();
    world.OnPhase(StepPhase::Animation, [system] { system->Run(); });
    systems.emplace_back(&world, system);
    return system;
}

void AnimationSystem::Add(Animation* animation) { members.push_back(animation); }

void AnimationSystem::Remove(Animation* animation) {
    auto it = std::find(members.begin(), members.end(), animation);
    if (it == members.end()) return;
    if (running) {
        *it = nullptr;
        holes = true;
    } else {
        members.erase(it);
    }
}

void AnimationSystem::Run() {
    const float seconds = Time::DeltaTime();
    running = true;
    // Components created by an event handler join in the next step.
    const size_t count = members.size();
    for (size_t i = 0; i < count; ++i)
        if (Animation* animation = members[i]; animation && animation->IsActiveAndEnabled())
            animation->Advance(seconds);
    running = false;
    if (holes) {
        std::erase(members, nullptr);
        holes = false;
    }
}

}  // namespace engine
