// Walking by the wheel, turning, the ground and wall probes, lunges, the body push against monsters and the
// spreading of crowds. The hero has no physics body: it probes the scene with rays from its feet.

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "game/hero/controller/player_com.h"
#include "game/hero/controller/rules.h"
#include "game/hero/controller/warrior.h"
#include "game/hero/enemy_base.h"

using S = OrvekPlayerStatus;
namespace {
constexpr glm::vec3 kUp{0, 1, 0};
constexpr glm::vec3 kDown{0, -1, 0};
constexpr float kHeroHeight = 1.73f;
}  // namespace

// True means the way is open. The ray drops from half the hero's height, at keepToWalls plus this
// frame's step ahead, and reaches 0.865 below the feet. A prop in Items that lies over the floor
// is hit first and closes the way.
bool Orvek_PlayerCom::checkCollideToGround() {
    glm::vec3 origin =
        world->Position() + kUp * (kHeroHeight / 2) + curMoveDir * (keepToWalls + speed * world->DeltaTime());
    auto hit = world->Raycast(origin, kDown, kHeroHeight, {"Ground", "Items"});
    return hit && hit->layer == "Ground";
}

// This is the second choice of updateMove when the ground probe fails. It returns the direction to
// walk along the wall, or zero to stand still when no wall is met or he is off the ground. A small
// body is slipped round by way of its centre.
glm::vec3 Orvek_PlayerCom::checkCollideToWall() {
    if (!bTouchGround) return glm::vec3(0);
    glm::vec3 origin = world->Position() + kUp + curMoveDir * (keepToWalls - 0.1f);
    auto hit = world->Raycast(origin, curMoveDir, keepToWalls + 1, {"Wall"});
    if (!hit) return glm::vec3(0);
    glm::vec3 slide = hero::WallSlide(hit->normal, curMoveDir);
    if (!hero::IsSmallBody(hit->bodyWidth)) return slide;
    return hero::SlipRound(slide, hit->normal, world->Position() - hit->bodyCentre);
}

// Returns true for a wall or exit in reach even when he needs no moving. The ray starts one unit
// back, and the dot product turns the distance along it into perpendicular clearance: a head-on
// hit at 1.3 leaves 0.3, so he is moved 0.2 along the normal to stand at the default keepToWalls
// of 0.5.
bool Orvek_PlayerCom::CollideToWall(const glm::vec3& dirN, float distance) {
    auto hit = world->Raycast(world->Position() - dirN, dirN, keepToWalls + distance + 1, {"Wall", "Port"});
    if (!hit) return false;
    float clearance = (hit->distance - 1) * glm::dot(dirN, -hit->normal);
    if (clearance < keepToWalls) world->SetPosition(world->Position() + hit->normal * (keepToWalls - clearance));
    return true;
}

float Orvek_PlayerCom::CheckDistanceToWall(const glm::vec3& dirN, float distance) {
    auto hit = world->Raycast(world->Position() - dirN, dirN, keepToWalls + distance + 1, {"Wall", "Port"});
    if (hit && hit->distance < distance) return hit->distance;
    return distance;
}

void Orvek_PlayerCom::updateAdjust() {
    if (attackAdjust <= 0.01f) return;
    // A share of the remaining lunge goes each frame, scaled to 60 frames a second: at that rate
    // 0.2 moves 0.08, then 0.048 of the 0.12 left, until 0.01 or less remains.
    float step = attackAdjust * adjustLerp * (world->DeltaTime() * 60);
    if (!StepOnGround(world->Forward() * step)) {
        attackAdjust = 0;
        return;
    }
    attackAdjust -= step;
}

void Orvek_PlayerCom::updateAutoMove() {
    if (!IsAlive() || statusLayer != 0 || IsPlayingAttackAnimation()) return;
    world->SetPosition(world->Position() + curAutoMoveDir * speed * world->DeltaTime());
    if (!Hud()) {
        world->Log(hero::LogLevel::Error, "uiVMainCom is Null!!");
        return;
    }
    // The cover gains one per second, so from clear the walk lasts about a second before the next
    // map is called.
    float alpha = Hud()->BlackCoverAlpha() + world->DeltaTime();
    Hud()->SetBlackCoverAlpha(alpha);
    if (alpha >= 1) world->GoToMapFrom(currentMapAndPort);
}

