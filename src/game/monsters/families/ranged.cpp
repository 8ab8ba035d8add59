/*
 * Gives two monsters a ranged attack through one shared projectile. An event handler works out the
 * blow at the moment of the shot, and Fire creates the projectile and copies the blow, direction
 * and distance into it. From then on it flies without its shooter: OnStart turns speed and
 * distance into an arc, and OnUpdate moves it and tests the hero, then the ground. The caller must
 * set any special speed before OnStart runs, because the arc is computed there once.
 */
#include "game/monsters/families/ranged.h"

#include "engine/assets/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/core/system/scene_ops.h"
#include "game/hero/controller/player_com.h"

ENGINE_COMPONENT(Orvek_EnemyCom_Small_GoblinArcher);
ENGINE_COMPONENT(Orvek_EnemyCom_Small_Maggot);
ENGINE_COMPONENT(Orvek_S_Parabola_Arrow);

namespace {
// An empty path means that no effect is wanted, so projectiles can leave either impact path unset.
void Effect(const std::string& path, const glm::vec3& at) {
    if (path.empty()) return;
    if (engine::Object* fx = sceneops::Instantiate(path)) {
        fx->SetPosition(at);
        fx->Destroy(1);
    }
}
}  // namespace

Orvek_S_Parabola_Arrow* Fire(EnemyController& from, const char* templatePath, const glm::vec3& at,
                             const glm::vec3& facing, const AttackInfo& info, float distance) {
    engine::Object* obj = sceneops::Instantiate(templatePath);
    if (!obj) return nullptr;
    obj->SetPosition(at);
    obj->SetForward(facing);
    auto* arrow = obj->GetComponent<Orvek_S_Parabola_Arrow>();
    // A component already on the template is kept along with its own settings; a bare template
    // gets one with the default values.
    if (!arrow) arrow = obj->AddComponent<Orvek_S_Parabola_Arrow>();
    arrow->fromObj = &from.Object();
    arrow->playerObj = from.HeroObject();
    // The flight follows the push direction of the blow, so the hero is knocked the way the
    // projectile travels. The facing passed in sets only the first orientation, which OnUpdate
    // replaces.
    arrow->dir2D = {info.pushBackDirNX, info.pushBackDirNZ};
    // The extra unit plans the arc past the hero and keeps the divisor in OnStart above zero even
    // when the hero stands on the shooter.
    arrow->dis2D = distance + 1;
    arrow->atkInfo = info;
    return arrow;
}

Orvek_EnemyCom_Small_GoblinArcher::Orvek_EnemyCom_Small_GoblinArcher() { shape = {.reach = LoopShape::NoReach}; }

void Orvek_EnemyCom_Small_GoblinArcher::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Event("OnHit_Attack_ForGoblinArcher", &Orvek_EnemyCom_Small_GoblinArcher::OnHit_Attack_ForGoblinArcher);
}

void Orvek_EnemyCom_Small_GoblinArcher::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.3f;
    AiAttackEffectRadius = 5;
    glm::vec3 scale = Object().LocalScale();
    AiAttackRadius = 5 + 0.1f * (scale.x + scale.z);
}

// The archer has no skills to roll for, so every decision goes to the weights.
bool Orvek_EnemyCom_Small_GoblinArcher::Decide(float d2) {
    DecideByWeights(engine::Random::Value(), d2, true);
    return true;
}

void Orvek_EnemyCom_Small_GoblinArcher::OnHit_Attack_ForGoblinArcher() {
    engine::Object* hero = HeroObject();
    // The target may be lost between the start of the shot and this event; then nothing is fired.
    if (!aiAlertLockAimCom || !hero) return;
    // Whether the shot lands is decided by the projectile's own box test, so the strike gets a
    // radius beyond any real distance.
    Strike arrow{.radius = 1e9f, .power = 1, .stagger = attackHitNumb, .pushBack = attackHitNumb};
    AttackInfo info = HitInfo(arrow, hero->Position());
    Fire(*this, "FBX/Character/GoblinArcher/Arrow_pfb", Position() + glm::vec3(0, 0.5f, 0), Forward(), info,
         glm::distance(Position(), hero->Position()));
}

