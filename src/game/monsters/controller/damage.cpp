// Damage taken, death with its quest item and drops, the sinking corpse, revival, and the monster's own hits.

#include <algorithm>
#include <cmath>

#include "engine/assets/log.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/renderable.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/controller/player_com.h"
#include "game/monsters/controller/enemy_controller.h"

namespace {
// Accepts null, so callers can hand over a handle's content unchecked.
void Burst(engine::Object* emitterObj) {
    if (!emitterObj) return;
    for (auto* e : emitterObj->GetComponentsInChildren<engine::ParticleEmitter>(true)) e->Emit();
}
}  // namespace

// Elements 0 to 3 have an effect of their own and return early. Any other index, including the
// negative one for no element, falls back to the shared spark, tinted by weapon.
void EnemyController::BeHitParticle(int stone, float axeProCoef, float bluntProCoef, float swordProCoef) {
    if (stone >= 0 && stone <= 3) {
        Burst(effect_elementObj[static_cast<size_t>(stone)].Get());
        return;
    }
    // The first match wins, so an axe bonus outranks the others. The axe is tested against 1, the
    // value at which ShowDamageNumber adds no extra size either; the other two are tested against
    // 0.
    glm::vec3 rgb = axeProCoef > 1     ? glm::vec3(0.004f, 0.004f, 0.004f)
                    : bluntProCoef > 0 ? glm::vec3(0, 0.216f, 0.58f)
                    : swordProCoef > 0 ? glm::vec3(0.725f, 0.09f, 0.133f)
                                       : glm::vec3(0.753f, 0.349f, 0.035f);
    // The tint is set before the burst so that the new sparks are emitted in the right colour.
    if (engine::Object* spark = effect_attackObj.Get()) {
        if (auto* r = spark->GetComponentInChildren<engine::Renderable>(true))
            if (engine::Material* m = r->GetMaterial(0)) m->SetColor("_TintColor", glm::vec4(rgb, 0.8f));
        Burst(spark);
    }
}

// The number is rounded down, so 12.9 shows as -12. An axe coefficient of 1 gives a size of 0.35,
// and 2 gives 0.5.
void EnemyController::ShowDamageNumber(float damage, float axeProCoef, bool killAtOnce) {
    engine::Object* number = GetWorld().CreateObject("hurtNumberObj");
    number->SetPosition(Position() + glm::vec3(0, 0.5f, 0));
    auto* font = number->AddComponent<Orvek_S_Font3D>();
    font->SetFont("OrvekFont_EnemyHurt");
    font->SetString("-" + std::to_string(static_cast<long long>(std::floor(damage))), 0.01f,
                    0.35f + 0.15f * (axeProCoef - 1), {-30, 0, 0}, Orvek_S_Font3D::BoardType::HitNumberJump);
    if (killAtOnce) font->SetColor({1, 0.57f, 0.17f, 1});
}

// The base monster ignores hits; a subclass takes damage by overriding this and calling Hurt with
// its own gates.
bool EnemyController::EnemyHurt(engine::Object*, int, AttackInfo&) { return false; }

