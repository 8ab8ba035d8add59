#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

using engine::BoxCollider;
using engine::LayerMask;
using engine::MeshCollider;
using engine::Object;
using engine::Physics;
using engine::SphereCollider;
using engine::World;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

Object* Box(World& world, const std::string& name, glm::vec3 position, glm::vec3 size = {1, 1, 1}) {
    Object* o = world.CreateObject(name);
    o->SetPosition(position);
    o->AddComponent<BoxCollider>()->SetSize(size);
    return o;
}

// A square of two triangles in the x-z plane, facing up (+y): counter-clockwise seen from above.
std::shared_ptr<engine::Mesh> Floor(float half) {
    auto mesh = std::make_shared<engine::Mesh>("floor");
    mesh->positions = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
    // Seen from above, +x is to the right and +z up the page: (-,-) (+,-) (+,+) runs counter-clockwise.
    mesh->subMeshes = {{0, 1, 2, 0, 2, 3}};
    mesh->MarkChanged();
    return mesh;
}

/// A ground of n by n unit tiles from the origin, two triangles each, as a terrain's collider is made.
std::shared_ptr<engine::Mesh> TiledFloor(int n) {
    auto mesh = std::make_shared<engine::Mesh>("tiles");
    std::vector<uint32_t> indices;
    for (int x = 0; x < n; ++x)
        for (int z = 0; z < n; ++z) {
            auto first = static_cast<uint32_t>(mesh->positions.size());
            float fx = static_cast<float>(x), fz = static_cast<float>(z);
            mesh->positions.insert(mesh->positions.end(),
                                   {{fx, 0, fz}, {fx + 1, 0, fz}, {fx + 1, 0, fz + 1}, {fx, 0, fz + 1}});
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + i);
        }
    mesh->subMeshes = {indices};
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

TEST(Raycast, EveryTileOfALargeMeshIsHit) {
    World world;
    Object* ground = world.CreateObject("ground");
    ground->AddComponent<MeshCollider>()->SetMesh(TiledFloor(40));  // 3,200 triangles, a deep tree
    for (int x = 0; x < 40; x += 3)
        for (int z = 0; z < 40; z += 3) {
            auto hit = Physics::Raycast({x + 0.3f, 5, z + 0.6f}, {0, -1, 0});
            ASSERT_TRUE(hit) << "missed the tile at " << x << ", " << z;
            EXPECT_NEAR(hit->distance, 5, 1e-4f);
        }
}

TEST(Raycast, NearestHitCarriesPointNormalDistanceAndObject) {
    World world;
    Object* far = Box(world, "far", {0, 0, 10});
    Object* near = Box(world, "near", {0, 0, 5});
    near->SetTag("tagWall");
    near->SetLayer(10);
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, near);
    EXPECT_EQ(hit->name, "near");
    EXPECT_EQ(hit->tag, "tagWall");
    EXPECT_EQ(hit->layer, 10);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_EQ(hit->collider, near->GetComponent<BoxCollider>());

    auto all = Physics::RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, near);
    EXPECT_EQ(all[1].object, far);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f)) << "beyond the maximum distance";
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1e30f, ~LayerMask::Of(10))->object, far);

    // A change of layer or of the trigger flag after a cast is seen by the next one.
    near->SetLayer(0);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1e30f, ~LayerMask::Of(10))->object, near);
    near->GetComponent<BoxCollider>()->SetTrigger(true);
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1})->object, near) << "triggers are hit unless asked otherwise";
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 1e30f, LayerMask::kEverything, false)->object, far);
}

