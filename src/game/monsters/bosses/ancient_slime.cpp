/*
 * Runs a boss with three skills and the projectile that one of them throws. Each frame Step either
 * advances the death sequence or takes one branch of a priority chain: continue what is running,
 * go home, chase, stand, strike or roll for a new skill. The blows, effects and ball launches sit
 * in handlers that Describe registers as named events, while Step only keeps the timers and the
 * movement. StartUp measures the clips that give the skills their durations, so it has to run
 * before the first skill starts. A thrown ball then flies by itself and leaves a cloud where it
 * meets the ground.
 */
#include "game/monsters/bosses/ancient_slime.h"

#include <pugixml.hpp>

#include "engine/animation/animation.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/xml_numbers.h"
#include "game/hero/controller/player_com.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Huge_AncientSlime);
ENGINE_COMPONENT(Orvek_PoisonousBall);

namespace {
constexpr std::array<float, 3> kReelMarks{0.7f, 0.4f, 0.1f};

// A missing animation component or clip counts as length 0. A caller that needs a positive time
// has to set its own floor, as EnemyHurt does.
float ClipLength(engine::Animation* a, std::string_view clip) {
    const engine::AnimationState* s = a ? a->Find(clip) : nullptr;
    return s ? s->Length() : 0;
}
}  // namespace

// The strings are the keys under which fields and handlers are registered, so renaming one also
// means changing the data that refers to it.
void Orvek_EnemyCom_Huge_AncientSlime::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("ballDurationTimes", ballDurationTimes);
    s.Field("ballPfbs", ballPfbs);
    s.Field("launchTrans", launchTrans);
    s.Field("ballTypes", ballTypes);
    s.Field("m_SprintEffectCollider", m_SprintEffectCollider);
    s.Field("m_AtomiserEffectLinkTrans", m_AtomiserEffectLinkTrans);
    s.Field("m_AtomiserEffectPfb", m_AtomiserEffectPfb);
    s.Field("m_SprintEffectPfb", m_SprintEffectPfb);
    s.Field("m_bodySMR", m_bodySMR);
    s.Event("OnSkillHitAtomiser", &Orvek_EnemyCom_Huge_AncientSlime::OnSkillHitAtomiser);
    s.Event("OnSkillHitSprint", &Orvek_EnemyCom_Huge_AncientSlime::OnSkillHitSprint);
    s.Event("OnSkillParticleAtomiser", &Orvek_EnemyCom_Huge_AncientSlime::OnSkillParticleAtomiser);
    s.Event("OnBeginLaunchAtomiser", &Orvek_EnemyCom_Huge_AncientSlime::OnBeginLaunchAtomiser);
    s.Event("OnEndLaunchAtomiser", &Orvek_EnemyCom_Huge_AncientSlime::OnEndLaunchAtomiser);
    s.Event("OnLaunchPoisonousBall", &Orvek_EnemyCom_Huge_AncientSlime::OnLaunchPoisonousBall);
    s.Event("OnBeginSprint", &Orvek_EnemyCom_Huge_AncientSlime::OnBeginSprint);
    s.Event("OnEndSprint", &Orvek_EnemyCom_Huge_AncientSlime::OnEndSprint);
}

void Orvek_EnemyCom_Huge_AncientSlime::OnCreate() {
    // The number of ball templates decides how many records are built. A shorter companion list
    // leaves the record's defaults: with three templates and two durations, the third ball lasts 5
    // seconds.
    for (size_t i = 0; i < ballPfbs.size(); ++i) {
        PoisonCloudSkillInfo info;
        info.m_ballPfb = ballPfbs[i];
        if (i < ballDurationTimes.size()) info.m_ballDurationTime = ballDurationTimes[i];
        if (i < launchTrans.size()) info.m_launchTrans = launchTrans[i];
        if (i < ballTypes.size()) info.m_type = ballTypes[i];
        m_arrPoisonCloudSkillInfos.push_back(info);
    }
    // A template cannot point into its model, so an unset body is the model's skinned mesh.
    if (!m_bodySMR)
        if (auto* body = Object().GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) m_bodySMR = body;
    // Without a body the material pointer stays null and SetAlpha does nothing, so the death
    // sequence still runs on time but without a visible fade.
    if (auto* body = m_bodySMR.Get()) bodyMtrl = body->GetMaterial(0);
    // The corpse lies for the length of the death clip before Action_Death01 starts the fade.
    m_deathRetentionTime = ClipLength(Anim(), "Death01");
}