// Returns true only for the hit that kills; false covers both a survived and an ignored hit. The
// order is spark, damage, death, then reaction, so a dying monster never starts a stagger. The
// damage dealt is written back into the attack for the caller to read.
bool EnemyController::Hurt(engine::Object* fromObj, AttackInfo& atk, const HurtGates& gates) {
    if (Orvek_Sys::bPeace || hp < 1) return false;
    BeHitParticle(atk.stoneIndex, atk.axeProCoef, atk.bluntProCoef, atk.swordProCoef);
    // An absorbed hit still sparks and can still stun, stagger or push; it just costs no hit
    // points.
    float d = gates.absorb ? 0 : atk.ap;
    atk.hitCount = 0;
    bool killAtOnce = atk.bKillImmediately && !gates.ignoreKillAtOnce;
    if (d > 0) {
        Burst(effect_bloodObj.Get());
        if (killAtOnce) {
            d = hp;
        } else {
            if (!atk.bIgnoreDp) {
                // Defence has falling returns: a dp of 2000 makes a = 1 and the factor 1.25 / 2 =
                // 0.625, so 100 becomes 62.5. However high dp climbs, the factor stays above 0.25.
                float a = dp * 0.0005f;
                d = d * (1 + 0.25f * a) / (1 + a);
                if (!(d > 0)) d = 1;
            }
            if (atk.stoneIndex >= 0) {
                // Element levels run from 1 to 12; a level outside that range gives no element factor.
                int level = std::clamp(atk.stoneLevel, 1, 12) - 1;
                float p1 = Orvek_PlayerPref::enchantCoef_p1[static_cast<size_t>(level)];
                float p2 = Orvek_PlayerPref::enchantCoef_p2[static_cast<size_t>(level)];
                std::array<float, 4> resist{FD, ID, LD, PD};
                float first = 0;
                // Resistance weakens only the p1 share: 0 leaves it whole, 99 removes it, and more
                // turns it negative. The p2 share is added regardless, so with d = 100 and a
                // resistance of 99 the result is 100 * p2.
                if (atk.stoneIndex <= 3)
                    first = (1 - resist[static_cast<size_t>(atk.stoneIndex)] / 99) * d * p1;
                else
                    engine::log::Error("Unknown element of a hit: {}", atk.stoneIndex);
                d = first + d * p2;
            }
            // Each damaging hit takes at least one point, whatever defence and resistance made of
            // it.
            if (d < 1) d = 1;
        }
        hp -= d;
        // The full damage is reported, not what was left to lose: 50 against 10 remaining hit
        // points still counts as 50.
        atk.hitCount = d;
        ShowDamageNumber(d, atk.axeProCoef, killAtOnce);
        // Refills the time a monster may fight outside its region before it turns home.
        aiAlertMoveBackTime = AiAlertMoveBackTime;
    }
    // Anything below one hit point is dead everywhere else, so the killing test is the same.
    if (hp < 1) {
        hp = 0;
        EnemyAttackInterrupt();
        Switch_Death01();
        if (gates.logDeath) engine::log::Info(Object().Name());
        // Either way the same quest and loot work is done by default; the direct calls bypass any
        // subclass override.
        if (gates.viaVirtuals) {
            CheckQuest(fromObj);
            CheckDropList(fromObj, atk);
        } else {
            DropQuestItem(fromObj);
            DropLoot(fromObj, atk);
        }
        return true;
    }
    // Read before this hit can grant new poise, so the hit that starts a poise spell is itself
    // felt. Poise stops staggers and pushes but not stuns. The spell outlasts the longest
    // reaction: a stun of 2 with a poiseAfterReaction of 1 gives 3 seconds.
    const bool poised = poiseTime > 0;
    float f = gates.noFaint ? 0 : atk.faintTime;
    float n = gates.noNumb || poised ? 0 : atk.numbTime;
    float p = gates.noPush || poised ? 0 : atk.pushBackDistance;
    // A stun takes precedence: if the hit also carries a stagger, its own time is dropped and a
    // fixed 0.2 is used.
    if (f > 0) {
        EnemyAttackInterrupt();
        hurtFaintTime = f;
        hurtNumbTime = 0.2f;
        enemyStatus = OrvekEnemyStatus::None;
        Switch_Damage01();
    } else if (n > 0) {
        EnemyAttackInterrupt();
        hurtNumbTime = n;
        enemyStatus = OrvekEnemyStatus::None;
        Switch_Damage01();
    }
    if (p > 0) {
        pushBackVelocity = PushBackVelocity;
        // The test on p also guards this division. A velocity of 4 and a p of 0.5 give a
        // deceleration of 8.
        pushBackAcceleration = PushBackVelocity / p;
        pushBackDirectionN = atk.pushBackDirN();
    }
    // A push of p slows to a stop in p seconds.
    if (poiseAfterReaction > 0 && (f > 0 || n > 0 || p > 0))
        poiseTime = std::max({poiseTime, hurtNumbTime, hurtFaintTime, p}) + poiseAfterReaction;
    return false;
}

