// skarnvale-bench dungeon: one step of a dungeon with 30 fighting monsters must take at most 0.5 ms; with 300, at
// most twelve times as long. The monsters are the regular families on open ground with a few walls, a hero
// walking a circle through them so that they chase, circle, strike and use their skills.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/hero/components/camera_components.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/profile_link.h"
#include "game/monsters/families/boar.h"
#include "game/monsters/families/giant_kind.h"
#include "game/monsters/families/goblin.h"
#include "game/monsters/families/ranged.h"
#include "game/monsters/families/slime.h"

namespace {

constexpr double kLimitMs = 0.5;
// Ten times the monsters may cost a fifth more than ten times the time: 0.4 ms at 30 allows 4.8 ms
// at 300.
constexpr double kLimitRatio = 12;

/// A hero that takes the blows and walks a circle.
struct BenchHero : engine::Component, Orvek_PlayerCom {
    float angle = 0;
    BenchHero() { profile = &hero::ProfileLink(); }
    // Leaves hp alone, so blows that arrive here can't end the fight while it is timed.
    bool PlayerHurt(engine::Object*, int, AttackInfo) override { return false; }
    void OnUpdate() override {
        // In radians: at 0.3 a second a full round takes about 21 seconds, and on a radius of 12
        // the hero covers 3.6 metres a second.
        angle += 0.3f * engine::Time::DeltaTime();
        Object().SetPosition({12 * std::cos(angle), 0, 12 * std::sin(angle)});
    }
};

/// The effect templates every monster makes at start, empty, so that the bench needs no baked content.
void WriteContent(const std::filesystem::path& root) {
    auto write = [&](const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    };
    // Box looks up Ground and Wall by name, so this has to be written and the root set before a
    // world is built.
    write("layers.json", R"({ "Default": 0, "Ground": 9, "Wall": 10, "Enemy": 12, "Invisible": 14 })");
    for (const char* p : {"Prefabs/attack/attack_01", "Prefabs/add magic attck/fire/fire_pfb",
                          "Prefabs/add magic attck/ice/ice_pfb", "Prefabs/add magic attck/flash/flash_pfb",
                          "Prefabs/add magic attck/toxin/toxin_pfb", "Prefabs/blood/blood_02"})
        write(std::string(p) + ".json", R"({ "template_version": 1, "name": "fx" })");
}

// The position is the middle of the box: the ground, 1 high at y -0.5, has its top at 0, where the
// monsters start.
void Box(engine::World& world, const char* layer, glm::vec3 at, glm::vec3 size) {
    engine::Object* o = world.CreateObject(layer);
    o->SetLayer(engine::LayerMask::NameToLayer(layer));
    o->SetPosition(at);
    o->AddComponent<engine::BoxCollider>()->SetSize(size);
}

// The id serves as both currentKey and registry key, so it must differ between the monsters of a
// world. The huge HP keeps them alive, so the count stays the same through the run. Braces
// evaluate left to right, so x is drawn before z and a seed repeats the same layout.
template <class T>
void Add(engine::World& world, engine::Object* hero, int id, float spread) {
    engine::Object* obj = world.CreateObject("Monster");
    auto* m = obj->AddComponent<T>();
    m->SetPlayerCom(hero);
    m->SetStartPosition({engine::Random::Range(-spread, spread), 0, engine::Random::Range(-spread, spread)});
    m->currentKey = id;
    m->HP = 1e9f;
    m->AP = 1;
    m->speedRun = 2.5f;
    m->AiAlertRadius = 60;  // every monster sees the hero and joins the fight
    m->AiAlertMoveRadius = 80;
    monsters::RegistryAdd(id, obj);
}

// Builds a seeded world, lets it run in, then times single steps and returns their median, which a
// few steps held up by other programs hardly move. Time and the random seed are process-wide, so
// they are reset here for the second run to start like the first. The number of steps must be at
// least 1, since the median is read from the middle of the list.
double MedianStepMs(int monsterCount, int steps) {
    engine::Time::Reset();
    engine::World world;
    engine::Random::Seed(11);
    Orvek_PlayerPref::hp = Orvek_PlayerPref::HP = 1e9f;
    // Made anew for each run and dropped again before the return, so no list carries over from 30
    // monsters to 300.
    Orvek_EnemyWaveController::enemyList.emplace();
    Box(world, "Ground", {0, -0.5f, 0}, {400, 1, 400});
    // The walls stand at x -24 to 18 with gaps of 2 between them, beyond the hero's circle of
    // radius 12.
    for (int w = 0; w < 8; ++w) Box(world, "Wall", {w * 6.0f - 24, 1, 20}, {4, 3, 0.5f});
    world.CreateObject("CameraRig")->AddComponent<Orvek_S_Camera>();  // the giants shake it
    engine::Object* hero = world.CreateObject("Hero");
    hero->AddComponent<BenchHero>()->selfObj = hero;
    // Grows with the square root so that the crowding stays equal: 30 monsters get a square of
    // side 30, 300 one of about 95, both 30 square metres a monster. With a fixed spread the ratio
    // would measure density as well as number.
    float spread = 15 * std::sqrt(monsterCount / 30.0f);
    for (int i = 0; i < monsterCount; ++i) {
        switch (i % 6) {
            case 0:
                Add<Orvek_EnemyCom_Small_Goblin>(world, hero, i + 1, spread);
                break;
            case 1:
                Add<Orvek_EnemyCom_Small_Boar>(world, hero, i + 1, spread);
                break;
            case 2:
                Add<Orvek_EnemyCom_Small_Slime>(world, hero, i + 1, spread);
                break;
            case 3:
                Add<Orvek_EnemyCom_Small_Giant>(world, hero, i + 1, spread);
                break;
            case 4:
                Add<Orvek_EnemyCom_Small_GoblinArcher>(world, hero, i + 1, spread);
                break;
            default:
                Add<Orvek_EnemyCom_Small_Maggot>(world, hero, i + 1, spread);
                break;
        }
    }
    // Untimed, so that the monsters' start-up work and first approach stay out of the figures.
    for (int i = 0; i < 120; ++i) world.Step();
    std::vector<double> times;
    for (int i = 0; i < steps; ++i) {
        auto start = std::chrono::steady_clock::now();
        world.Step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    // Only the middle element needs its sorted place; with 600 times that is index 300, the upper
    // of the two middle ones.
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    double median = times[times.size() / 2];
    // Printed only, to show whether the figure comes from a fight or from idle monsters; it
    // doesn't affect the result.
    int engaged = 0;
    for (auto* m : world.FindObjectsOfType<EnemyController>())
        if (m->aiAlertLockAimCom) ++engaged;
    std::printf("  %4d monsters (%d engaged in the last step): median %.3f ms a step (%d steps)\n", monsterCount,
                engaged, median, steps);
    Orvek_EnemyWaveController::enemyList.reset();
    return median;
}

int RunDungeon(const std::vector<std::string>& args) {
    int steps = 600;
    // A trailing --steps without a value is ignored, and text that is no number counts as 0 and is
    // raised to 10.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--steps") steps = std::max(10, std::atoi(args[i + 1].c_str()));
    auto root = std::filesystem::temp_directory_path() / "skarnvale-dungeon-bench";
    WriteContent(root);
    engine::Resources::SetRoot(root);
    std::printf("dungeon step\n");
    double one = MedianStepMs(30, steps);
    // These steps cost far more, so a fifth as many are timed: 120 for the default 600, but never
    // under 10.
    double ten = MedianStepMs(300, std::max(10, steps / 5));
    double ratio = ten / one;
    bool fast = one <= kLimitMs, scales = ratio <= kLimitRatio;
    std::printf("  30 monsters: %.3f ms (limit %.1f ms) %s\n", one, kLimitMs, fast ? "ok" : "TOO SLOW");
    std::printf("  300 monsters: %.1f times as long (limit %.0f) %s\n", ratio, kLimitRatio, scales ? "ok" : "TOO SLOW");
    return fast && scales ? 0 : 1;
}

const bench::Registrar dungeon_bench{"dungeon", "one step of a dungeon with 30 and with 300 fighting monsters",
                                     RunDungeon};

}  // namespace
