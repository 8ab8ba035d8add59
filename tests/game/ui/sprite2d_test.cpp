// Scene sprites: mounting, frame animation, picking, shapes and the batch by layer and material.

#include <numbers>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/ui/sprite2d/sprite2d.h"
#include "ui_fixture.h"

// Exercises scene sprites without a renderer: transforms and mounting, picking and collision
// shapes, frame animation, and finally the mesh built from sprites in a manager. Sprites are plain
// local objects advanced by Update with a time in seconds. The manager test attaches them by
// pointer, so it has to detach them before they go out of scope.
TEST(Sprite2D, MountedChildFollowsItsParentsPositionOnly) {
    Sprite2D parent, child;
    parent.SetPosition({10, 0});
    parent.SetRotation(1.0f);
    child.SetParent(&parent);
    child.SetMountPosition(true);
    child.SetPosition({1, 1});
    EXPECT_EQ(child.WorldPosition(), glm::vec2(11, 1));
    EXPECT_EQ(child.WorldRotation(), 0);
    child.SetVelocity({2, 0});
    child.SetRotation(0.5f);
    child.Update(0.5f);
    // The result includes the parent's place: 10 + 1 + 2 * 0.5 = 12. The parent's rotation does
    // not turn the offset.
    EXPECT_EQ(child.Position(), glm::vec2(12, 1));
    EXPECT_EQ(child.Rotation(), 0.5f) << "a rotation set on a sprite outlives its next step";
    parent.SetParent(&child);  // a loop is refused
    EXPECT_EQ(parent.Parent(), nullptr);
}

TEST(Sprite2D, PickHonoursRotationAndShapesScaleByHalfSize) {
    Sprite2D s;
    s.SetSize({4, 2});
    s.SetRotation(std::numbers::pi_v<float> / 2);
    // Turned by 90 degrees, the 4 by 2 sprite is 2 wide and 4 high, so 1.5 is inside on y but
    // outside on x.
    EXPECT_TRUE(s.Pick({0, 1.5f}));
    EXPECT_FALSE(s.Pick({1.5f, 0}));
    s.SetLocalCollideType(Sprite2D::CollideType::Circle);
    s.SetLocalCollidePointers({0, 0, 1});
    EXPECT_EQ(s.GlobalCollidePointers()[2], 1);
    s.SetLocalCollideType(Sprite2D::CollideType::Rectangle);
    s.SetLocalCollidePointers({-1, -1, 1, 1});
    EXPECT_EQ(s.GlobalCollidePointers().size(), 8u);  // turned: four corners

    Sprite2D other;
    other.SetSize({4, 2});
    other.SetLocalCollideType(Sprite2D::CollideType::Circle);
    other.SetLocalCollidePointers({0, 0, 1});
    // An arbitrary starting value, so that any write to the contact point would show.
    glm::vec2 at{-7, -7};
    EXPECT_FALSE(Sprite2DCollider::Collide(s, other, at));  // overlapping, yet never a collision
    EXPECT_EQ(at, glm::vec2(-7, -7));
}

TEST(Sprite2DAnimated, FramesLoopOrHoldTheLast) {
    Sprite2DAnimated s;
    Sprite2DAnimated::Animation a;
    for (int i = 0; i < 4; ++i) a.Frames.push_back({nullptr, {static_cast<float>(i), 0, 1, 1}});
    a.FrameRate = 10;
    a.Loop = true;
    s.AddAnimation("walk", a);
    a.Loop = false;
    s.AddAnimation("once", a);
    s.PlayAnimation("walk");
    s.Update(0.15f);
    EXPECT_EQ(s.TextureRect().x, 1);
    // At 0.55 seconds and 10 frames a second the index is 5, which wraps over four frames to 1.
    // Clearing a.Loop after adding walk did not affect it.
    s.Update(0.4f);
    EXPECT_EQ(s.TextureRect().x, 1);
    s.PlayAnimation("once");
    s.Update(0.35f);
    EXPECT_EQ(s.TextureRect().x, 3);
    // Without looping, 2.35 seconds is far past the end, and the last frame stays.
    s.Update(2);
    EXPECT_EQ(s.TextureRect().x, 3);
    s.PlayAnimation("none");  // unknown: nothing changes
    EXPECT_EQ(s.TextureRect().x, 3);
}

TEST(Sprite2DManager, BatchesByLayerThenMaterial) {
    engine::World world;
    auto* manager = world.CreateObject("sprites")->AddComponent<Sprite2DManager>();
    SpriteMesh* mesh = manager->GetSpriteMesh();
    mesh->Build();
    EXPECT_TRUE(mesh->Mesh()->positions.empty());
    auto a = TestMaterial(), b = TestMaterial();
    Sprite2DStatic sprites[5];
    const std::pair<int, std::shared_ptr<engine::Material>> setup[] = {{1, a}, {0, a}, {0, b}, {0, a}, {0, nullptr}};
    for (int i = 0; i < 5; ++i) {
        sprites[i].SetLayer(setup[i].first);
        sprites[i].SetImageFrame({setup[i].second, {0, 0, 8, 8}});
        sprites[i].SetSize({8, 8});
        manager->Add(&sprites[i]);
    }
    mesh->Build();
    ASSERT_EQ(mesh->Mesh()->subMeshes.size(), 3u);
    EXPECT_EQ(mesh->Mesh()->subMeshes[0].size(), 12u);  // layer 0, material a: two sprites
    // Material a appears twice because layer 1 is batched apart from layer 0. Within layer 0 its
    // two sprites share one submesh, although b was added between them.
    EXPECT_EQ(mesh->Renderer()->materials, (std::vector{a, b, a}));
    EXPECT_EQ(mesh->Mesh()->positions.size(), 16u);  // the sprite without material takes none
    // The sprites array is declared after world and so is destroyed first; removing them here
    // keeps the manager from holding pointers to dead sprites.
    manager->RemoveAll();
}
