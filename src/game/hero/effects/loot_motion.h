#pragma once
// The motions of loot and short-lived objects: the pop out of a monster or chest, the coin's flight into the
// hero, bouncing, springing, hovering and spinning. Plain rules over positions; the components apply them.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string_view>

namespace hero {

/// The gold a coin pays: the number between "coin" and the first "_" of its name ("coin10_pfb" pays 10).
std::optional<int> CoinValue(std::string_view objectName);

/// A coin flying into the hero, aiming half a unit above its feet.
struct CoinFlight {
    float velocity = 2;
    float acceleration = 6;
    /// True once the coin is above the hero (height does not matter); otherwise it moves.
    bool Step(float dt, glm::vec3& coin, const glm::vec3& hero);
};

/// The pop of dropped loot: up and out along a line, until it falls back, falls fast or reaches its target.
struct Blast {
    float velY = 2;
    float accY = -6;
    float strPosY = 0;
    glm::vec2 strPoint{0};
    glm::vec2 aimPoint{0};
    float lerp = 0;
    float step = 0.02f;  // share of the way per frame, times the time scale
    void Step(float dt, float timeScale, glm::vec3& position);
    bool Done(const glm::vec3& position) const { return !(position.y > strPosY && velY > -3 && lerp < 1); }
};

/// Bounce (1), spring along z (2) or hover (3).
struct Jump {
    int jumpMode = 1;
    bool bJumping = true;
    float velocity = 4;
    float curVel = 0;
    float acceleration = -10;
    float attenuation = 1;
    glm::vec3 startPoint{0};
    glm::vec3 startLocalPoint{0};
    float length = 0;  // hover height
    /// `local` is the local position for modes 1 and 3, the world position for mode 2.
    void Step(float dt, double timeSinceStart, glm::vec3& local, glm::vec3& world);
};

/// Spinning about a local axis (2) or orbiting a world axis (1), slowing by `attenuation` each frame.
struct Spin {
    int rotationMode = 0;
    bool bRotating = true;
    float clockDir = 1;
    float angleVelocity = 30;  // degrees a second
    float attenuation = 0;
    /// The angle to turn this frame, in degrees; 0 when it does not turn.
    float Step(float dt);
};

}  // namespace hero
