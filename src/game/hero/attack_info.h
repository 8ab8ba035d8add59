#pragma once
// The record that travels with every hit. Monsters get it by reference and write back the damage they dealt;
// the hero takes a copy.

#if __has_include("game/core/attack_info.h")
#include "game/core/attack_info.h"
#else
#include <glm/vec3.hpp>

struct AttackInfo {
    float hitCount = 0;  // damage the victim actually took
    float ap = 0;
    bool bIgnoreDp = false;
    int stoneIndex = -1;  // 0 fire, 1 ice, 2 light, 3 poison, negative none
    int stoneLevel = 0;   // 1 to 12 with a stone
    float numbTime = 0;   // stagger seconds
    float faintTime = 0;  // stun seconds
    float pushBackDistance = 0;
    float pushBackDirNX = 0, pushBackDirNY = 0, pushBackDirNZ = 0;
    float axeProCoef = 1;
    float bluntProCoef = 0;
    float swordProCoef = 0;
    float goldDropAdjust = 1;
    bool bKillImmediately = false;

    glm::vec3 pushBackDirN() const { return {pushBackDirNX, pushBackDirNY, pushBackDirNZ}; }
    void pushBackDirN(const glm::vec3& v) {
        pushBackDirNX = v.x;
        pushBackDirNY = v.y;
        pushBackDirNZ = v.z;
    }
};
#endif
