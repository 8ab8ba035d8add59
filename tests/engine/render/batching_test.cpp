// Static scenery merged into chunks and culled: a busy scene stays within the draw budget and looks the same.

#include "gl_fixture.h"

namespace engine::test {
namespace {

using BatchingTest = GlFixture;

// A grid of cubes with four materials, in front of the camera.
void Scatter(World& world, const std::vector<std::shared_ptr<Material>>& materials, bool isStatic) {
    auto cube = Cube();
    for (int i = 0; i < 400; ++i) {
        Object* o = world.CreateObject("Rock");
        o->SetPosition({(i % 20) * 1.5f - 15, (i / 20) * 1.2f - 12, 30});
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = cube;
        r->materials = {materials[i % materials.size()]};
        r->isStatic = isStatic;
    }
}

TEST_F(BatchingTest, StaticSceneryDrawsInFewCallsAndLooksTheSame) {
    std::vector<std::shared_ptr<Material>> materials;
    for (glm::vec4 c : {glm::vec4(1, 0, 0, 1), glm::vec4(0, 1, 0, 1), glm::vec4(0, 0, 1, 1), glm::vec4(1, 1, 0, 1)})
        materials.push_back(Colour("UnlitVertexColor", c));
    AddCamera({0, 0, 0}, {0, 0, 0});
    Scatter(*world, materials, false);
    Image loose = Draw();
    int looseCalls = renderer->Stats().drawCalls;
    world = std::make_unique<World>();
    AddCamera({0, 0, 0}, {0, 0, 0});
    Scatter(*world, materials, true);
    Image merged = Draw();
    EXPECT_EQ(looseCalls, 400);
    EXPECT_LE(renderer->Stats().drawCalls, 16);
    EXPECT_EQ(loose.rgba, merged.rgba);
}

TEST_F(BatchingTest, WhatLiesBehindTheCameraIsCulled) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    auto m = Colour("Unlit", {1, 1, 1, 1});
    AddQuad({0, 0, 5}, {0, 0, 0}, m);
    AddQuad({0, 0, -5}, {0, 0, 0}, m);
    AddQuad({400, 0, 5}, {0, 0, 0}, m);
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().culled, 2);
}

TEST_F(BatchingTest, ChunksFollowStaticObjectsThatAreSwitchedOff) {
    AddCamera({0, 0, 0}, {0, 0, 0});
    MeshRenderer* wall = AddQuad({0, 0, 5}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}));
    wall->isStatic = true;
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), {255, 0, 0, 255}));
    wall->Object().SetActive(false);
    EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::test