bool Orvek_EnemyCom_Huge_AncientSlime::ReadDatasFromXml(const pugi::xml_node& config) {
    // A missing node returns before anything is assigned, so the speeds and rates keep the values
    // they had.
    if (!config) return false;
    speedWalk = xmltext::Float(config, "moveSpeedWalk");
    speedRun = xmltext::Float(config, "moveSpeedRun");
    m_posibilityAtomiser = xmltext::Float(config, "useSkill01Rate");
    m_posibilityPoisonCloud = xmltext::Float(config, "useSkill02Rate");
    m_posibilitySprint = xmltext::Float(config, "useSkill03Rate");
    m_deathDisappearedTotalTime = xmltext::Float(config, "deathDisappearedTotalTime");
    m_moveSpeedPoisonCloud = xmltext::Float(config, "moveSpeedPoisonCloud");
    m_moveSpeedSprint = xmltext::Float(config, "moveSpeedSprint");
    return true;
}

void Orvek_EnemyCom_Huge_AncientSlime::StartUp() {
    EnemyController::StartUp();
    preStart();
    engine::Animation* a = Anim();
    AttackNumbTime = ClipLength(a, "Attack01");
    m_skillNumbSprint = ClipLength(a, m_skillSprintAnimName);
    m_skillNumbAtomiser = ClipLength(a, m_skillAtomiserAnimName);
    m_skillNumbPoisonCloud = ClipLength(a, m_skillPoisonCloudAnimName);
    attackBodyRaduis = 2;
    glm::vec3 scale = Object().LocalScale();
    // The reach grows with the model's width and depth: a scale of 2 on both axes gives 2.5 + 0.1
    // * 4 = 2.9, and 3.3 for the effect radius.
    AiAttackRadius = 2.5f + 0.1f * (scale.x + scale.z);
    AiAttackEffectRadius = AiAttackRadius + 0.4f;
    SetClipLayer(m_skillSprintAnimName, 2);
    SetClipLayer(m_skillAtomiserAnimName, 2);
    SetClipLayer(m_skillPoisonCloudAnimName, 2);
}

void Orvek_EnemyCom_Huge_AncientSlime::OnUpdate() { Step(); }

