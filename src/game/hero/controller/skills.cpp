// The twelve weapon skills: their start and end, the lunges, the strikes of each step and their effects.

#include <glm/geometric.hpp>
#include <string>

#include "game/hero/controller/player_com.h"
#include "game/hero/controller/rules.h"
#include "game/hero/controller/skill_effects.h"
#include "game/hero/enemy_base.h"

using S = OrvekPlayerStatus;

// Without a world this drops just the log line; the status change still happens. Layer 2 is the
// skill layer, and OnSkillNumbEnd takes the hero off it again.
void Orvek_PlayerCom::OnSkillNumbStart() {
    if (world) world->Log(hero::LogLevel::Info, "Skill Start : " + std::string(hero::SkillName(curSkill_kind)));
    statusLayer = 2;
    playerStatus[2] = S::Skill;
}

// Closes a skill on any path, also when OnSkillNumbProtected cuts it short. The log and the
// whirlwind test read curSkill_kind, so it may be cleared only after them.
void Orvek_PlayerCom::OnSkillNumbEnd() {
    if (!HasWorld()) return;
    world->Log(hero::LogLevel::Info, "Skill End : " + std::string(hero::SkillName(curSkill_kind)));
    // A whirlwind that ends on a living hero leaves through the hurt status on layer 1 instead of
    // layer 0, with a two-second faint unless the plastron or the Paladin suit cancels it.
    // Otherwise the layer falls back to 0, except after death, which keeps its layer.
    if (hero::IsWhirlwind(curSkill_kind) && IsAlive()) {
        bool steady = profile->BeSuitBySerial("plastron_warrior_0002") || profile->BeSuit("Paladin", 3);
        hurtFaintTime = steady ? 0.0f : 2.0f;
        hurtNumbTime = 0.2f;
        switchPlayerStatus(1, S::Hurt, true);
    } else if (playerStatus[3] != S::Die) {
        statusLayer = 0;
    }
    // The bonus lasts for one skill: the end of the boosted skill clears it and makes no new roll,
    // so two boosted skills never follow each other directly. At passive level 5 the roll must
    // come in under 0.15.
    if (bArcaneFervor) {
        bArcaneFervor = false;
    } else if (world->Chance() < static_cast<float>(profile->PassiveLevel(hero::kArcaneFervor)) * 0.03f) {
        bArcaneFervor = true;
        world->SpawnEffect({.path = "Prefabs/overlord/overlord_pfb",
                            .position = world->Position() + glm::vec3(0, 1.12f, 0.73f),
                            .world = true});
    }
    curSkill_kind = OrvekSkill::None;
    bSkillMove = false;
    // However the skill ended, the next one costs the weapon's own price again: a Demon Slash broken off by a
    // hit must not keep the mana it was about to spend as its price.
    curSkill_mp = (mainhandNode && mainhandNode->skill == OrvekSkill::Warrior_DefenceHit) ? 0.0f : 100.0f;
}

// Ends a skill that is still open, or any other raised layer, and does nothing when the hero is
// already on layer 0. The result is false in both cases.
bool Orvek_PlayerCom::OnSkillNumbProtected() {
    if (IsSkilling() || statusLayer != 0) OnSkillNumbEnd();
    return false;
}

// Just these three kinds lunge. The others return before attackAdjustReset, so their start leaves
// the adjust values untouched.
void Orvek_PlayerCom::OnSkillLerpStart() {
    switch (curSkill_kind) {
        case OrvekSkill::Warrior_LeapAttack:
            attackAdjust = 2.5f, adjustLerp = 0.1f;
            break;
        case OrvekSkill::Warrior_Charge_Sword:
            attackAdjust = 0.6f, adjustLerp = 0.4f;
            break;
        case OrvekSkill::Warrior_Charge_Hammer:
            attackAdjust = 1.4f, adjustLerp = 0.2f;
            break;
        default:
            return;
    }
    attackAdjustReset();
}