void Orvek_PlayerCom::updatePlayerPushEnemy() {
    // The lists are emptied before the registry test, so OnAttackHit cannot strike at ids left
    // from an earlier frame.
    screenEnemyKeys.clear();
    attackEnemyKeys1.clear();
    attackEnemyKeys2.clear();
    attackEnemyKeys3.clear();
    if (!world->HasMonsterRegistry()) return;
    for (auto [id, monster] : world->Monsters()) {
        if (!monster || !monster->IsAlive()) continue;
        // The position is read again for each monster, because the push from the one before may
        // have moved the hero.
        glm::vec3 heroPos = world->Position();
        glm::vec3 v = heroPos - monster->Position();
        float m = glm::length(v);
        float sum = monster->colliderBodyRadius + colliderBodyRadius;
        float overlap = sum - m;
        // Bodies at the very same point give no direction to part in, and v / m would divide by
        // zero.
        if (overlap > 0 && m > 1e-6f) {
            glm::vec3 n = v / m;
            bool monsterBlocked = monster->CollideToWall(-n, overlap);
            // The hero's own wall is tested only when the monster is not blocked. CollideToWall
            // may itself move him, hence the fresh positions below.
            bool heroBlocked = !monsterBlocked && CollideToWall(n, overlap);
            bool yields = glm::dot(curMoveDir, curMoveDir) < 0.0001f || IsNumb();
            auto r = hero::ResolveBodyPush(world->Position(), monster->Position(), sum, monsterBlocked, heroBlocked,
                                           yields, monster->bodyStyle);
            world->SetPosition(r.hero);
            monster->SetPosition(r.monster);
        }
        // v still dates from before the push and points from monster to hero, so the window
        // reaches 6 units towards greater z and 4 towards smaller z.
        if (std::abs(v.x) < 5 && v.z > -6 && v.z < 4) screenEnemyKeys.push_back(id);
        if (m < attackRadius + monster->attackBodyRaduis) {
            glm::vec3 toMonster = -v;
            glm::vec3 f = world->Forward();
            float lens = glm::length(toMonster) * glm::length(f);
            // Rounding can carry the cosine past 1, where acos gives NaN, hence the clamp. With
            // the default half angles of 60, 80 and 60, a monster 70 degrees off enters only the
            // second list.
            float angle =
                lens > 1e-6f ? glm::degrees(std::acos(glm::clamp(glm::dot(toMonster, f) / lens, -1.f, 1.f))) : 0.0f;
            if (angle < attackHalfAngle[0]) attackEnemyKeys1.push_back(id);
            if (angle < attackHalfAngle[1]) attackEnemyKeys2.push_back(id);
            if (angle < attackHalfAngle[2]) attackEnemyKeys3.push_back(id);
        }
    }
}

// Each cell round the hero holds one monster: the first met keeps its place and later ones are
// sent away. A numb latecomer is left with whatever order it had.
void Orvek_PlayerCom::updateEnemyPushEnemy() {
    if (!world->HasMonsterRegistry()) return;
    std::array<bool, 64> taken{};
    glm::vec3 heroPos = world->Position();
    for (auto [id, monster] : world->Monsters()) {
        if (!monster || !monster->IsAlive()) continue;
        auto cell = hero::CrowdCell(heroPos, monster->Position());
        if (!cell) {
            monster->ShouldGetAway(false);
        } else if (!taken[static_cast<size_t>(*cell)]) {
            taken[static_cast<size_t>(*cell)] = true;
            monster->ShouldGetAway(false);
        } else if (monster->NumbLevel() <= 0) {
            monster->ShouldGetAway(true);
        }
    }
}

void Orvek_PlayerCom_Warrior::updateMove() {
    if (!IsAlive()) return;
    if (profile->Fixed()) {
        if (playerStatus[static_cast<size_t>(statusLayer)] != S::Idle) switchPlayerStatus(0, S::Idle, false);
        curMoveDir = glm::vec3(0);
        return;
    }
    if (statusLayer != 0 || IsPlayingAttackAnimation()) return;
    attackKind = 0;
    glm::vec3 step = checkCollideToGround() ? curMoveDir : checkCollideToWall();
    world->SetPosition(world->Position() + step * speed * world->DeltaTime());
}

void Orvek_PlayerCom_Warrior::updateTurnRound() {
    if (!IsAlive()) return;
    glm::vec3 target = curMoveDir;
    bool attacking = statusLayer != 0 || IsPlayingAttackAnimation();
    if (attacking) {
        // During an action he turns only on a standing request, which is cleared once TurnStep has
        // no further step to give.
        target = curTurnAroundDirWhileAttacking;
        if (std::abs(target.x) <= 0.01f && std::abs(target.z) <= 0.01f) return;
    }
    if (glm::dot(target, target) < 0.001f) return;
    glm::vec3 f = world->Forward();
    auto next = hero::TurnStep({f.x, f.z}, {target.x, target.z});
    if (!next) {
        curTurnAroundDirWhileAttacking = glm::vec3(0);
        return;
    }
    world->SetForward({next->x, f.y, next->y});
}

void Orvek_PlayerCom_Warrior::updateSkillMove() {
    if (!bSkillMove || !IsAlive() || statusLayer != 2 || playerStatus[2] != S::Skill) return;
    float dt = world->DeltaTime();
    // A charge runs straight ahead at a fixed 6 units a second, while a whirlwind follows
    // curMoveDir at walking speed. Walls are checked after the step, and only if there was ground
    // to take it.
    if (hero::IsCharge(curSkill_kind)) {
        glm::vec3 f = world->Forward();
        if (StepOnGround(f * 6.0f * dt)) CollideToWall(f, 1);
    } else if (hero::IsWhirlwind(curSkill_kind)) {
        if (StepOnGround(curMoveDir * speed * dt)) CollideToWall(curMoveDir, 1);
    }
}

