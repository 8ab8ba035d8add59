// Particle emitters: bursts, flow, lifetimes, the per-emitter cap, and what they add to the picture.

#include <glm/gtc/constants.hpp>

#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "gl_fixture.h"

namespace engine::test {
namespace {

using ParticlesTest = GlFixture;

ParticleEmitter* MakeEmitter(World& world) {
    auto* e = world.CreateObject("Sparks")->AddComponent<ParticleEmitter>();
    e->emit = false;
    return e;
}

TEST_F(ParticlesTest, BurstCountLiesInTheEmissionRange) {
    ParticleEmitter* e = MakeEmitter(*world);
    e->minEmission = 5;
    e->maxEmission = 8;
    e->Emit();
    EXPECT_GE(e->ParticleCount(), 5);
    EXPECT_LE(e->ParticleCount(), 8);
}

TEST_F(ParticlesTest, EmittersAreCappedAndParticlesDieWithTheirLifetime) {
    ParticleEmitter* e = MakeEmitter(*world);
    e->maxParticles = 50;
    e->minLifetime = e->maxLifetime = 0.5f;
    e->Emit(500);
    EXPECT_EQ(e->ParticleCount(), 50);
    e->Simulate(0.4f);
    EXPECT_EQ(e->ParticleCount(), 50);
    e->Simulate(0.2f);
    EXPECT_EQ(e->ParticleCount(), 0);
}

TEST_F(ParticlesTest, FlowEmitsAtTheRateWhileSwitchedOn) {
    ParticleEmitter* e = MakeEmitter(*world);
    e->minEmission = e->maxEmission = 30;
    e->minLifetime = e->maxLifetime = 10;
    e->emit = true;
    for (int i = 0; i < 60; ++i) e->Simulate(1 / 60.0f);
    EXPECT_NEAR(e->ParticleCount(), 30, 1);
    e->emit = false;
    for (int i = 0; i < 60; ++i) e->Simulate(1 / 60.0f);
    EXPECT_NEAR(e->ParticleCount(), 30, 1);
}

TEST_F(ParticlesTest, WorldAndLocalVelocitiesMoveParticles) {
    ParticleEmitter* e = MakeEmitter(*world);
    e->Object().SetEulerAngles({0, 90, 0});  // local +z points along world +x
    e->worldVelocity = {0, 1, 0};
    e->localVelocity = {0, 0, 2};
    e->Emit(1);
    e->Simulate(1);
    glm::vec3 p = e->Particles()[0].position;
    EXPECT_NEAR(p.x, 2, 1e-4f);
    EXPECT_NEAR(p.y, 1, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
}

TEST_F(ParticlesTest, ColourOverLifeBlendsBetweenKeys) {
    ParticleEmitter* e = MakeEmitter(*world);
    e->colorOverLife = {{1, 0, 0, 1}, {0, 0, 1, 0}};
    EXPECT_EQ(e->ColorAt(0), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(e->ColorAt(0.5f), glm::vec4(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(e->ColorAt(1), glm::vec4(0, 0, 1, 0));
}

TEST_F(ParticlesTest, GlowsAddLightInOneDraw) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    ParticleEmitter* e = MakeEmitter(*world);
    e->minSize = e->maxSize = 1.5f;
    e->Emit(20);
    Image image = Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_GT(image.At(kWidth / 2, kHeight / 2).x, 200);
    EXPECT_LT(image.At(3, 3).x, 10);
}

TEST_F(ParticlesTest, EmittersOfOneMaterialDrawTogether) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    for (float x : {-0.5f, 0.5f}) {
        ParticleEmitter* e = MakeEmitter(*world);
        e->Object().SetPosition({x, 0, 0});
        e->Emit(10);
    }
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().triangles, 40);
}

// A big particle goes out as an octagon round its picture's disc, not as a square: the whole disc still shows,
// out to its rim in every direction, where the octagon's sides come closest.
TEST_F(ParticlesTest, BigGlowsShowTheirWholeDisc) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    constexpr int n = 64;
    std::vector<uint8_t> rgba(n * n * 4, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) / float(n) - 0.5f) < 0.5f)
                std::fill_n(&rgba[(y * n + x) * 4], 4, uint8_t{255});
    auto disc = std::make_shared<Material>("Disc", "Additive");
    disc->blend = BlendMode::Additive;
    disc->depthWrite = false;
    disc->cull = CullMode::None;
    disc->mainTexture = std::make_shared<Texture>("disc", n, n, std::move(rgba));
    disc->mainTexture->wrap = Texture::Wrap::Clamp;
    ParticleEmitter* e = MakeEmitter(*world);
    e->materials = {disc};
    e->minSize = e->maxSize = 4;  // 55 pixels of radius from 5 m with the 60 degree field
    e->Emit(1);
    Image image = Draw();
    EXPECT_EQ(renderer->Stats().triangles, 6);
    const float pixelsPerMetre = (kHeight / 2.0f) / (5 * std::tan(glm::radians(30.0f)));
    for (int k = 0; k < 16; ++k) {
        const float a = glm::two_pi<float>() * static_cast<float>(k) / 16;
        const glm::vec2 rim = glm::vec2(std::cos(a), std::sin(a)) * (0.48f * 4 * pixelsPerMetre);
        EXPECT_GT(image.At(kWidth / 2 + std::lround(rim.x), kHeight / 2 + std::lround(rim.y)).x, 200) << "at " << k;
    }
}

// A camera that looks elsewhere (the HUD's, over the world's sparks) neither draws nor sends them, and an emitter
// with nothing alive costs no draw.
TEST_F(ParticlesTest, SparksOutOfViewOrSpentCostNoDraw) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    ParticleEmitter* behind = MakeEmitter(*world);
    behind->Object().SetPosition({0, 0, -20});
    behind->Emit(20);
    MakeEmitter(*world);  // nothing emitted
    Draw();
    EXPECT_EQ(renderer->Stats().drawCalls, 0);
    EXPECT_EQ(renderer->Stats().triangles, 0);
}

}  // namespace
}  // namespace engine::test