bool Orvek_EnemyCom_Small_GoblinArcher::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    return Hurt(fromObj, atkInfo, {.logDeath = true});
}

Orvek_EnemyCom_Small_Maggot::Orvek_EnemyCom_Small_Maggot() {
    Posibility_Idle01 = 0.1f;
    shape = {.sidesteps = false, .reach = LoopShape::SnapAttack};
}

void Orvek_EnemyCom_Small_Maggot::Describe(engine::Schema& s) {
    EnemyController::Describe(s);
    s.Field("Posibility_Spray", Posibility_Spray);
    s.Event("OnSkillHit_Spray", &Orvek_EnemyCom_Small_Maggot::OnSkillHit_Spray);
    s.Event("OnSkillParticle_Spray", &Orvek_EnemyCom_Small_Maggot::OnSkillParticle_Spray);
    s.Event("OnAttackLerp", &Orvek_EnemyCom_Small_Maggot::OnAttackLerp);
}

void Orvek_EnemyCom_Small_Maggot::StartUp() {
    EnemyController::StartUp();
    preStart();
    colliderBodyRadius = 0.4f;
    glm::vec3 scale = Object().LocalScale();
    AiAttackRadius = 1.4f + 0.1f * (scale.x + scale.z);
    // The bite reaches less far than the distance at which it starts: at scale 1, 1.3 against 1.6.
    // The lunge of 1.2 begun by OnAttackLerp closes that gap.
    AiAttackEffectRadius = AiAttackRadius - 0.3f;
    AiAttackEffectHalfAngle = 60;
    SetClipLayer("Skill_Spray", 2);
}

void Orvek_EnemyCom_Small_Maggot::Switch_Skill_Spray() {
    StartSkill("Skill_Spray", skillNumb_Spray, SkillNumb_Spray, coolDown_Spray, CoolDown_Spray);
}

void Orvek_EnemyCom_Small_Maggot::Action_Skill_Spray() {
    if (skillNumb_Spray > 0) skillNumb_Spray -= Dt();
}

void Orvek_EnemyCom_Small_Maggot::OnSkillHit_Spray() {
    engine::Object* hero = HeroObject();
    if (!aiAlertLockAimCom || !hero) return;
    Strike venom{.radius = 1e9f, .power = 1, .stagger = attackHitNumb, .pushBack = attackHitNumb};
    AttackInfo info = HitInfo(venom, hero->Position());
    // The ball leaves half a unit ahead of the maggot and half a unit along its own up axis, so
    // the start point tilts with the body.
    glm::vec3 at = Position() + Forward() * 0.5f + Object().Up() * 0.5f;
    if (auto* ball = Fire(*this, "FBX/Character/Maggot/Venom_pfb", at, Forward(), info,
                          glm::distance(Position(), hero->Position()))) {
        ball->hitToGroundParticlePath = "Prefabs/maggot/maggot_2/maggot_2_pfb";
        ball->delayToDelete = 0;
        // Half the default speed. For a hero 4 away the planned distance is 5, so the arc is laid
        // out over 5 / 5 = 1 second, where an arrow would take half of that.
        ball->vel2D = 5;
    }
}

bool Orvek_EnemyCom_Small_Maggot::StepLateSkill() {
    if (skillNumb_Spray <= 0) return false;
    Action_Skill_Spray();
    return true;
}

// The spray needs its cooldown over, the hero nearer than 4 (d2 below 16) and a roll below 0.2.
// The roll is tested last, so it is not drawn when the others already rule the spray out.
bool Orvek_EnemyCom_Small_Maggot::TrySkills(float d2) {
    if (coolDown_Spray > 0 || d2 >= StartRadius_Spray * StartRadius_Spray ||
        engine::Random::Value() >= Posibility_Spray)
        return false;
    Switch_Skill_Spray();
    return true;
}

void Orvek_EnemyCom_Small_Maggot::StepTail() {
    // The lunge belongs to the ordinary bite and not to a skill, so it is stepped here; it does
    // nothing once 0.01 or less is left.
    lunge.Step(*this, Dt(), Forward());
    if (coolDown_Spray > 0) coolDown_Spray -= Dt();
}

