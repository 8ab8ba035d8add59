#pragma once
// Drives the engine's sample scene: the hero runs on the base layer and swings on the upper body above it, each
// hit of the swing throws sparks and plays a sound, and a tap on the board's button presses it. It is a test
// component: the play-by-script tool and the sample's window test link it, the game never does.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class AudioSource;
class Camera;
class MeshRenderer;
class ParticleEmitter;
}  // namespace engine

namespace sample {

class SampleSkinnedDriver final : public engine::Component {
public:
    std::string runClip = "Run01";
    std::string swingClip = "Attack01";
    int swingLayer = 1;
    std::string upperBody = "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1";  // the swing's mixing bone, and below
    engine::Handle<engine::ParticleEmitter> spark;
    engine::Handle<engine::AudioSource> hitSound;
    engine::Handle<engine::Camera> boardCamera;
    engine::Handle<engine::Object> button;
    glm::vec4 pressedColor{0.55f, 1.0f, 0.45f, 1};  // the button's tint once pressed

    /// Hits answered, sparks thrown and presses seen since the scene started; the play scripts read them.
    int Hits() const { return hits; }
    int Sparks() const { return sparks; }
    int Presses() const { return presses; }

    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnAttackHit();

    int hits = 0;
    int sparks = 0;
    int presses = 0;
};

}  // namespace sample
