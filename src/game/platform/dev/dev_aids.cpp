/*
 * Measures frame rate, mirrors a hero's pose, and exercises callbacks, animation layers and the
 * advertisement button, reporting mostly through the log. The components work separately, each
 * driven by its own engine hooks or by direct calls. MapDataUse reads its simulated key from the
 * process-wide set behind DevKeys, which whoever drives the steps fills before an update and
 * empties with EndStep afterwards. Pavoro3to1Sample hands its button press on to the shared
 * PavoroEasy instance.
 */
#include "game/platform/dev/dev_aids.h"

#include <fmt/format.h>

#include <set>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/scene/callbacks.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/core/drops/common_operation.h"
#include "game/core/text/font3d.h"
#include "game/hero/components/hero_components.h"
#include "game/platform/pavoro.h"

ENGINE_COMPONENT(FrameCounter);
ENGINE_COMPONENT(Orvek_CharacterTest);
ENGINE_COMPONENT(HelloWord);
ENGINE_COMPONENT(MapData);
ENGINE_COMPONENT(MapDataUse);
ENGINE_COMPONENT(Pavoro3to1Sample);

// Averages the per-frame rates, not frames over elapsed time. With a time scale of 1, steps of
// 0.01 and 0.03 add 100 and 33.3 to accum; divided by 2 frames that gives 66.67 per second, shown
// as 15.00ms.
void FrameCounter::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    timeLeft -= dt;
    // A step of zero length has no rate and would divide by zero.
    if (dt > 0) accum += engine::Time::TimeScale() / dt;
    ++frames;
    if (timeLeft > 0) return;
    const float rate = frames > 0 ? accum / static_cast<float>(frames) : 0;
    text = fmt::format("timePerFrame: {:.2f}ms\nframePerSecond: {:.2f}", rate > 0 ? 1000 / rate : 0.0f, rate);
    if (auto* font = Object().GetComponent<Orvek_S_Font3D>()) font->SetString(text);
    accum = 0;
    frames = 0;
    timeLeft = updateInterval;
}

// The stream carries no field names, so both branches must keep the same order: position first,
// then rotation.
void Orvek_CharacterTest::OnSerializeView(ReplicationStream& stream) {
    if (stream.IsWriting()) {
        stream.SendNext(Object().Position());
        stream.SendNext(Object().Rotation());
    } else {
        Object().SetPosition(stream.ReceivePosition());
        Object().SetRotation(stream.ReceiveRotation());
    }
}

// Switches off what would let the copy act as a local player. The warrior component and the camera
// may each be absent.
void Orvek_CharacterTest::OnInstantiated() {
    if (auto* warrior = Object().GetComponent<WarriorComponent>()) warrior->SetEnabled(false);
    if (engine::Object* camera = Object().Find("MainCameraParentNode/Main Camera")) camera->SetActive(false);
    Orvek_CommonOperation::ResetPlayerSkinnedMesh(&Object());
}

void HelloWord::Hello(const std::string& name) { engine::log::Warning("Hello {}", name); }

void HelloWord::GoodBye(const std::string& name) { engine::log::Warning("GoodBye {}", name); }

void HelloWord::Main() {
    using Greeting = void (*)(const std::string&);
    Greeting one = Hello;
    one("Hello Word");
    std::vector<Greeting> both = {Hello, GoodBye};
    for (Greeting g : both) g("Hello Word, twice");
    // Function pointers compare by address, so this takes out every Hello and leaves GoodBye as
    // the one entry for the last loop.
    std::erase(both, Greeting(Hello));
    for (Greeting g : both) g("Hello Word");
}

namespace {
// Built on first use and shared by all DevKeys calls. std::less<> lets a string_view be looked up
// without building a string, and pressing a key twice keeps one entry.
std::set<std::string, std::less<>>& PressedKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
}  // namespace

void DevKeys::Press(std::string_view key) { PressedKeys().emplace(key); }
// Reading does not use the press up: each reader sees the key until EndStep clears the set.
bool DevKeys::WentDown(std::string_view key) { return PressedKeys().contains(key); }
void DevKeys::EndStep() { PressedKeys().clear(); }

void MapDataUse::Print(std::string line) {
    // Logged before the move, because the line's text is gone from the parameter afterwards.
    engine::log::Info("{}", line);
    printed.push_back(std::move(line));
}

void MapDataUse::OnCreate() {
    MapData* map = data.Get();
    if (!map) return;
    // Prints at most the first two points; a shorter list prints what it has.
    for (size_t i = 0; i < 2 && i < map->content.size(); ++i)
        Print(fmt::format("{}, {}, {}", map->content[i].x, map->content[i].y, map->content[i].z));
}

void MapDataUse::OnStart() {
    // Set before the early return, so the first update measures movement from here even on an
    // object without animation.
    lastPos = Object().Position();
    auto* animation = Object().GetComponent<engine::Animation>();
    if (!animation) return;
    // animX sits alone on layer 0 while animY and animZ share layer 1. Playing animY with
    // StopSameLayer therefore leaves animX running, and the later fade to animZ replaces animY
    // alone. A clip that is not found is skipped.
    for (auto [clip, layer] : {std::pair<const char*, int>{"animX", 0}, {"animY", 1}, {"animZ", 1}})
        if (auto* state = animation->Find(clip)) state->layer = layer;
    animation->Play("animX", engine::Animation::PlayMode::StopSameLayer);
    animation->Play("animY", engine::Animation::PlayMode::StopSameLayer);
}

void MapDataUse::OnUpdate() {
    if (DevKeys::WentDown("F")) {
        if (auto* animation = Object().GetComponent<engine::Animation>())
            animation->CrossFade("animZ", 0.3f, engine::Animation::PlayMode::StopSameLayer);
        Print(std::string(94, '='));
    }
    const glm::vec3 moved = Object().Position() - lastPos;
    // Prints sideways movement per unit of forward movement: a move of x 1 and z 2 prints 0.5. The
    // test also keeps the divisor from being zero.
    if (moved.z > 0) Print(fmt::format("{}", moved.x / moved.z));
    lastPos = Object().Position();
}

void myClass::toBuy(const std::string& name) { engine::log::Warning("toBuy : {}", name); }

void myClass::publicToCall() {
    std::function<void(const std::string&)> call = toBuy;
    call("12345");
}

void Pavoro3to1Sample::Describe(engine::Schema& schema) {
    schema.Field("button1", button1);
    schema.Event("OnButton1", &Pavoro3to1Sample::OnButton1);
}

void Pavoro3to1Sample::OnButton1() {
    // bBound turns true in OnStart, so a press before that does nothing, nor does one while no
    // PavoroEasy exists.
    if (bBound && PavoroEasy::instance) PavoroEasy::instance->Show();
}
