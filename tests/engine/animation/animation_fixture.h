/*
 * Gives each animation test a fresh world, a reset clock and an object tree, and turns short key
 * lists into finished clips. Move and Hold make position curves, MakeClip gathers them, and a test
 * adds the clip to anim and moves time on with Steps. Curve paths start below the model, so
 * "Bip01/Bip01 Spine" reaches spine.
 */
#pragma once
// A small skeleton with an Animation on its root, and clips built in code, for the animation tests.
//
//   Model
//   └── Bip01
//       ├── Bip01 Pelvis
//       └── Bip01 Spine
//           └── Bip01 Arm

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/clip.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine::testing {

inline AnimationCurve Move(std::string path, std::vector<std::pair<float, glm::vec3>> keys) {
    AnimationCurve curve;
    curve.path = std::move(path);
    curve.target = CurveTarget::Position;
    for (auto& [t, v] : keys) {
        curve.times.push_back(t);
        // Curve values have four components; a position fills the first three and leaves w at 0.
        curve.values.push_back(glm::vec4(v, 0));
    }
    return curve;
}

/// A curve that holds one position.
inline AnimationCurve Hold(std::string path, glm::vec3 at) { return Move(std::move(path), {{0, at}}); }

inline std::shared_ptr<AnimationClip> MakeClip(std::string name, WrapMode wrap, float length,
                                               std::vector<AnimationCurve> curves,
                                               std::vector<AnimationEvent> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->wrapMode = wrap;
    clip->length = length;
    clip->curves = std::move(curves);
    clip->events = std::move(events);
    // Comes last, when the curves, events and length are all in place.
    clip->Finish();
    return clip;
}

class AnimationFixture : public ::testing::Test {
protected:
    AnimationFixture() {
        // The clock is static and outlives a test, so it is put back before the objects are made.
        Time::Reset();
        Time::SetTimeScale(1);
        model = world.CreateObject("Model");
        hips = world.CreateObject("Bip01", model);
        pelvis = world.CreateObject("Bip01 Pelvis", hips);
        spine = world.CreateObject("Bip01 Spine", hips);
        arm = world.CreateObject("Bip01 Arm", spine);
        anim = model->AddComponent<Animation>();
    }

    void Steps(int count) {
        // A step is 1/60 s at time scale 1, so 30 steps play half a second.
        for (int i = 0; i < count; ++i) world.Step();
    }

    World world;
    Object* model = nullptr;
    Object* hips = nullptr;
    Object* pelvis = nullptr;
    Object* spine = nullptr;
    Object* arm = nullptr;
    Animation* anim = nullptr;
};

}  // namespace engine::testing