// Clearing the lunge keeps a revived maggot from sliding on with the rest of an old bite.
void Orvek_EnemyCom_Small_Maggot::OnRevived() {
    skillNumb_Spray = 0;
    lunge.attackLerp = 0;
}

bool Orvek_EnemyCom_Small_Maggot::EnemyHurt(engine::Object* fromObj, int, AttackInfo& atkInfo) {
    // The spray cannot be interrupted, but damage is not absorbed.
    bool spraying = skillNumb_Spray > 0;
    return Hurt(fromObj, atkInfo, {.noFaint = spraying, .noNumb = spraying, .noPush = spraying, .logDeath = true});
}

void Orvek_S_Parabola_Arrow::Describe(engine::Schema& s) {
    s.Field("hitToPlayerParticlePath", hitToPlayerParticlePath);
    s.Field("hitToGroundParticlePath", hitToGroundParticlePath);
    s.Field("vel2D", vel2D);
    s.Field("delayToDelete", delayToDelete);
    s.Field("centerOffset", centerOffset);
    s.Field("halfSize", halfSize);
    s.Field("hCoef", hCoef);
}

void Orvek_S_Parabola_Arrow::OnStart() {
    if (!playerObj) engine::log::Error("Missing playerObj of Arrow!!");
    // Normalising a zero vector would give NaN and spoil every later position, so a missing
    // direction stays zero.
    if (glm::length(dir2D) > 1e-6f) dir2D = glm::normalize(dir2D);
    // The launch climbs 2 * hCoef for each unit forward, and the pull brings velY to its opposite
    // after dis2D / vel2D seconds. With speed 10, distance 6 and hCoef 0.4, velY starts at 8 and
    // accY is about -26.7, so it crosses zero at 0.3 seconds and reaches -8 at 0.6.
    velY = 2 * vel2D * hCoef;
    accY = -4 * hCoef * vel2D * vel2D / dis2D;
}

void Orvek_S_Parabola_Arrow::OnUpdate() {
    // A projectile that met the ground stays in the scene for delayToDelete seconds; the cleared
    // flag keeps it from moving or hurting the hero meanwhile.
    if (!bFly) return;
    float t = engine::Time::DeltaTime();
    flown += t;
    if (flown > kLongestFlight) {  // fired over a void: nothing below to stop it
        Object().Destroy();
        bFly = false;
        return;
    }
    velY += accY * t;
    glm::vec3 facing{dir2D.x * vel2D, velY, dir2D.y * vel2D};
    Object().SetForward(facing);
    glm::vec3 forward = glm::normalize(facing);
    // The facing is normalised first, so each step is vel2D * t long however steep the arc is;
    // velY only tilts the path.
    Object().Translate(forward * vel2D * t);
    glm::vec3 p = Object().Position();
    if (engine::Object* hero = playerObj.Get()) {
        glm::vec3 d = p - (hero->Position() + centerOffset);
        // The box is aligned to the world axes and does not turn with the hero. With the default
        // offset and size it spans heights 0.3 to 1.3 above the hero's position. It is tested
        // before the ground, so a projectile reaching both in one frame hurts the hero.
        if (std::abs(d.x) < halfSize.x && std::abs(d.y) < halfSize.y && std::abs(d.z) < halfSize.z) {
            if (auto* com = hero->GetComponent<Orvek_PlayerCom>()) com->PlayerHurt(fromObj.Get(), 1, atkInfo);
            Object().Destroy();
            bFly = false;
            Effect(hitToPlayerParticlePath, p);
            return;
        }
    }
    // The ray starts one unit back along the path and ends at the new position, so it finds ground
    // crossed during this frame's step; at speed 10 and 60 frames a second that step is about
    // 0.17.
    auto hit = engine::Physics::Raycast(p - forward, forward, 1, engine::LayerMask::GetMask({"Ground"}));
    if (!hit) return;
    Object().SetPosition(hit->point);
    bFly = false;
    Object().Destroy(delayToDelete);
    Effect(hitToGroundParticlePath, hit->point);
}
