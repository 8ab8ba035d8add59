// One small outdoor scene with everything the look relies on: warm sun, cool sky fill, vertex colours, a blob
// shadow, a soft rim on a skinned character, distance fog and an additive glow. Checked by a few pixels and kept
// as a picture to look at.

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light.h"
#include "engine/render/particles.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "gl_fixture.h"

namespace engine::test {
namespace {

using LookTest = GlFixture;

// A ground grid in the x-z plane, facing up, painted darker toward its edges.
std::shared_ptr<Mesh> Ground(int cells, float size) {
    auto m = std::make_shared<Mesh>("ground");
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            glm::vec2 p = (glm::vec2(x, z) / float(cells) - 0.5f) * size;
            m->positions.push_back({p.x, 0, p.y});
            m->normals.push_back({0, 1, 0});
            float edge = glm::clamp(1.2f - glm::length(p) / size, 0.3f, 1.0f);
            float hue = ((x * 7 + z * 13) % 5) * 0.02f;
            m->colors.push_back({(0.45f + hue) * edge, (0.62f - hue) * edge, 0.28f * edge, 1});
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            // Seen from above (looking down, x right, z up the picture) a, b, d, c runs counter-clockwise.
            m->subMeshes[0].insert(m->subMeshes[0].end(), {a, b, d, a, d, c});
        }
    return m;
}

TEST_F(LookTest, SceneShowsSunSkyRimFogAndGlow) {
    SceneEnvironment env;
    env.ambient = {0.45f, 0.5f, 0.62f};
    env.fogColor = {0.62f, 0.74f, 0.58f};
    env.fogStart = 12;
    env.fogEnd = 28;  // the top of the picture looks about 31 units away
    env.clearColor = {0.62f, 0.74f, 0.58f, 1};
    world->ActiveScene()->SetEnvironment(env);
    Camera* camera = AddCamera({0, 8, 8}, {45, 180, 0});
    camera->clearFlags = CameraClear::Skybox;
    Object* sun = world->CreateObject("Sun");
    sun->SetEulerAngles({50, 150, 0});
    auto* light = sun->AddComponent<Light>();
    light->color = {1, 0.9f, 0.72f, 1};
    light->intensity = 0.9f;

    auto* ground = world->CreateObject("Ground")->AddComponent<MeshRenderer>();
    ground->mesh = Ground(40, 120);
    ground->materials = {Colour("Lit", {1, 1, 1, 1})};
    ground->isStatic = true;

    auto rockMaterial = Colour("Lit", {0.75f, 0.62f, 0.5f, 1});
    for (int i = 0; i < 12; ++i) {
        Object* rock = world->CreateObject("Rock");
        rock->SetPosition({(i % 4) * 4.0f - 6, 0.5f, -(i / 4) * 9.0f - 3});
        rock->SetEulerAngles({0, i * 37.0f, 0});
        auto* r = rock->AddComponent<MeshRenderer>();
        r->mesh = Cube();
        r->materials = {rockMaterial};
        r->isStatic = true;
    }

    // A skinned pillar for the character, standing on a blob shadow.
    Object* hero = world->CreateObject("Hero");
    Object* hip = world->CreateObject("Bip01", hero);
    auto* skin = world->CreateObject("Body", hero)->AddComponent<SkinnedMeshRenderer>();
    skin->mesh = Cube();
    skin->mesh->boneIndices.assign(skin->mesh->positions.size(), glm::u16vec4(0));
    skin->mesh->boneWeights.assign(skin->mesh->positions.size(), glm::vec4(1, 0, 0, 0));
    skin->mesh->bindPoses = {glm::mat4(1)};
    skin->bones = {hip};
    skin->materials = {Colour("Lit", {0.85f, 0.3f, 0.25f, 1})};
    hip->SetLocalPosition({0, 0.9f, 0});
    hip->SetLocalScale({0.8f, 1.8f, 0.8f});
    AddQuad({0, 0.02f, 0}, {90, 0, 0}, Colour("BlobShadow", {0, 0, 0, 0.6f}), 2.4f);

    Object* torch = world->CreateObject("Torch");
    torch->SetPosition({2.5f, 1, 1});
    auto* point = torch->AddComponent<Light>();
    point->type = LightType::Point;
    point->color = {1, 0.6f, 0.2f, 1};
    point->intensity = 1.5f;
    point->range = 4;
    auto* glow = torch->AddComponent<ParticleEmitter>();
    glow->emit = false;
    glow->minSize = glow->maxSize = 0.8f;
    glow->colorOverLife = {{1, 0.7f, 0.3f, 1}};
    glow->Emit(6);

    Image image = Draw();
    glm::vec3 shadowScreen = camera->WorldToScreenPoint({0, 0, 0.6f}) / 4.0f;
    glm::vec3 openScreen = camera->WorldToScreenPoint({-1.6f, 0, 1.4f}) / 4.0f;
    glm::u8vec4 under = image.At(int(shadowScreen.x), int(shadowScreen.y));
    glm::u8vec4 open = image.At(int(openScreen.x), int(openScreen.y));
    EXPECT_LT(under.y + 20, open.y) << "the blob shadow darkens the ground " << shadowScreen.x << " " << shadowScreen.y;
    glm::u8vec4 horizon = image.At(kWidth / 2, kHeight - 2);
    EXPECT_TRUE(Near(horizon, {158, 189, 148, 255}, 14)) << "the far ground fades into the fog";
    glm::vec3 torchScreen = camera->WorldToScreenPoint(torch->Position()) / 4.0f;
    EXPECT_GT(image.At(int(torchScreen.x), int(torchScreen.y)).x, 230) << "the glow adds light";
    EXPECT_LE(renderer->Stats().drawCalls, 32);  // the ground in the cells that the camera sees, rocks, hero, glow
}

}  // namespace
}  // namespace engine::test