void Orvek_EnemyCom_Huge_AncientSlime::Step() {
    using S = OrvekEnemyStatus;
    float t = Dt();
    // Hit points are fractional, so a remainder such as 0.4 already counts as dead. This branch is
    // taken every frame until the revival restores them, and it skips collision, numb timers and
    // cool-downs.
    if (hp < 1) {
        Action_Death01();
        return;
    }
    // Looked up again every frame, as the branches below and the hit handlers depend on whether
    // there is a target.
    aiAlertLockAimCom = Condition_SearchPlayer();
    // The first matching branch wins, so the order of the tests is the order of priority. The
    // empty branches matter too: they stop any new decision while a timer is running, yet still
    // let the tail below execute.
    if (Orvek_Sys::bFixed) {
        if (enemyStatus != S::Idle01) Switch_Idle01();
    } else if (attackNumbTime > 0) {
    } else if (bPositionAdjusting) {
        Action_GetAway();
    } else if (!aiAlertLockAimCom) {
        // Clearing this makes the region test apply as soon as a hero is found again, since that
        // test is skipped while the time is positive.
        aiAlertMoveBackTime = 0;
        // The timer counts only together with its status. If something else has changed the
        // status, the remainder is ignored and a new choice is rolled.
        if (m_lastTimeIdle01 > 0 && enemyStatus == S::Idle01) {
            m_lastTimeIdle01 -= t;
        } else if (m_lastTimeWalk01 > 0 && enemyStatus == S::Walk01) {
            Action_Walk01(m_lastTimeWalk01);
            if (m_lastTimeWalk01 > 0) m_lastTimeWalk01 -= t;
        } else if (m_skillNumbSprintTime > 0) {
            // A charge under way is not cancelled by losing the target. It checks for walls
            // itself, but the numb timers and cool-downs stand still on these frames.
            ActionSkillSprint();
            return;  // a charge running blind skips the tail
        } else if (engine::Random::Value() < m_posibilityIdle01) {
            Switch_Idle01();
            StartTimed(m_lastTimeIdle01, m_durationIntervalIdle01);
        } else {
            Switch_Walk01();
            StartTimed(m_lastTimeWalk01, m_durationIntervalWalk01);
        }
    } else if (aiAlertMoveBackTime <= 0 && !Condition_BeInRegion()) {
        RunHome();
    } else if (m_skillNumbAtomiserTime > 0) {
        // The burst is performed on the spot, so only its timer advances; the other two skills
        // also move the body.
        m_skillNumbAtomiserTime -= t;
    } else if (m_skillNumbPoisonCloudTime > 0) {
        ActionSkillPoisonCloud();
    } else if (m_skillNumbSprintTime > 0) {
        ActionSkillSprint();
    } else if (NumbLevel() >= 2) {
    } else {
        aiAlertMoveBackTime -= t;
        // A squared distance, which is why it is compared with squared radii: a radius of 3.5 is
        // tested as 12.25.
        float d2 = Condition_DistanceToPlayer();
        if (d2 > AiDefianceRadius * AiDefianceRadius) {
            ChaseFromAfar();
        } else if (lastTime_CombatStandby01 > 0 && enemyStatus == S::CombatStandby01) {
            Action_CombatStandby01();
            lastTime_CombatStandby01 -= t;
        } else if (lastTime_Chase > 0 && enemyStatus == S::Run01) {
            Action_Chase();
            lastTime_Chase -= t;
        } else {
            // One roll for every test: with all three ready, 0.85 still starts none of them.
            float r = engine::Random::Value();
            auto within = [d2](float radius) { return d2 < radius * radius; };
            // The order matters because the roll is shared. With the default rates, everything
            // ready and a roll of 0.5, a hero 3 away gets the burst, while one 4 away is outside
            // its 3.5 and gets the poison balls. A ready skill in range therefore hides later ones
            // of equal or lower rate.
            if (m_coolDownAtomiserTime <= 0 && within(m_startRadiusAtomiser) && r < m_posibilityAtomiser) {
                StartSkill(m_skillAtomiserAnimName, m_skillNumbAtomiserTime, m_skillNumbAtomiser,
                           m_coolDownAtomiserTime, m_coolDownAtomiser, false);
            } else if (m_coolDownPoisonCloudTime <= 0 && within(m_startRadiusPoisonCloud) &&
                       r < m_posibilityPoisonCloud) {
                StartSkill(m_skillPoisonCloudAnimName, m_skillNumbPoisonCloudTime, m_skillNumbPoisonCloud,
                           m_coolDownPoisonCloudTime, m_coolDownPoisonCloud, true);
            } else if (m_coolDownSprintTime <= 0 && within(m_startRadiusSprint) && r < m_posibilitySprint) {
                StartSkill(m_skillSprintAnimName, m_skillNumbSprintTime, m_skillNumbSprint, m_coolDownSprintTime,
                           m_coolDownSprint, true);
            } else if (r < Posibility_CombatStandby01) {
                // This still uses the roll that the skills refused. After a ready skill was turned
                // down at 0.85, standby needs a chance above 0.85.
                Switch_CombatStandby01();
                StartTimed(lastTime_CombatStandby01, Last_CombatStandby01);
            } else if (d2 <= AiAttackRadius * AiAttackRadius) {
                // Cleared so that no movement from an earlier chase is carried into the blow.
                curMoveDir = glm::vec3(0);
                Switch_CombatStandby01();
                // The attack is switched on only with the hero inside the cone, but
                // Action_Attack01 runs either way.
                if (HeroInCone()) Switch_Attack01();
                Action_Attack01();
            } else {
                StartChase();
            }
        }
    }
    // Wall and ground corrections come after the branches because they must act on the position
    // this frame's movement produced.
    KeepOutOfWalls();
    updateCollisionToGround();
    updateAttackNumb();
    updateHurtNumb();
    updateFaintNumb();
    // Cool-downs also run while a skill is being performed. They may end slightly below zero,
    // which the readiness tests accept.
    if (m_coolDownAtomiserTime > 0) m_coolDownAtomiserTime -= t;
    if (m_coolDownPoisonCloudTime > 0) m_coolDownPoisonCloudTime -= t;
    if (m_coolDownSprintTime > 0) m_coolDownSprintTime -= t;
}

