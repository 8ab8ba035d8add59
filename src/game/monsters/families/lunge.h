#pragma once
// The short forward lunge of a bite or butt: it decays each frame and has no wall test, so that a monster
// pressed to a wall still reaches the hero in front of it.

#include "game/monsters/controller/enemy_controller.h"

struct Lunge {
    float attackLerp = 0;  // distance still to go
    void Start(float length) { attackLerp = length; }
    /// One frame; the monster moves forward by a share of what is left.
    void Step(EnemyController& m, float dt, const glm::vec3& forward) {
        if (attackLerp <= 0.01f) return;
        float step = attackLerp * dt * 8;
        m.SetPosition(m.Position() + forward * step);
        attackLerp -= step;
    }
};
