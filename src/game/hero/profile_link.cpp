/*
 * Forwards the HeroProfile interface to process-wide state: player numbers, worn equipment and
 * quest counters sit in Orvek_PlayerPref, daily experience in Orvek_DataCollection and the global
 * switches in Orvek_Sys. The forwarding object holds no data of its own, so a value written
 * through a setter is seen at once by other code that reads those statics. Equipment is looked up
 * by slot number in a map where an entry may be absent or null, and the methods that read an entry
 * check for both.
 */
#include "game/hero/profile_link.h"

#include <array>
#include <utility>

#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"

namespace hero {
namespace {

using P = Orvek_PlayerPref;

// Exact, case-sensitive search through the table. A name that is not listed, such as "guardian" in
// lower case, gives None.
SuitAtlas SuitNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, SuitAtlas>, 14> names{{
        {"Guardian", SuitAtlas::Guardian},
        {"Giant", SuitAtlas::Giant},
        {"Valor", SuitAtlas::Valor},
        {"Bone", SuitAtlas::Bone},
        {"Orphic", SuitAtlas::Orphic},
        {"Royal", SuitAtlas::Royal},
        {"Mithril", SuitAtlas::Mithril},
        {"Paladin", SuitAtlas::Paladin},
        {"Gladiator", SuitAtlas::Gladiator},
        {"Terror", SuitAtlas::Terror},
        {"Revenant", SuitAtlas::Revenant},
        {"Bladed", SuitAtlas::Bladed},
        {"Vengeful", SuitAtlas::Vengeful},
        {"Special", SuitAtlas::Special},
    }};
    for (auto& [n, suit] : names)
        if (n == name) return suit;
    return SuitAtlas::None;
}

class Link final : public HeroProfile {
public:
    float Hp() const override { return P::hp; }
    void SetHp(float v) override { P::hp = v; }
    float Mp() const override { return P::mp; }
    void SetMp(float v) override { P::mp = v; }
    float Exp() const override { return P::exp; }
    void SetExp(float v) override { P::exp = v; }
    // The profile's two names differ only in case: exp is the amount Exp() returns, EXP the amount
    // needed. Mixing them up still compiles.
    float ExpNeeded() const override { return P::EXP; }
    void SetExpNeeded(float v) override { P::EXP = v; }
    int Level() const override { return P::lv; }
    void SetLevel(int v) override { P::lv = v; }
    int LevelMax() const override { return P::lvMax; }
    void AddPassiveSkillPoint() override { ++P::passiveSkillPoint; }
    // Totals such as this one are summed from two stored parts on each call, so a change to either
    // part shows at once.
    float MaxHp() const override { return P::_HP + P::HP; }
    float MaxMp() const override { return P::_MP + P::MP; }
    float Defence() const override { return P::_DP + P::DP; }
    // Both parts must be zeroed, because Defence() adds them and would still report whichever was
    // left.
    void ClearDefence() override { P::DP = P::_DP = 0; }
    float RunSpeed() const override { return P::_MS + P::MS; }
    // Indexes 0 to 3 each select one pair of parts; any other index, negative ones included, gives
    // 0.
    float Resistance(int e) const override {
        switch (e) {
            case 0:
                return P::_FD + P::FD;
            case 1:
                return P::_ID + P::ID;
            case 2:
                return P::_LD + P::LD;
            case 3:
                return P::_PD + P::PD;
            default:
                return 0;
        }
    }
    float EnchantCoefP1(int i) const override { return P::enchantCoef_p1[Clamp(i)]; }
    float EnchantCoefP2(int i) const override { return P::enchantCoef_p2[Clamp(i)]; }
    float BaseAttack() const override { return P::_AP; }
    float AttackMin() const override { return P::APMin; }
    float AttackMax() const override { return P::APMax; }
    float Agility() const override { return P::_AGI; }
    float AttackSpeed() const override { return P::attackSpeed; }
    float MpForOneBall() const override { return P::mpForOneBall; }
    void ResetAbility() override { P::ResetAbility(); }
    // Unlike the enchant coefficients, an index out of range is not moved to the nearest entry but
    // gives level 0.
    int PassiveLevel(int i) const override {
        return i >= 0 && i < static_cast<int>(P::passiveSkillNodes.size())
                   ? P::passiveSkillNodes[static_cast<size_t>(i)].lv
                   : 0;
    }
    bool BeSuit(std::string_view suit, int count) const override { return P::BeSuit(SuitNamed(suit), count); }
    bool BeSuitBySerial(std::string_view serial) const override { return P::BeSuitBySerial(std::string(serial)); }
    int HandWeaponIndex() const override { return P::handWeaponIndex; }
    // The view owns no text, so a caller that needs the name beyond the next weapon change must
    // copy it.
    std::string_view HandWeaponName() const override { return P::handWeaponName; }
    int HandWeaponStoneIndex() const override { return P::handWeaponStoneIndex; }
    int HandWeaponStoneLevel() const override { return P::handWeaponStoneLevel; }
    std::optional<HeroItem> WornItem(int slot) const override {
        auto it = P::equipmentItemList.find(slot);
        if (it == P::equipmentItemList.end() || !it->second) return std::nullopt;
        const GameItemsNode& n = *it->second;
        // The count comes from stoneLevel, the field SetPotionCount writes: after
        // SetPotionCount(3) on a filled slot 9, WornItem(9) reports a count of 3.
        return HeroItem{.serial = n.serial,
                        .skill = n.skill,
                        .skillLevel = n.skillLevel,
                        .bloodHP = n.bloodHP,
                        .count = n.stoneLevel};
    }
    void SetPotionCount(int count) override {
        // Uses find rather than indexing, so an empty potion slot stays empty instead of gaining a
        // null entry.
        auto it = P::equipmentItemList.find(9);
        if (it != P::equipmentItemList.end() && it->second) it->second->stoneLevel = count;
    }
    void RemoveWornItem(int slot) override { P::equipmentItemList.erase(slot); }
    // The icon lookup needs the full profile item, which a HeroItem does not carry, so the item is
    // fetched again from the hand weapon's slot. The serial comparison yields an empty name when
    // that slot now holds a different weapon.
    std::string SkillIconName(const HeroItem& weapon) const override {
        auto it = P::equipmentItemList.find(P::handWeaponIndex);
        if (it != P::equipmentItemList.end() && it->second && it->second->serial == weapon.serial)
            return P::GetSkillIconName(*it->second);
        return "";
    }
    void AddQuestKill() override { ++P::currentQuestGainKills; }
    void AddQuestBottle() override { ++P::currentQuestGainBottle; }
    void AddDailyExp(int amount) override { Orvek_DataCollection::Instance().dailyPlayerExpGet += amount; }
    void SavePlayerBase() override { Orvek_GameData::SavePlayerData("PlayerBase"); }
    bool Fixed() const override { return Orvek_Sys::bFixed; }
    bool Peace() const override { return Orvek_Sys::bPeace; }
    void SetPeace(bool v) override { Orvek_Sys::bPeace = v; }
    bool Clear() const override { return Orvek_Sys::bClear; }
    bool Undead() const override { return Orvek_Sys::bUndead; }

private:
    // Limits the index to 0..11 before the cast: 15 reads entry 11 and -1 reads entry 0, whereas
    // casting -1 directly would give a huge index.
    static size_t Clamp(int i) { return static_cast<size_t>(i < 0 ? 0 : (i > 11 ? 11 : i)); }
};

}  // namespace

// The instance is built on the first call and lives until the program ends, so callers may keep
// the reference.
HeroProfile& ProfileLink() {
    static Link link;
    return link;
}

}  // namespace hero
