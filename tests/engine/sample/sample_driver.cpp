/*
 * Layers a looping swing over a run, then counts what comes of it. OnStart sets up both clips
 * once, and from then on two paths feed the counters: the event registered in Describe leads to
 * OnAttackHit, while OnUpdate turns new touches into rays aimed at the button. A spark, sound,
 * camera or button that is not set skips its part.
 */
#include "sample_driver.h"

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/audio/audio_source.h"
#include "engine/input/touch.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace sample {

ENGINE_COMPONENT(SampleSkinnedDriver);

void SampleSkinnedDriver::Describe(engine::Schema& schema) {
    schema.Field("runClip", runClip);
    schema.Field("swingClip", swingClip);
    schema.Field("swingLayer", swingLayer);
    schema.Field("upperBody", upperBody);
    schema.Field("spark", spark);
    schema.Field("hitSound", hitSound);
    schema.Field("boardCamera", boardCamera);
    schema.Field("button", button);
    schema.Field("pressedColor", pressedColor);
    schema.Event("OnAttackHit", &SampleSkinnedDriver::OnAttackHit);
}

void SampleSkinnedDriver::OnStart() {
    auto* animation = Object().GetComponent<engine::Animation>();
    // Both clips are checked before either plays, so a hero lacking one stays still, while
    // OnUpdate goes on handling taps.
    if (!animation || !animation->Find(runClip) || !animation->Find(swingClip)) {
        engine::log::Error("The sample hero has no {} or {} clip", runClip, swingClip);
        return;
    }
    animation->Play(runClip);
    // The swing covers the run from the chest up; the legs keep running under it. It loops, so that every pass
    // brings its hit again.
    engine::AnimationState& swing = animation->State(swingClip);
    swing.layer = swingLayer;
    swing.wrapMode = engine::WrapMode::Loop;
    swing.AddMixingTransform(upperBody);
    animation->Play(swingClip);
}

void SampleSkinnedDriver::OnAttackHit() {
    ++hits;
    if (engine::ParticleEmitter* burst = spark.Get()) {
        // Sparks of earlier hits may still be alive, so the difference is added: 4 before and 14
        // after adds 10, not 14.
        int before = burst->ParticleCount();
        burst->Emit();
        sparks += burst->ParticleCount() - before;
    }
    if (engine::AudioSource* sound = hitSound.Get()) sound->Play();
}

void SampleSkinnedDriver::OnUpdate() {
    engine::Camera* camera = boardCamera.Get();
    engine::Object* target = button.Get();
    if (!camera || !target) return;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        // A finger held down counts once, in its first phase.
        if (touch.phase != engine::TouchPhase::Began) continue;
        engine::Ray ray = camera->ScreenPointToRay(touch.position);
        // The mask holds just the button's layer, so objects on other layers cannot block the tap;
        // another object on that layer can.
        auto hit = engine::Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane,
                                            engine::LayerMask::Of(target->Layer()));
        if (!hit || hit->object != target) continue;
        ++presses;
        engine::log::Info("The sample's button was pressed ({} so far)", presses);
        for (auto* face : target->GetComponentsInChildren<engine::MeshRenderer>())
            if (engine::Material* own = face->GetMaterial()) own->color = pressedColor;
    }
}

}  // namespace sample
