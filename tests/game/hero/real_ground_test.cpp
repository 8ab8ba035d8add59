// The baked first jungle's ground, as the hero's feet and the monsters meet it: a ray from above lands on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/model.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace {

TEST(RealGround, RaysFromAboveLandOnTheFirstJunglesGround) {
    const char* assets = std::getenv("SKARNVALE_ASSETS");
    engine::Resources::SetRoot(assets && *assets ? assets : HERO_TEST_ASSETS);
    engine::RegisterRenderKinds();
    auto mesh = engine::Resources::Load<engine::Mesh>("FBX/World/Jungle01/Jungle01_Ground_Collider");
    ASSERT_TRUE(mesh) << "the jungle is not baked";
    engine::World world;
    engine::Object* ground = world.CreateObject("Ground");
    ground->AddComponent<engine::MeshCollider>()->SetMesh(mesh);
    // The hero's arrival, the monsters' homes and the way to the gate.
    const glm::vec2 spots[] = {{0, 10}, {4.5f, -5}, {0, -9}, {3, 6.5f}, {-2.5f, 5}, {3, -2.5f}, {0, -17}};
    for (const glm::vec2& at : spots) {
        auto hit = engine::Physics::Raycast({at.x, 20, at.y}, {0, -1, 0}, 40);
        ASSERT_TRUE(hit) << "no ground under " << at.x << ", " << at.y;
        EXPECT_GT(hit->normal.y, 0.5f) << "the ground faces up at " << at.x << ", " << at.y;
        EXPECT_LT(std::abs(hit->point.y), 1.5f) << "the floor is nearly flat";
    }
}

}  // namespace
