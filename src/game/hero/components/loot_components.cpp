/*
 * Moves loot and short-lived objects frame by frame and credits gold when a coin reaches the hero.
 * Most of the components keep their numbers in a motion struct, pass it the frame's delta time and
 * write the resulting position or rotation back to their object. Random factors are applied once,
 * at creation or start, so that objects dropped together do not move in step. Code that drops loot
 * reaches AutoBlast through the LootLink hooks, which are filled in during static initialisation.
 */
#include "game/hero/components/loot_components.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/log.h"
#include "engine/render/particles.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/neighbours.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/hero_world.h"

ENGINE_COMPONENT(Orvek_S_AutoDestroy);
ENGINE_COMPONENT(Orvek_S_AutoFly);
ENGINE_COMPONENT(Orvek_S_AutoBlast);
ENGINE_COMPONENT(Orvek_S_AutoJump);
ENGINE_COMPONENT(Orvek_S_AutoRotate);

namespace {
// The drops pop their coins and pick-ups through this folder's motion; without it every pick-up fell back beside
// where it was dropped, whatever way it was thrown.
struct LinkLootMotion {
    // Runs when linkLootMotion is constructed, so linking this file into the program is enough to
    // install the hooks. They capture nothing, and they do nothing for a null object or one that
    // has no AutoBlast.
    LinkLootMotion() {
        LootLink::SetBlastRaycast = [](engine::Object* coin, glm::vec3 origin, glm::vec2 direction) {
            if (auto* blast = coin ? coin->GetComponent<Orvek_S_AutoBlast>() : nullptr)
                blast->SetBlastRaycast(origin, direction);
        };
        LootLink::SetBlastDirection = [](engine::Object* pickUp, glm::vec2 direction, engine::Object* hero) {
            if (auto* blast = pickUp ? pickUp->GetComponent<Orvek_S_AutoBlast>() : nullptr)
                blast->SetBlastDirection(direction, hero);
        };
        LootLink::SetNotBlast = [](engine::Object* pickUp) {
            if (auto* blast = pickUp ? pickUp->GetComponent<Orvek_S_AutoBlast>() : nullptr) blast->SetNotBlast();
        };
    }
} linkLootMotion;
}  // namespace

void Orvek_S_AutoDestroy::Describe(engine::Schema& s) { s.Field("timeToDestroy", timeToDestroy); }

void Orvek_S_AutoDestroy::OnUpdate() {
    timeToDestroy -= engine::Time::DeltaTime();
    // The test is strictly below zero: with 1 second and frames of 0.25 the timer reaches 0 on the
    // fourth update, and the object goes on the fifth.
    if (timeToDestroy < 0) Object().Destroy();
}

void Orvek_S_AutoFly::Describe(engine::Schema& s) {
    s.Field("bFlying", bFlying);
    s.Field("velocity", flight.velocity);
    s.Field("acceleration", flight.acceleration);
    s.Field("shrink", shrink);
    s.Field("minSize", minSize);
    s.Field("PTL_blastObj", PTL_blastObj);
    s.Field("ADO_coinObj", ADO_coinObj);
    s.Field("playerObj", playerObj);
}

// Missing references are only reported. The coin still flies and pays, since Arrive checks both
// handles again.
void Orvek_S_AutoFly::OnStart() {
    if (!PTL_blastObj) engine::log::Error("PTL_blastObj is Null!!");
    if (!ADO_coinObj) engine::log::Error("ADO_coinObj is Null!!");
    flight.velocity *= engine::Random::Range(0.9f, 1.1f);
}

// The coin rests until bFlying is set from outside. Step moves p and returns true on arrival; that
// last position is not written back, because Arrive destroys the object.
void Orvek_S_AutoFly::OnUpdate() {
    if (!bFlying) return;
    engine::Object* hero = playerObj.Get();
    // Without a hero the coin stays where it is and the error is logged again on each update.
    if (!hero) {
        engine::log::Error("playerObj is null!!");
        return;
    }
    glm::vec3 p = Object().Position();
    if (flight.Step(engine::Time::DeltaTime(), p, hero->Position())) {
        Arrive();
        return;
    }
    Object().SetPosition(p);
}

