// The profile's stats are never stored: they follow from the level, the passive skills and the worn items.

#include <algorithm>

#include "game/core/profile/player_pref.h"

namespace {

// Positions in passiveSkillNodes whose levels ResetAbility turns into bonuses on health, defence
// and maximum mp. They must stay in step with the order in which the nodes are filled.
constexpr int kToughness = 0, kShieldProficiency = 1, kResolution = 6;

// A level above the skill's lvMax earns no more than lvMax. The stored lv is left as it is, and
// the point check in ResetAbility sums that raw value.
int EffectiveLevel(const PassiveSkillNode& skill) { return std::min(skill.lv, skill.lvMax); }

// Growth is linear from the level 1 values 18, 12 and 10. Level 11 makes 10 steps: 41 strength,
// 19.9 agility and 12.8 intellect.
void RefreshPrimaryStats() {
    using P = Orvek_PlayerPref;
    const float steps = static_cast<float>(P::lv - 1);
    P::_STG = steps * 2.3f + 18;
    P::_AGI = steps * 0.79f + 12;
    P::_NTL = steps * 0.28f + 10;
}

// Trims the equipment part, not the base, until the sum lies within -100 to 100. A base of 20 with
// 95 from equipment leaves 80.
void LimitResistance(float base, float& equipment) {
    if (base + equipment < -100) equipment = -100 - base;
    if (base + equipment > 100) equipment = 100 - base;
}

}  // namespace

// Level 10 needs 8 x 10 x 95 = 7600. The product is formed in whole numbers and converted at the
// end.
float Orvek_PlayerPref::ExpForLevel(int level) { return static_cast<float>(8 * level * (5 * level + 45)); }

void Orvek_PlayerPref::InitBasicPlayerData() {
    EXP = ExpForLevel(lv);
    RefreshPrimaryStats();
}

// Rebuilds the stats from zero, so repeated calls do not pile up bonuses. Call it after a change
// of level, skills, worn items or weapon in hand. The order matters: equipment sums come first,
// then suit bonuses, then the values derived from both. Current hp and mp are not touched.
void Orvek_PlayerPref::ResetAbility() {
    int spent = 0;
    // The skills may not hold more levels than the points used, and used plus unspent points may
    // not exceed the level. At level 10, 7 used and 4 unspent make 11, so everything is cleared.
    for (const PassiveSkillNode& skill : passiveSkillNodes) spent += skill.lv;
    // A profile whose points do not add up loses every point and skill.
    if (passiveSkillPointUsed < spent || lv < passiveSkillPointUsed + passiveSkillPoint) {
        passiveSkillPoint = 0;
        passiveSkillPointUsed = 0;
        for (PassiveSkillNode& skill : passiveSkillNodes) skill.lv = 0;
    }
    if (lv > lvMax) lv = lvMax;
    // The primary base stats follow the level here too, so that a level-up takes effect at once.
    RefreshPrimaryStats();

    STG = AGI = NTL = HP = APMin = APMax = DP = FD = ID = LD = PD = 0;
    auto add = [](const GameItemsNode& item, bool withArmour) {
        STG += item.stg;
        AGI += item.agi;
        NTL += item.ntl;
        HP += item.hp;
        APMin += item.apMin;
        APMax += item.apMax;
        // Armour in slots 0 to 5 adds its defence; the weapon in hand is added without it.
        if (withArmour) DP += item.dp;
        FD += item.fd;
        ID += item.id;
        LD += item.ld;
        PD += item.pd;
    };
    for (int slot = 0; slot <= 5; ++slot) {
        auto found = equipmentItemList.find(slot);
        if (found != equipmentItemList.end() && found->second && found->second->usingEnable) add(*found->second, true);
    }
    // Of the carried weapons in slots 6 to 8, the one in hand alone gives stats. An index of -1
    // takes the same path as an empty slot.
    auto weapon = handWeaponIndex > 0 ? equipmentItemList.find(handWeaponIndex) : equipmentItemList.end();
    if (weapon != equipmentItemList.end() && weapon->second) {
        add(*weapon->second, false);
        handWeaponName = weapon->second->serial;
        handWeaponStoneIndex = weapon->second->stoneIndex;
        handWeaponStoneLevel = weapon->second->stoneLevel;
    } else {
        // An empty hand carries no weapon effect.
        handWeaponName.clear();
        handWeaponStoneIndex = -1;
        handWeaponStoneLevel = 0;
    }

    // Suit bonuses join the equipment part before the derived values are computed, so Giant's 50
    // strength also brings 300 health before the skill bonus and 25 attack.
    if (BeSuit(SuitAtlas::Giant, 2)) STG += 50;
    if (BeSuit(SuitAtlas::Valor, 4)) HP += 1000;
    if (BeSuit(SuitAtlas::Orphic, 5)) {
        DP += 7777;
        STG += 310;
        AGI += 310;
        NTL += 310;
    }
    if (BeSuit(SuitAtlas::Gladiator, 3)) STG += 120;
    // Either suit gives the full 0.2; wearing both would not add up.
    attackSpeed = BeSuit(SuitAtlas::Gladiator, 5) || BeSuit(SuitAtlas::Vengeful, 4) ? 0.2f : 0;

    const int p0 = EffectiveLevel(passiveSkillNodes[kToughness]);
    const int p1 = EffectiveLevel(passiveSkillNodes[kShieldProficiency]);
    const int p6 = EffectiveLevel(passiveSkillNodes[kResolution]);
    const float level = static_cast<float>(lv);
    // At level 1 with no items or skills this is 10 + 90 + 6 x 18 = 208.
    _HP = level * (level + 9) + 90 + 6 * (_STG + STG);
    _HP *= 1 + 0.02f * static_cast<float>(p0);
    _AP = 0.5f * (_STG + STG);
    _DP = 3 * (_AGI + AGI);
    _DP *= 1 + 0.01f * static_cast<float>(p1);
    // The curve flattens: for non-negative intellect the base resistance stays below 50. An
    // intellect of 10 gives about 3.7, and 125 gives 25.
    const float t = 0.008f * (_NTL + NTL);
    _FD = _ID = _LD = _PD = 50 * t / (t + 1);
    // The limits need the new base values, so they come after the line that sets them.
    LimitResistance(_FD, FD);
    LimitResistance(_ID, ID);
    LimitResistance(_LD, LD);
    LimitResistance(_PD, PD);
    _MP = 300 + 100 * static_cast<float>(p6);
}

