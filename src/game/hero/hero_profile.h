#pragma once
// The part of the process-wide profile and switches that the hero reads and changes. The vitals live there,
// not in the hero, so that they outlast the scene; the dungeon, village and co-op heroes share this view.

#include <optional>
#include <string_view>

#include "game/hero/hero_types.h"

namespace hero {

/// Indices of the passive skills the hero uses.
enum Passive : int {
    kAlchemyLore = 2,
    kAxeProficiency = 3,
    kBluntProficiency = 4,
    kSwordProficiency = 5,
    kBloodlust = 7,
    kRage = 8,
    kShieldBash = 9,
    kArcaneFervor = 10,
};

class HeroProfile {
public:
    virtual ~HeroProfile() = default;

    virtual float Hp() const = 0;
    virtual void SetHp(float v) = 0;
    virtual float Mp() const = 0;
    virtual void SetMp(float v) = 0;
    virtual float Exp() const = 0;
    virtual void SetExp(float v) = 0;
    /// Experience needed for the next level.
    virtual float ExpNeeded() const = 0;
    virtual void SetExpNeeded(float v) = 0;
    virtual int Level() const = 0;
    virtual void SetLevel(int v) = 0;
    virtual int LevelMax() const = 0;
    virtual void AddPassiveSkillPoint() = 0;

    virtual float MaxHp() const = 0;
    virtual float MaxMp() const = 0;
    virtual float Defence() const = 0;
    /// Removes the defence of worn and base stats until ResetAbility (the purple cloud).
    virtual void ClearDefence() = 0;
    virtual float RunSpeed() const = 0;
    /// Resistance to element 0 fire, 1 ice, 2 light, 3 poison.
    virtual float Resistance(int element) const = 0;
    virtual float EnchantCoefP1(int index) const = 0;
    virtual float EnchantCoefP2(int index) const = 0;
    virtual float BaseAttack() const = 0;  // _AP
    virtual float AttackMin() const = 0;
    virtual float AttackMax() const = 0;
    virtual float Agility() const = 0;  // _AGI
    virtual float AttackSpeed() const = 0;
    virtual float MpForOneBall() const = 0;
    /// Recomputes the stats from level, passive skills and worn items.
    virtual void ResetAbility() = 0;

    virtual int PassiveLevel(int index) const = 0;
    virtual bool BeSuit(std::string_view suit, int count) const = 0;
    virtual bool BeSuitBySerial(std::string_view serial) const = 0;

    /// The equipment slot of the weapon in hand, 6 to 8, or below 0 when none.
    virtual int HandWeaponIndex() const = 0;
    virtual std::string_view HandWeaponName() const = 0;
    virtual int HandWeaponStoneIndex() const = 0;
    virtual int HandWeaponStoneLevel() const = 0;
    virtual std::optional<HeroItem> WornItem(int slot) const = 0;
    virtual void SetPotionCount(int count) = 0;
    virtual void RemoveWornItem(int slot) = 0;
    virtual std::string SkillIconName(const HeroItem& weapon) const = 0;

    virtual void AddQuestKill() = 0;
    virtual void AddQuestBottle() = 0;
    virtual void AddDailyExp(int amount) = 0;
    virtual void SavePlayerBase() = 0;

    // Process-wide switches.
    virtual bool Fixed() const = 0;  // input freeze of a boss introduction
    virtual bool Peace() const = 0;
    virtual void SetPeace(bool v) = 0;
    virtual bool Clear() const = 0;
    virtual bool Undead() const = 0;
};

}  // namespace hero