void Orvek_S_AutoFly::Arrive() {
    if (engine::Object* sparkle = PTL_blastObj.Get()) {
        // Detached first, so that the sparkle does not vanish with the coin destroyed at the end
        // of this method.
        sparkle->SetParent(nullptr);
        if (auto* emitter = sparkle->GetComponent<engine::ParticleEmitter>()) emitter->emit = true;
    }
    auto* heroCom = playerObj ? playerObj->GetComponent<Orvek_PlayerCom>() : nullptr;
    // audioNumber_Gold caps how many coin sounds are started: with a limit of 3 and a count of 2
    // this coin still sounds and raises the count to 3, and the next one is silent until the count
    // is lowered. The gold below is paid either way.
    if (engine::Object* sound = ADO_coinObj.Get();
        sound && Orvek_S_AudioManager::bSound() && heroCom &&
        heroCom->audioNumber_Gold < static_cast<float>(Orvek_Sys::AudioMax_Gold)) {
        heroCom->audioNumber_Gold += 1;
        if (auto* manager = sound->GetComponent<AudioManager>()) manager->RandomPlaySound();
        sound->SetParent(nullptr);
        // The delayed removal gives the detached sound time to play.
        sound->Destroy(1);
    }
    // The coin pays what its name says, so a heap pays exactly the amount that was split into coins.
    if (auto value = hero::CoinValue(Object().Name())) {
        // The same amount goes into the quest's gain, the purse and two statistics, so a change to
        // the payout has to reach all four. A name without a coin value credits nothing, but the
        // coin is still removed.
        Orvek_PlayerPref::currentQuestGainGold += *value;
        Orvek_PlayerPref::gold(Orvek_PlayerPref::gold() + *value);
        Orvek_DataCollection::Instance().GDGet += *value;
        Orvek_DataCollection::Instance().dailyGDGetFromGame += *value;
    }
    Object().Destroy();
}

void Orvek_S_AutoBlast::Describe(engine::Schema& s) {
    s.Field("mode", mode);
    s.Field("velY", blast.velY);
    s.Field("accY", blast.accY);
    s.Field("strPosY", blast.strPosY);
    s.Field("strPoint", blast.strPoint);
    s.Field("aimPoint", blast.aimPoint);
    s.Field("lerp", blast.lerp);
    s.Field("step", blast.step);
}

// Casts no ray itself: it moves the loot to origin and aims at an offset on the ground plane,
// where a vec2's y is world z. Origin (3, 1, 5) with direction (1, -2) gives strPoint (3, 5) and
// aimPoint (4, 3). Mode 2 keeps OnStart from replacing the aim with a random one.
void Orvek_S_AutoBlast::SetBlastRaycast(const glm::vec3& origin, const glm::vec2& direction) {
    mode = 2;
    Object().SetPosition(origin);
    blast.strPoint = {origin.x, origin.z};
    blast.aimPoint = blast.strPoint + direction;
}

// The length of direction is the distance to cover, not just a heading, so callers must not
// normalise it.
void Orvek_S_AutoBlast::SetBlastDirection(const glm::vec2& direction, engine::Object* playerObj) {
    mode = 2;
    glm::vec3 p = Object().Position();
    blast.strPoint = {p.x, p.z};
    blast.aimPoint = blast.strPoint + direction;
    float length = glm::length(direction);
    // The plain aim set above stands when there is no hero or the offset is almost zero. The
    // length check also guards the division in the ray's direction.
    if (!playerObj || length < 1e-6f) return;
    // The ray runs at world height 0, whatever the height of the loot.
    glm::vec3 from(blast.strPoint.x, 0, blast.strPoint.y);
    if (hero::CastSceneRay(from, glm::vec3(direction.x, 0, direction.y) / length, length, {"Wall"})) {
        glm::vec3 h = playerObj->Position();
        glm::vec2 toHero = glm::vec2(h.x, h.z) - blast.strPoint;
        // With loot at (0, 0), direction (3, 4) and the hero at (0, -10), the length is 5 and the
        // aim becomes (0, -5). The distance is kept even when the hero stands nearer than that.
        if (glm::length(toHero) > 1e-6f) blast.aimPoint = blast.strPoint + length * glm::normalize(toHero);
    }
}

void Orvek_S_AutoBlast::SetNotBlast() {
    blast.strPosY = Object().Position().y;
    // Disabling the component stops its updates, so the loot stays where it was placed.
    SetEnabled(false);
}