// The count grows only for pieces that pass the suit and usingEnable tests, and the search ends as
// soon as needCount is reached.
bool Orvek_PlayerPref::BeSuit(SuitAtlas suitName, int needCount) {
    int count = 0;
    for (const auto& [slot, item] : equipmentItemList) {
        if (item && item->suit == suitName && item->usingEnable && ++count >= needCount) return true;
    }
    return false;
}

// A weapon matches through handWeaponName, which ResetAbility refreshes, so the answer for weapons
// is as current as the last call to it. Other serials are compared with the item in the slot their
// prefix names.
bool Orvek_PlayerPref::BeSuitBySerial(const std::string& serialName) {
    if (serialName.starts_with("mainhand_") && serialName == handWeaponName) return true;
    constexpr std::pair<const char*, int> kSlots[] = {{"helmet_", 0}, {"epaulet_", 1}, {"plastron_", 2},
                                                      {"gloves_", 3}, {"offhand_", 4}, {"boots_", 5}};
    for (const auto& [prefix, slot] : kSlots) {
        if (!serialName.starts_with(prefix)) continue;
        auto found = equipmentItemList.find(slot);
        return found != equipmentItemList.end() && found->second && found->second->serial == serialName;
    }
    return false;
}

// Averages the filled slots, carried weapons included, and drops the fraction: levels 10, 10 and
// 11 give 10. With nothing equipped the answer is 0.
int Orvek_PlayerPref::GetGearLevel() {
    int sum = 0, count = 0;
    for (int slot = 0; slot <= 8; ++slot) {
        auto found = equipmentItemList.find(slot);
        if (found == equipmentItemList.end() || !found->second) continue;
        sum += found->second->lv;
        ++count;
    }
    return count ? sum / count : 0;
}

// The number of unlocked slots is also the index of the next slot's price: with 10 unlocked, entry
// 10 asks 100 gold. packageItemNumberMax must not exceed the table's length.
int Orvek_PlayerPref::NextPackageSlotPrice() {
    if (packageItemNumber < 0 || packageItemNumber >= packageItemNumberMax) return -1;
    return packageItemUnlockPrices[packageItemNumber];
}

// Level 1 reads the first entry, 1000; level 40 and above stay at the last, 3000.
int Orvek_PlayerPref::ExchangeGoldPerDiamond() { return ExchangeRate[std::clamp(lv - 1, 0, 39)]; }

// Resistance weakens only the rune's share. A level 5 rune turns 100 damage into 145 at resistance
// 0 and leaves 100 at 99; a negative resistance raises the share.
float Orvek_PlayerPref::EnchantedDamage(float damage, int runeLevel, float resistance) {
    const size_t i = static_cast<size_t>(std::clamp(runeLevel, 1, 12) - 1);
    return damage * enchantCoef_p1[i] * (1 - resistance / 99) + damage * enchantCoef_p2[i];
}
