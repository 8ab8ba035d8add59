/*
 * Checks how clips playing together on one Animation mix into a pose: layers and weights, mixing
 * bones, cross-fades, wrap modes, property clips and a step that allocates nothing. Most tests add
 * clips that hold different constant positions, play them, move on with Steps or Sample and read
 * the bones' local transforms, so the number on a bone tells which clips made it and in what
 * share.
 */
#include <map>

#include "allocation_counter.h"
#include "animation_fixture.h"
#include "engine/animation/property_writers.h"

namespace engine::testing {
namespace {

using Blend = AnimationFixture;

// Both clips drive Bip01 but only the lower one drives the pelvis, so the pelvis shows that a
// layer covers bone by bone and not the whole pose.
TEST_F(Blend, HigherLayerCoversLowerAndLeavesWhatItDoesNotDrive) {
    anim->AddClip(
        MakeClip("Idle01", WrapMode::Loop, 1, {Hold("Bip01", {1, 0, 0}), Hold("Bip01/Bip01 Pelvis", {0, 1, 0})}));
    anim->AddClip(MakeClip("Attack01", WrapMode::Loop, 1, {Hold("Bip01", {3, 0, 0})}));
    (*anim)["Attack01"].layer = 1;
    anim->Play("Idle01");
    anim->Play("Attack01");
    Steps(1);
    EXPECT_FLOAT_EQ(hips->LocalPosition().x, 3);
    EXPECT_FLOAT_EQ(pelvis->LocalPosition().y, 1);
    EXPECT_TRUE(anim->IsPlaying("Idle01")) << "a covered clip still plays";

    // A higher layer below full weight leaves the rest to the layers under it.
    (*anim)["Attack01"].weight = 0.25f;
    Steps(1);
    // The covering layer takes its weight and the lower one the remaining 0.75, which gives 1.5.
    EXPECT_FLOAT_EQ(hips->LocalPosition().x, 0.25f * 3 + 0.75f * 1);
}

TEST_F(Blend, MixingBonesLimitAClipToSubtrees) {
    const char* bones[] = {"Bip01/Bip01 Pelvis", "Bip01/Bip01 Spine", "Bip01/Bip01 Spine/Bip01 Arm"};
    std::vector<AnimationCurve> legs, arms;
    for (const char* bone : bones) {
        legs.push_back(Hold(bone, {1, 0, 0}));
        arms.push_back(Hold(bone, {5, 0, 0}));
    }
    anim->AddClip(MakeClip("Run01", WrapMode::Loop, 1, legs));
    AnimationState& upper = anim->AddClip(MakeClip("Shiftweapon01", WrapMode::Loop, 1, arms));
    upper.layer = 1;
    anim->Play("Run01");
    anim->Play("Shiftweapon01");

    struct Case {
        bool recursive;
        float armX;
    };
    // The arm is a child of the spine: a recursive entry takes it along and it gets the upper
    // clip's 5, while a single-bone entry leaves it to the lower layer's 1. The upper clip has a
    // pelvis curve too, so the pelvis staying at 1 shows the filter at work.
    for (const Case c : {Case{true, 5}, Case{false, 1}}) {
        SCOPED_TRACE(c.recursive ? "subtree" : "single bone");
        // Removing first lets the second round replace the recursive entry. In the first round
        // there is no entry yet, and the call has to put up with that.
        upper.RemoveMixingTransform("Bip01/Bip01 Spine");
        upper.AddMixingTransform("Bip01/Bip01 Spine", c.recursive);
        anim->Sample();
        EXPECT_FLOAT_EQ(pelvis->LocalPosition().x, 1) << "the legs go on with the lower layer";
        EXPECT_FLOAT_EQ(spine->LocalPosition().x, 5);
        EXPECT_FLOAT_EQ(arm->LocalPosition().x, c.armX);
    }
}

TEST_F(Blend, CurvePathsMayStartWithTheModelsOwnRootNode) {
    // A model exported under one root node names it first; the Animation sits on the object that stands for it.
    AnimationState& state =
        anim->AddClip(MakeClip("Idle01", WrapMode::Loop, 1,
                               {Hold("Model", {0, 0, 3}), Hold("Hero_pfb/Bip01/Bip01 Spine", {7, 0, 0}),
                                Hold("Hero_pfb/Bip01/Bip01 Pelvis", {7, 0, 0})}));
    // Mixing paths leave out the exported root, so this one admits the curve written as
    // "Hero_pfb/Bip01/Bip01 Spine". The empty path below means the object that carries the
    // Animation, and false keeps it from taking in the whole tree, which would let the pelvis
    // curve through.
    state.AddMixingTransform("Bip01/Bip01 Spine");
    state.AddMixingTransform("", false);
    anim->Play("Idle01");
    anim->Sample();
    EXPECT_FLOAT_EQ(model->LocalPosition().z, 3);
    EXPECT_FLOAT_EQ(spine->LocalPosition().x, 7);
    EXPECT_FLOAT_EQ(pelvis->LocalPosition().x, 0) << "mixing transforms compare the path below the object";
}

TEST_F(Blend, CrossFadeActsOnItsLayerWithoutRewindingOrRestarting) {
    anim->AddClip(MakeClip("Idle01", WrapMode::Loop, 2, {Hold("Bip01", {0, 0, 0})}));
    anim->AddClip(MakeClip("Run01", WrapMode::Loop, 2, {Hold("Bip01", {2, 0, 0})}));
    anim->AddClip(MakeClip("Wave", WrapMode::Loop, 2, {Hold("Bip01/Bip01 Spine", {1, 0, 0})}));
    (*anim)["Wave"].layer = 1;
    anim->Play("Idle01");
    anim->Play("Wave");
    // The game asks for the run clip every step while the wheel is held.
    for (int i = 0; i < 30; ++i) {
        anim->CrossFade("Run01", 1.0f);
        Steps(1);
    }
    // Thirty steps are half of the one-second fade, so the weights meet at 0.5 and the hips stand
    // at 0.5 * 0 + 0.5 * 2 = 1.
    EXPECT_NEAR((*anim)["Run01"].weight, 0.5f, 1e-4);
    EXPECT_NEAR((*anim)["Idle01"].weight, 0.5f, 1e-4);
    EXPECT_NEAR((*anim)["Run01"].time, 0.5, 1e-4) << "asking again must not rewind the clip";
    EXPECT_NEAR(hips->LocalPosition().x, 1, 1e-3);
    // This makes 61 steps, one more than the fade needs, so that rounding in the summed sixtieths
    // cannot leave it just short of its end. The clip is two seconds long, so its time has not
    // wrapped yet.
    for (int i = 0; i < 31; ++i) {
        anim->CrossFade("Run01", 1.0f);
        Steps(1);
    }
    EXPECT_FALSE(anim->IsPlaying("Idle01"));
    EXPECT_FLOAT_EQ((*anim)["Run01"].weight, 1);
    EXPECT_NEAR((*anim)["Run01"].time, 61.0 / 60, 1e-4);
    EXPECT_TRUE(anim->IsPlaying("Wave")) << "a cross-fade on layer 0 leaves layer 1 alone";
    EXPECT_FLOAT_EQ((*anim)["Wave"].weight, 1);

    anim->CrossFade("Idle01", 0.5f, Animation::PlayMode::StopAll);
    // The half-second fade takes 30 steps; one is spare here too.
    Steps(31);
    EXPECT_FALSE(anim->IsPlaying("Wave")) << "stopping all takes every layer";
    EXPECT_FALSE(anim->IsPlaying("Run01"));
}

TEST_F(Blend, FadeOfZeroSwitchesAtOnce) {
    anim->AddClip(MakeClip("Idle01", WrapMode::Loop, 1, {Hold("Bip01", {0, 0, 0})}));
    anim->AddClip(MakeClip("Takemedicine01", WrapMode::Once, 1, {Hold("Bip01", {4, 0, 0})}));
    anim->Play("Idle01");
    Steps(2);
    anim->CrossFade("Takemedicine01", 0);
    // Asked before the next step, so the old clip must have stopped within the CrossFade call
    // itself.
    EXPECT_FALSE(anim->IsPlaying("Idle01"));
    Steps(1);
    EXPECT_FLOAT_EQ(hips->LocalPosition().x, 4);
}

TEST_F(Blend, OnceClipReturnsToLowerLayersRewindsAndLeavesItsLastPose) {
    anim->AddClip(MakeClip("Idle01", WrapMode::Loop, 1, {Hold("Bip01", {1, 0, 0})}));
    anim->AddClip(
        MakeClip("Attack01", WrapMode::Once, 0.5f,
                 {Hold("Bip01", {5, 0, 0}), Move("Bip01/Bip01 Spine/Bip01 Arm", {{0, {0, 0, 0}}, {0.5f, {0, 2, 0}}})}));
    (*anim)["Attack01"].layer = 1;
    anim->Play("Idle01");
    anim->Play("Attack01");
    // Fifteen steps are 0.25 s, half of the clip, which puts the arm halfway between 0 and 2.
    Steps(15);
    EXPECT_FLOAT_EQ(hips->LocalPosition().x, 5);
    EXPECT_NEAR(arm->LocalPosition().y, 1, 1e-4);
    // Now 33 steps or 0.55 s have passed, just beyond the end at 0.5 s. The arm must keep the pose
    // of the clip's end: one sampled at the rewound time would put it back at 0.
    Steps(18);
    EXPECT_FALSE(anim->IsPlaying("Attack01"));
    EXPECT_EQ((*anim)["Attack01"].time, 0) << "a finished once-clip is rewound";
    EXPECT_FLOAT_EQ(hips->LocalPosition().x, 1) << "the lower layer shows again";
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 2) << "what nothing else drives keeps the last pose";
}

TEST_F(Blend, HoldClipCountsAsPlayingUntilStopped) {
    anim->AddClip(MakeClip("Death01", WrapMode::Hold, 0.5f, {Move("Bip01", {{0, {0, 0, 0}}, {0.5f, {0, -1, 0}}})}));
    anim->Play("Death01");
    // Ninety steps are 1.5 s, three times the clip's length.
    Steps(90);
    EXPECT_TRUE(anim->IsPlaying("Death01"));
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(hips->LocalPosition().y, -1);
    anim->Stop("Death01");
    EXPECT_FALSE(anim->IsPlaying());
}

TEST_F(Blend, PropertyClipDrivesColourRotationAndActiveFlag) {
    // Static, so that the writer reaches it without a capture and never refers to a local that is
    // gone.
    static std::map<Object*, glm::vec4> colours;
    RegisterPropertyWriter("color", [](Object& o, const glm::vec4& c) { colours[&o] = c; });
    std::string error;
    auto clip = ReadJsonClip(R"({
        "name": "Anim_out01", "length": 1, "wrap": "once",
        "curves": [
          { "path": "Bip01", "property": "color", "keys": [ [0, [1, 0, 0, 1]], [1, [0, 0, 1, 0]] ] },
          { "path": "Bip01/Bip01 Spine", "property": "rotation", "keys": [ [0, [0, 0, 0]], [1, [0, 360, 0]] ] },
          { "path": "Bip01/Bip01 Pelvis", "property": "active", "keys": [ [0, true], [0.5, false] ] }
        ] })",
                             error);
    ASSERT_TRUE(clip) << error;
    anim->AddClip(clip);
    anim->Play("Anim_out01");
    // A quarter of the way through 360 degrees is 90. Blending the two end rotations as
    // quaternions would not turn at all, since 0 and 360 degrees are the same orientation.
    Steps(15);
    EXPECT_NEAR(spine->LocalEulerAngles().y, 90, 0.5) << "Euler keys turn the long way round";
    EXPECT_TRUE(pelvis->ActiveSelf());
    // At 0.5 s each colour channel that changes is halfway between its keys, while the active flag
    // does not blend: it stays true up to its second key and is false from there.
    Steps(15);
    const glm::vec4 c = colours[hips];
    EXPECT_NEAR(c.x, 0.5f, 1e-3);
    EXPECT_NEAR(c.z, 0.5f, 1e-3);
    EXPECT_NEAR(c.w, 0.5f, 1e-3);
    EXPECT_FALSE(pelvis->ActiveSelf());
}

