/*
 * Exercises the development aids: a frame counter, a character that sends and takes its pose over
 * a stream, and a scene that holds all the aids at once. Most checks read what an aid recorded, as
 * text, printed lines or stream contents, after stepping the world a known number of frames.
 */
#include "game/platform/dev/dev_aids.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_document.h"
#include "game/platform/pavoro.h"
#include "platform_fixture.h"

namespace {

class DevAids : public PlatformTest {};

// After 29 steps of 1/60 s only 0.483 s have passed and the text is still empty; after 31 it is
// 0.517 s and the first report is due.
TEST_F(DevAids, TheFrameCounterReportsTwiceASecond) {
    auto* counter = world->CreateObject("Counter")->AddComponent<FrameCounter>();
    Steps(29);
    EXPECT_EQ(counter->text, "");
    Steps(2);
    EXPECT_EQ(counter->text, "timePerFrame: 16.67ms\nframePerSecond: 60.00");
}

// Serves both ends: what is sent while writing is read back once writing is turned off. Reading
// takes the first entry without removing it, so something must have been sent before.
class RecordingStream : public ReplicationStream {
public:
    bool writing = true;
    std::vector<glm::vec3> positions;
    std::vector<glm::quat> rotations;
    bool IsWriting() const override { return writing; }
    void SendNext(const glm::vec3& p) override { positions.push_back(p); }
    void SendNext(const glm::quat& r) override { rotations.push_back(r); }
    glm::vec3 ReceivePosition() override { return positions.front(); }
    glm::quat ReceiveRotation() override { return rotations.front(); }
};

TEST_F(DevAids, TheCharacterTestSendsItsPoseAndACopyTakesIt) {
    engine::Object* hero = world->CreateObject("Hero");
    hero->SetPosition({1, 2, 3});
    engine::Object* camera = world->CreateObject("Main Camera", world->CreateObject("MainCameraParentNode", hero));
    auto* test = hero->AddComponent<Orvek_CharacterTest>();
    RecordingStream stream;
    test->OnSerializeView(stream);
    ASSERT_EQ(stream.positions.size(), 1u);
    EXPECT_EQ(stream.positions[0], glm::vec3(1, 2, 3));

    engine::Object* copy = world->CreateObject("Copy");
    auto* mirror = copy->AddComponent<Orvek_CharacterTest>();
    stream.writing = false;
    mirror->OnSerializeView(stream);
    EXPECT_EQ(copy->Position(), glm::vec3(1, 2, 3));

    test->OnInstantiated();
    EXPECT_FALSE(camera->ActiveSelf());
}

// The aids take part in no scene of the game; this test scene holds them all.
TEST_F(DevAids, TheTestSceneRunsEveryAid) {
    // Root, object kinds and loader all have to be set before LoadScene, which depends on them.
    engine::Resources::SetRoot(PLATFORM_TEST_DATA);
    engine::RegisterSceneKinds();
    world->SetSceneLoader(engine::LoadSceneDocument);
    world->LoadScene("Platform_DevAids");
    world->Step();
    ASSERT_TRUE(world->Errors().empty()) << world->Errors().front();

    engine::Object* walker = world->Find("Walker");
    auto* use = walker->GetComponent<MapDataUse>();
    EXPECT_EQ(use->printed, (std::vector<std::string>{"1, 2, 3", "4, 5, 6"}));  // the first two points
    Steps(2);
    walker->Translate({1, 0, 2});
    Steps(1);
    DevKeys::Press("F");
    Steps(1);
    // Ends the press of F, so the next step does not see it again.
    DevKeys::EndStep();
    walker->Translate({0, 0, -1});  // moving back prints nothing
    Steps(1);
    EXPECT_EQ(use->printed, (std::vector<std::string>{"1, 2, 3", "4, 5, 6", "0.5", std::string(94, '=')}));

    world->Find("AdPanel")->SendMessage("OnButton1");
    EXPECT_TRUE(PavoroEasy::instance->m_wait_to_show);  // no configuration: the request waits
    HelloWord::Main();
    myClass::publicToCall();
    EXPECT_TRUE(engine::log::Errors().empty());
}

}  // namespace