void Orvek_EnemyCom_Huge_AncientSlime::ActionSkillPoisonCloud() {
    m_skillNumbPoisonCloudTime -= Dt();
    // The heading is read again each frame and flattened, so the boss drifts forward during the
    // volley and a tilted body does not lift it off the ground.
    curMoveDir = Horizontal(Forward()) * m_moveSpeedPoisonCloud;
    SkillMove();
    CollideToWall(curMoveDir, 2);
}

void Orvek_EnemyCom_Huge_AncientSlime::ActionSkillSprint() {
    m_skillNumbSprintTime -= Dt();
    // The timer covers the whole clip, but the body moves only between OnBeginSprint and
    // OnEndSprint. Before and after that, the boss stays in place while the time runs down.
    if (!m_bSprinting) return;
    curMoveDir = Horizontal(Forward()) * m_moveSpeedSprint;
    SkillMove();
    CollideToWall(curMoveDir, 2);
}

void Orvek_EnemyCom_Huge_AncientSlime::OnSkillParticleAtomiser(int destroy) {
    // Zero creates the effect and any other value removes it. The handle is cleared on removal so
    // that nothing refers to a destroyed object.
    if (destroy != 0) {
        if (effect_skillPtl) effect_skillPtl->Destroy();
        effect_skillPtl = nullptr;
        return;
    }
    engine::Object* link = m_AtomiserEffectLinkTrans ? m_AtomiserEffectLinkTrans.Get() : &Object();
    if (m_AtomiserEffectPfb) {
        engine::Object* fx = GetWorld().Instantiate(*m_AtomiserEffectPfb, link);
        fx->SetLocalPosition({0, 0, 0});
        effect_skillPtl = fx;
    }
}

void Orvek_EnemyCom_Huge_AncientSlime::OnSkillHitAtomiser() {
    // Inclusive edge: the strike's test is strict, so reach a hair further.
    Deal(Strike{.radius = m_attackRangeAtomiser + 1e-4f, .power = 0.3f, .stagger = 0.1f});
}

void Orvek_EnemyCom_Huge_AncientSlime::OnSkillHitSprint() {
    engine::Object* hero = HeroObject();
    Strike s{.radius = m_attackDisRangeSprint + 1e-4f,
             .halfAngle = m_attackAngleRangeSprint,
             .stagger = 0.2f,
             .pushBack = 1};
    // Both pointers must be checked before use: the hero object supplies the position and the
    // target component receives the blow.
    if (!aiAlertLockAimCom || !hero || !Reaches(s, hero->Position())) return;
    AttackInfo info = HitInfo(s, hero->Position());
    // The blow is not sent through Deal because its strength depends on the hero's current hit
    // points rather than on a power factor: 200 hit points give 60, and 140 give 42.
    info.ap = 0.3f * Orvek_PlayerPref::hp;
    info.bIgnoreDp = true;
    aiAlertLockAimCom->PlayerHurt(&Object(), 1, info);
}

