#pragma once
// The small components that move loot and short-lived objects: the pop of a drop, a coin's flight into the
// hero, bounces and hovers, spins and orbits, and removal after a delay.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hero/effects/loot_motion.h"

/// Removes its object a while after it appears.
class Orvek_S_AutoDestroy : public engine::Component {
public:
    float timeToDestroy = 1;  // seconds of game time
    void Describe(engine::Schema& schema) override;

private:
    void OnUpdate() override;
};

/// Flies a coin into the hero once the gold heap lets it go, and credits its gold on arrival.
class Orvek_S_AutoFly : public engine::Component {
public:
    bool bFlying = false;
    hero::CoinFlight flight;
    float shrink = 1;
    float minSize = 0.1f;
    engine::Handle<engine::Object> PTL_blastObj;  // sparkle at arrival
    engine::Handle<engine::Object> ADO_coinObj;   // the coin sound
    engine::Handle<engine::Object> playerObj;
    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Arrive();
};

/// Pops dropped loot out onto the ground.
class Orvek_S_AutoBlast : public engine::Component {
public:
    int mode = 1;  // 1 toward a random point near, 2 toward a given point
    hero::Blast blast;
    void Describe(engine::Schema& schema) override;

    void SetBlastRaycast(const glm::vec3& origin, const glm::vec2& direction);
    /// Toward a point; when a wall stands in the way the loot lands toward the hero at the same distance.
    void SetBlastDirection(const glm::vec2& direction, engine::Object* playerObj);
    void SetNotBlast();

private:
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_S_AutoJump : public engine::Component {
public:
    glm::vec3 direction{0, 1, 0};
    hero::Jump jump;
    void Describe(engine::Schema& schema) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_S_AutoRotate : public engine::Component {
public:
    hero::Spin spin;
    glm::vec3 aimPoint{0};
    glm::vec3 centerAxis{0, 1, 0};
    glm::vec3 axis{0, 1, 0};
    void Describe(engine::Schema& schema) override;

    void StartRotateMode1(const glm::vec3& origin, const glm::vec3& direction, float rotDir, float vel, float att);
    void RotateTo() {}
    void RotateBy() {}

private:
    void OnCreate() override;
    void OnUpdate() override;
};
