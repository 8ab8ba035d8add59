// The cut-scene player: when frames run, how the camera glides and how a play holds the hero.

#include <gtest/gtest.h>

#include "engine/assets/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/system/orvek_sys.h"
#include "game/story/tutorial/movie.h"

namespace {

using M = Orvek_Movie;

// Plays movies step by step in a bare world and checks which key frames ran and what state was
// left. Each test inserts frames at times in milliseconds, calls Play, then calls Step, which
// moves the world on before the movie updates. Mark adds a frame that appends its id to a shared
// list, so both the order of frames and a frame that never ran can be seen. The clock, the error
// log and the hero's hold flags are static and outlive a test, so SetUp resets them.
class MovieTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::log::ClearErrors();
        Orvek_Sys::bFixed = false;
        Orvek_Sys::InNPC(false);
    }
    void Step(M& movie) {
        world.Step();
        movie.Update();
    }
    /// A call frame that notes when it ran.
    void Mark(M& movie, float t, int id) {
        movie.InsertKeyFrame(t, M::KFT_FUNC, M::SFuncKeyFrameData{[this, id] { ran.push_back(id); }});
    }
    engine::World world;
    std::vector<int> ran;
};

TEST_F(MovieTest, APlayOfLengthZeroRunsNoFrameButHoldsAndReleasesTheHeroAndEnds) {
    M movie;
    Mark(movie, 0, 1);
    int ended = 0;
    movie.SetEndCallback([&] { ++ended; });
    // Time 0 is already the end of a play this long, so the frame at 0 is not reached. The hold is
    // taken inside Play and let go by the first step, which is why it is checked on both sides of
    // that step.
    movie.Play(0);
    EXPECT_TRUE(Orvek_Sys::bFixed);
    EXPECT_TRUE(Orvek_Sys::InNPC());
    Step(movie);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_FALSE(Orvek_Sys::bFixed);
    EXPECT_FALSE(Orvek_Sys::InNPC());
}

TEST_F(MovieTest, AnEmptyMovieDoesNothingAtAll) {
    M movie;
    int ended = 0;
    movie.SetEndCallback([&] { ++ended; });
    // A length given by hand does not make up for having no frames: no play starts, so there is
    // neither a hold nor an end callback.
    movie.Play(1000);
    movie.Play();  // no last frame to measure by
    Step(movie);
    EXPECT_FALSE(movie.IsPlaying());
    EXPECT_FALSE(Orvek_Sys::bFixed);
    EXPECT_EQ(ended, 0);
}

TEST_F(MovieTest, FramesRunInTimeOrderFromTheFirstStepAndAFrameAtTheEndNeverRuns) {
    M movie;
    // Inserted before the frame at 0, so the order seen below comes from the times and not from
    // the order of insertion.
    Mark(movie, 100, 2);
    Mark(movie, 0, 1);
    Mark(movie, 500, 3);  // the total: the end test comes first
    movie.Play(500);
    EXPECT_TRUE(ran.empty()) << "no frame runs inside Play";
    Step(movie);
    EXPECT_EQ(ran, std::vector<int>({1}));
    // Sixty steps are about a second, twice the play's length; the cap keeps a play that never
    // ends from hanging the test.
    for (int i = 0; i < 60 && movie.IsPlaying(); ++i) Step(movie);
    EXPECT_EQ(ran, std::vector<int>({1, 2}));
}

TEST_F(MovieTest, AnUnknownKindIsLoggedAndTheFramesAfterItStillRun) {
    M movie;
    movie.InsertKeyFrame(0, 11, M::SFuncKeyFrameData{});
    movie.InsertKeyFrame(0, -1, M::SFuncKeyFrameData{});
    Mark(movie, 10, 1);
    movie.Play(1000);
    for (int i = 0; i < 3; ++i) Step(movie);
    EXPECT_EQ(ran, std::vector<int>({1}));
    ASSERT_FALSE(engine::log::Errors().empty());
    EXPECT_NE(engine::log::Errors().front().find("Unknow key frame type"), std::string::npos);
}

