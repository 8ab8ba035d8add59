/*
 * Moves an emitter's particles through their lives and turns them into triangles. Each update runs
 * Simulate, which ages and moves the live particles, erases the expired ones and then adds new
 * ones through Spawn, where bursts and steady flow meet under one cap. For drawing,
 * AppendBillboards adds the particles to a mesh that may already hold others. Positions are stored
 * in world space or in the emitter's own, as useWorldSpace says, so WorldBounds and
 * AppendBillboards apply the emitter's matrix only in the second case.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/render/material.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace engine {

ENGINE_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Schema& schema) {
    schema.Field("materials", materials);
    schema.Field("emit", emit);
    schema.Field("oneShot", oneShot);
    schema.Field("minSize", minSize);
    schema.Field("maxSize", maxSize);
    schema.Field("minLifetime", minLifetime);
    schema.Field("maxLifetime", maxLifetime);
    schema.Field("minEmission", minEmission);
    schema.Field("maxEmission", maxEmission);
    schema.Field("worldVelocity", worldVelocity);
    schema.Field("localVelocity", localVelocity);
    schema.Field("randomVelocity", randomVelocity);
    schema.Field("force", force);
    schema.Field("sizeGrow", sizeGrow);
    schema.Field("ellipsoid", ellipsoid);
    schema.Field("useWorldSpace", useWorldSpace);
    schema.Field("colorOverLife", colorOverLife);
    schema.Field("maxParticles", maxParticles);
}

void ParticleEmitter::Emit() {
    // The bounds are sorted first, so either may be the larger; the draw is then rounded to the
    // nearest whole number.
    float lo = std::min(minEmission, maxEmission), hi = std::max(minEmission, maxEmission);
    Emit(static_cast<int>(std::lround(Random::Range(lo, hi))));
}

void ParticleEmitter::Emit(int count) { Spawn(count); }

void ParticleEmitter::Spawn(int count) {
    // A negative maxParticles allows none. With a cap of 200 and 195 alive, a request for 20
    // yields 5; if the cap has dropped below the live count, nothing spawns and the live ones run
    // out their time.
    int cap = std::clamp(maxParticles, 0, kHardCap);
    count = std::min(count, cap - static_cast<int>(particles.size()));
    if (count <= 0) return;
    const engine::Object& o = Object();
    glm::vec3 origin = useWorldSpace ? o.Position() : glm::vec3(0);
    glm::quat turn = o.Rotation();
    for (int i = 0; i < count; ++i) {
        // Each axis is drawn on its own between -box and +box, so offsets fill a box, not a
        // rounded shape, and a zero axis adds nothing.
        auto spread = [](const glm::vec3& box) {
            return glm::vec3(Random::Range(-box.x, box.x), Random::Range(-box.y, box.y), Random::Range(-box.z, box.z));
        };
        glm::vec3 offset = spread(ellipsoid);
        glm::vec3 local = localVelocity + spread(randomVelocity);
        Particle p;
        p.position = origin + (useWorldSpace ? turn * offset : offset);
        // Local velocity turns with the emitter; world velocity does not (in the emitter's space it turns back).
        p.velocity = useWorldSpace ? worldVelocity + turn * local : glm::inverse(turn) * worldVelocity + local;
        p.size = Random::Range(std::min(minSize, maxSize), std::max(minSize, maxSize));
        p.age = 0;
        p.lifetime = Random::Range(std::min(minLifetime, maxLifetime), std::max(minLifetime, maxLifetime));
        particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float seconds) {
    // A step of no length changes nothing, not even the emission owed.
    if (seconds <= 0) return;
    for (Particle& p : particles) {
        p.age += seconds;
        // Velocity changes before position, so the move uses the new speed: from rest, a force of
        // 2 over 0.5 s gives speed 1 and a move of 0.5.
        p.velocity += force * seconds;
        p.position += p.velocity * seconds;
        // Growth scales the current size, so it compounds from step to step; the floor keeps
        // strong shrinking from going negative.
        p.size = std::max(0.0f, p.size * (1 + sizeGrow * seconds));
    }
    // Erasing before emission frees room under the cap in the same step, and lets a one-shot
    // emitter burst again as soon as its last particle dies.
    std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emit) {
        emitDebt = 0;
        return;
    }
    if (oneShot) {
        if (particles.empty()) Emit();
        return;
    }
    float rate = Random::Range(std::min(minEmission, maxEmission), std::max(minEmission, maxEmission));
    // The fraction carries over, or short steps would never emit: at 10 per second, steps of 0.03
    // s add 0.3 each, so the fourth reaches 1.2, spawns one and keeps 0.2. Particles that the cap
    // refuses are not owed again.
    emitDebt += rate * seconds;
    int whole = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(whole);
    Spawn(whole);
}

void ParticleEmitter::OnUpdate() { Simulate(Time::DeltaTime()); }

glm::vec4 ParticleEmitter::ColorAt(float t) const {
    if (colorOverLife.empty()) return glm::vec4(1);
    if (colorOverLife.size() == 1) return colorOverLife.front();
    // With three keys, t = 0.75 gives x = 1.5, halfway between keys 1 and 2. At t = 1 the index is
    // held at 1, so i + 1 stays in range and the blend lands on the last key.
    float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(colorOverLife.size() - 1);
    size_t i = std::min(static_cast<size_t>(x), colorOverLife.size() - 2);
    return glm::mix(colorOverLife[i], colorOverLife[i + 1], x - static_cast<float>(i));
}

bool ParticleEmitter::WorldBounds(Mesh::Bounds& out) const {
    if (particles.empty()) return false;
    const glm::mat4& em = Object().LocalToWorld();
    // The box starts inside out, so the first particle sets both corners.
    out.min = glm::vec3(std::numeric_limits<float>::max());
    out.max = -out.min;
    for (const Particle& p : particles) {
        glm::vec3 c = useWorldSpace ? p.position : glm::vec3(em * glm::vec4(p.position, 1));
        glm::vec3 half(p.size * 0.71f);  // half the diagonal of a quad turned any way
        out.min = glm::min(out.min, c - half);
        out.max = glm::max(out.max, c + half);
    }
    return true;
}

namespace {

// A particle's picture is round and clear beyond the disc that touches its sides (sparks, glows, dust, stars),
// so a big one is drawn as an octagon whose sides touch that disc: a sixth fewer pixels than the square, which a
// software renderer shades and blends one by one, for the same picture. Small ones stay squares: two triangles
// instead of six, where the pixels saved are few.
constexpr float kRoundFrom = 1;  // world units of size
constexpr int kRoundSides = 8;

struct Corner {
    glm::vec2 at;  // from the middle, in the particle's sizes along right and up
    glm::vec2 uv;
};

const std::array<Corner, kRoundSides>& RoundCorners() {
    static const std::array<Corner, kRoundSides> corners = [] {
        std::array<Corner, kRoundSides> c{};
        // This is about 0.541. The half step in the angles below turns flat sides to the axes, so
        // corner 0 lies at (0.5, 0.207) and the texture coordinates stay within 0 to 1.
        const float reach = 0.5f / std::cos(glm::pi<float>() / kRoundSides);  // the disc touches every side
        for (int k = 0; k < kRoundSides; ++k) {
            const float a = glm::two_pi<float>() * (static_cast<float>(k) + 0.5f) / kRoundSides;
            c[static_cast<size_t>(k)].at = reach * glm::vec2(std::cos(a), std::sin(a));
            c[static_cast<size_t>(k)].uv = glm::vec2(0.5f) + c[static_cast<size_t>(k)].at;
        }
        return c;
    }();
    return corners;
}

}  // namespace

void ParticleEmitter::AppendBillboards(const glm::vec3& right, const glm::vec3& up, Mesh& out) const {
    const glm::mat4& em = Object().LocalToWorld();
    glm::vec3 facing = glm::cross(up, right);  // toward the camera in a left-handed space
    // The caller must supply a mesh that already has a sub-mesh.
    auto& triangles = out.subMeshes[0];
    for (const Particle& p : particles) {
        glm::vec3 c = useWorldSpace ? p.position : glm::vec3(em * glm::vec4(p.position, 1));
        glm::vec4 colour = ColorAt(p.lifetime > 0 ? p.age / p.lifetime : 1);
        // Indices count from the vertices already in the mesh, so earlier particles keep theirs.
        uint32_t base = static_cast<uint32_t>(out.positions.size());
        if (p.size >= kRoundFrom) {
            for (const Corner& k : RoundCorners()) {
                out.positions.push_back(c + (right * k.at.x + up * k.at.y) * p.size);
                out.uvs.push_back(k.uv);
            }
            out.colors.insert(out.colors.end(), kRoundSides, colour);
            out.normals.insert(out.normals.end(), kRoundSides, facing);
            // A fan of six triangles around the first corner, wound the same way as the square's
            // two.
            for (uint32_t k = 1; k + 1 < kRoundSides; ++k)
                triangles.insert(triangles.end(), {base, base + k, base + k + 1});
            continue;
        }
        glm::vec3 hx = right * (p.size * 0.5f), hy = up * (p.size * 0.5f);
        out.positions.insert(out.positions.end(), {c - hx + hy, c - hx - hy, c + hx + hy, c + hx - hy});
        out.uvs.insert(out.uvs.end(), {{0, 1}, {0, 0}, {1, 1}, {1, 0}});
        out.colors.insert(out.colors.end(), 4, colour);
        out.normals.insert(out.normals.end(), 4, facing);
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    }
    out.MarkChanged();
}

}  // namespace engine