TEST(Raycast, EdgeCasesMiss) {
    World world;
    Object* box = Box(world, "box", {0, 0, 0}, {2, 2, 2});
    Object* ball = world.CreateObject("ball");
    ball->SetPosition({10, 0, 0});
    ball->AddComponent<SphereCollider>()->SetRadius(1);
    struct Case {
        const char* what;
        glm::vec3 origin, direction;
    };
    const Case misses[] = {
        {"no direction", {0, 0, -5}, {0, 0, 0}},         {"not a number", {0, 0, -5}, {0, NAN, 1}},
        {"from inside the box", {0, 0, 0}, {0, 0, 1}},   {"from inside the sphere", {10, 0, 0.5f}, {0, 0, 1}},
        {"box behind the origin", {0, 0, 5}, {0, 0, 1}}, {"passing beside", {0, 1.5f, -5}, {0, 0, 1}},
    };
    for (const Case& c : misses) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Physics::Raycast(c.origin, c.direction));
        EXPECT_TRUE(Physics::RaycastAll(c.origin, c.direction).empty());
    }
    auto hit = Physics::Raycast({10, 0, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-5f);

    // Off colliders and inactive objects are not hit.
    box->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    box->GetComponent<BoxCollider>()->SetEnabled(true);
    box->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    box->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    box->Destroy();
    world.Step();
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    EXPECT_EQ(Physics::ActiveColliderCount(), 1u);
}

