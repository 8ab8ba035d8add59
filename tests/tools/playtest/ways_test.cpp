#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/baked_colliders.h"
#include "ways.h"

using engine::BoxCollider;
using engine::LayerMask;
using engine::Object;
using engine::World;

namespace {

constexpr float kStep = 0.5f;  // metres the hero runs between two decisions

struct Block {
    glm::vec2 middle;
    glm::vec2 size;  // metres along its own x and z
    float yaw = 0;   // degrees
};

/// A flat ground of 60 by 60 metres round the origin, with the walls standing on it. The layers' names come from
/// the baked content, as in the game.
void Build(World& world, const std::vector<Block>& walls) {
    if (const char* assets = std::getenv("SKARNVALE_ASSETS")) engine::Resources::SetRoot(assets);
    Object* ground = world.CreateObject("Ground");
    ground->SetLayer(LayerMask::NameToLayer("Ground"));
    ground->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    int n = 0;
    for (const Block& b : walls) {
        Object* wall = world.CreateObject("Wall_" + std::to_string(++n));
        wall->SetLayer(LayerMask::NameToLayer("Wall"));
        wall->SetPosition({b.middle.x, 2, b.middle.y});
        wall->SetEulerAngles({0, b.yaw, 0});
        wall->AddComponent<BoxCollider>()->SetSize({b.size.x, 5, b.size.y});
    }
}

/// The hero as the wheel moves him: a stride toward where the way-finding points, slid along a wall that stands
/// across it as his own probe does, or held.
glm::vec3 Stride(const glm::vec3& at, const glm::vec3& toward) {
    static const uint32_t walls = LayerMask::GetMask({"Wall"});
    glm::vec3 way = toward - at;
    way.y = 0;
    if (glm::length(way) < 1e-3f) return at;
    way = glm::normalize(way);
    for (int slides = 0; slides < 2; ++slides) {
        auto hit = engine::Physics::Raycast(at + glm::vec3(0, 1, 0), way, kStep + 0.5f, walls);
        if (!hit) return at + way * kStep;
        const glm::vec3 along(hit->normal.z, 0, -hit->normal.x);
        way = along * glm::dot(way, along);
        if (glm::length(way) < 0.05f) return at;
        way = glm::normalize(way);
    }
    return at;
}

/// Walks from `from` to `to` by the way-finding; the strides it took to come within a metre, or -1.
int Walk(glm::vec3 from, const glm::vec3& to, int most) {
    autopilot::Way way;
    for (int n = 0; n < most; ++n) {
        if (glm::distance(glm::vec2(from.x, from.z), glm::vec2(to.x, to.z)) < 1) return n;
        from = Stride(from, autopilot::WayAround(from, to, way));
    }
    return -1;
}

struct Case {
    const char* name;
    std::vector<Block> walls;
    glm::vec3 from, to;
};

// The straight way is shut in each: by a rock, by the far side of a pocket, and by a camp whose corner stands too
// near the map's edge to pass, with the hero at the mouth of the dead end between them.
const Case kCases[] = {
    {"a rock between", {{{0, 0}, {3, 3}}}, {-5, 0, 0.2f}, {5, 0, 0}},
    {"a pocket open toward the hero",
     {{{0, 0}, {1, 8}}, {{-2.5f, -3.5f}, {5, 1}}, {{-2.5f, 3.5f}, {5, 1}}},
     {-3, 0, 0},
     {6, 0, 0}},
    {"a dead end between a camp and the edge",
     {{{7, -6}, {7.8f, 7.8f}}, {{11.9f, -8.13f}, {9.46f, 1.2f}, -32.4f}, {{15.38f, -2.04f}, {8.15f, 1.2f}, -93.6f}},
     {11.5f, 0, -3.8f},
     {-4.4f, 0, -12}},
};

TEST(WayAround, ReachesAGoalThatNoStraightWayLeadsTo) {
    for (const Case& c : kCases) {
        World world;
        Build(world, c.walls);
        // a little over twice the straight way, stride for stride
        const int most = static_cast<int>(2.2f * glm::distance(c.from, c.to) / kStep) + 20;
        EXPECT_GE(Walk(c.from, c.to, most), 0) << c.name;
    }
}

TEST(WayAround, WalksStraightWhereTheWayIsOpen) {
    World world;
    Build(world, {{{0, 8}, {3, 3}}});
    autopilot::Way way;
    const glm::vec3 goal(6, 0, 0);
    EXPECT_EQ(autopilot::WayAround({-6, 0, 0}, goal, way), goal);
    EXPECT_TRUE(way.path.empty());
}

TEST(WayAround, GoesForTheGoalWhereNoWayLeadsToIt) {
    World world;
    // a closed box round the goal: no way in, so the hero is pointed at it and the wall slides him
    Build(world, {{{5, -3}, {6, 1}}, {{5, 3}, {6, 1}}, {{2.5f, 0}, {1, 7}}, {{7.5f, 0}, {1, 7}}});
    autopilot::Way way;
    const glm::vec3 goal(5, 0, 0);
    glm::vec3 at(0.5f, 0, 0);
    for (int n = 0; n < 30; ++n) at = Stride(at, autopilot::WayAround(at, goal, way));
    EXPECT_LT(at.x, 2.0f) << "he stays outside";
    EXPECT_TRUE(way.path.empty());
}

/// The walls and the walkable ground of a baked map, and nothing else of it.
void Collect(World& world, const nlohmann::json& objects) {
    for (const auto& o : objects) {
        if (o.contains("children")) Collect(world, o["children"]);
        const std::string layer = o.value("layer", "");
        if (layer == "Ground" || layer == "Wall") test_support::AddBakedCollider(world, o);
    }
}

// The goblin camp's huts stand so near its north-east edge that the way between them ends in a pocket. A hero who
// had felled the last goblin east of the huts ran on the spot there, turning into the pocket and out of it by turns.
TEST(WayAround, LeadsOutOfTheGoblinCampsDeadEndToItsNorthGate) {
    const char* assets = std::getenv("SKARNVALE_ASSETS");
    ASSERT_TRUE(assets);
    engine::Resources::SetRoot(assets);
    engine::RegisterRenderKinds();
    std::ifstream file(std::string(assets) + "/scenes/Orvek_Scene_Jungle05.json");
    ASSERT_TRUE(file) << "the baked map";
    World world;
    Collect(world, nlohmann::json::parse(file)["objects"]);
    const glm::vec3 gate(-4.4f, 0, -11.2f);  // inside the north gate's sill
    for (const glm::vec3& from : {glm::vec3(11.5f, 0, -3.8f), glm::vec3(11.8f, 0, -6.5f)})
        EXPECT_GE(Walk(from, gate, 120), 0) << from.x << ", " << from.z;
}

}  // namespace