// Resolves one step of the current skill. Power is rolled once per step and one AttackInfo serves
// all targets; only the push direction is rewritten for each monster.
void Orvek_PlayerCom::OnSkillHit(int step) {
    if (!HasWorld()) return;
    hero::HeroProfile& p = *profile;
    glm::vec3 heroPos = world->Position();
    auto directionTo = [&](const glm::vec3& at) {
        glm::vec3 d = at - heroPos;
        // Normalizing a zero vector would yield NaN, so a monster standing exactly on the hero
        // gets no push direction.
        return glm::length(d) > 1e-6f ? glm::normalize(d) : glm::vec3(0);
    };
    AttackInfo info;
    info.stoneIndex = p.HandWeaponStoneIndex();
    info.stoneLevel = p.HandWeaponStoneLevel();

    // The defence hit takes its own path: no damage, but a numbing of 1.5 and a push of 1 for
    // listed monsters up to 2 away. It returns before the strike table, the fervor bonus and the
    // hit sound.
    if (curSkill_kind == OrvekSkill::Warrior_DefenceHit) {
        // The loop walks a copy of the keys, so a change to screenEnemyKeys while a monster is
        // being hurt cannot invalidate the iteration. The null test skips keys that no longer lead
        // to a monster.
        for (int id : std::vector<int>(screenEnemyKeys)) {
            Orvek_EnemyCom* monster = world->Monster(id);
            if (!monster || glm::length(monster->Position() - heroPos) > 2) continue;
            info.ap = 0;
            info.bIgnoreDp = true;
            info.numbTime = 1.5f;
            info.pushBackDistance = 1;
            info.pushBackDirN(directionTo(monster->Position()));
            monster->EnemyHurt(selfObj, 3, info);
        }
        return;
    }

    int level = mainhandNode ? mainhandNode->skillLevel : 1;
    hero::Strike strike = hero::StrikeFor(curSkill_kind, step, level);
    float roll = p.BaseAttack() + world->Range(p.AttackMin(), p.AttackMax());
    // Spent mana counted in balls, fractions included: 250 mana at 100 per ball gives 2.5. The
    // test keeps a zero ball size from dividing.
    float balls = p.MpForOneBall() > 0 ? curSkill_mp / p.MpForOneBall() : 0;
    info.ap = hero::StrikePower(strike, level, p.Level(), roll, balls);
    if (hero::IsWhirlwind(curSkill_kind))
        world->Log(hero::LogLevel::Warning, std::to_string(info.ap) + "  " + std::to_string(strike.Coef(level)));
    // Must stay below the ball count, which needs the mana really spent. Later steps of the same
    // slash then count as 100 mana.
    if (curSkill_kind == OrvekSkill::Warrior_DemonSlash) curSkill_mp = 100;
    info.bIgnoreDp = strike.ignoreDp;
    info.numbTime = strike.numbTime;
    info.pushBackDistance = strike.pushBack;
    info.faintTime = strike.faintTime;
    info.swordProCoef = strike.swordProCoef;
    info.axeProCoef = strike.axeProCoef;
    info.bluntProCoef = strike.bluntProCoef;
    // The two bonuses multiply: an active fervor at passive level 5 gives 1.3 * 1.1 = 1.43 times
    // the power.
    if (bArcaneFervor) info.ap *= 1.3f;
    if (int n = p.PassiveLevel(hero::kArcaneFervor); n >= 1) info.ap *= 1 + 0.02f * static_cast<float>(n);

    glm::vec3 centre = world->Forward() * strike.ahead;
    bool landed = false;
    for (int id : std::vector<int>(screenEnemyKeys)) {
        Orvek_EnemyCom* monster = world->Monster(id);
        if (!monster) continue;
        // The distance is taken from the strike's centre, which lies ahead of the hero: with ahead
        // at 2, a monster 3 straight in front is 1 away. The push below still points away from the
        // hero, not from this centre.
        glm::vec3 d = (monster->Position() - heroPos) - centre;
        if (!hero::InSkillCircle(d, strike.radius, monster->attackBodyRaduis)) continue;
        landed = true;
        info.pushBackDirN(directionTo(monster->Position()));
        if (monster->EnemyHurt(selfObj, 2, info)) p.AddQuestKill();
    }
    if (landed) AttackHitAudio();
}

void Orvek_PlayerCom::OnParticle(std::string_view event, int step) {
    if (!world) return;
    const hero::SkillEffectRow* row = hero::SkillEffectsFor(event, step);
    if (!row) return;
    if (row->shake) world->ShakeCamera(row->shake->time, row->shake->range, row->shake->attenuation);
    std::vector<int> ids;
    for (const hero::Effect& e : row->effects) {
        hero::Effect placed = e;
        // World effects are placed one forward vector in front of the model. Their own offset is
        // added along the world axes and does not turn with the hero.
        if (e.world) placed.position = world->ModelPosition() + world->ModelForward() + e.position;
        ids.push_back(world->SpawnEffect(placed));
    }
    // The shield break gathers its first light, its stone and its rush under the new light's tube.
    if (event == "OnParticle_ShieldBreak" && step == 2 && ids.size() == 4) {
        for (auto child : {"alllight_pfb(Clone)", "stone_pfb(Clone)", "rush_pfb(Clone)"})
            world->Reparent(child, ids[1], "Tube01");
    }
}