TEST(Raycast, FollowsTransformsAndBearsAZeroScale) {
    World world;
    Object* parent = world.CreateObject("parent");
    Object* box = Box(world, "box", {0, 0, 0});
    box->SetParent(parent);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    parent->SetPosition({0, 3, 0});  // as an animation would, between two casts
    EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
    auto hit = Physics::Raycast({0, 3, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);

    // Flattened along z: a rectangle that a ray along z still meets, at its plane.
    parent->SetLocalScale({1, 1, 0});
    hit = Physics::Raycast({0, 3, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5, 1e-5f);
    ExpectNear(hit->normal, {0, 0, -1});
    hit = Physics::Raycast({0, 3, 5}, {0, 0, -1});
    ASSERT_TRUE(hit) << "a flat box is hit from either side";
    ExpectNear(hit->normal, {0, 0, 1});
    EXPECT_FALSE(Physics::Raycast({-5, 3, 0.1f}, {1, 0, 0})) << "beside the plane";

    // Turned and scaled boxes.
    parent->SetLocalScale({2, 2, 2});
    parent->SetEulerAngles({0, 45, 0});
    hit = Physics::Raycast({0, 3, -5}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(2.0f), 1e-4f);  // the corner of a box of side 2 turned 45 degrees
}

TEST(Raycast, MeshesAreHitFromTheFrontOnly) {
    World world;
    Object* floor = world.CreateObject("floor");
    floor->AddComponent<MeshCollider>()->SetMesh(Floor(5));
    auto hit = Physics::Raycast({1, 10, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10, 1e-4f);
    ExpectNear(hit->normal, {0, 1, 0});
    EXPECT_FALSE(Physics::Raycast({1, -10, 1}, {0, 1, 0})) << "the back face";
    EXPECT_FALSE(Physics::Raycast({6, 10, 1}, {0, -1, 0})) << "beside the mesh";

    // Mirroring the object turns its faces round; a zero scale leaves nothing to hit.
    floor->SetLocalScale({1, -1, 1});
    EXPECT_FALSE(Physics::Raycast({1, 10, 1}, {0, -1, 0}));
    EXPECT_TRUE(Physics::Raycast({1, -10, 1}, {0, 1, 0}));
    floor->SetLocalScale({1, 1, 1});

    // An edit of the mesh is seen once it is marked changed.
    auto mesh = floor->GetComponent<MeshCollider>()->SharedMesh();
    for (auto& p : mesh->positions) p.y = 2;
    mesh->MarkChanged();
    hit = Physics::Raycast({1, 10, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8, 1e-4f);

    // A ray against one given collider.
    Object* other = Box(world, "other", {1, 5, 1});
    EXPECT_EQ(Physics::Raycast({1, 10, 1}, {0, -1, 0})->object, other);
    hit = floor->GetComponent<MeshCollider>()->Raycast({1, 10, 1}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, floor);
}

TEST(Raycast, LayerMasksComeFromLayerNames) {
    engine::Resources::SetRoot(ENGINE_TEST_DATA);
    EXPECT_EQ(LayerMask::GetMask({"Ground", "Wall"}), (1u << 9) | (1u << 10));
    EXPECT_EQ(LayerMask::GetMask({"Nowhere"}), 0u);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::LayerToName(9), "Ground");
}

// The grid covers one rectangle of cells; what lies beyond the largest rectangle it may grow to is still found.
TEST(Raycast, FarFlungCollidersAreFoundAndFoundAgainWhenTheyReturn) {
    World world;
    Object* home = Box(world, "home", {0, 0, 0});
    Object* east = Box(world, "east", {6000, 0, 0});
    Object* west = Box(world, "west", {-6000, 0, 3000});
    for (Object* o : {home, east, west}) {
        glm::vec3 above = o->Position() + glm::vec3(0, 10, 0);
        auto hit = Physics::Raycast(above, {0, -1, 0}, 20);
        ASSERT_TRUE(hit) << o->Name();
        EXPECT_EQ(hit->object, o);
    }
    east->SetPosition({12, 0, -7});
    auto hit = Physics::Raycast({12, 10, -7}, {0, -1, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, east);
    EXPECT_FALSE(Physics::Raycast({6000, 10, 0}, {0, -1, 0}, 20));
}

// What a ray from a point would pass through unseen: a turned box, a sphere, a box too big for the grid, moved
// since it was last asked; never a trigger, a mesh or another layer.
TEST(Raycast, TheColliderHoldingAPointIsTheOneARayFromThereCannotSee) {
    engine::Resources::SetRoot(ENGINE_TEST_DATA);
    World world;
    const int wall = LayerMask::NameToLayer("Wall");
    const uint32_t walls = LayerMask::Of(wall);
    Object* turned = Box(world, "turned", {0, 0, 0}, {4, 2, 0.5f});
    turned->SetEulerAngles({0, 45, 0});
    Object* round = world.CreateObject("round");
    round->SetPosition({10, 0, 0});
    round->AddComponent<SphereCollider>()->SetRadius(1);
    Object* huge = Box(world, "huge", {-40, 0, 0}, {30, 4, 30});
    Object* trigger = Box(world, "trigger", {0, 0, 10});
    trigger->GetComponent<BoxCollider>()->SetTrigger(true);
    Object* floor = world.CreateObject("floor");
    floor->AddComponent<MeshCollider>()->SetMesh(Floor(5));
    Box(world, "other", {0, 0, -10});  // on the default layer
    for (Object* o : {turned, round, huge, trigger, floor}) o->SetLayer(wall);

    const glm::vec3 alongTurned = glm::vec3(std::cos(glm::radians(45.0f)), 0, -std::sin(glm::radians(45.0f)));
    EXPECT_EQ(Physics::ColliderHolding(alongTurned * 1.8f, walls), turned->GetComponent<BoxCollider>());
    EXPECT_EQ(Physics::ColliderHolding({1.8f, 0, 0}, walls), nullptr) << "beside the turned box";
    EXPECT_EQ(Physics::ColliderHolding({10.5f, 0.5f, 0}, walls), round->GetComponent<SphereCollider>());
    EXPECT_EQ(Physics::ColliderHolding({-30, 0, 10}, walls), huge->GetComponent<BoxCollider>());
    EXPECT_EQ(Physics::ColliderHolding({0, 0, 10}, walls), nullptr) << "a trigger";
    EXPECT_EQ(Physics::ColliderHolding({0, 0, -10}, walls), nullptr) << "another layer";
    EXPECT_NE(Physics::ColliderHolding({0, 0, -10}, LayerMask::kEverything), nullptr);
    round->SetPosition({20, 0, 0});
    EXPECT_EQ(Physics::ColliderHolding({10.5f, 0.5f, 0}, walls), nullptr) << "moved away";
    for (glm::vec3 p : {alongTurned * 1.8f, glm::vec3(20.5f, 0, 0)}) {
        EXPECT_FALSE(Physics::Raycast(p, {0, 1, 0}, 10, walls)) << "a ray from inside misses";
        EXPECT_NE(Physics::ColliderHolding(p, walls), nullptr);
    }
}

// The grid is only a shortcut: any ray must find what trying every collider one by one finds.
TEST(Raycast, AgreesWithTryingEveryColliderAlone) {
    World world;
    engine::Random::Seed(11);
    std::vector<engine::Collider*> all;
    for (int i = 0; i < 300; ++i) {
        Object* o = world.CreateObject("o" + std::to_string(i));
        o->SetPosition(
            {engine::Random::Range(-30.f, 30.f), engine::Random::Range(-3.f, 3.f), engine::Random::Range(-30.f, 30.f)});
        o->SetEulerAngles({engine::Random::Range(0.f, 360.f), engine::Random::Range(0.f, 360.f), 0});
        o->SetLayer(i % 3);
        if (i % 3 == 0) {
            auto* b = o->AddComponent<BoxCollider>();
            b->SetSize({engine::Random::Range(0.2f, 3.f), engine::Random::Range(0.2f, 3.f), 1});
            all.push_back(b);
        } else {
            auto* s = o->AddComponent<SphereCollider>();
            s->SetRadius(i % 50 == 1 ? 12.0f : engine::Random::Range(0.2f, 2.f));  // a few too big for the grid
            all.push_back(s);
        }
    }
    int hits = 0;
    auto check = [&](const glm::vec3& origin, const glm::vec3& direction, float reach, uint32_t mask) {
        std::optional<engine::RaycastHit> expected;
        for (engine::Collider* c : all) {
            if (!(mask & LayerMask::Of(c->Object().Layer()))) continue;
            auto hit = c->Raycast(origin, direction, reach);
            if (hit && (!expected || hit->distance < expected->distance)) expected = hit;
        }
        auto actual = Physics::Raycast(origin, direction, reach, mask);
        ASSERT_EQ(actual.has_value(), expected.has_value());
        if (actual) {
            ++hits;
            EXPECT_NEAR(actual->distance, expected->distance, 1e-3f);
            EXPECT_EQ(actual->object, expected->object);
        }
    };
    for (int round = 0; round < 5; ++round) {
        for (int r = 0; r < 300; ++r) {
            SCOPED_TRACE(r);
            glm::vec3 origin(engine::Random::Range(-60.f, 60.f), engine::Random::Range(-5.f, 5.f),
                             engine::Random::Range(-60.f, 60.f));
            glm::vec3 direction(engine::Random::Range(-1.f, 1.f), engine::Random::Range(-0.3f, 0.3f),
                                engine::Random::Range(-1.f, 1.f));
            float reach = r % 4 == 0 ? 1e30f : engine::Random::Range(1.f, 80.f);
            check(origin, direction, reach, r % 5 == 0 ? LayerMask::Of(1) : LayerMask::kEverything);
            check(origin, {0, r % 2 ? 1.f : -1.f, 0}, 1e30f, LayerMask::kEverything);  // straight up and down
        }
        for (size_t i = 0; round >= 3 && i < 60; ++i)  // down onto each of the crowd, there or gone
            check(all[i * 5]->Object().Position() + glm::vec3(0, 20, 0), {0, -1, 0}, 1e30f, LayerMask::kEverything);
        // Everything moves, some far across the grid, between rounds; then sixty crowd into one cell, more than
        // a cell holds in its first block, and then some of the crowd leave it by going inactive.
        if (round < 2)
            for (engine::Collider* c : all) c->Object().Translate({engine::Random::Range(-10.f, 10.f), 0, 5});
        for (size_t i = 0; round == 2 && i < 60; ++i)
            all[i * 5]->Object().SetPosition({engine::Random::Range(0.5f, 3.5f), 0, engine::Random::Range(0.5f, 3.5f)});
        for (size_t i = 0; round == 3 && i < 60; i += 2) all[i * 5]->Object().SetActive(false);
    }
    EXPECT_GT(hits, 100) << "enough rays hit for the comparison to mean something";
}
