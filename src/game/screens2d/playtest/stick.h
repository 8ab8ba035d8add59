#pragma once
// What the play-script commands on the 2D HUD's stick share: where its controls sit at 1136x640, which way a push
// walks the hero, and the monsters he is after.

#include <limits>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "api/held_finger.h"
#include "api/playtest_api.h"
#include "engine/scene/object.h"
#include "game/hero/enemy_base.h"

namespace stick2d {

// The HUD's controls in screen pixels from the bottom left, and how far a thumb pushes the stick.
constexpr glm::vec2 kStick{143, 143}, kAttack{1056, 84}, kPotion{944, 188}, kKey{1064, 348}, kBack{50, 464};
constexpr float kReach = 80;

/// Where the thumb holds the stick to walk the hero from one point of the ground toward another. The HUD turns a
/// push to the right and up into a walk toward -x and -z whatever the camera shows, so the way is read on the
/// ground, never through the lens (which turns a goal behind the camera around). None when they stand together.
inline std::optional<glm::vec2> Push(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec2 way{from.x - to.x, from.z - to.z};
    if (glm::length(way) < 1e-3f) return std::nullopt;
    return kStick + glm::normalize(way) * kReach;
}

inline float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

/// The nearest living monster of the scene's registry within `within` metres on the ground, if any.
inline engine::Object* NearestMonster(const glm::vec3& from, float within = std::numeric_limits<float>::max()) {
    if (!Orvek_EnemyWaveController::enemyList) return nullptr;
    engine::Object* best = nullptr;
    float bestDistance = within;
    for (auto& [id, handle] : *Orvek_EnemyWaveController::enemyList) {
        engine::Object* o = handle.Get();
        auto* monster = o && o->ActiveInHierarchy() ? o->GetComponent<Orvek_EnemyCom>() : nullptr;
        if (!monster || !monster->IsAlive()) continue;
        const float d = GroundDistance(from, o->Position());
        if (d < bestDistance) bestDistance = d, best = o;
    }
    return best;
}

/// A thumb on the stick: it comes down on the stick's centre at the first push and slides to each later one, and
/// lets go when lifted or gone.
class Thumb {
public:
    explicit Thumb(playtest::Session& s) : s(s), finger(s) {}
    ~Thumb() { Lift(); }
    Thumb(const Thumb&) = delete;
    Thumb& operator=(const Thumb&) = delete;

    /// Walks the hero from one point of the ground toward another; stays as it was when they stand together.
    void Toward(const glm::vec3& from, const glm::vec3& to) {
        const auto push = Push(from, to);
        if (!push) return;
        if (!finger.Down()) {
            finger.HoldAt(kStick);
            s.Step();
        }
        finger.HoldAt(*push);
    }
    void Lift() {
        if (!finger.Down()) return;
        finger.Lift();
        s.Step();
    }

private:
    playtest::Session& s;
    playtest::HeldFinger finger;
};

}  // namespace stick2d
