#pragma once
// The camera rig's rules: it closes a tenth of its distance to the hero each frame, rolls the camera for shakes,
// and introduces announced bosses (input frozen, camera to the boss, the boss speaks, input back). The rig owns
// the freeze it sets: it clears it however the introduction ends, also when the boss vanishes or the scene goes.

#include <functional>
#include <glm/vec3.hpp>
#include <optional>

class Orvek_EnemyCom;

namespace hero {

class CameraRig {
public:
    float holdBeforeMoveToBoss = 1.5f;
    float holdBeforeTalk = 1.5f;
    float holdTalking = 4;
    float cameraShakeTime = 0;
    float cameraShakeRange = 0;  // roll in degrees
    float cameraShakeAttenuation = -1;

    /// Writes the process-wide input freeze.
    std::function<void(bool)> setFixed;
    /// Whether the router holds an announced boss, and taking it (which clears the announcement); the boss is
    /// nullptr when its object is already gone.
    std::function<bool()> bossAnnounced;
    std::function<Orvek_EnemyCom*()> takeAnnouncedBoss;

    /// Before the first frame: remembers the holds so that every introduction runs the same way.
    void Begin();
    void Shake(float time, float range, float attenuation);

    struct Frame {
        float dt = 0;
        glm::vec3 rig{0};
        std::optional<glm::vec3> hero;  // none when there is nothing to follow
        float heroHp = 0;
    };
    struct Result {
        glm::vec3 rig{0};
        std::optional<float> roll;  // the camera's new local roll, when it changes
    };
    /// One frame.
    Result Step(const Frame& frame);

    bool Introducing() const { return introducing; }
    /// The scene is going: a freeze this rig set must not outlive it.
    void End();

private:
    void FinishIntroduction();

    bool introducing = false;
    bool frozeInput = false;
    float startMove = 1.5f, startTalk = 1.5f, startTalking = 4;

public:
    /// Set by the component: answers the live boss being introduced, or nullptr once it is gone.
    std::function<Orvek_EnemyCom*()> liveBoss;
    /// Set by the component: turns the boss toward the hero horizontally.
    std::function<void(Orvek_EnemyCom&, glm::vec3 hero)> faceBoss;
};

}  // namespace hero