void EnemyController::CheckQuest(engine::Object* fromObj) { DropQuestItem(fromObj); }

void EnemyController::CheckDropList(engine::Object* fromObj, const AttackInfo& atkInfo) { DropLoot(fromObj, atkInfo); }

void EnemyController::DropQuestItem(engine::Object* fromObj) {
    if (Orvek_S_QuestParse::currentQuest) {
        for (const std::string& name : Orvek_S_QuestParse::currentQuest->collection_targetName) {
            if (name == Object().Name()) {
                PlayQuestEffect(Position(), fromObj, Object().Name());
                // A name listed twice in the quest still yields one item.
                break;
            }
        }
    }
    // A negative ReliveTime means the monster does not come back, so map and enemy key are
    // recorded together. This happens with or without a quest.
    if (ReliveTime < 0)
        Orvek_S_LevelManager::sthOnlyOnceInRoom.push_back(Orvek_S_LevelManager::mapKey + "|" + enemyKey);
}

void EnemyController::DropLoot(engine::Object* fromObj, const AttackInfo& atkInfo) {
    if (dropList.empty()) return;
    Orvek_CommonOperation::DropItems(Orvek_CommonOperation::WithGoldAdjust(dropList, atkInfo.goldDropAdjust),
                                     Position(), fromObj);
}

// Bypasses Hurt, so no quest item drops and no once-only record is made; loot falls without the
// gold adjustment of an attack.
void EnemyController::Suicide() {
    hp = 0;
    EnemyAttackInterrupt();
    Switch_Death01();
    if (!dropList.empty()) Orvek_CommonOperation::DropItems(dropList, Position(), playerObj.Get());
}

void EnemyController::Switch_Death01() {
    if (callback_handler) callback_handler->CallBack_OnEnemyDeath(currentKey);
    EnemyAnimationStatus(OrvekEnemyStatus::Death01);
    // The living registry must not hold a corpse; ReviveWhenDue adds the monster again under the
    // same key.
    monsters::RegistryRemove(currentKey);
    if (effect_faintObj) effect_faintObj->Destroy();
    effect_faintObj = nullptr;
    if (effect_skillPtl) effect_skillPtl->Destroy();
    effect_skillPtl = nullptr;
    if (engine::Object* audio = Object().Find("Audio"))
        for (engine::Object* child : audio->Children()) child->Destroy();
    // These reset the stages that Action_Death01 walks through, so a second death after a revival
    // starts from the beginning.
    deathAutoDispearTime = 0;
    deathAutoDispearDistance = 0;
    reliveTime = 0;
    corpseHidden = false;
}