bool Orvek_PlayerCom::Grounded(std::optional<hero::RayHit>& groundHit) {
    // A prop on top makes the answer false while groundHit still holds the hit, whose distance
    // updateCollide goes on to read.
    groundHit = world->Raycast(world->Position() + kUp, kDown, 8, {"Ground", "Items"});
    return groundHit && groundHit->layer == "Ground";
}

// Lunges, charges, whirls and blows never carry the hero off the walkable ground: beyond its edge, where no wall
// stands, every way he could walk would probe empty ground, and he could only turn on the spot. A step that would
// leave it is not taken.
bool Orvek_PlayerCom::StepOnGround(const glm::vec3& delta) {
    // The probe works from the hero's own position, so the step is taken first and undone if it
    // fails.
    const glm::vec3 from = world->Position();
    world->SetPosition(from + delta);
    if (std::optional<hero::RayHit> ground; Grounded(ground)) return true;
    world->SetPosition(from);
    return false;
}

void Orvek_PlayerCom_Warrior::updateCollide() {
    std::optional<hero::RayHit> ground;
    bTouchGround = Grounded(ground);
    if (bTouchGround) {
        world->SetPosition(ground->point);
        world->PlaceShadow(ground->point, ground->normal);
    }
    world->SetClipSpeed("Run01", 1);
    // Speed is set afresh before the slowdowns below, so halving does not pile up from frame to
    // frame.
    speed = profile->RunSpeed();

    if (auto slurry = world->Raycast(world->Position() + kUp, kDown, 8, {"Slurry"})) {
        // Slurry slows him only when it is nearer than the ground, and two suits cross it at full
        // speed. The red cloud in the other branch slows them too.
        float groundDistance = ground ? ground->distance : 0;
        if (slurry->distance < groundDistance) world->PlaceShadow(slurry->point, slurry->normal);
        if (slurry->distance < groundDistance) {
            if (!profile->BeSuit("Giant", 4) && !profile->BeSuit("Mithril", 4)) {
                world->SetClipSpeed("Run01", 0.5f);
                speed *= 0.5f;
            }
        } else if (slurry->tag == "tagRedCloud") {
            world->SetClipSpeed("Run01", 0.5f);
            speed *= 0.5f;
        }
    }
    UpdateClouds(0);
    UpdateExits();
}

void Orvek_PlayerCom_Warrior::UpdateClouds(float) {
    double now = world->GameTime();
    if (now - poisonousCloudDetectionTime < 1) return;
    poisonousCloudDetectionTime = now;
    // Defence is given back before the cloud is looked for again, so it returns within about a
    // second of leaving, even to a dead hero.
    RestoreDefence();
    if (!IsAlive()) return;
    auto cloud = world->Raycast(world->Position() + kUp, kDown, 8, {"PoisonousCloud"});
    if (!cloud) return;
    if (cloud->tag == "tagGreenCloud") {
        if (profile->Clear()) return;
        // Poison passes by defence and resistance: at a maximum of 800 each tick costs 120.
        float cost = 0.15f * profile->MaxHp();
        profile->SetHp(profile->Hp() - cost);
        SetHP();
        ShowHurtNumber({0, 0.5f, 0}, "-" + std::to_string(static_cast<int>(cost)), 0.01f, 0.35f, 2, std::nullopt, true);
        if (!IsAlive())
            Die();
        else
            EndStun();
    } else if (cloud->tag == "tagPurpleCloud") {
        profile->SetMp(profile->Mp() - 100);
        SetMP();
        profile->ClearDefence();
        bNeedResetDP = true;
    }
}

void Orvek_PlayerCom_Warrior::UpdateExits() {
    // With Clear() set an exit is just another wall, since CollideToWall probes Port as well.
    if (profile->Clear()) {
        CollideToWall(curMoveDir, 1);
        return;
    }
    glm::vec3 dir = curMoveDir;
    auto hit = world->Raycast(world->Position() - dir, dir, keepToWalls + 2, {"Port"});
    if (!hit || hit->distance - 1 >= keepToWalls || !hit->collider.starts_with("port")) return;
    if (statusLayer != 0 || playerStatus[0] != S::Run || bBlackCoverIn) return;
    currentMapAndPort = world->MapLinkKey(hit->collider);
    auto target = world->MapLinkTarget(currentMapAndPort);
    if (!target) return;
    // A link back to the map screen is shut like a wall, with the same clearance sum as
    // CollideToWall.
    if (*target == "Orvek_UI_Map") {
        world->Log(hero::LogLevel::Info, "Cant be back to Orvek_UI_Map!!");
        float clearance = (hit->distance - 1) * glm::dot(dir, -hit->normal);
        if (clearance < keepToWalls) world->SetPosition(world->Position() + hit->normal * (keepToWalls - clearance));
        return;
    }
    world->Log(hero::LogLevel::Info, "CURRENT PORT : " + currentMapAndPort);
    // The heading is frozen for updateAutoMove, and the peace set below makes PlayerHurt turn away
    // hits during the fade.
    curAutoMoveDir = curMoveDir;
    bBlackCoverIn = true;
    world->MusicFadeOut();
    profile->SetPeace(true);
}