// The first record of the requested type is used and later duplicates are ignored. A type without
// a record does nothing, not even play the sound.
void Orvek_EnemyCom_Huge_AncientSlime::OnLaunchPoisonousBall(int type) {
    for (const PoisonCloudSkillInfo& info : m_arrPoisonCloudSkillInfos) {
        if (info.m_type != type) continue;
        engine::Object* from = info.m_launchTrans ? info.m_launchTrans.Get() : &Object();
        if (info.m_ballPfb) {
            engine::Object* ball =
                GetWorld().Instantiate(*info.m_ballPfb, from->Position() + glm::vec3(0, 0.2f, 0), from->Rotation());
            // Limits the flight, so a ball that never meets the ground is still removed.
            ball->Destroy(info.m_ballDurationTime);
        }
        PlayAudio("crea_ancientslime_skill03_1");
        return;
    }
}

void Orvek_EnemyCom_Huge_AncientSlime::OnBeginSprint() {
    m_bSprinting = true;
    if (m_SprintEffectPfb) {
        engine::Object* fx = GetWorld().Instantiate(*m_SprintEffectPfb, &Object());
        fx->SetLocalPosition({0, 1, 0});
        fx->Destroy(m_sprintCloudDurationTime);
        m_sprintEffectTrans = fx;
    }
    // OnEndSprint measures the trail from this point, so it has to be stored before the charge
    // moves the body.
    m_sprintBeginPosition = Position();
}

void Orvek_EnemyCom_Huge_AncientSlime::OnEndSprint() {
    m_bSprinting = false;
    // Detached so that the cloud stays where the charge ended instead of following the boss. The
    // removal time set in OnBeginSprint still applies.
    if (engine::Object* fx = m_sprintEffectTrans.Get()) fx->SetParent(nullptr);
    if (!m_SprintEffectCollider) return;
    // The trail is centred halfway along the path and stretched to its length: a charge from z 0
    // to z 8 puts it at z 4 with a z scale of 8.
    glm::vec3 p = Position() - m_sprintBeginPosition;
    engine::Object* trail = GetWorld().Instantiate(*m_SprintEffectCollider);
    trail->Destroy(m_sprintCloudDurationTime);
    trail->SetPosition(m_sprintBeginPosition + 0.5f * p);
    trail->SetForward(Forward());
    trail->SetLocalScale({trail->LocalScale().x, 0, glm::length(p)});
}

bool Orvek_EnemyCom_Huge_AncientSlime::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    // Read before Hurt changes hp, because a mark counts only when this very hit crosses it.
    float before = hp;
    bool killed = Hurt(fromObj, atkInfo, UnmovedBoss());
    // A mark crossed while a faint is still running passes without starting another.
    if (killed || hurtFaintTime > 0) return killed;
    for (float mark : kReelMarks) {
        // With 1000 full hit points, a hit from 720 to 650 crosses the 700 mark. One from 720 to
        // 80 crosses all three but reels once, and the skipped marks do not fire later unless hp
        // rises above them again.
        if (before > mark * HP && hp <= mark * HP) {
            CrossFadeAnimation("Faint01", 0.3f, 1, false, bIsManagedBySelf);
            // The floor keeps the time positive even when the clip is missing.
            hurtFaintTime = std::max(ClipLength(Anim(), "Faint01"), 1e-3f);
            break;
        }
    }
    return false;
}

void Orvek_EnemyCom_Huge_AncientSlime::SetAlpha(float a) {
    if (bodyMtrl) bodyMtrl->SetFloat(m_alphaAmountPropertyName, a);
}

