#pragma once
// A monster's hit on the hero, as numbers: where it reaches and what it carries. Every skill of every family
// and boss is one of these, so that the solo monster and its co-op copy test and send the same hit.

struct Strike {
    float ahead = 0;               // the area's centre lies this far in front of the monster
    float radius = 1;              // the hero must be horizontally nearer than this to the centre
    float halfAngle = 180;         // and less than this many degrees off the monster's forward (180: any side)
    float maxHeight = 0;           // and less than this far above or below (0: no limit)
    float power = 1;               // times the monster's current attack power
    float stagger = 0;             // numbTime, seconds
    float stun = 0;                // faintTime, seconds
    float pushBack = 0;            // units
    float heroHpShare = 0;         // above 0: the damage is this share of the hero's full hit points instead
    bool angleFromCentre = false;  // the angle is taken from the area's centre, not from the monster
};
