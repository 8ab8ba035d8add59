// Perception, walls, ground and the state primitives that move or turn the monster.

#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "game/core/system/scene_ops.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/enemy_controller.h"

namespace {
float Sq(float v) { return v * v; }
// Squared distance over the ground with height left out; callers compare it with Sq(radius), which
// spares a square root.
float HorizontalDistanceSq(const glm::vec3& a, const glm::vec3& b) { return Sq(a.x - b.x) + Sq(a.z - b.z); }
}  // namespace

// Gives the hero's component only when he is alive, nearer than AiAlertRadius on the ground and
// less than 2 units higher or lower; null otherwise. Asking is not free of effects, since a
// successful search can also refill aiAlertMoveBackTime.
Orvek_PlayerCom* EnemyController::Condition_SearchPlayer() {
    engine::Object* hero = playerObj.Get();
    if (!playerCom || !hero) return nullptr;
    glm::vec3 h = hero->Position(), m = Position();
    // The edge counts as outside: with a radius of 5, a hero 3 away in x and 4 away in z gives 25
    // >= 25 and is not seen.
    if (HorizontalDistanceSq(h, m) >= Sq(AiAlertRadius) || !playerCom->IsAlive() || std::abs(h.y - m.y) >= 2)
        return nullptr;
    // While aiAlertLockAimCom is set and the monster stands outside its region, the time is left
    // as it is, so seeing the hero there does not extend it.
    if (!aiAlertLockAimCom || Condition_BeInRegion()) aiAlertMoveBackTime = AiAlertMoveBackTime;
    return playerCom;
}

bool EnemyController::Condition_BeInRegion() const {
    return HorizontalDistanceSq(Position(), AiStartPosition) < Sq(AiAlertMoveRadius);
}

// The result is squared, so a range must be squared before it is compared: 3 by 4 units gives 25,
// not 5.
float EnemyController::Condition_DistanceToPlayer() const { return HorizontalDistanceSq(HeroPosition(), Position()); }

bool EnemyController::HeroInCone() const {
    return HorizontalAngle(Forward(), HeroPosition() - Position()) < AiAttackEffectHalfAngle;
}

bool EnemyController::CollideToWall(const glm::vec3& dir, float disance) {
    glm::vec3 unit = UnitOr0(dir);
    if (unit == glm::vec3(0)) return false;
    // The ray starts one unit behind the body, so that a wall the body already touches still lies
    // ahead of the ray's origin. The 1 is taken off again when the gap is computed.
    glm::vec3 origin = Position() - unit;
    auto hit = engine::Physics::Raycast(origin, unit, keepToWalls + colliderBodyRadius + disance + 1.5f,
                                        engine::LayerMask::GetMask({"Wall"}));
    if (!hit) return false;
    // The cosine turns a distance along the ray into the distance square to the wall. With a hit
    // at 1.6 and a 45 degree approach, the gap is 0.6 * 0.707, about 0.42; a keepToWalls of 0.5
    // then pushes the body 0.08 out along the normal.
    float cosine = glm::dot(unit, -hit->normal);
    float gap = (hit->distance - 1) * cosine;
    if (gap < keepToWalls) Move(hit->normal * (keepToWalls - gap));
    // True means that a wall is within the ray's reach, even where no push was needed.
    return true;
}

// The wall ray looks only along the way the body goes, and never sees a box it starts in. Where two boxes meet
// at a corner, the push off the one it sees can carry the body into the other, and a wide body chasing into a
// sharp corner then ends with its middle inside a box, where no later ray finds it.
void EnemyController::KeepOutOfWalls() {
    const uint32_t walls = engine::LayerMask::GetMask({"Wall"});
    const glm::vec3 waist(0, 0.5f, 0);  // above the feet, which the ground following sets on a box's bottom
    const glm::vec3 at = Position() + waist;
    engine::Collider* box = engine::Physics::ColliderHolding(at, walls);
    if (!box) {
        lastClear = Position();
        return;
    }
    // Out through the side it came in by, so that a thin wall never lets it through; with nowhere known, the
    // nearest side.
    const float reach = 2 * box->BoundRadius() + 1;
    std::vector<glm::vec3> ways;
    // A last clear spot straight above or below gives a zero vector here, and the eight directions
    // below are then tried instead.
    if (lastClear) ways.push_back(UnitOr0(Horizontal(*lastClear - Position())));
    if (ways.empty() || ways[0] == glm::vec3(0))
        for (int k = 0; k < 8; ++k) {  // every side of a box turned any way about the vertical
            // Steps of 45 degrees, in radians, so eight of them go once round.
            float a = static_cast<float>(k) * 0.785398f;
            ways.emplace_back(std::cos(a), 0, std::sin(a));
        }
    std::optional<glm::vec3> out;
    float shallowest = reach;
    for (const glm::vec3& u : ways) {
        if (u == glm::vec3(0)) continue;
        // Cast from outside back toward the body, because a ray that starts inside the box would
        // not see it.
        auto hit = box->Raycast(at + u * reach, -u, reach);
        if (!hit) continue;
        glm::vec3 n = UnitOr0(Horizontal(hit->normal));
        // Depth is measured square to the face, not along the ray, so the shallowest face wins
        // whatever the slant. A top or bottom face has no horizontal normal and is passed over.
        float depth = glm::dot(hit->point - at, n);
        if (n != glm::vec3(0) && depth < shallowest) {
            shallowest = depth;
            out = n * (depth + keepToWalls);
        }
    }
    if (out) Move(*out);
    // The push can end in a neighbouring box, so the new place is tested before it is remembered;
    // if it fails, the body returns to the last clear one.
    if (out && !engine::Physics::ColliderHolding(Position() + waist, walls))
        lastClear = Position();
    else if (lastClear)
        SetPosition(*lastClear);
}

