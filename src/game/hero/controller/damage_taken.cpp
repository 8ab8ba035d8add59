// A monster's hit on the hero, and the stagger, stun, knock-back and attack lock that follow over time.

#include <algorithm>
#include <string>

#include "game/hero/controller/player_com.h"
#include "game/hero/controller/rules.h"
#include "game/hero/enemy_base.h"

using S = OrvekPlayerStatus;

namespace {
constexpr std::array<float, 4> kEvasionColour{0.29f, 0.77f, 1, 1};
constexpr std::array<float, 4> kHealColour{0.36f, 0.89f, 0.1f, 1};
// The damage font draws these four glyphs as its evasion word.
constexpr const char* kEvasionWord = "\"#$$";
}  // namespace

// The steps run in a fixed order: hits that do not count at all, the defensive procs, the damage,
// death, and last stun, stagger and push-back. It returns true only when this hit killed the hero;
// evaded, blocked, reflected and survived hits give false.
bool Orvek_PlayerCom::PlayerHurt(engine::Object* fromObj, int level, AttackInfo atkInfo) {
    if (!HasWorld()) return false;
    hero::HeroProfile& p = *profile;
    // A dead hero takes no further hits: a projectile in flight must not bring the defeat board twice.
    if (!IsAlive() || playerStatus[3] == S::Die) return false;
    if (p.Peace()) return false;

    // A leap or charge shrugs off the whole hit. During other skills the damage still lands but
    // the stagger is struck out, except in Warrior_DemonSlash, which keeps numbTime and can be
    // broken further down.
    switch (curSkill_kind) {
        case OrvekSkill::Warrior_LeapAttack:
        case OrvekSkill::Warrior_Charge:
        case OrvekSkill::Warrior_Charge_Sword:
        case OrvekSkill::Warrior_Charge_Axe:
        case OrvekSkill::Warrior_Charge_Hammer:
            return false;
        case OrvekSkill::None:
        case OrvekSkill::Warrior_DemonSlash:
            break;
        default:
            atkInfo.numbTime = 0;
            break;
    }
    // While the active layer shows Hurt, further hits do nothing, so a crowd cannot pile damage
    // onto a staggered hero.
    if (playerStatus[static_cast<size_t>(statusLayer)] == S::Hurt || curSkill_kind == OrvekSkill::Warrior_DefenceHit)
        return false;

    auto chance = [&](float rate) { return world->Chance() < rate; };
    auto evade = [&] {
        ShowHurtNumber({0, 0.5f, 0}, kEvasionWord, 0.01f, 0.35f, 2, kEvasionColour, true);
        return false;
    };
    // Level 5 and above skips every proc below; OnAttackHit relies on this when it turns a swing
    // against the hero himself.
    if (level < 5) {
        if (p.BeSuitBySerial("offhand_warrior_0108") && chance(0.05f)) return evade();
        bool reflect = (p.BeSuitBySerial("offhand_warrior_0110") && chance(0.08f)) ||
                       (p.BeSuit("Terror", 2) && chance(0.05f)) || (p.BeSuit("Vengeful", 2) && chance(0.1f));
        // A shooter that is gone cannot take its hit back; the hit then lands as usual.
        Orvek_EnemyCom* attacker = reflect ? world->EnemyOn(fromObj) : nullptr;
        if (attacker) {
            // The blow goes back before the hero's defence has reduced it, capped at his own
            // maximum: 900 against a maximum of 600 returns 600.
            atkInfo.ap = std::min(atkInfo.ap, p.MaxHp());
            if (attacker->EnemyHurt(selfObj, 1, atkInfo)) p.AddQuestKill();
            return false;
        }
        if ((p.BeSuit("Paladin", 5) && chance(0.1f)) || (p.BeSuit("Revenant", 2) && chance(0.15f))) return evade();
        // This proc does not stop the hit: the 400 points come before the damage is taken off, so
        // they can decide whether he survives.
        if (p.BeSuitBySerial("plastron_warrior_0009") && chance(0.1f) && IsAlive()) {
            p.SetHp(p.Hp() + 400);
            SetHP();
            ShowHurtNumber({0, 0.7f, 0}, "+400", 0.01f, 0.35f, 1, kHealColour, true);
        }
        if (int bloodlust = p.PassiveLevel(hero::kBloodlust); bloodlust > 0) {
            p.SetMp(p.Mp() + static_cast<float>(bloodlust));
            world->Log(hero::LogLevel::Info, "Bloodlust " + std::to_string(bloodlust));
            SetMP();
        }
        // Each rank adds 1.5 percent, so rank 4 blocks 6 percent of level 1 hits. A skill that
        // struck out numbTime above cannot block.
        if (level == 1 && atkInfo.numbTime > 0 &&
            chance(0.015f * static_cast<float>(p.PassiveLevel(hero::kShieldBash)))) {
            InterruptUnlockTreasure();
            InterruptAidKit();
            attackKind = 0;
            attackNumbTime = 0;
            glm::vec3 f = world->Forward();
            world->SetForward({-atkInfo.pushBackDirNX, f.y, -atkInfo.pushBackDirNZ});
            curSkill_kind = OrvekSkill::Warrior_DefenceHit;
            switchPlayerStatus(2, S::Skill, true);
            world->EmitShieldParticles(world->Forward().x > 0 ? -30.0f : 30.0f);
            return false;
        }
    }

    world->EmitHitParticle(atkInfo.stoneIndex >= 0 && atkInfo.stoneIndex <= 3 ? atkInfo.stoneIndex + 1 : 0);

    if (atkInfo.ap > 0) {
        float ap = atkInfo.ap;
        // The reductions run in this order: defence unless the hit ignores it, element resistance,
        // then the flat 15 of the suit. The floor comes last, so 12 left before the suit becomes
        // -3 and still costs 1 point.
        if (!atkInfo.bIgnoreDp) ap = hero::AfterDefence(ap, p.Defence(), bRage);
        if (atkInfo.stoneIndex >= 0) {
            float resistance = 0;
            if (atkInfo.stoneIndex <= 3) {
                resistance = p.Resistance(atkInfo.stoneIndex);
            } else {
                world->Log(hero::LogLevel::Error, std::to_string(atkInfo.stoneIndex));
                resistance = 99;  // an unknown element counts as fully resisted
            }
            int i = std::clamp(atkInfo.stoneLevel, 1, 12) - 1;
            ap = hero::AfterResistance(ap, resistance, p.EnchantCoefP1(i), p.EnchantCoefP2(i));
        }
        if (p.BeSuit("Guardian", 4)) ap -= 15;
        float damage = std::max(ap, 1.0f);
        // With Clear() set the number still rises over him, but no hit points go.
        if (!p.Clear()) p.SetHp(p.Hp() - damage);
        SetHP();
        ShowHurtNumber({0, 0.5f, 0}, "-" + std::to_string(static_cast<int>(damage)), 0.01f, 0.35f, 2, std::nullopt,
                       true);
    }

    if (!IsAlive()) {
        Die();
        return true;
    }

    // The damage has landed by now. Of the skills only Warrior_DemonSlash goes on to stun and
    // push-back, after its clip is stopped and its end event run.
    if (statusLayer >= 2) {
        if (curSkill_kind != OrvekSkill::Warrior_DemonSlash) return false;
        StopAnimation("Warrior_DemonSlash", true);
        OnSkillNumbEnd();
    }

    if (atkInfo.faintTime > 0) {
        InterruptUnlockTreasure();
        InterruptAidKit();
        attackNumbTime = 0;
        attackKind = 0;
        bool steady = p.BeSuitBySerial("plastron_warrior_0002") || p.BeSuit("Paladin", 3);
        // A stun opens with 0.2 seconds of Hurt, after which updateHurtNumb moves on to Faint if
        // hurtFaintTime is above zero. A steady hero gets zero here and suffers only the short
        // stagger.
        hurtFaintTime = steady ? 0.0f : atkInfo.faintTime;
        hurtNumbTime = 0.2f;
        switchPlayerStatus(1, S::Hurt, true);
    } else if (atkInfo.numbTime > 0) {
        InterruptUnlockTreasure();
        InterruptAidKit();
        attackNumbTime = 0;
        attackKind = 0;
        hurtNumbTime = atkInfo.numbTime * (1 - HurtNumbTimeAdjust);
        EndStun();
        switchPlayerStatus(1, S::Hurt, true);
    }

    if (atkInfo.pushBackDistance > 0) {
        float d = CheckDistanceToWall(atkInfo.pushBackDirN(), atkInfo.pushBackDistance);
        if (d > 0.01f) {
            pushBackVelocity = PushBackVelocity;
            // Braking by 3 / d brings the default start speed of 3 to rest in d seconds: for 0.5
            // that is a braking of 6 and half a second. The test above keeps d away from zero.
            pushBackAcceleration = 3 / d;
            pushBackDirectionN = atkInfo.pushBackDirN();
        }
    }
    return false;
}

