// Static scenery merged into chunks and culled: a busy scene stays within the draw budget and looks the same.

#include "engine/render/light.h"
#include "engine/render/static_batches.h"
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

// A row of rocks in one cell, running out past the picture's side: the chunk draws only the part in view, in one
// draw, and the picture is the one the loose rocks give.
TEST_F(BatchingTest, AChunkSeenInPartDrawsOnlyTheRunInView) {
    auto row = [&](bool isStatic) {
        world = std::make_unique<World>();
        AddCamera({0, 0, 0}, {0, 0, 0});
        auto cube = Cube();
        auto material = Colour("UnlitVertexColor", {0.8f, 0.5f, 0.2f, 1});
        for (int i = 0; i < 8; ++i) {
            Object* o = world->CreateObject("Rock");
            o->SetPosition({7.5f - static_cast<float>(i), 0, 5});
            auto* r = o->AddComponent<MeshRenderer>();
            r->mesh = cube;
            r->materials = {material};
            r->isStatic = isStatic;
        }
        Image picture = Draw();
        return std::pair{picture, renderer->Stats()};
    };
    auto [loose, looseStats] = row(false);
    auto [merged, mergedStats] = row(true);
    ASSERT_GT(looseStats.culled, 0);  // some rocks lie out of view
    EXPECT_EQ(mergedStats.drawCalls, 1);
    EXPECT_EQ(mergedStats.triangles, looseStats.triangles);
    EXPECT_EQ(loose.rgba, merged.rgba);
}

