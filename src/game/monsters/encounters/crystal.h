#pragma once
// The capture crystal: the hero captures it by staying within its radius for a set time. The first entry
// summons its own group of monsters through the spawner; while the hero stays inside, a beam joins the crystal
// to the hero and a timer counts up; stepping out resets the timer. A full timer kills the group for good,
// releases a quest-item ball named after the crystal, records the capture once-only and removes the crystal.

#include <glm/glm.hpp>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Template;
class MeshRenderer;
}  // namespace engine
class EnemyController;
class WaveSpawner;
class Orvek_S_Font3D;

class Orvek_Crystal : public engine::Component {
public:
    std::shared_ptr<engine::Template> lightningPrefab;
    glm::vec3 lightningPos{0};
    engine::Handle<engine::Object> characterTrans;  // the hero's model, tagged "tagCharacter"
    engine::Handle<engine::Object> lightning;
    engine::Handle<engine::MeshRenderer> lightningRenderer;
    bool hasRefreshedMonster = false;
    float elapsedTime = 0;  // seconds inside without leaving
    engine::Handle<Orvek_S_Font3D> timeText;
    bool timeTextShown = false;
    std::string timeTextValue;
    std::vector<engine::Handle<engine::Object>> arrEnemyCom;  // the summoned group; empty where none came

    void Describe(engine::Schema& schema) override;

    static Orvek_Crystal* CreateInstance(const engine::Template* prefab, const std::string& name,
                                         const glm::vec3& position, const glm::quat& rotation);

    float TriggerRadius() const { return triggerRadius; }
    void TriggerRadius(float v) { triggerRadius = v; }
    float NeedTime() const { return needTime; }
    void NeedTime(float v) { needTime = v; }
    pugi::xml_node MonsterNode() const { return monsterNode; }
    void MonsterNode(const pugi::xml_node& v) { monsterNode = v; }
    WaveSpawner* EnemyWaveController() const;
    void EnemyWaveController(WaveSpawner* spawner);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void UpdateBeam(float d);
    void SetBeam(bool on);
    void ShowText(bool on);
    void Complete();

    // Where the timer stands: fractions of the screen from its bottom left, a little in front of the camera.
    static constexpr glm::vec2 kTimerAt{0.67f, 0.72f};
    static constexpr float kTimerDistance = 2;  // units
    static constexpr float kTimerCell = 0.11f;  // units; some 30 pixels of a 640-pixel screen at that distance

    float triggerRadius = 0;
    float needTime = 0;
    pugi::xml_node monsterNode;
    engine::Handle<engine::Component> spawner;
};
