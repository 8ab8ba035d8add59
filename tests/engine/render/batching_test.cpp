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

// A flat grid of quads in the x-z plane, as one mesh: a map's ground.
std::shared_ptr<Mesh> Field(float size, int cells) {
    auto m = std::make_shared<Mesh>("field");
    const float step = size / cells;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const float x0 = x * step - size / 2, z0 = z * step - size / 2;
            const auto base = static_cast<uint32_t>(m->positions.size());
            m->positions.insert(m->positions.end(),
                                {{x0, 0, z0}, {x0 + step, 0, z0}, {x0 + step, 0, z0 + step}, {x0, 0, z0 + step}});
            const float shade = 0.4f + 0.6f * static_cast<float>((x * 7 + z * 3) % 5) / 4;
            m->colors.insert(m->colors.end(), 4, glm::vec4(shade, 0.8f, 0.3f, 1));
            m->subMeshes[0].insert(m->subMeshes[0].end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
    return m;
}

TEST_F(BatchingTest, AGroundLargerThanTheViewIsCutSoThatWhatLiesOutOfViewIsCulled) {
    Image picture[2];
    for (bool isStatic : {false, true}) {
        world = std::make_unique<World>();
        AddCamera({0, 8, 0}, {45, 0, 0});
        auto* r = world->CreateObject("Ground")->AddComponent<MeshRenderer>();
        r->mesh = Field(240, 120);
        r->materials = {Colour("UnlitVertexColor", {1, 1, 1, 1})};
        r->isStatic = isStatic;
        picture[isStatic] = Draw();
    }
    EXPECT_EQ(picture[0].rgba, picture[1].rgba);
    EXPECT_GT(renderer->Stats().culled, 20);
    EXPECT_LT(renderer->Stats().triangles, 120 * 120 * 2 / 4);
}

TEST_F(BatchingTest, SceneryPastTheFogIsNotDrawnWhereTheCameraClearsToTheFog) {
    struct Case {
        glm::vec4 clear;
        bool culled;
    };
    const glm::vec3 fog{0.5f, 0.6f, 0.7f};
    for (Case c : {Case{glm::vec4(fog, 1), true}, Case{{0, 0, 0, 1}, false}}) {
        world = std::make_unique<World>();
        SceneEnvironment env;
        env.fogColor = fog;
        env.fogStart = 10;
        env.fogEnd = 30;
        env.clearColor = c.clear;
        world->ActiveScene()->SetEnvironment(env);
        AddCamera({0, 0, 0}, {0, 0, 0})->clearFlags = CameraClear::Skybox;
        for (float z : {20.0f, 60.0f}) {
            MeshRenderer* wall = AddQuad({0, 0, z}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}), 12);
            wall->isStatic = true;
        }
        Image image = Draw();
        EXPECT_EQ(renderer->Stats().drawCalls, c.culled ? 1 : 2);
        EXPECT_EQ(renderer->Stats().culled, c.culled ? 1 : 0);
        // Either way the far wall is hidden by the near one, which the fog has half taken.
        EXPECT_TRUE(Near(image.At(kWidth / 2, kHeight / 2), {191, 77, 89, 255}, 8));
    }
}

}  // namespace
}  // namespace engine::test