void Orvek_PlayerCom::updatePushBack() {
    if (pushBackVelocity <= 0) return;
    float dt = world->DeltaTime();
    float step = pushBackVelocity * dt;
    // CollideToWall has already set him clear of the wall, so the push ends without taking this
    // frame's step.
    if (CollideToWall(pushBackDirectionN, step)) {
        pushBackVelocity = 0;
        return;
    }
    // The walls stand astride the ground's edge, so one who stands at the edge is already inside a wall, whose own
    // ray cannot see it, and would be knocked out through it.
    if (!StepOnGround(pushBackDirectionN * step)) {
        pushBackVelocity = 0;
        return;
    }
    pushBackVelocity -= pushBackAcceleration * dt;
}

bool Orvek_PlayerCom::updateHurtNumb() {
    if (hurtNumbTime <= 0) return false;
    hurtNumbTime -= world->DeltaTime();
    if (hurtNumbTime > 0) return true;
    // The countdowns end the hurt reaction only for a living hero; the dead stay in Die.
    if (!IsAlive()) return false;
    if (hurtFaintTime > 0) {
        switchPlayerStatus(1, S::Faint, true);
        // An effect still up from an earlier stun is kept, since effect_faintObj can hold only one
        // for EndStun to destroy.
        if (effect_faintObj < 0)
            effect_faintObj = world->SpawnEffect(
                {.path = "Prefabs/mainbuff/qualm/qualm_pfb", .angles = {270, 0, 0}, .destroyAfter = -1});
        if (world->SoundOn()) {
            world->PlaySound(hero::HeroSound::Faint);
            stunSoundOn = true;
        }
    } else {
        world->Stop("Damage01");
        statusLayer = 0;
    }
    return false;
}

bool Orvek_PlayerCom::updateFaintNumb() {
    if (hurtFaintTime <= 0) return false;
    hurtFaintTime -= world->DeltaTime();
    if (hurtFaintTime > 0) return true;
    world->Stop("Faint01");
    EndStun();
    // Only a living hero goes back to layer 0; for a dead one this would uncover the lower layers
    // and lose the Die status.
    if (IsAlive()) statusLayer = 0;
    return false;
}

bool Orvek_PlayerCom::updateAttackNumb() {
    if (attackNumbTime <= 0) return false;
    attackNumbTime -= world->DeltaTime();
    if (attackNumbTime > 0) return true;
    if (IsAlive()) statusLayer = 0;
    return false;
}