bool EnemyController::updateCollisionToGround() {
    // Starting 1 unit above the feet with a length of 8, the ray finds ground from 1 unit above
    // them to 7 below.
    auto hit = engine::Physics::Raycast(Position() + glm::vec3(0, 1, 0), {0, -1, 0}, 8,
                                        engine::LayerMask::GetMask({"Ground"}));
    if (!hit) {
        // Knocked off the ground (through a gate, where no wall stops it) or pressed down through it: nothing
        // would hold it there, and every slanted blow would take it further up or down, out of reach. It goes
        // back to where it last stood.
        if (lastFoothold) SetPosition(*lastFoothold);
        return false;
    }
    SetPosition(hit->point);
    lastFoothold = hit->point;
    return true;
}

void EnemyController::ShouldGetAway(bool bShould) {
    // Only the change from false to true starts the run. Starting it on each call would take a new
    // sideways direction from a body that is already turning.
    if (bShould && !bPositionAdjusting) Switch_GetAway();
    bPositionAdjusting = bShould;
}

// curMoveDir is a velocity in units per second, not a unit direction; the Switch and Action
// methods multiply the speed in.
void EnemyController::SkillMove() { Move(curMoveDir * Dt()); }

void EnemyController::TurnTo(const glm::vec3& dir) {
    glm::vec3 f = Forward();
    // Each call blends a fifth of the way: facing +z with +x wanted gives (0.2, 0.8), a turn of
    // about 14 degrees. The forward's own height is kept.
    glm::vec3 h = glm::mix(Horizontal(f), Horizontal(UnitOr0(dir)), 0.2f);
    SetForward({h.x, f.y, h.z});
}

void EnemyController::TurnToHero() { TurnTo(Horizontal(HeroPosition() - Position())); }

void EnemyController::FaceHero() { SetForward(Horizontal(HeroPosition() - Position())); }

void EnemyController::Switch_Idle01() {
    EnemyAnimationStatus(OrvekEnemyStatus::Idle01);
    curMoveDir = glm::vec3(0);
}

void EnemyController::Switch_Idle02() {
    EnemyAnimationStatus(OrvekEnemyStatus::Idle02);
    curMoveDir = glm::vec3(0);
}

void EnemyController::Switch_Walk01() {
    EnemyAnimationStatus(OrvekEnemyStatus::Walk01);
    float a = engine::Random::Range(0.0f, 6.28f);
    curMoveDir = glm::vec3(std::cos(a), 0, std::sin(a)) * speedWalk;
}

void EnemyController::Action_Walk01(float& lastTime) {
    // Outside the region the random heading gives way to one toward the start position, renewed on
    // each call until the monster is back inside.
    if (HorizontalDistanceSq(Position(), AiStartPosition) > Sq(AiAlertMoveRadius))
        curMoveDir = UnitOr0(Horizontal(AiStartPosition - Position())) * speedWalk;
    SkillMove();
    TurnTo(curMoveDir);
    if (CollideToWall(curMoveDir, 2)) lastTime = -1;
}

void EnemyController::Switch_Run01_Back() {
    EnemyAnimationStatus(OrvekEnemyStatus::Run01_Back);
    curMoveDir = UnitOr0(Horizontal(AiStartPosition - Position())) * speedRun;
}

void EnemyController::Action_Run01_Back() {
    SkillMove();
    TurnTo(curMoveDir);
    // A wall on the way home makes this spot the new home, so the monster does not go on pressing
    // against it; the region is measured from here afterwards.
    if (CollideToWall(curMoveDir, 2)) AiStartPosition = Position();
}

