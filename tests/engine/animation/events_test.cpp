/*
 * Checks which events a playing clip delivers to a component on the animated object, how often,
 * and what a handler may do during delivery. Each test adds clips whose events name Mark, plays
 * them and advances time with Steps, sixty steps to a second. The receiver records a mark before
 * calling onMark, the hook through which a test stops clips or destroys objects from inside the
 * delivery.
 */
#include <algorithm>
#include <functional>

#include "animation_fixture.h"
#include "engine/scene/schema.h"

namespace engine::testing {
namespace {

/// Records the clip events that reach the animated object, and can act on them.
class Receiver : public Component {
public:
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onMark;

    void Describe(Schema& schema) override { schema.Event("Mark", &Receiver::Mark); }
    void Mark(const std::string& what) {
        heard.push_back(what);
        if (onMark) onMark(what);
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(heard.begin(), heard.end(), what)); }
};

AnimationEvent Mark(float time, std::string what) { return {time, "Mark", std::move(what)}; }

class Events : public AnimationFixture {
protected:
    // Initialised right after the base constructor, so the fixture must have made model by then;
    // SetUp would be too late.
    Receiver* receiver = model->AddComponent<Receiver>();
};

TEST_F(Events, FireExactlyOncePerPass) {
    struct Case {
        const char* name;
        WrapMode wrap;
        float speed, timeScale;
        bool covered;
        double startTime;
        int steps;
        // Looping from 0 to 2.5 meets the start at 0, 1 and 2, the inside mark at 0.25, 1.25 and
        // 2.25, and the end at 1 and 2, giving 3, 3, 2. From 3.6 the clip runs to 6.1: start and
        // end both fall at 4, 5 and 6, but inside only at 4.25 and 5.25, giving 3, 2, 3.
        int atStart, inside, atEnd;
    };
    // A clip of one second; 150 steps of normal speed are two and a half passes.
    const Case cases[] = {
        {"once", WrapMode::Once, 1, 1, false, 0, 150, 1, 1, 1},
        {"hold", WrapMode::Hold, 1, 1, false, 0, 150, 1, 1, 1},
        {"loop", WrapMode::Loop, 1, 1, false, 0, 150, 3, 3, 2},
        {"loop at speed 1000 under time scale 0.001", WrapMode::Loop, 1000, 0.001f, false, 0, 150, 3, 3, 2},
        {"loop under a higher layer", WrapMode::Loop, 1, 1, true, 0, 150, 3, 3, 2},
        {"loop set past its length, from 0.6 of a pass", WrapMode::Loop, 1, 1, false, 3.6, 150, 3, 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        receiver->heard.clear();
        anim->Stop();
        anim->AddClip(MakeClip("Walk01", c.wrap, 1, {Hold("Bip01", {1, 0, 0})},
                               {Mark(0, "start"), Mark(0.25f, "inside"), Mark(1, "end")}));
        anim->AddClip(MakeClip("Cover", WrapMode::Loop, 1, {Hold("Bip01", {2, 0, 0})}));
        (*anim)["Cover"].layer = 1;
        (*anim)["Walk01"].speed = c.speed;
        (*anim)["Walk01"].time = c.startTime;
        // Play has to keep the time set just before; restarted at 0, the last case would count 3,
        // 3, 2.
        anim->Play("Walk01");
        if (c.covered) anim->Play("Cover");
        Steps(c.steps);
        EXPECT_EQ(receiver->Count("start"), c.atStart);
        EXPECT_EQ(receiver->Count("inside"), c.inside);
        EXPECT_EQ(receiver->Count("end"), c.atEnd);
    }
}

TEST_F(Events, ClipFadedOutByAnotherFiresNoMore) {
    anim->AddClip(MakeClip("Idle01", WrapMode::Loop, 1, {Hold("Bip01", {0, 0, 0})}, {Mark(0.5f, "idle")}));
    anim->AddClip(MakeClip("Run01", WrapMode::Loop, 1, {Hold("Bip01", {1, 0, 0})}, {Mark(0.2f, "run")}));
    anim->Play("Idle01");
    Steps(6);
    anim->CrossFade("Run01", 1.0f);
    // Idle01 is now at 0.85, past its event at 0.5, but only 0.75 s of the one-second fade have
    // gone, so it is silent yet still playing.
    Steps(45);
    EXPECT_EQ(receiver->Count("idle"), 0) << "the fading clip passed its event";
    EXPECT_EQ(receiver->Count("run"), 1);
    EXPECT_TRUE(anim->IsPlaying("Idle01")) << "still fading";
}

TEST_F(Events, HandlerMayStopTheClips) {
    anim->AddClip(MakeClip("Attack01", WrapMode::Once, 1, {Hold("Bip01", {1, 0, 0})},
                           {Mark(0.1f, "hit"), Mark(0.1f, "trail"), Mark(0.5f, "late")}));
    anim->Play("Attack01");
    receiver->onMark = [&](const std::string& what) {
        // "trail" has the same time as "hit" and follows it, so stopping here must also drop
        // events already due in this step.
        if (what == "hit") anim->Stop();
    };
    Steps(60);
    EXPECT_EQ(receiver->heard, std::vector<std::string>{"hit"});
    EXPECT_FALSE(anim->IsPlaying());

    // Started again, it fires from its beginning.
    receiver->onMark = nullptr;
    anim->Play("Attack01");
    Steps(40);
    EXPECT_EQ(receiver->Count("hit"), 2);
    EXPECT_EQ(receiver->Count("late"), 1);
}

TEST_F(Events, HandlerMayDestroyTheAnimatedObject) {
    anim->AddClip(MakeClip("Death01", WrapMode::Loop, 0.5f, {Move("Bip01", {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}})},
                           {Mark(0.1f, "die"), Mark(0.1f, "after")}));
    anim->Play("Death01");
    receiver->onMark = [&](const std::string& what) {
        if (what == "die") model->Destroy();
    };
    // Afterwards only this handle and the world are asked, because the receiver and the hook it
    // owns go with the model.
    const Handle<Object> handle(model);
    Steps(10);
    EXPECT_FALSE(handle) << "destroyed at the end of the step";
    Steps(30);  // nothing of it is touched any more
    EXPECT_EQ(world.Find("Model"), nullptr);
}

TEST_F(Events, HandlerMayDestroyADrivenBone) {
    anim->AddClip(MakeClip("Run01", WrapMode::Loop, 1,
                           {Move("Bip01", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}), Hold("Bip01/Bip01 Spine", {0, 2, 0})},
                           {Mark(0.1f, "drop")}));
    anim->Play("Run01");
    receiver->onMark = [&](const std::string&) { spine->Destroy(); };
    // Half a second of a move from 0 to 1 puts x at 0.5, so the hips' curve must keep running
    // after the spine's curve loses its bone at 0.1.
    Steps(30);
    EXPECT_NEAR(hips->LocalPosition().x, 0.5f, 1e-3);
}

}  // namespace
}  // namespace engine::testing