// Works through three stages, one call per frame: the corpse lies still, then fades, then waits
// hidden for its revival. It returns true only on the frame of the revival.
bool Orvek_EnemyCom_Huge_AncientSlime::Action_Death01() {
    float t = Dt();
    if (!fading && !hidden) {
        if (deathAutoDispearTime < m_deathRetentionTime) {
            deathAutoDispearTime += t;
            return false;
        }
        fading = true;
        m_deathDisappearedTime = 0;
    }
    if (fading) {
        m_deathDisappearedTime += t;
        // The floor prevents a division by zero when the configured time is 0. With 5 seconds in
        // total, the alpha is 0.6 after 2 seconds.
        float total = std::max(m_deathDisappearedTotalTime, 1e-3f);
        if (m_deathDisappearedTime <= total) {
            SetAlpha(1 - m_deathDisappearedTime / total);
            return false;
        }
        fading = false;
        reliveTime = ReliveTime;
        // A negative ReliveTime means no revival, and bClear rules it out as well; in both cases
        // the object is destroyed.
        if (ReliveTime >= 0 && !Orvek_Sys::bClear) {
            CorpseHidden(true);
            // Restored while the corpse is hidden, so the revived boss appears opaque.
            SetAlpha(1);
            hidden = true;
        } else {
            Object().Destroy();
        }
        return false;
    }
    if (!ReviveWhenDue(t)) return false;
    hidden = false;
    deathAutoDispearTime = 0;
    // Without this, a skill interrupted by death would resume after the revival.
    m_skillNumbAtomiserTime = m_skillNumbPoisonCloudTime = m_skillNumbSprintTime = 0;
    m_bSprinting = false;
    // Raising hp to full is what takes Step out of its death branch.
    SetHp(HP, bIsManagedBySelf);
    StopAnimation("Death01", bIsManagedBySelf);
    return true;
}

void Orvek_PoisonousBall::Describe(engine::Schema& s) {
    s.Field("m_initialSpeed", m_initialSpeed);
    s.Field("m_fallingSpeed", m_fallingSpeed);
    s.Field("m_moveSpeed", m_moveSpeed);
    s.Field("m_cloudDurationTime", m_cloudDurationTime);
    s.Field("m_cloudPfb", m_cloudPfb);
    s.Field("m_fallAudioPfb", m_fallAudioPfb);
}

void Orvek_PoisonousBall::OnUpdate() {
    float t = engine::Time::DeltaTime();
    glm::vec3 right = Object().Right();
    // The ball travels against its own right axis, while the vertical part starts upward and
    // shrinks. With both defaults at 1 it climbs for about a second and then falls.
    m_moveDir = {-right.x, m_initialSpeed, -right.z};
    Object().Translate(m_moveDir * m_moveSpeed * t);
    m_initialSpeed -= m_fallingSpeed * t;
    // Only the Ground layer is tested, up to half a unit below the ball, so it bursts just before
    // touching down.
    auto hit = engine::Physics::Raycast(Object().Position(), {0, -1, 0}, 0.5f, engine::LayerMask::GetMask({"Ground"}));
    if (!hit) return;
    Object().Destroy();
    // Cloud and sound are created without a parent, so they outlast the ball, and they are placed
    // at the hit point rather than at the ball's own height.
    if (m_cloudPfb) {
        engine::Object* cloud = GetWorld().Instantiate(*m_cloudPfb);
        cloud->SetPosition(hit->point);
        cloud->Destroy(m_cloudDurationTime);
    }
    if (m_fallAudioPfb) {
        engine::Object* sound = GetWorld().Instantiate(*m_fallAudioPfb);
        sound->SetPosition(hit->point);
        sound->Destroy(m_cloudDurationTime);
        if (auto* audio = sound->GetComponent<AudioManager>()) audio->RandomPlaySound();
    }
}
