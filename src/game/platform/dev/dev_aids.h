#pragma once
// Tools for trying out parts of the engine and of the advertisement chain during development. No screen or
// scene of the game holds them; a test scene places them.

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

/// Frame time and rate, written into the Orvek_S_Font3D of its object (and kept in `text`) twice a second.
class FrameCounter : public engine::Component {
public:
    float updateInterval = 0.5f;  // seconds
    float accum = 0;              // sum of the per-frame rates since the last report
    int frames = 0;
    float timeLeft = 0;
    std::string text;

    void Describe(engine::Schema& schema) override { schema.Field("updateInterval", updateInterval); }

private:
    void OnStart() override { timeLeft = updateInterval; }
    void OnUpdate() override;
};

/// The least a replication stream offers to the character test: which way it runs, and poses sent in order.
class ReplicationStream {
public:
    virtual ~ReplicationStream() = default;
    virtual bool IsWriting() const = 0;
    virtual void SendNext(const glm::vec3& position) = 0;
    virtual void SendNext(const glm::quat& rotation) = 0;
    virtual glm::vec3 ReceivePosition() = 0;
    virtual glm::quat ReceiveRotation() = 0;
};

/// Replicates a hero object's pose; a copy made by the replication is a puppet: no controller, no camera.
class Orvek_CharacterTest : public engine::Component {
public:
    void OnSerializeView(ReplicationStream& stream);
    void OnInstantiated();
};

/// Callback-list exercise.
class HelloWord : public engine::Component {
public:
    static void Hello(const std::string& name);
    static void GoodBye(const std::string& name);
    static void Main();
};

/// A data asset: a list of points.
class MapData : public engine::Component {
public:
    std::vector<glm::vec3> content;
    void Describe(engine::Schema& schema) override { schema.Field("content", content); }
};

/// Keys that the development aids read; the host does not hand letter keys to the game, so a test scene or a
/// tool presses them here for one step.
struct DevKeys {
    static void Press(std::string_view key);
    static bool WentDown(std::string_view key);
    static void EndStep();
};

/// Clip-layer exercise over a MapData.
class MapDataUse : public engine::Component {
public:
    engine::Handle<MapData> data;
    glm::vec3 lastPos{0};
    std::vector<std::string> printed;  // the lines it printed, newest last

    void Describe(engine::Schema& schema) override { schema.Field("data", data); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void Print(std::string line);
};

class myClass {
public:
    static void toBuy(const std::string& name);
    static void publicToCall();
};

/// Advertisement test panel: its button asks for a full-screen ad.
class Pavoro3to1Sample : public engine::Component {
public:
    engine::Handle<engine::Object> button1;
    void Describe(engine::Schema& schema) override;
    /// The button's press.
    void OnButton1();

private:
    void OnStart() override { bBound = true; }
    bool bBound = false;
};
