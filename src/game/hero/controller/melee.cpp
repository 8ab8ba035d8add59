// The combo's hit event: one attack record for the whole swing, the procs of weapon families, items and suits,
// and what a swing that landed gives back. Also the lunge and the trail light of each combo step.

#include <glm/geometric.hpp>
#include <string>

#include "game/hero/controller/player_com.h"
#include "game/hero/controller/rules.h"
#include "game/hero/enemy_base.h"

using hero::WeaponFamily;

namespace {
constexpr std::array<float, 4> kHealColour{0.36f, 0.89f, 0.1f, 1};

struct RoyalPotion {
    // Upper bound of the draw, so a row's chance is the gap to the row before: Health Potion takes
    // 0.5 to 0.7, one draw in five.
    float below;
    const char* serial;
    const char* name;
    float gold;
    float hp;
};
// The potion that a full royal suit drops with its coins, by a draw in [0, 1].
constexpr std::array<RoyalPotion, 6> kRoyalPotions{{
    {0.3f, "bottle_blood_0001", "Healing Herbs", 40, 100},
    {0.5f, "bottle_blood_0002", "Minor Health Potion", 75, 250},
    {0.7f, "bottle_blood_0003", "Health Potion", 150, 500},
    {0.8f, "bottle_blood_0004", "Greater Health Potion", 250, 700},
    {0.9f, "bottle_blood_0005", "Major Health Potion", 500, 1000},
    {2.0f, "bottle_blood_0006", "Special Potion", 1500, 0.7f},
}};
// The first row whose bound exceeds the draw wins, so the rows must stay in rising order. The last
// bound of 2 also catches a draw of exactly 1.
const RoyalPotion& RoyalPotionFor(float r) {
    for (auto& potion : kRoyalPotions)
        if (r < potion.below) return potion;
    return kRoyalPotions.back();
}
}  // namespace

