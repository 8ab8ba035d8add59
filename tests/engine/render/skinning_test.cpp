// Skinned meshes: the pose of the bones moves the vertices, on the CPU (baking) and on the GPU alike, and a piece
// made for one skeleton rebinds to another by bone names.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/skinned_mesh_renderer.h"
#include "gl_fixture.h"

namespace engine::test {
namespace {

using SkinningTest = GlFixture;

// Two bones along +y; the quad's upper half follows the upper bone.
struct Rig {
    Object* root;
    Object* lower;
    Object* upper;
    SkinnedMeshRenderer* skin;
};

Rig MakeRig(World& world, const std::shared_ptr<Material>& material) {
    Rig rig;
    rig.root = world.CreateObject("Body");
    rig.lower = world.CreateObject("Bip01", rig.root);
    rig.upper = world.CreateObject("Bip01 Spine", rig.lower);
    rig.upper->SetLocalPosition({0, 1, 0});
    auto mesh = std::make_shared<Mesh>("strip");
    // Bottom row on the lower bone, top row on the upper one; a quad 1 wide from y = 0 to y = 2.
    mesh->positions = {{-0.5f, 2, 0}, {-0.5f, 0, 0}, {0.5f, 2, 0}, {0.5f, 0, 0}};
    mesh->subMeshes = {{0, 1, 2, 2, 1, 3}};
    mesh->boneIndices = {{1, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
    mesh->boneWeights.assign(4, {1, 0, 0, 0});
    mesh->bindPoses = {glm::mat4(1), glm::translate(glm::mat4(1), {0, -1, 0})};
    Object* piece = world.CreateObject("SM_plastron", rig.root);
    rig.skin = piece->AddComponent<SkinnedMeshRenderer>();
    rig.skin->mesh = mesh;
    rig.skin->materials = {material};
    rig.skin->bones = {rig.lower, rig.upper};
    rig.skin->boneNames = {"Bip01", "Bip01 Spine"};
    return rig;
}

TEST_F(SkinningTest, BakedPoseFollowsTheBones) {
    Rig rig = MakeRig(*world, Colour("Unlit", {1, 1, 1, 1}));
    Mesh baked;
    rig.skin->BakeMesh(baked);
    EXPECT_EQ(baked.positions[0], glm::vec3(-0.5f, 2, 0));  // bind pose: where the mesh was made
    rig.upper->SetLocalPosition({3, 1, 0});
    rig.root->SetPosition({0, 0, 10});
    rig.skin->BakeMesh(baked);
    EXPECT_EQ(baked.positions[0], glm::vec3(2.5f, 2, 10));   // upper row moved with its bone
    EXPECT_EQ(baked.positions[1], glm::vec3(-0.5f, 0, 10));  // lower row stayed with the body
}

TEST_F(SkinningTest, GpuDrawsThePoseTheBonesHold) {
    AddCamera({0, 1, -6}, {0, 0, 0});
    Rig rig = MakeRig(*world, Colour("Unlit", {1, 0, 0, 1}));
    rig.upper->SetLocalPosition({0, 1, 0});
    Image before = Draw();
    // Centre column, a little above the middle of the picture: the quad's upper half.
    EXPECT_GT(before.At(kWidth / 2, kHeight / 2 + 20).x, 200);
    rig.upper->SetLocalPosition({2.5f, 1, 0});  // the upper row swings out to the right of x = 2
    Image after = Draw();
    EXPECT_LT(after.At(kWidth / 2, kHeight / 2 + 20).x, 40);
    EXPECT_GT(after.At(kWidth / 2 + 55, kHeight / 2 + 20).x, 200);
}

// A file may leave empty slots before a corner's other bones, and spread one bone over two slots; the GPU, which
// stops at a corner's first empty slot, still sums them all.
TEST_F(SkinningTest, GpuSumsBonesInAnySlots) {
    AddCamera({0, 1, -6}, {0, 0, 0});
    Rig rig = MakeRig(*world, Colour("Unlit", {1, 0, 0, 1}));
    for (int top : {0, 2}) {
        rig.skin->mesh->boneIndices[top] = {0, 1, 0, 1};
        rig.skin->mesh->boneWeights[top] = {0, 0.5f, 0, 0.5f};
    }
    rig.upper->SetLocalPosition({2.5f, 1, 0});
    Mesh baked;
    rig.skin->BakeMesh(baked);
    EXPECT_EQ(baked.positions[0], glm::vec3(2, 2, 0));
    Image after = Draw();
    EXPECT_LT(after.At(kWidth / 2, kHeight / 2 + 20).x, 40);
    EXPECT_GT(after.At(kWidth / 2 + 55, kHeight / 2 + 20).x, 200);
}

TEST_F(SkinningTest, ASkinOutOfTheCamerasViewIsCulled) {
    Camera* camera = AddCamera({0, 1, -6}, {0, 0, 0});
    Rig rig = MakeRig(*world, Colour("Unlit", {1, 0, 0, 1}));
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    camera->Object().SetPosition({0, 1, 40});  // past it, looking away
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
    EXPECT_EQ(renderer->Stats().culled, 1);
    // The body walks on into the view, and is drawn where it stands.
    rig.root->SetPosition({0, 0, 50});
    EXPECT_GT(Draw().At(kWidth / 2, kHeight / 2 + 4).x, 200);
}

TEST_F(SkinningTest, RebindingByNameFindsTheOtherSkeleton) {
    Rig rig = MakeRig(*world, Colour("Unlit", {1, 1, 1, 1}));
    Object* hero = world->CreateObject("Hero");
    Object* hip = world->CreateObject("Bip01", hero);
    Object* spine = world->CreateObject("Bip01 Spine", hip);
    EXPECT_EQ(rig.skin->RebindByName(*hero), -1);
    EXPECT_EQ(rig.skin->bones[0].Get(), hip);
    EXPECT_EQ(rig.skin->bones[1].Get(), spine);
    // A skeleton that lacks the second bone stops there and leaves the rest unset.
    Object* stump = world->CreateObject("Stump");
    world->CreateObject("Bip01", stump);
    EXPECT_EQ(rig.skin->RebindByName(*stump), 1);
    EXPECT_FALSE(rig.skin->bones[1]);
}

}  // namespace
}  // namespace engine::test
