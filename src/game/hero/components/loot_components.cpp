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
#include "game/hero/controller/player_com.h"
#include "game/hero/hero_world.h"

ENGINE_COMPONENT(Orvek_S_AutoDestroy);
ENGINE_COMPONENT(Orvek_S_AutoFly);
ENGINE_COMPONENT(Orvek_S_AutoBlast);
ENGINE_COMPONENT(Orvek_S_AutoJump);
ENGINE_COMPONENT(Orvek_S_AutoRotate);

void Orvek_S_AutoDestroy::Describe(engine::Schema& s) { s.Field("timeToDestroy", timeToDestroy); }

void Orvek_S_AutoDestroy::OnUpdate() {
    timeToDestroy -= engine::Time::DeltaTime();
    if (timeToDestroy < 0) Object().Destroy();
}

void Orvek_S_AutoFly::Describe(engine::Schema& s) {
    s.Field("bFlying", bFlying);
    s.Field("velocity", velocity);
    s.Field("acceleration", acceleration);
    s.Field("shrink", shrink);
    s.Field("minSize", minSize);
    s.Field("PTL_blastObj", PTL_blastObj);
    s.Field("ADO_coinObj", ADO_coinObj);
    s.Field("playerObj", playerObj);
}

void Orvek_S_AutoFly::OnStart() {
    if (!PTL_blastObj) engine::log::Error("PTL_blastObj is Null!!");
    if (!ADO_coinObj) engine::log::Error("ADO_coinObj is Null!!");
    velocity *= engine::Random::Range(0.9f, 1.1f);
}

void Orvek_S_AutoFly::OnUpdate() {
    if (!bFlying) return;
    engine::Object* hero = playerObj.Get();
    if (!hero) {
        engine::log::Error("playerObj is null!!");
        return;
    }
    hero::CoinFlight flight{.velocity = velocity, .acceleration = acceleration};
    glm::vec3 p = Object().Position();
    bool arrived = flight.Step(engine::Time::DeltaTime(), p, hero->Position());
    velocity = flight.velocity;
    if (arrived) {
        Arrive();
        return;
    }
    Object().SetPosition(p);
}

void Orvek_S_AutoFly::Arrive() {
    if (engine::Object* sparkle = PTL_blastObj.Get()) {
        sparkle->SetParent(nullptr);
        if (auto* emitter = sparkle->GetComponent<engine::ParticleEmitter>()) emitter->emit = true;
    }
    auto* heroCom = playerObj ? playerObj->GetComponent<Orvek_PlayerCom>() : nullptr;
    if (engine::Object* sound = ADO_coinObj.Get();
        sound && Orvek_S_AudioManager::bSound() && heroCom &&
        heroCom->audioNumber_Gold < static_cast<float>(Orvek_Sys::AudioMax_Gold)) {
        heroCom->audioNumber_Gold += 1;
        if (auto* manager = sound->GetComponent<AudioManager>()) manager->RandomPlaySound();
        sound->SetParent(nullptr);
        sound->Destroy(1);
    }
    // The coin pays what its name says, so a heap pays exactly the amount that was split into coins.
    if (auto value = hero::CoinValue(Object().Name())) {
        Orvek_PlayerPref::currentQuestGainGold += *value;
        Orvek_PlayerPref::gold(Orvek_PlayerPref::gold() + *value);
        Orvek_DataCollection::Instance().GDGet += *value;
        Orvek_DataCollection::Instance().dailyGDGetFromGame += *value;
    }
    Object().Destroy();
}

void Orvek_S_AutoBlast::Describe(engine::Schema& s) {
    s.Field("mode", mode);
    s.Field("velY", velY);
    s.Field("accY", accY);
    s.Field("strPosY", strPosY);
    s.Field("strPoint", strPoint);
    s.Field("aimPoint", aimPoint);
    s.Field("lerp", lerp);
    s.Field("step", step);
}

void Orvek_S_AutoBlast::SetBlastRaycast(const glm::vec3& origin, const glm::vec2& direction) {
    mode = 2;
    Object().SetPosition(origin);
    strPoint = {origin.x, origin.z};
    aimPoint = strPoint + direction;
}

