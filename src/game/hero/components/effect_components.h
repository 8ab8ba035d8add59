#pragma once
// Weapon trails, the village's pond fish, pulsing lights, moving liquids, object locks and the cut-scene switch.

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hero/effects/scenery.h"
#include "game/hero/effects/trail.h"

namespace engine {
class Mesh;
class Light;
}  // namespace engine

/// The band a swung blade leaves, kept to a number of samples and held a moment after the swing.
class Orvek_EffectTrail : public engine::Component {
public:
    float m_height = 1;
    float overLast = 0.2f;
    int m_maxSection = 10;
    void Describe(engine::Schema& schema) override;
    void ShowTrail(bool bShow) { trail.ShowTrail(bShow); }

private:
    void OnStart() override;
    void OnUpdate() override;
    hero::FixedTrail trail;
    std::shared_ptr<engine::Mesh> mesh;
};

/// The band a swung blade leaves, whose samples fade out by age.
class Orvek_EffectTrail_T : public engine::Component {
public:
    float m_height = 1;
    float m_lastTime = 0.5f;
    glm::vec4 m_endColor{1};
    void Describe(engine::Schema& schema) override;
    void ShowTrail(bool bShow) { trail.ShowTrail(bShow); }

private:
    void OnStart() override;
    void OnUpdate() override;
    hero::TimedTrail trail;
    std::shared_ptr<engine::Mesh> mesh;
};

class Orvek_Flavor_Fish : public engine::Component {
public:
    void Describe(engine::Schema&) override {}

private:
    void OnStart() override;
    void OnUpdate() override;
    hero::PondFish fish;
};

class Orvek_Light : public engine::Component {
public:
    float lightMin = 3;
    float lightMax = 4;
    float shrinkSpeed = 3;  // radians of the pulse a second
    void Describe(engine::Schema& schema) override;

private:
    void OnUpdate() override;
};

class Orvek_Liquid : public engine::Component {
public:
    int m_status = 0;
    glm::vec2 m_dir{0};
    float m_speed = 1;
    void Describe(engine::Schema& schema) override;

private:
    void OnUpdate() override;
    hero::Liquid liquid;
};

/// Keeps a child at its start position or rotation while its parent moves.
class Orvek_S_ObjectLock : public engine::Component {
public:
    bool positionLock = false, rotationLock = false, localPositionLock = false, localRotationLock = false;
    bool bEnabled = true;
    glm::vec3 startPosition{0}, startRotation{0}, startLocalPosition{0}, startLocalRotation{0};
    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

/// The target of cut-scene clip events: hands objects over, restarts clips and moves on to the next scene or
/// template.
class Orvek_S_AnimationSwitch : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> objects;
    std::vector<std::string> anims;
    void Describe(engine::Schema& schema) override;

    void TakeOnGameObject(int id);
    void PutDownGameObject(int id);
    void NextAnimation(int id);
    void NextScene(const std::string& sceneName);
    void NextSceneAdditive(const std::string& sceneName);
    void LoadLevelWithoutLoading(const std::string& levelName);
    void NextPrefab(const std::string& scenePath);

private:
    engine::Object* Target(int id);
};

/// A component without behaviour that scenes name.
class Orvek_MinMap : public engine::Component {};