// Procs are drawn once per swing, so the monsters it reaches meet the same coefficients. The axe
// coefficient goes into ap, the blunt one becomes stun seconds, and the sword one is the share of
// ap returned as life.
void Orvek_PlayerCom::OnAttackHit() {
    if (!HasWorld()) return;
    hero::HeroProfile& p = *profile;
    auto chance = [&](float rate) { return world->Chance() < rate; };
    auto procs = [&](int passive) { return chance(static_cast<float>(p.PassiveLevel(passive)) * 0.01f); };

    AttackInfo info;
    info.ap = p.BaseAttack() + world->Range(p.AttackMin(), p.AttackMax());
    info.numbTime = 0.1f;
    info.pushBackDistance = 0.1f;
    info.pushBackDirN(-world->Forward());
    info.stoneIndex = p.HandWeaponStoneIndex();
    info.stoneLevel = p.HandWeaponStoneLevel();

    // Rage alone gives 1.3 times the attack; at rank 2 of the passive it is 1.5.
    if (bRage) info.ap *= 1.3f + 0.1f * static_cast<float>(p.PassiveLevel(hero::kRage));
    bool unarmed = p.HandWeaponIndex() < 0;
    WeaponFamily family = unarmed ? WeaponFamily::None : hero::FamilyOf(p.HandWeaponName());
    switch (family) {
        case WeaponFamily::Axe:
            if (procs(hero::kAxeProficiency)) info.axeProCoef = 2;
            if (p.BeSuit("Giant", 4)) info.axeProCoef *= 1.1f;
            break;
        case WeaponFamily::Blunt:
            if (procs(hero::kBluntProficiency)) info.bluntProCoef = 2;
            break;
        case WeaponFamily::Sword:
            if (procs(hero::kSwordProficiency)) info.swordProCoef = 0.4f;
            break;
        case WeaponFamily::None:
            break;
    }
    // This adds to a proficiency proc rather than replacing it: 2 and 3 make a stun time of 5.
    if (p.BeSuitBySerial("mainhand_warrior_1101") && chance(0.15f)) info.bluntProCoef += 3;
    if (p.BeSuitBySerial("gloves_warrior_0010")) info.goldDropAdjust = 1.1f;
    if (p.BeSuitBySerial("helmet_warrior_0007") && chance(0.03f)) info.bKillImmediately = true;
    if (p.BeSuitBySerial("gloves_warrior_0002") && chance(0.05f)) info.ap *= 2;
    if (unarmed && p.BeSuitBySerial("boots_warrior_0007") && chance(0.5f)) info.bluntProCoef += 3;
    if (p.BeSuit("Bone", 3) && chance(0.1f)) info.swordProCoef = 1;
    if (p.BeSuit("Terror", 4) && chance(0.05f)) info.axeProCoef = 2;
    if (p.BeSuit("Bladed", 2) && chance(0.05f)) info.bKillImmediately = true;
    if (p.BeSuit("Bladed", 4) && chance(0.1f)) info.axeProCoef = 2;
    info.ap *= info.axeProCoef;

    const std::vector<int>* targets = nullptr;
    float numb = 0;
    // The lists come from updatePlayerPushEnemy, one for each combo step's angle; the kick borrows
    // the first. An interrupted attack has attackKind 0, so its late clip event hits nobody.
    switch (attackKind) {
        case 1:
            targets = &attackEnemyKeys1, numb = attackHitNumb[0];
            break;
        case 2:
            targets = &attackEnemyKeys2, numb = attackHitNumb[1];
            break;
        case 3:
            targets = &attackEnemyKeys3, numb = attackHitNumb[2];
            break;
        case 4:
            targets = &attackEnemyKeys1, numb = attackHitNumb[0];
            break;
        default:
            return;
    }
    glm::vec3 heroPos = world->Position();
    // Walking over a copy keeps the loop valid if a hit leads to the list being rebuilt. Each id
    // is looked up just before its blow, because the monster may be gone.
    for (int id : std::vector<int>(*targets)) {
        Orvek_EnemyCom* monster = world->Monster(id);
        if (!monster) continue;
        info.numbTime = numb;
        info.pushBackDistance = numb;
        info.faintTime = info.bluntProCoef;
        glm::vec3 d = monster->Position() - heroPos;
        // Normalising a zero vector would give NaN, so a monster on the very same spot gets no
        // direction.
        info.pushBackDirN(glm::length(d) > 1e-6f ? glm::normalize(d) : glm::vec3(0));
        if (monster->EnemyHurt(selfObj, 1, info)) p.AddQuestKill();
    }
    // hitCount is not written here; it comes back from the EnemyHurt calls. A swing that landed
    // nowhere gives no sound, mana or life.
    if (info.hitCount <= 0) return;

    AttackHitAudio();
    float gain = hero::ManaPerSwing(info.ap, p.Agility(), p.Level());
    if (gain > 0.99f) {
        p.SetMp(p.Mp() + gain);
        SetMP();
    }
    // Life steal does not reach a hero that died during its own swing.
    float steal = info.ap * info.swordProCoef;
    if (steal > 0.99f && IsAlive()) {
        ShowHurtNumber({0, 0.7f, 0}, "+" + std::to_string(static_cast<int>(steal)), 0.01f, 0.35f, 1, kHealColour, true);
        p.SetHp(p.Hp() + steal);
        SetHP();
    }
    if (procs(hero::kBloodlust)) {
        p.SetMp(p.Mp() + 10);
        world->Log(hero::LogLevel::Info, "mp raise 10");
        SetMP();
    }
    // The curse turns a copy of the swing on the hero. Level 5 passes over his evasions and blocks
    // and bIgnoreDp over his defence, but resistance still counts and a blunt stun comes along.
    // The last monster's direction is reversed, so he is driven away from it.
    if (p.BeSuitBySerial("helmet_warrior_0008") && chance(0.15f)) {
        AttackInfo curse = info;
        curse.bIgnoreDp = true;
        curse.pushBackDirN(-curse.pushBackDirN());
        PlayerHurt(selfObj, 5, curse);
    }
    if (p.BeSuit("Royal", 5)) {
        glm::vec3 spot = world->Position() + world->Forward() * 1.42f;
        hero::LootDrop drop{.itemPathName = "Gold", .itemFileName = "Gold", .itemGoldNum = world->RangeInt(1, 100)};
        world->DropOneItem(drop, spot);
        // The same record is refilled for the potion, so fields not set again, such as
        // itemGoldNum, keep their coin values.
        drop.itemPathName = "Equip";
        drop.lv = 1;
        drop.itemDropProb = 1;
        const RoyalPotion& potion = RoyalPotionFor(world->Chance());
        drop.itemFileName = potion.serial;
        drop.name = potion.name;
        drop.gold = potion.gold;
        drop.hp = potion.hp;
        world->DropOneItem(drop, spot);
    }
}

void Orvek_PlayerCom::StartLunge(int step) {
    attackAdjust = AttackAdjust[static_cast<size_t>(step)];
    adjustLerp = 0.4f;
    attackAdjustReset();
}

void Orvek_PlayerCom::attackAdjustReset() {
    if (attackAdjust <= 0.1f || !world) return;
    glm::vec3 f = world->Forward();
    // The ray starts one unit behind him, so the true gap is distance - 1. With a wall 0.6 ahead,
    // a lunge of 0.3 is cut to 1.6 - 1 - 0.5 = 0.1; a negative result leaves updateAdjust nothing
    // to do.
    auto hit = world->Raycast(world->Position() - f, f, keepToWalls + attackAdjust + 1, {"Wall", "Port", "Items"});
    if (hit && attackAdjust > hit->distance - 1 - keepToWalls) attackAdjust = hit->distance - 1 - keepToWalls;
}

void Orvek_PlayerCom::OnAttackTrail() {
    // The clip event can come after the swing was broken off; the active layer then no longer
    // shows Attack and no light plays.
    if (!world || playerStatus[static_cast<size_t>(statusLayer)] != OrvekPlayerStatus::Attack) return;
    if (attackKind < 1 || attackKind > 4) return;
    // A step without its trail light shows nothing.
    world->PlayWeaponLight(attackKind - 1);
}

void Orvek_PlayerCom::AttackHitAudio() {
    if (!HasWorld() || !world->SoundOn()) return;
    // Bare hands take the sharp sound, and the weapon's name is read only when one is held.
    bool blunt = profile->HandWeaponIndex() >= 0 && hero::FamilyOf(profile->HandWeaponName()) == WeaponFamily::Blunt;
    world->PlaySound(blunt ? hero::HeroSound::HitBlunt : hero::HeroSound::HitSharp);
}