void Orvek_S_AutoBlast::SetBlastDirection(const glm::vec2& direction, engine::Object* playerObj) {
    mode = 2;
    glm::vec3 p = Object().Position();
    strPoint = {p.x, p.z};
    aimPoint = strPoint + direction;
    float length = glm::length(direction);
    if (!playerObj || length < 1e-6f) return;
    glm::vec3 from(strPoint.x, 0, strPoint.y);
    if (hero::CastSceneRay(from, glm::vec3(direction.x, 0, direction.y) / length, length, {"Wall"})) {
        glm::vec3 h = playerObj->Position();
        glm::vec2 toHero = glm::vec2(h.x, h.z) - strPoint;
        if (glm::length(toHero) > 1e-6f) aimPoint = strPoint + length * glm::normalize(toHero);
    }
}

void Orvek_S_AutoBlast::SetNotBlast() {
    strPosY = Object().Position().y;
    SetEnabled(false);
}

void Orvek_S_AutoBlast::OnStart() {
    velY *= engine::Random::Range(0.9f, 1.1f);
    glm::vec3 p = Object().Position();
    strPosY = p.y - 0.001f;
    if (mode == 1) {
        strPoint = {p.x, p.z};
        aimPoint = strPoint + glm::vec2(engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f));
    }
}

void Orvek_S_AutoBlast::OnUpdate() {
    hero::Blast b{.velY = velY,
                  .accY = accY,
                  .strPosY = strPosY,
                  .strPoint = strPoint,
                  .aimPoint = aimPoint,
                  .lerp = lerp,
                  .step = step};
    glm::vec3 p = Object().Position();
    if (b.Done(p)) return;
    b.Step(engine::Time::DeltaTime(), engine::Time::TimeScale(), p);
    velY = b.velY;
    lerp = b.lerp;
    Object().SetPosition(p);
}

void Orvek_S_AutoJump::Describe(engine::Schema& s) {
    s.Field("jumpMode", jumpMode);
    s.Field("bJumping", bJumping);
    s.Field("direction", direction);
    s.Field("velocity", velocity);
    s.Field("acceleration", acceleration);
    s.Field("attenuation", attenuation);
    s.Field("length", length);
}

void Orvek_S_AutoJump::OnStart() {
    startPoint = Object().Position();
    startLocalPoint = Object().LocalPosition();
    curVel = engine::Random::Range(0.7f, 1.3f) * velocity;
}

void Orvek_S_AutoJump::OnUpdate() {
    hero::Jump j{.jumpMode = jumpMode,
                 .bJumping = bJumping,
                 .velocity = velocity,
                 .curVel = curVel,
                 .acceleration = acceleration,
                 .attenuation = attenuation,
                 .startPoint = startPoint,
                 .startLocalPoint = startLocalPoint,
                 .length = length};
    glm::vec3 local = Object().LocalPosition(), world = Object().Position();
    j.Step(engine::Time::DeltaTime(), engine::Time::TimeSinceStart(), local, world);
    if (jumpMode == 2)
        Object().SetPosition(world);
    else
        Object().SetLocalPosition(local);
    bJumping = j.bJumping;
    curVel = j.curVel;
    acceleration = j.acceleration;
}

void Orvek_S_AutoRotate::Describe(engine::Schema& s) {
    s.Field("rotationMode", rotationMode);
    s.Field("bRotating", bRotating);
    s.Field("clockDir", clockDir);
    s.Field("angleVelocity", angleVelocity);
    s.Field("attenuation", attenuation);
    s.Field("aimPoint", aimPoint);
    s.Field("centerAxis", centerAxis);
    s.Field("axis", axis);
}

void Orvek_S_AutoRotate::OnCreate() { angleVelocity *= engine::Random::Range(0.5f, 1.5f); }

void Orvek_S_AutoRotate::StartRotateMode1(const glm::vec3& origin, const glm::vec3& direction, float rotDir, float vel,
                                          float att) {
    aimPoint = origin;
    centerAxis = direction;
    clockDir = rotDir;
    rotationMode = 1;
    angleVelocity = std::abs(vel);
    attenuation = att;
}

void Orvek_S_AutoRotate::OnUpdate() {
    hero::Spin spin{.rotationMode = rotationMode,
                    .bRotating = bRotating,
                    .clockDir = clockDir,
                    .angleVelocity = angleVelocity,
                    .attenuation = attenuation};
    float degrees = spin.Step(engine::Time::DeltaTime());
    angleVelocity = spin.angleVelocity;
    bRotating = spin.bRotating;
    if (degrees == 0) return;
    if (rotationMode == 2) {
        glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
        Object().SetLocalRotation(Object().LocalRotation() * q);
    } else if (glm::length(centerAxis) > 1e-6f) {
        glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(centerAxis));
        Object().SetPosition(aimPoint + q * (Object().Position() - aimPoint));
        Object().SetRotation(q * Object().Rotation());
    }
}
