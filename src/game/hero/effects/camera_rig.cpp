/*
 * Computes the camera rig's next position and roll from one frame of input, leaving it to the
 * caller to apply them. Step handles the shake first, then a waiting boss announcement, then the
 * running introduction, and follows the hero when no introduction holds the camera. The hold times
 * are counted down in place, so Begin must save them before the first Step.
 */
#include "game/hero/effects/camera_rig.h"

#include "game/hero/enemy_base.h"

namespace hero {

void CameraRig::Begin() {
    startMove = holdBeforeMoveToBoss;
    startTalk = holdBeforeTalk;
    startTalking = holdTalking;
}

void CameraRig::Shake(float time, float range, float attenuation) {
    cameraShakeTime = time;
    cameraShakeRange = range;
    cameraShakeAttenuation = attenuation;
}

void CameraRig::FinishIntroduction() {
    // frozeInput marks a freeze set by this rig, so one set elsewhere is not lifted here.
    if (frozeInput && setFixed) setFixed(false);
    frozeInput = false;
    introducing = false;
    holdBeforeMoveToBoss = startMove;
    holdBeforeTalk = startTalk;
    holdTalking = startTalking;
}

void CameraRig::End() {
    if (frozeInput && setFixed) setFixed(false);
    frozeInput = false;
}

CameraRig::Result CameraRig::Step(const Frame& f) {
    Result out{.rig = f.rig};
    if (cameraShakeTime > 0) {
        cameraShakeTime -= f.dt;
        if (cameraShakeTime > 0) {
            // Applied per frame, not per second. A negative factor swings the roll: range 2 with
            // -0.9 gives -1.8, then 1.62. When the time runs out, a roll of 0 levels the camera.
            cameraShakeRange *= cameraShakeAttenuation;
            out.roll = cameraShakeRange;
        } else {
            out.roll = 0;
        }
    }
    auto toward = [&](glm::vec3 target) { out.rig = f.rig + 0.1f * (target - f.rig); };

    if (!introducing && bossAnnounced && bossAnnounced()) {
        holdBeforeMoveToBoss -= f.dt;
        if (holdBeforeMoveToBoss <= 0) {
            Orvek_EnemyCom* announced = takeAnnouncedBoss ? takeAnnouncedBoss() : nullptr;
            if (announced) {
                if (setFixed) setFixed(true);
                frozeInput = true;
                introducing = true;
                if (faceBoss && f.hero) faceBoss(*announced, *f.hero);
            } else {
                FinishIntroduction();
            }
        }
    }
    if (introducing) {
        Orvek_EnemyCom* current = liveBoss ? liveBoss() : nullptr;
        if (!current) {
            // The boss went before it had spoken: give the player the hero back.
            FinishIntroduction();
        } else if (holdBeforeTalk > 0) {
            holdBeforeTalk -= f.dt;
            // Reached once per introduction, on the frame the hold crosses zero.
            if (holdBeforeTalk <= 0) current->Talk();
            glm::vec3 aim = current->Position();
            std::string_view name = current->ObjectName();
            if (name.starts_with("GuardianUnholy_pfb") || name.starts_with("GuardianAnnihilator_pfb")) aim.y += 2;
            toward(aim);
            return out;
        } else {
            if (holdTalking > 0) {
                holdTalking -= f.dt;
                if (holdTalking <= 0) FinishIntroduction();
            }
            return out;
        }
    }
    // Below 1 health the rig stays where it is.
    if (f.hero && f.heroHp >= 1) toward(*f.hero);
    return out;
}

}  // namespace hero