// Small glows that look alike (one material, or each renderer's own copy of it) go out in one draw, also when
// something see-through lies between them in the back-to-front order (a damage number over another monster), as
// long as the picture stays the one they give drawn one by one: a glow moves past what it shares no pixel with, and
// past other glows, which only add light, but not past a number over it. Made to look different to the batching
// (a texture offset, with no texture), the same glows draw one by one, which gives the picture to compare with.
TEST_F(BatchingTest, GlowsThatLookAlikeDrawTogetherWhereThePictureStaysTheSame) {
    struct Case {
        const char* between;
        bool copies;    // each glow has its own copy of the material
        float numberX;  // where the see-through number between them stands; none at 0 size
        float numberSize;
        int calls;
    };
    const Case cases[] = {
        {"nothing", false, 0, 0, 1},
        {"nothing, with copies", true, 0, 0, 1},
        {"a number beside them", true, 2.5f, 0.6f, 2},
        {"a number over them", true, 0, 0.6f, 3},
    };
    for (const Case& c : cases) {
        auto glows = [&](bool alike) {
            world = std::make_unique<World>();
            AddCamera({0, 0, 0}, {0, 0, 0});
            auto one = Colour("Unlit", {0.3f, 0.2f, 0.1f, 1});
            auto glow = [&](int i) {
                auto m = c.copies || !alike ? one->Copy() : one;
                m->blend = BlendMode::Additive;
                m->depthWrite = false;
                if (!alike) m->textureOffset = {static_cast<float>(i), 0};
                AddQuad({static_cast<float>(i) * 0.4f - 0.2f, 0, 7 - 2 * static_cast<float>(i)}, {0, 0, 0}, m);
            };
            glow(0);
            if (c.numberSize > 0) {
                auto number = Colour("Unlit", {0.2f, 0.6f, 0.9f, 0.5f});
                number->blend = BlendMode::Alpha;
                number->depthWrite = false;
                AddQuad({c.numberX, 0, 6}, {0, 0, 0}, number, c.numberSize);
            }
            glow(1);
            Image picture = Draw();
            return std::pair{picture, renderer->Stats().drawCalls};
        };
        auto [apart, apartCalls] = glows(false);
        auto [together, togetherCalls] = glows(true);
        EXPECT_EQ(apartCalls, c.numberSize > 0 ? 3 : 2) << c.between;
        EXPECT_EQ(togetherCalls, c.calls) << c.between;
        EXPECT_EQ(apart.rgba, together.rgba) << c.between;
    }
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
// A square of ground in cells with their own shades, listed row by row, or column by column from -x to +x.
std::shared_ptr<Mesh> Field(float size, int cells, bool byColumns = false) {
    auto m = std::make_shared<Mesh>("field");
    const float step = size / cells;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            const int x = byColumns ? i : j, z = byColumns ? j : i;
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

// A ground listed from -x to +x, seen from above with the picture's sides inside its cells: each cell draws only
// the columns in view, and the picture is the loose ground's.
TEST_F(BatchingTest, AGroundCellSeenInPartDrawsOnlyTheColumnsInView) {
    Image picture[2];
    for (bool isStatic : {false, true}) {
        world = std::make_unique<World>();
        AddCamera({0, 4, 0}, {90, 0, 0});  // sees x within 4.1 m, across four cells of 8 m that meet below it
        auto* r = world->CreateObject("Ground")->AddComponent<MeshRenderer>();
        r->mesh = Field(32, 64, true);
        r->materials = {Colour("UnlitVertexColor", {1, 1, 1, 1})};
        r->isStatic = isStatic;
        picture[isStatic] = Draw();
    }
    EXPECT_EQ(picture[0].rgba, picture[1].rgba);
    constexpr int kFourCells = 4 * 16 * 16 * 2;  // triangles
    EXPECT_LT(renderer->Stats().triangles, kFourCells * 3 / 4);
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

// Faces a few metres wide take the fog's distance at their corners; straight across them it is the distance at
// each pixel to within the fog's colour a level or two, merged or loose, as on a wide face, which takes it at
// every pixel.
TEST_F(BatchingTest, SmallFacesTakeTheFogAsAWideOneDoes) {
    for (bool isStatic : {false, true}) {
        world = std::make_unique<World>();
        SceneEnvironment env;
        env.fogColor = {0.5f, 0.6f, 0.7f};
        env.fogStart = 10;
        env.fogEnd = 30;
        world->ActiveScene()->SetEnvironment(env);
        AddCamera({0, 0, 0}, {0, 0, 0});
        AddQuad({0, 0, 20}, {0, 0, 0}, Colour("Unlit", {1, 0, 0, 1}), 3)->isStatic = isStatic;
        EXPECT_TRUE(Near(Draw().At(kWidth / 2, kHeight / 2), {191, 77, 89, 255}, 2)) << isStatic;
    }
}

// Merged flat-faced scenery is lit at its corners; a flat face under the sun and sky comes out as it does lit at
// every pixel, loose, whichever way it faces and however it is coloured.
TEST_F(BatchingTest, MergedFlatFacesAreLitAsLooseOnes) {
    Image picture[2];
    for (bool isStatic : {false, true}) {
        world = std::make_unique<World>();
        SceneEnvironment env;
        env.ambient = {0.45f, 0.5f, 0.62f};
        world->ActiveScene()->SetEnvironment(env);
        Object* sun = world->CreateObject("Sun");
        sun->SetEulerAngles({50, 150, 0});
        sun->AddComponent<Light>()->intensity = 1.2f;
        AddCamera({0, 6, -6}, {40, 0, 0});
        for (int i = 0; i < 9; ++i) {
            Object* o = world->CreateObject("Rock");
            o->SetPosition({(i % 3) * 2.0f - 2, 0, (i / 3) * 2.0f});
            o->SetEulerAngles({i * 23.0f, i * 41.0f, 0});
            auto* r = o->AddComponent<MeshRenderer>();
            r->mesh = Cube();
            r->mesh->colors.assign(r->mesh->positions.size(), glm::vec4(0.9f - 0.08f * i, 0.5f, 0.2f + 0.07f * i, 1));
            r->materials = {Colour("Lit", {1, 1, 1, 1})};
            r->isStatic = isStatic;
        }
        picture[isStatic] = Draw();
    }
    int worst = 0;
    for (size_t i = 0; i < picture[0].rgba.size(); ++i)
        worst = std::max(worst, std::abs(int(picture[0].rgba[i]) - int(picture[1].rgba[i])));
    EXPECT_LE(worst, 2);
}

// Small things strewn on the floor: one chunk of them, thinned from the far side of the play view down to a third.
TEST_F(BatchingTest, SmallThingsOnTheFloorThinOutTowardTheFarEdgeOfTheView) {
    auto pebble = Cube();
    auto white = Colour("Unlit", {1, 1, 1, 1});
    for (int i = 0; i < 60; ++i) {
        Object* o = world->CreateObject("Pebble");
        o->SetPosition({(i % 10) * 0.35f + 0.3f, 0, (i / 10) * 0.6f + 0.3f});  // in one cell of the floor
        o->SetLocalScale(glm::vec3(0.3f));
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = pebble;
        r->materials = {white};
        r->isStatic = true;
    }
    Object* boulder = world->CreateObject("Boulder");
    boulder->SetPosition({4, 1, 4});
    boulder->SetLocalScale(glm::vec3(2));
    auto* r = boulder->AddComponent<MeshRenderer>();
    r->mesh = pebble;
    r->materials = {white};
    r->isStatic = true;

    StaticBatches batches;
    ASSERT_TRUE(batches.Update(*world));
    ASSERT_EQ(batches.Chunks().size(), 2u);
    for (const StaticChunk& chunk : batches.Chunks()) {
        if (chunk.smallEnds.empty()) {  // the boulder: always whole
            EXPECT_EQ(StaticBatches::IndicesToDraw(chunk, 100), UINT32_MAX);
            continue;
        }
        ASSERT_EQ(chunk.smallEnds.size(), 60u);
        EXPECT_EQ(chunk.smallEnds.back(), 60u * 36);
        EXPECT_EQ(StaticBatches::IndicesToDraw(chunk, 5), 60u * 36);
        EXPECT_EQ(StaticBatches::IndicesToDraw(chunk, StaticBatches::kThinFrom), 60u * 36);
        uint32_t last = 60u * 36;
        for (float d = StaticBatches::kThinFrom; d <= StaticBatches::kThinTo + 10; d += 1) {
            const uint32_t n = StaticBatches::IndicesToDraw(chunk, d);
            EXPECT_LE(n, last);
            EXPECT_EQ(n % 36, 0u) << "whole pebbles only";
            last = n;
        }
        EXPECT_EQ(last, 18u * 36);  // 18 of 60
    }

    // Drawn from near by every pebble shows; from far off fewer do.
    Camera* camera = AddCamera({2, 3, -2}, {30, 0, 0});
    Draw();
    const int near = renderer->Stats().triangles;
    camera->Object().SetPosition({2, 22, -22});
    camera->Object().SetEulerAngles({40, 0, 0});
    Draw();
    EXPECT_EQ(near, 61 * 12);
    EXPECT_LT(renderer->Stats().triangles, near * 3 / 4);
}

// A map in small: a ground larger than the view, rocks with flat and with smooth faces in two materials over many
// cells, and pebbles strewn between them. Cut on several threads it gives the chunks that one thread gives, in the
// same order, corner for corner.
TEST_F(BatchingTest, SceneryCutOnSeveralThreadsMakesTheSameChunksAsOnOne) {
    auto flat = Cube();
    auto smooth = Cube();
    for (const glm::vec3& p : smooth->positions) smooth->normals.push_back(glm::normalize(p));
    smooth->uvs.assign(smooth->positions.size(), glm::vec2(0.25f, 0.75f));
    smooth->subMeshes.push_back({0, 1, 2});  // a second slot, drawn with the second material
    auto stone = Colour("UnlitVertexColor", {0.6f, 0.6f, 0.6f, 1}), moss = Colour("UnlitVertexColor", {0, 0.7f, 0, 1});
    auto* ground = world->CreateObject("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = Field(120, 60);
    ground->materials = {moss};
    ground->isStatic = true;
    for (int i = 0; i < 900; ++i) {
        Object* o = world->CreateObject(i % 3 ? "Rock" : "Pebble");
        o->SetPosition({(i * 37 % 110) - 55.0f + 0.1f * (i % 7), 0.5f, (i * 53 % 110) - 55.0f});
        o->SetEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
        o->SetLocalScale(glm::vec3(i % 3 ? 1.5f : 0.3f));
        auto* r = o->AddComponent<MeshRenderer>();
        r->mesh = i % 2 ? smooth : flat;
        r->materials = {i % 5 ? stone : moss, moss};
        r->isStatic = true;
    }
    StaticBatches one, several;
    ASSERT_TRUE(one.Update(*world, 1));
    ASSERT_TRUE(several.Update(*world, 4));
    const auto& a = one.Chunks();
    const auto& b = several.Chunks();
    ASSERT_GT(a.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    auto sameBox = [](const Mesh::Bounds& x, const Mesh::Bounds& y) { return x.min == y.min && x.max == y.max; };
    for (size_t c = 0; c < a.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(a[c].material, b[c].material);
        EXPECT_EQ(a[c].order, b[c].order);
        EXPECT_EQ(a[c].faceNormals, b[c].faceNormals);
        EXPECT_TRUE(sameBox(a[c].bounds, b[c].bounds));
        EXPECT_EQ(a[c].smallEnds, b[c].smallEnds);
        ASSERT_EQ(a[c].pieces.size(), b[c].pieces.size());
        for (size_t p = 0; p < a[c].pieces.size(); ++p) {
            EXPECT_EQ(a[c].pieces[p].end, b[c].pieces[p].end);
            EXPECT_TRUE(sameBox(a[c].pieces[p].bounds, b[c].pieces[p].bounds));
        }
        const Mesh &x = *a[c].mesh, &y = *b[c].mesh;
        EXPECT_EQ(x.positions, y.positions);
        EXPECT_EQ(x.normals, y.normals);
        EXPECT_EQ(x.uvs, y.uvs);
        EXPECT_EQ(x.colors, y.colors);
        EXPECT_EQ(x.subMeshes, y.subMeshes);
    }
}

}  // namespace
}  // namespace engine::test
