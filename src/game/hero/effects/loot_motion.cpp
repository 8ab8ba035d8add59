/*
 * Each motion advances one frame per Step call, writing the position through a reference or, for
 * the spin, returning the angle to apply. Speed and progress stay in the struct between calls, so
 * each moving object needs its own instance. A finished blast, bounce, spring or spin ignores
 * later calls, while the coin reports arrival through its result.
 */
#include "game/hero/effects/loot_motion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>

namespace hero {

std::optional<int> CoinValue(std::string_view name) {
    if (!name.starts_with("coin")) return std::nullopt;
    std::string_view digits = name.substr(4);
    digits = digits.substr(0, digits.find('_'));
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole piece: "coin_pfb" (no digits), "coin1x_pfb" and a number too
    // big for int all give no value.
    if (ec != std::errc() || end != digits.data() + digits.size() || value < 0) return std::nullopt;
    return value;
}

bool CoinFlight::Step(float dt, glm::vec3& coin, const glm::vec3& hero) {
    glm::vec3 d = hero + glm::vec3(0, 0.5f, 0) - coin;
    if (std::abs(d.x) < 0.1f && std::abs(d.z) < 0.1f) return true;
    velocity += acceleration * dt;
    float len = glm::length(d);
    if (len > 1e-6f) coin += d / len * velocity * dt;
    return false;
}

void Blast::Step(float dt, float timeScale, glm::vec3& p) {
    if (Done(p)) return;
    // Progress counts frames, not dt: at step 0.02 and time scale 1 the target is reached after
    // about 50 calls.
    lerp = std::min(1.0f, lerp + step * timeScale);
    glm::vec2 xz = strPoint + lerp * (aimPoint - strPoint);
    p.x = xz.x;
    p.z = xz.y;
    p.y += velY * dt;
    velY += accY * dt;
}

void Jump::Step(float dt, double t, glm::vec3& local, glm::vec3& world) {
    if (!bJumping) return;
    switch (jumpMode) {
        case 1: {
            curVel += acceleration * dt;
            float dy = curVel * dt;
            // Rest is found a frame after a landing: if one frame of gravity already turns the
            // rebound downward while still below the start, the bounce ends there.
            if (local.y < startLocalPoint.y && curVel < 0) {
                local = startLocalPoint;
                bJumping = false;
                return;
            }
            if (local.y > startLocalPoint.y && local.y + dy < startLocalPoint.y) curVel = -curVel * attenuation;
            local.y += dy;
            return;
        }
        case 2: {
            curVel += acceleration * dt;
            float dz = curVel * dt;
            if (std::abs(world.z - startPoint.z) < 0.001f && std::abs(curVel) < 0.001f && std::abs(dz) < 0.001f) {
                world = startPoint;
                bJumping = false;
                return;
            }
            float before = world.z - startPoint.z, after = world.z + dz - startPoint.z;
            // Crossing the start point flips the constant pull, so it points back toward the start
            // again.
            if ((before < 0) != (after < 0)) {
                curVel *= attenuation;
                acceleration = -acceleration;
            }
            world.z += dz;
            return;
        }
        case 3: {
            // Up to `length` and back at 0.2 units a second, timed from the start of the game.
            double period = length > 0 ? 2 * length / 0.2 : 1;
            double phase = std::fmod(t, period) * 0.2;
            // With length 1 the period is 10 s; at t = 7 the phase is 1.4, past the top, so the
            // height is 2 - 1.4 = 0.6.
            float p = static_cast<float>(phase <= length ? phase : 2 * length - phase);
            local = startLocalPoint + glm::vec3(0, p, 0);
            return;
        }
        default:
            return;
    }
}

float Spin::Step(float dt) {
    if ((rotationMode != 1 && rotationMode != 2) || !bRotating) return 0;
    float angle = angleVelocity * clockDir * dt;
    angleVelocity -= attenuation;
    if (angleVelocity < 0.001f) {
        angleVelocity = 0;
        bRotating = false;
    }
    return angle;
}

}  // namespace hero