// However short the glide, no step carries the camera past where it is going; it ends there, under its old
// parent again.
TEST_F(MovieTest, ACameraGlideNeverStepsPastItsDestination) {
    // At about 16.7 ms a step, the first two glides are shorter than one step, 40 ms ends within
    // the third and 250 ms takes about fifteen. Thirty steps are about 500 ms, so the camera is
    // back under its parent while the 2000 ms play still runs.
    for (float glide : {0.0f, 0.1f, 40.0f, 250.0f}) {
        SCOPED_TRACE(glide);
        engine::Object* rig = world.CreateObject("Rig");
        engine::Object* cam = world.CreateObject("Camera", rig);
        cam->SetPosition({0, 5, 0});
        M movie;
        const glm::vec3 dest{4, 5, 0};
        movie.InsertKeyFrame(0, M::KFT_CAMERA, M::SCameraKeyFrameData{glide, dest, cam});
        movie.Play(2000);
        float furthest = 0;
        for (int i = 0; i < 30; ++i) {
            Step(movie);
            furthest = std::max(furthest, cam->Position().x);
        }
        EXPECT_LE(furthest, dest.x + 1e-4f);
        // Exact equality: the last step must put the camera on the destination, not merely near
        // it.
        EXPECT_EQ(cam->Position(), dest);
        EXPECT_EQ(cam->Parent(), rig);
        rig->Destroy();
        world.Step();
    }
}

TEST_F(MovieTest, MovesBlendToTheirEndAndAZeroLengthMoveTurnsAndPlaces) {
    engine::Object* goblin = world.CreateObject("Goblin");
    M movie;
    // Six units in 600 ms, so near 300 ms the goblin should be about halfway, at z 3; the bounds
    // of 2 and 4 leave room for the step size.
    movie.InsertKeyFrame(0, M::KFT_MOVE, M::SMoveKeyFrameData{{0, 0, 0}, {0, 0, 6}, 600, "", goblin, {}});
    movie.InsertKeyFrame(700, M::KFT_MOVE, M::SMoveKeyFrameData{{0, 0, 6}, {-1, 0, 6}, 0, "", goblin, {}});
    movie.Play(1000);
    Step(movie);
    EXPECT_NEAR(goblin->Forward().z, 1, 1e-4f);
    for (int i = 0; i < 18; ++i) Step(movie);  // about 300 ms in
    EXPECT_GT(goblin->Position().z, 2.0f);
    EXPECT_LT(goblin->Position().z, 4.0f);
    for (int i = 0; i < 25; ++i) Step(movie);  // past 700 ms
    EXPECT_NEAR(goblin->Position().x, -1, 1e-4f);
    EXPECT_NEAR(goblin->Position().z, 6, 1e-4f);
    EXPECT_NEAR(goblin->Forward().x, -1, 1e-4f);
}

TEST_F(MovieTest, ATurnTowardSomeoneAboveKeepsTheSpeakerUpright) {
    engine::Object* merchant = world.CreateObject("Merchant");
    engine::Object* hero = world.CreateObject("Hero");
    hero->SetPosition({3, 2, 3});  // up on the bank, off to one side
    M movie;
    movie.InsertKeyFrame(0, M::KFT_ORIENTATION, M::SOrientationKeyFrameData{merchant, hero});
    movie.Play(100);
    Step(movie);
    const glm::vec3 toHero = glm::normalize(hero->Position() - merchant->Position());
    EXPECT_NEAR(glm::dot(merchant->Forward(), toHero), 1, 1e-4f);
    EXPECT_NEAR(merchant->Right().y, 0, 1e-4f) << "no roll";
    // An upside-down speaker would also have a level right axis, so the up axis is checked as
    // well.
    EXPECT_GT(merchant->Up().y, 0);
}

TEST_F(MovieTest, MissingTargetsAreLoggedAndTheRestOfThePlayGoesOn) {
    M movie;
    movie.InsertKeyFrame(0, M::KFT_TEXT, M::STextKeyFrameData{{"Help!"}, 1000, {}});
    movie.InsertKeyFrame(0, M::KFT_CAMERA, M::SCameraKeyFrameData{100, {0, 0, 0}, {}});
    movie.InsertKeyFrame(0, M::KFT_MOVE, M::SMoveKeyFrameData{});
    movie.InsertKeyFrame(0, M::KFT_OBJECT, M::SObjectKeyFrameData{});  // silent
    // Later than the frames without a target, so it runs only if the play outlives them.
    Mark(movie, 20, 1);
    movie.Play(1000);
    for (int i = 0; i < 3; ++i) Step(movie);
    EXPECT_EQ(ran, std::vector<int>({1}));
    // Text, camera and move log one error each, and a failed frame is not tried again on the later
    // steps.
    EXPECT_EQ(engine::log::Errors().size(), 3u);
}

}  // namespace
