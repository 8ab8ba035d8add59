// skarnvale-bench engine: one step of a busy scene. 1,000 objects, 30 of them animated skeletons, with 100 ray
// casts, must take at most 0.3 ms; ten times the load at most twelve times as long.

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench.h"
#include "engine/animation/animation.h"
#include "engine/animation/clip.h"
#include "engine/scene/component.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "ray_load.h"

namespace {

struct Load {
    int objects;    // every object, the skeletons' bones included
    int skeletons;  // animated skeletons among them
    int rays;       // ray casts in each step
};

constexpr int kBonesPerSkeleton = 20;  // a root and 19 bones: hips, spine, neck, head, two arms and two legs
constexpr double kLimitMs = 0.3;
constexpr double kLimitRatio = 12;

/// A walk cycle in code: every bone swings about its own axis, the root bobs.
std::shared_ptr<engine::AnimationClip> WalkClip(const std::vector<std::string>& bonePaths, float phase) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Walk";
    clip->wrapMode = engine::WrapMode::Loop;
    clip->length = 1;
    for (size_t i = 0; i < bonePaths.size(); ++i) {
        engine::AnimationCurve swing;
        swing.path = bonePaths[i];
        swing.target = engine::CurveTarget::Rotation;
        swing.interpolation = engine::Interpolation::Smooth;
        for (int k = 0; k <= 8; ++k) {
            float t = k / 8.f;
            float angle = 25 * std::sin(t * 6.2831853f + static_cast<float>(i) + phase);
            glm::quat q = glm::angleAxis(glm::radians(angle), glm::vec3(1, 0, 0));
            swing.times.push_back(t);
            swing.values.push_back({q.x, q.y, q.z, q.w});
        }
        clip->curves.push_back(std::move(swing));
    }
    engine::AnimationCurve bob;
    bob.path = "";
    bob.target = engine::CurveTarget::Position;
    for (int k = 0; k <= 4; ++k) {
        bob.times.push_back(k / 4.f);
        bob.values.push_back({0, 0.05f * (k % 2), 0, 0});
    }
    clip->curves.push_back(std::move(bob));
    clip->Finish();
    return clip;
}

/// Something that moves every step, as monsters, pickups and effects do.
class Drifter : public engine::Component {
public:
    glm::vec3 velocity{0};
    float halfSize = 45;

private:
    void OnUpdate() override {
        engine::Object& o = Object();
        o.SetLocalPosition(o.LocalPosition() + velocity * engine::Time::DeltaTime());
        if (glm::abs(o.LocalPosition().x) > halfSize) velocity.x = -velocity.x;
        if (glm::abs(o.LocalPosition().z) > halfSize) velocity.z = -velocity.z;
    }
};

// The ground grows with the load, so that a bigger scene is more of the same, not the same place crowded.
float HalfSize(const Load& load) { return 45 * std::sqrt(load.objects / 1000.f); }

// Creatures of a kind share their clips, as the game's models do: three kinds, each with its own walk.
constexpr int kKinds = 3;

void Build(engine::World& world, const Load& load) {
    engine::Random::Seed(7);
    const float half = HalfSize(load);
    int made = 0;
    std::vector<std::shared_ptr<engine::AnimationClip>> walks;
    for (int s = 0; s < load.skeletons; ++s) {
        engine::Object* root = world.CreateObject("Skeleton");
        root->SetLocalPosition({engine::Random::Range(-half, half), 0, engine::Random::Range(-half, half)});
        // hips -> spine -> chest -> neck -> head; chest -> arm chains; hips -> leg chains
        std::vector<std::string> paths;
        auto bone = [&](engine::Object* parent, const std::string& parentPath, const std::string& name) {
            engine::Object* b = world.CreateObject(name, parent);
            b->SetLocalPosition({0, 0.3f, 0});
            std::string path = parentPath.empty() ? name : parentPath + "/" + name;
            paths.push_back(path);
            return std::make_pair(b, path);
        };
        auto [hips, hipsPath] = bone(root, "", "Hips");
        auto [spine, spinePath] = bone(hips, hipsPath, "Spine");
        auto [chest, chestPath] = bone(spine, spinePath, "Chest");
        auto [neck, neckPath] = bone(chest, chestPath, "Neck");
        bone(neck, neckPath, "Head");
        for (const char* side : {"L", "R"}) {
            auto [a1, p1] = bone(chest, chestPath, std::string(side) + "UpperArm");
            auto [a2, p2] = bone(a1, p1, std::string(side) + "Forearm");
            bone(a2, p2, std::string(side) + "Hand");
            auto [l1, q1] = bone(hips, hipsPath, std::string(side) + "Thigh");
            auto [l2, q2] = bone(l1, q1, std::string(side) + "Calf");
            auto [l3, q3] = bone(l2, q2, std::string(side) + "Foot");
            bone(l3, q3, std::string(side) + "Toe");
        }
        if (walks.size() < kKinds) walks.push_back(WalkClip(paths, static_cast<float>(walks.size())));
        auto* animation = root->AddComponent<engine::Animation>();
        animation->AddClip(walks[static_cast<size_t>(s % kKinds)]);
        animation->Play("Walk");
        animation->State("Walk").time = engine::Random::Range(0.f, 1.f);
        made += 1 + static_cast<int>(paths.size());
    }
    bench::AddRayTargets(world, load.objects - made - 1, half);
    // Most of the scenery stands still; one thing in ten wanders about.
    int index = 0;
    for (engine::Object* root : world.Roots()) {
        if (root->Name() != "Target" || index++ % 10 != 0) continue;
        auto* drifter = root->AddComponent<Drifter>();
        drifter->velocity = {engine::Random::Range(-1.f, 1.f), 0, engine::Random::Range(-1.f, 1.f)};
        drifter->halfSize = half;
    }
    bench::AddRayCaster(world, load.rays, half);
}