// Only the skinned meshes change layer. The object itself stays active, so it can go on counting
// towards its revival.
void EnemyController::CorpseHidden(bool hidden) {
    int layer = engine::LayerMask::NameToLayer(hidden ? "Invisible" : "Default");
    if (layer < 0) layer = 0;
    for (auto* skin : Object().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        skin->Object().SetLayer(layer);
}

// Covers the state common to monsters; a boss clears its own skill timers in OnRevived.
void EnemyController::ClearSkills() {
    hurtNumbTime = 0;
    hurtFaintTime = 0;
    poiseTime = 0;
    attackNumbTime = 0;
    pushBackVelocity = 0;
    curMoveDir = glm::vec3(0);
    bPositionAdjusting = false;
}

// Called each frame while dead. The corpse lies for 3 seconds, sinks one unit, then is either
// destroyed or hidden to wait. At a sinking speed of 0.5 the descent takes 2 seconds. True is
// returned only on the frame of revival, which tells the caller to reset its own state.
bool EnemyController::Action_Death01() {
    float t = Dt();
    if (deathAutoDispearTime < 3) {
        deathAutoDispearTime += t;
        if (deathAutoDispearTime >= 3) deathAutoDispearDistance = 0;
        return false;
    }
    if (!corpseHidden) {
        if (deathAutoDispearDistance < 1) {
            float step = deathAutoDispearSpeed * t;
            Move({0, -step, 0});
            deathAutoDispearDistance += step;
            if (deathAutoDispearDistance < 1) return false;
        }
        reliveTime = ReliveTime;
        // Waiting needs both a ReliveTime of zero or more and a room that is not flagged clear;
        // otherwise the object goes for good.
        if (ReliveTime >= 0 && !Orvek_Sys::bClear) {
            CorpseHidden(true);
            corpseHidden = true;
            return false;
        }
        Object().Destroy();
        return false;
    }
    // Hidden: a relive time of 0 revives on the next frame.
    if (!ReviveWhenDue(t)) return false;
    corpseHidden = false;
    // Restored last, once the revival is certain: hit points below 1 are what keeps the step in
    // its death branch.
    hp = HP;
    StopAnimation("Death01", bIsManagedBySelf);
    return true;
}

bool EnemyController::ReviveWhenDue(float dt) {
    if (reliveTime > 0) reliveTime -= dt;
    if (reliveTime > 0) return false;
    // The flag may have been set while the corpse was waiting, so it is tested again before
    // reviving.
    if (Orvek_Sys::bClear) {
        Object().Destroy();
        return false;
    }
    ClearSkills();
    EnemyAnimationStatus(OrvekEnemyStatus::Idle01);
    CorpseHidden(false);
    monsters::RegistryAdd(currentKey, &Object());
    // The corpse has sunk and may lie far from home. The remembered foothold and clear spot belong
    // to the place of death, so they are dropped along with the move.
    SetPosition(AiStartPosition);
    lastFoothold.reset();
    lastClear.reset();
    return true;
}

// Tests a flat circle pushed ahead along the facing, then height, then angle. With ahead 2.5 and
// radius 1.5, a hero 3.5 in front is 1 from the centre and is hit; one at 0.5 is 2 away and is
// not. A maxHeight of 0 skips the height test, a halfAngle of 180 the angle test.
bool EnemyController::Reaches(const Strike& s, const glm::vec3& target) const {
    glm::vec3 centre = Position() + Forward() * s.ahead;
    glm::vec3 d = target - centre;
    if (d.x * d.x + d.z * d.z >= s.radius * s.radius) return false;
    if (s.maxHeight > 0 && std::abs(target.y - Position().y) >= s.maxHeight) return false;
    glm::vec3 from = s.angleFromCentre ? centre : Position();
    if (s.halfAngle < 180 && HorizontalAngle(Forward(), target - from) >= s.halfAngle) return false;
    return true;
}

AttackInfo EnemyController::HitInfo(const Strike& s, const glm::vec3& target) const {
    AttackInfo info;
    // A share of the hero's hit points replaces ap altogether: 0.1 of 200 + 50 gives 25, however
    // strong the monster is.
    info.ap = s.heroHpShare > 0 ? s.heroHpShare * (Orvek_PlayerPref::HP + Orvek_PlayerPref::_HP) : s.power * ap;
    info.stoneIndex = stoneIndex;
    info.stoneLevel = stoneLevel;
    info.numbTime = s.stagger;
    info.faintTime = s.stun;
    info.pushBackDistance = s.pushBack;
    info.pushBackDirN(UnitOr0(target - Position()));
    return info;
}

// Tests the hero's position at the moment of the hit, so moving out of reach during the wind-up
// avoids it. True means the strike was delivered, not that it did damage.
bool EnemyController::Deal(const Strike& s) {
    engine::Object* hero = playerObj.Get();
    if (!aiAlertLockAimCom || !hero) return false;
    glm::vec3 target = hero->Position();
    if (!Reaches(s, target)) return false;
    aiAlertLockAimCom->PlayerHurt(&Object(), 1, HitInfo(s, target));
    return true;
}

void EnemyController::OnHit_Attack() {
    Deal(Strike{.radius = AiAttackEffectRadius,
                .halfAngle = AiAttackEffectHalfAngle,
                .maxHeight = 1.5f,
                .power = 1,
                .stagger = attackHitNumb,
                .pushBack = attackHitNumb});
}
