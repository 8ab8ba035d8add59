/*
 * Connects the camera rig's calculation to the scene and holds a few small camera setters.
 * Orvek_S_Camera gives the rig its hold times and hooks at the start; then each update hands it
 * the shake fields, the hero's position and the frame time, and applies the position and roll that
 * come back. Through the hooks the rig reaches the announced boss and the global fixed flag
 * without knowing the scene itself.
 */
#include "game/hero/components/camera_components.h"

#include <glm/geometric.hpp>

#include "engine/assets/log.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/core/helpers/global_func.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/hero/enemy_base.h"

ENGINE_COMPONENT(Orvek_S_Camera);
ENGINE_COMPONENT(Orvek_Camera);
ENGINE_COMPONENT(Orvek_S_CameraAdjustForiPad);
ENGINE_COMPONENT(Orvek_AdjustForiPhone5);

void Orvek_S_Camera::Describe(engine::Schema& s) {
    s.Field("followToTrs", followToTrs);
    s.Field("cameraTrs", cameraTrs);
    s.Field("holdBeforeMoveToBoss", holdBeforeMoveToBoss);
    s.Field("holdBeforeTalk", holdBeforeTalk);
    s.Field("holdTalking", holdTalking);
    s.Field("cameraShakeTime", cameraShakeTime);
    s.Field("cameraShakeRange", cameraShakeRange);
    s.Field("cameraShakeAttenuation", cameraShakeAttenuation);
}

void Orvek_S_Camera::OnStart() {
    if (!followToTrs) engine::log::Error("followToTrs is Null!!");
    if (!cameraTrs) engine::log::Error("cameraTrs is Null!!");
    // Detached from its parent, the rig moves only as OnUpdate places it and does not inherit the
    // parent's motion as well.
    Object().SetParent(nullptr);
    // The hold times go in once, here. OnUpdate afterwards copies the rig's own values back over
    // the fields, so writing a field later does not reach the rig.
    rig.holdBeforeMoveToBoss = holdBeforeMoveToBoss;
    rig.holdBeforeTalk = holdBeforeTalk;
    rig.holdTalking = holdTalking;
    rig.Begin();
    rig.setFixed = [](bool v) { Orvek_Sys::bFixed = v; };
    rig.bossAnnounced = [] { return Orvek_S_LevelManager::bossNeedToTalk.Get() != nullptr; };
    // Takes the announcement: the static handle is emptied, so one boss is introduced once, and
    // the object is kept in followBossTrs for the two hooks below. The result is null when the
    // object is gone or has no Orvek_EnemyCom.
    rig.takeAnnouncedBoss = [this]() -> Orvek_EnemyCom* {
        engine::Object* boss = Orvek_S_LevelManager::bossNeedToTalk.Get();
        Orvek_S_LevelManager::bossNeedToTalk = nullptr;
        followBossTrs = boss;
        return boss ? boss->GetComponent<Orvek_EnemyCom>() : nullptr;
    };
    // Looked up through the handle on each call instead of keeping a pointer, as the boss may
    // vanish during its introduction.
    rig.liveBoss = [this]() -> Orvek_EnemyCom* {
        engine::Object* boss = followBossTrs.Get();
        return boss ? boss->GetComponent<Orvek_EnemyCom>() : nullptr;
    };
    rig.faceBoss = [this](Orvek_EnemyCom&, glm::vec3 hero) {
        if (engine::Object* boss = followBossTrs.Get()) {
            glm::vec3 d = hero - boss->Position();
            // The height is dropped so that the boss turns without tilting: a hero at (3, 0, 4)
            // and a boss at (0, 2, 0) give the direction (3, 0, 4).
            d.y = 0;
            boss->SetForward(d);
        }
    };
}

void Orvek_S_Camera::OnUpdate() {
    // Users write the shake fields directly; the rig takes them from here and gives back what it made of them.
    rig.cameraShakeTime = cameraShakeTime;
    rig.cameraShakeRange = cameraShakeRange;
    rig.cameraShakeAttenuation = cameraShakeAttenuation;
    engine::Object* hero = followToTrs.Get();
    hero::CameraRig::Frame frame{
        .dt = engine::Time::DeltaTime(), .rig = Object().Position(), .heroHp = Orvek_PlayerPref::hp};
    if (hero) frame.hero = hero->Position();
    auto result = rig.Step(frame);
    cameraShakeTime = rig.cameraShakeTime;
    cameraShakeRange = rig.cameraShakeRange;
    holdBeforeMoveToBoss = rig.holdBeforeMoveToBoss;
    holdBeforeTalk = rig.holdBeforeTalk;
    holdTalking = rig.holdTalking;
    // Checked after the step, in which a boss may have been taken. Once the introduction is over,
    // liveBoss and faceBoss find nothing until the next announcement.
    if (!rig.Introducing()) followBossTrs = nullptr;
    Object().SetPosition(result.rig);
    // Without a roll the camera's angles are left alone. A roll of 0 is still a value and sets the
    // camera level; x and y are kept in both cases.
    if (result.roll)
        if (engine::Object* camera = cameraTrs.Get()) {
            glm::vec3 e = camera->LocalEulerAngles();
            camera->SetLocalEulerAngles({e.x, e.y, *result.roll});
        }
}

void Orvek_S_Camera::OnDestroy() { rig.End(); }

// The banner hangs under the rig, so its local pose keeps it in the same place before the camera
// while the rig moves. It is removed by the delayed Destroy, and nothing here keeps a pointer to
// it.
void Orvek_S_Camera::ShowMissionStart() {
    if (engine::Object* banner = sceneops::Instantiate("Prefabs/missionstart/missionstart_pfb", &Object())) {
        banner->SetLocalPosition({0, 2.5f, 2});
        banner->SetLocalEulerAngles({60, 0, 0});
        banner->SetLocalScale({0.1f, 0.1f, 0.1f});
        banner->Destroy(2);
    }
}

void Orvek_S_Camera::ShowTakeMedicine() {
    if (engine::Object* effect = sceneops::Instantiate("Prefabs/bloodsucking/bloodsucking_pfb", &Object())) {
        effect->SetLocalPosition({0, 0, 0});
        effect->Destroy(1.2f);
    }
}

void Orvek_Camera::OnStart() {
    if (auto* camera = Object().GetComponent<engine::Camera>()) camera->aspect = 1.5f;
}

void Orvek_S_CameraAdjustForiPad::Describe(engine::Schema& s) {
    s.Field("bFullScreen", bFullScreen);
    s.Field("bCheckForiPhone4", bCheckForiPhone4);
    s.Field("bCheckForiPhone5", bCheckForiPhone5);
    s.Field("bDontChangeAspect", bDontChangeAspect);
    s.Field("bUseCustomAspect", bUseCustomAspect);
    s.Field("fCustomAspect", fCustomAspect);
}

void Orvek_AdjustForiPhone5::Describe(engine::Schema& s) {
    s.Field("adjustCameraOrthoSize", adjustCameraOrthoSize);
    s.Field("cameraOrthoSize", cameraOrthoSize);
    s.Field("camera", camera);
}

// Does nothing unless the option is set and the camera exists. The device is checked only in
// OnStart, so a direct call applies the size on any device.
void Orvek_AdjustForiPhone5::AdjustCameraOrthoSize() {
    if (adjustCameraOrthoSize && camera) camera->orthographicSize = cameraOrthoSize;
}

void Orvek_AdjustForiPhone5::OnStart() {
    if (Orvek_GlobalFunc::Instance().IsiPhone5()) AdjustCameraOrthoSize();
}