TEST_F(Blend, StepAllocatesNothingOnceBonesAreFound) {
    auto wave = [](std::string path) {
        return Move(std::move(path),
                    {{0, {0, 0, 0}}, {0.25f, {1, 0, 0}}, {0.5f, {0, 1, 0}}, {0.75f, {0, 0, 1}}, {1, {0, 0, 0}}});
    };
    anim->AddClip(MakeClip("Idle01", WrapMode::Loop, 1, {wave("Bip01"), wave("Bip01/Bip01 Spine")}));
    // The three clips have different lengths, so they wrap at different steps of the counted run.
    anim->AddClip(MakeClip("Run01", WrapMode::Loop, 0.7f, {wave("Bip01"), wave("Bip01/Bip01 Pelvis")}));
    anim->AddClip(MakeClip("Shiftweapon01", WrapMode::Loop, 0.4f,
                           {wave("Bip01/Bip01 Spine"), wave("Bip01/Bip01 Spine/Bip01 Arm")}));
    (*anim)["Shiftweapon01"].layer = 1;
    (*anim)["Shiftweapon01"].AddMixingTransform("Bip01/Bip01 Spine");
    anim->Play("Idle01");
    anim->Play("Shiftweapon01");
    anim->CrossFade("Run01", 2.0f);
    anim->Advance(1 / 60.0f);  // finds the bones
    // Made after the first Advance, because finding the bones may allocate. Its constructor sets
    // the shared count to zero.
    const AllocationCounter counter;
    // With the step above this runs to 201 / 60 = 3.35 s, so the two-second fade ends within the
    // counted stretch. Calling Advance directly keeps the rest of a world step out of the count,
    // and the check waits until after the loop because a test macro could allocate.
    for (int i = 0; i < 200; ++i) anim->Advance(1 / 60.0f);
    EXPECT_EQ(counter.Count(), 0);
}

}  // namespace
}  // namespace engine::testing