void EnemyController::Switch_Chase(float animSpeed) {
    if (effect_skillPtl) effect_skillPtl->Destroy();
    effect_skillPtl = nullptr;
    EnemyAnimationStatus(OrvekEnemyStatus::Run01, 0.3f, animSpeed, false, bIsManagedBySelf);
}

void EnemyController::Action_Chase() {
    curMoveDir = UnitOr0(Horizontal(HeroPosition() - Position())) * speedRun;
    SkillMove();
    TurnTo(curMoveDir);
    CollideToWall(curMoveDir, 2);
}

void EnemyController::Switch_CombatStandby01() { EnemyAnimationStatus(OrvekEnemyStatus::CombatStandby01); }

void EnemyController::Switch_Walk_Left01() { EnemyAnimationStatus(OrvekEnemyStatus::Walk_Left01); }
void EnemyController::Switch_Walk_Right01() { EnemyAnimationStatus(OrvekEnemyStatus::Walk_Right01); }

void EnemyController::Action_Walk_Side(bool left) {
    TurnToHero();
    glm::vec3 d = HeroPosition() - Position();
    // Both vectors are square to the line to the hero, so the monster circles him instead of
    // closing in.
    glm::vec3 side = left ? glm::vec3(d.z, 0, -d.x) : glm::vec3(-d.z, 0, d.x);
    curMoveDir = UnitOr0(side) * speedAround;
    // Here the wall is tested first and a blocked step is dropped, while the other moves step
    // first and are corrected afterwards.
    if (!CollideToWall(curMoveDir, 0.5f)) SkillMove();
}

void EnemyController::Switch_Attack01() {
    EnemyAnimationStatus(OrvekEnemyStatus::Attack01);
    attackNumbTime = AttackNumbTime;
}

void EnemyController::Switch_GetAway() {
    EnemyAnimationStatus(OrvekEnemyStatus::Run01);
    glm::vec3 f = Forward();
    curMoveDir = UnitOr0(glm::vec3(-f.z, 0, f.x)) * speedRun;
}

void EnemyController::Action_GetAway() {
    SkillMove();
    TurnTo(curMoveDir);
    CollideToWall(curMoveDir, 2);
}

void EnemyController::Switch_Faint01() {
    EnemyAnimationStatus(OrvekEnemyStatus::Faint01);
    // A second faint keeps the running effect instead of stacking another on it.
    if (effect_faintObj) return;
    if (engine::Object* dizzy = sceneops::Instantiate("Prefabs/mainbuff/qualm/qualm_pfb", &Object())) {
        dizzy->SetLocalPosition({0, 0, 0});
        dizzy->SetLocalEulerAngles({270, 0, 0});
        effect_faintObj = dizzy;
    }
}

void EnemyController::Switch_Damage01() {
    EnemyAnimationStatus(OrvekEnemyStatus::Damage01);
    if (effect_faintObj) effect_faintObj->Destroy();
    effect_faintObj = nullptr;
}

void EnemyController::Action_PushBack() {
    float v = pushBackVelocity, t = Dt();
    if (CollideToWall(pushBackDirectionN, v * t)) {
        pushBackVelocity = 0;
        return;
    }
    Move(pushBackDirectionN * v * t);
    // The step uses the speed from before the slowdown: at 6 units per second, a deceleration of
    // 20 and a step of 0.05 s, the body moves 0.3 and the speed becomes 5.
    pushBackVelocity = v - pushBackAcceleration * t;
}

void EnemyController::EnemyAttackInterrupt() {
    curMoveDir = glm::vec3(0);
    attackNumbTime = 0;
}

bool EnemyController::updateAttackNumb() {
    if (attackNumbTime <= 0) return false;
    attackNumbTime -= Dt();
    // The call that uses up the last of the time still answers true; the next one answers false.
    return true;
}

void EnemyController::updateHurtNumb() {
    if (hurtNumbTime <= 0) return;
    hurtNumbTime -= Dt();
    if (hurtNumbTime > 0) return;
    // This point is reached once, as the stagger runs out. Faint time that is left takes over from
    // it; otherwise the monster goes back to its combat stance.
    if (hurtFaintTime > 0) {
        Switch_Faint01();
    } else {
        StopAnimation("Damage01", bIsManagedBySelf);
        EnemyAnimationStatus(OrvekEnemyStatus::CombatStandby01);
    }
}

void EnemyController::updateFaintNumb() {
    if (hurtFaintTime <= 0) return;
    hurtFaintTime -= Dt();
    if (hurtFaintTime > 0) return;
    StopAnimation("Faint01", bIsManagedBySelf);
    EnemyAnimationStatus(OrvekEnemyStatus::CombatStandby01);
    if (effect_faintObj) effect_faintObj->Destroy();
    effect_faintObj = nullptr;
}