void Orvek_S_AutoBlast::OnStart() {
    blast.velY *= engine::Random::Range(0.9f, 1.1f);
    glm::vec3 p = Object().Position();
    // The height is taken from the position at this moment, so the object should already be in
    // place when it starts.
    blast.strPosY = p.y - 0.001f;
    // In mode 2 a setter supplies both points. Mode 1 picks an offset of up to 1 on each axis, so
    // the loot can land about 1.41 away at a corner.
    if (mode == 1) {
        blast.strPoint = {p.x, p.z};
        blast.aimPoint =
            blast.strPoint + glm::vec2(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
    }
}

void Orvek_S_AutoBlast::OnUpdate() {
    glm::vec3 p = Object().Position();
    // Once the pop is done the position is no longer written, which leaves other code free to move
    // the loot.
    if (blast.Done(p)) return;
    blast.Step(engine::Time::DeltaTime(), engine::Time::TimeScale(), p);
    Object().SetPosition(p);
}

void Orvek_S_AutoJump::Describe(engine::Schema& s) {
    s.Field("jumpMode", jump.jumpMode);
    s.Field("bJumping", jump.bJumping);
    s.Field("direction", direction);
    s.Field("velocity", jump.velocity);
    s.Field("acceleration", jump.acceleration);
    s.Field("attenuation", jump.attenuation);
    s.Field("length", jump.length);
}

// Both start points are recorded, as the mode decides whether world or local position is driven.
// The random factor goes into curVel, so the configured velocity stays unchanged.
void Orvek_S_AutoJump::OnStart() {
    jump.startPoint = Object().Position();
    jump.startLocalPoint = Object().LocalPosition();
    jump.curVel = engine::Random::Range(0.7f, 1.3f) * jump.velocity;
}

void Orvek_S_AutoJump::OnUpdate() {
    glm::vec3 local = Object().LocalPosition(), world = Object().Position();
    jump.Step(engine::Time::DeltaTime(), engine::Time::TimeSinceStart(), local, world);
    // Only one of the two positions is written back, since setting one also changes the other.
    if (jump.jumpMode == 2)
        Object().SetPosition(world);
    else
        Object().SetLocalPosition(local);
}

void Orvek_S_AutoRotate::Describe(engine::Schema& s) {
    s.Field("rotationMode", spin.rotationMode);
    s.Field("bRotating", spin.bRotating);
    s.Field("clockDir", spin.clockDir);
    s.Field("angleVelocity", spin.angleVelocity);
    s.Field("attenuation", spin.attenuation);
    s.Field("aimPoint", aimPoint);
    s.Field("centerAxis", centerAxis);
    s.Field("axis", axis);
}

void Orvek_S_AutoRotate::OnCreate() { spin.angleVelocity *= engine::Random::Range(0.5f, 1.5f); }

// The sign of vel is dropped and the sense of rotation comes from rotDir alone: vel -90 with
// rotDir -1 stores a speed of 90 and clockDir -1. This replaces the random speed from OnCreate and
// leaves bRotating as it was.
void Orvek_S_AutoRotate::StartRotateMode1(const glm::vec3& origin, const glm::vec3& direction, float rotDir, float vel,
                                          float att) {
    aimPoint = origin;
    centerAxis = direction;
    spin.clockDir = rotDir;
    spin.rotationMode = 1;
    spin.angleVelocity = std::abs(vel);
    spin.attenuation = att;
}

void Orvek_S_AutoRotate::OnUpdate() {
    float degrees = spin.Step(engine::Time::DeltaTime());
    if (degrees == 0) return;
    if (spin.rotationMode == 2) {
        glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
        // Multiplying on the right turns the object about its own local axis, without moving it.
        Object().SetLocalRotation(Object().LocalRotation() * q);
    } else if (glm::length(centerAxis) > 1e-6f) {
        // Orbits aimPoint: the offset from it is rotated, and the orientation is turned by the
        // same q on the left, in world space. Around the origin and the y axis, 90 degrees take
        // (1, 0, 0) to (0, 0, -1). The length check above keeps a zero axis out of normalize.
        glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(centerAxis));
        Object().SetPosition(aimPoint + q * (Object().Position() - aimPoint));
        Object().SetRotation(q * Object().Rotation());
    }
}
