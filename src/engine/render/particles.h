#pragma once
// Sparks, dust and glows: particles simulated on the CPU in game time (they freeze while the game is paused) and
// drawn as camera-facing quads, all of one emitter in one batch, with the emitter's material (an additive glow
// when it has none). Each emitter holds at most maxParticles; emission beyond that is dropped.

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderable.h"

namespace engine {

class ParticleEmitter : public Renderable {
public:
    bool emit = true;                      // emission on: particles flow at a rate between minEmission and maxEmission
    bool oneShot = false;                  // while emitting, emit everything at once (a burst) instead of a flow
    float minSize = 0.1f, maxSize = 0.1f;  // world units
    float minLifetime = 1, maxLifetime = 1;    // seconds of game time
    float minEmission = 10, maxEmission = 10;  // particles per second; also the range of a burst's count
    glm::vec3 worldVelocity{0};                // start velocity in world space, units per second
    glm::vec3 localVelocity{0};                // start velocity along the emitter's own axes
    glm::vec3 randomVelocity{0};               // plus a random part within this box
    glm::vec3 force{0};                        // acceleration, world units per second squared
    float sizeGrow = 0;                        // size change per second, as a fraction of the start size
    glm::vec3 ellipsoid{0};                    // particles start within this box around the emitter
    /// Particles stay where they were emitted; otherwise they move with the emitter.
    bool useWorldSpace = true;
    /// Colour over life: evenly spaced keys from birth to death, blended between; empty is white.
    std::vector<glm::vec4> colorOverLife;
    int maxParticles = 200;

    static constexpr int kHardCap = 2000;

    void Describe(Schema& schema) override;

    /// A burst of a random count between minEmission and maxEmission, whatever `emit` says.
    void Emit();
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Advances the particles by `seconds`; the emitter does it each step itself.
    void Simulate(float seconds);

    struct Particle {
        glm::vec3 position;  // world space, or the emitter's space when !useWorldSpace
        glm::vec3 velocity;
        float size;
        float age;
        float lifetime;
    };
    const std::vector<Particle>& Particles() const { return particles; }
    /// Colour of a particle at a fraction of its life.
    glm::vec4 ColorAt(float lifeFraction) const;
    /// The box in world space that holds every particle's quad, whichever way it faces; false when there are none.
    bool WorldBounds(Mesh::Bounds& out) const;
    /// Appends the particles to `out` as quads in world space that face along the camera's right and up axes
    /// (several emitters of one material are drawn together).
    void AppendBillboards(const glm::vec3& right, const glm::vec3& up, Mesh& out) const;

private:
    void OnUpdate() override;
    void Spawn(int count);
    std::vector<Particle> particles;
    float emitDebt = 0;  // fractional particles owed by the flow
};

}  // namespace engine