int CountObjects(const engine::Object& o) {
    int n = 1;
    for (const engine::Object* c : o.Children()) n += CountObjects(*c);
    return n;
}

struct Measure {
    double medianMs;  // the median step of one round
    int objects;
    int hits;  // rays that hit in the last step
};

/// One round: a fresh scene, two seconds of warm-up, then the median of `steps` steps' wall-clock times.
Measure Round(const Load& load, int steps) {
    engine::Time::Reset();
    engine::World world;
    Build(world, load);
    int objects = 0;
    for (engine::Object* root : world.Roots()) objects += CountObjects(*root);
    for (int i = 0; i < 120; ++i) world.Step();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        auto start = std::chrono::steady_clock::now();
        world.Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return {times[times.size() / 2], objects, bench::LastHits()};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// Rounds of each load in turn, so that both meet the same machine; answers the median of the rounds' medians.
std::vector<double> Compare(const std::vector<Load>& loads, int rounds, int steps) {
    std::vector<std::vector<double>> medians(loads.size());
    std::vector<Measure> last(loads.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t i = 0; i < loads.size(); ++i) {
            last[i] = Round(loads[i], loads[i].objects > 1000 ? std::max(10, steps / 5) : steps);
            medians[i].push_back(last[i].medianMs);
        }
    std::vector<double> result;
    for (size_t i = 0; i < loads.size(); ++i) {
        auto [low, high] = std::minmax_element(medians[i].begin(), medians[i].end());
        result.push_back(Median(medians[i]));
        std::printf("  %6d objects, %4d skeletons, %5d rays: %.3f ms a step (rounds %.3f to %.3f; %d hits)\n",
                    last[i].objects, loads[i].skeletons, loads[i].rays, result.back(), *low, *high, last[i].hits);
    }
    return result;
}

// Keeps the measuring thread on the core it runs on, so that a move to another core does not throw away the
// scene's warm cache in the middle of a round.
void StayOnThisCore() {
    int core = sched_getcpu();
    if (core < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    sched_setaffinity(0, sizeof set, &set);
}

int RunEngine(const std::vector<std::string>& args) {
    int steps = 600, rounds = 5;
    bool parts = false;
    Load only{0, 0, 0};
    for (size_t i = 0; i < args.size(); ++i) {
        // --load OBJECTS,SKELETONS,RAYS measures that load alone, for a profiler to watch
        if (args[i] == "--load" && i + 1 < args.size())
            std::sscanf(args[i + 1].c_str(), "%d,%d,%d", &only.objects, &only.skeletons, &only.rays);
        if (args[i] == "--steps" && i + 1 < args.size()) steps = std::max(10, std::atoi(args[i + 1].c_str()));
        if (args[i] == "--rounds" && i + 1 < args.size()) rounds = std::max(1, std::atoi(args[i + 1].c_str()));
        if (args[i] == "--parts") parts = true;
    }
    StayOnThisCore();
    std::printf(
        "engine step: the median of %d rounds, each the median of its steps after a warm-up "
        "on one core\n  (%s)\n",
        rounds, bench::MachineLine().c_str());
    if (only.objects > 0) {
        Compare({only}, rounds, steps);
        return 0;
    }
    if (parts) {
        // The same scenes without rays, and without skeletons, to see which part grows faster than the load.
        Compare({Load{1000, 0, 0}, Load{10000, 0, 0}}, rounds, steps / 2);
        Compare({Load{1000, 30, 0}, Load{10000, 300, 0}}, rounds, steps / 2);
        Compare({Load{1000, 0, 100}, Load{10000, 0, 1000}}, rounds, steps / 2);
    }
    std::vector<double> both = Compare({Load{1000, 30, 100}, Load{10000, 300, 1000}}, rounds, steps);
    double one = both[0], ratio = both[1] / both[0];
    bool fast = one <= kLimitMs, scales = ratio <= kLimitRatio;
    std::printf("  one load: %.3f ms (limit %.1f ms) %s\n", one, kLimitMs, fast ? "ok" : "TOO SLOW");
    std::printf("  ten times the load: %.1f times as long (limit %.0f) %s\n", ratio, kLimitRatio,
                scales ? "ok" : "TOO SLOW");
    return fast && scales ? 0 : 1;
}

const bench::Registrar engine_bench{"engine", "one step of 1,000 objects, 30 skeletons and 100 rays", RunEngine};

}  // namespace
