#pragma once
// The record that travels with every hit from attacker to victim. Monsters get it by reference and write back the
// damage they took; the hero gets a copy.

#include <glm/glm.hpp>

struct AttackInfo {
    float hitCount = 0;  // written back by the victim: the damage actually dealt
    float ap = 0;        // damage before the victim's defence and resistance
    bool bIgnoreDp = false;
    int stoneIndex = -1;  // element: 0 fire, 1 ice, 2 light, 3 poison; negative none
    int stoneLevel = 0;   // 1 to 12 with an element
    float numbTime = 0;   // stagger seconds
    float faintTime = 0;  // stun seconds; used instead of numbTime when above 0
    float pushBackDistance = 0;
    float pushBackDirNX = 0, pushBackDirNY = 0, pushBackDirNZ = 0;  // unit push direction
    float axeProCoef = 1;                                           // damage factor of an axe proc
    float bluntProCoef = 0;                                         // stun seconds of a hammer proc
    float swordProCoef = 0;                                         // life-steal fraction of a sword proc
    float goldDropAdjust = 1;
    bool bKillImmediately = false;

    glm::vec3 pushBackDirN() const { return {pushBackDirNX, pushBackDirNY, pushBackDirNZ}; }
    void pushBackDirN(const glm::vec3& d) {
        pushBackDirNX = d.x;
        pushBackDirNY = d.y;
        pushBackDirNZ = d.z;
    }
};
