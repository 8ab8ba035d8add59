#pragma once
// How the autopilot finds its way on foot, as a player steers round what he sees: a rock or a wall between the hero
// and where he goes, or the edge of the ground. It reads the scene's colliders only; it never moves anything.

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace autopilot {

/// Whether the hero could walk `length` metres from `at` along the flat unit `way`: no wall across it and ground
/// under every step.
bool OpenWay(const glm::vec3& at, const glm::vec3& way, float length);

/// Of 24 headings round the compass, the one open for `stride` metres from `at` whose `score`, given the heading and
/// the point that far along it, is highest; `fallback` where none is open.
glm::vec3 BestOpenHeading(const glm::vec3& at, float stride, glm::vec3 fallback,
                          const std::function<float(const glm::vec3& heading, const glm::vec3& point)>& score);

/// What the way-finding keeps from one decision to the next: the side last taken round an obstacle, and the way
/// planned round one that a turn to either side could not get past.
struct Way {
    int side = 0;                 // -1, 0 or 1
    std::vector<glm::vec3> path;  // the places to pass on the planned way, the goal's side last
    glm::vec3 planned{0};         // the goal the path was planned for
    int age = 0;                  // decisions since it was planned
    int tried = 0;                // decisions since a search last failed, while it is not tried again
};

/// Where to push the wheel on the way from `at` to `goal`. The goal itself when the way there is open for the next
/// few metres. Otherwise a way round what stands across it, searched over the ground on a grid of half-metre cells
/// as a player who sees the map picks his way, and kept until the goal moves or can be walked to straight, so that
/// the hero neither turns into a pocket with no way out nor wavers at its mouth. Where no way round is found
/// within some twenty metres, the nearest open heading to one side, the side last taken first; where none is open
/// either, the goal, and the wall slides him as far as it will.
glm::vec3 WayAround(const glm::vec3& at, const glm::vec3& goal, Way& way);

}  // namespace autopilot
