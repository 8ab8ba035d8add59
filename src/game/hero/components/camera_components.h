#pragma once
// The camera rig that follows the hero, shakes for skills and introduces bosses, and the small camera setters.

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/hero/effects/camera_rig.h"

namespace engine {
class Camera;
}

/// The rig under which the play camera hangs. Hero and monster skills write the three shake fields together.
class Orvek_S_Camera : public engine::Component {
public:
    engine::Handle<engine::Object> followToTrs;  // the hero
    engine::Handle<engine::Object> followBossTrs;
    engine::Handle<engine::Object> cameraTrs;  // the camera under the rig, which is rolled
    float holdBeforeMoveToBoss = 1.5f;
    float holdBeforeTalk = 1.5f;
    float holdTalking = 4;
    float cameraShakeTime = 0;
    float cameraShakeRange = 0;
    float cameraShakeAttenuation = -1;
    void Describe(engine::Schema& schema) override;

    void ShowMissionStart();
    void ShowTakeMedicine();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    hero::CameraRig rig;
};

/// Forces its camera's aspect to 1.5; for the screens' cameras, never the play camera.
class Orvek_Camera : public engine::Component {
private:
    void OnStart() override;
};

/// Options that scenes set on their cameras; it has no behaviour.
class Orvek_S_CameraAdjustForiPad : public engine::Component {
public:
    bool bFullScreen = false, bCheckForiPhone4 = false, bCheckForiPhone5 = false, bDontChangeAspect = false,
         bUseCustomAspect = false;
    float fCustomAspect = 1.5f;
    void Describe(engine::Schema& schema) override;
};

class Orvek_AdjustForiPhone5 : public engine::Component {
public:
    bool adjustCameraOrthoSize = false;
    float cameraOrthoSize = 1;
    engine::Handle<engine::Camera> camera;
    void Describe(engine::Schema& schema) override;
    void AdjustCameraOrthoSize();

private:
    void OnStart() override;
};
