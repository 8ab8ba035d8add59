#pragma once
// The player profile: one process-wide record that every part of the game reads and many write. It holds the
// hero's level and stats, the two currencies, the worn, carried and stored items by slot, the passive skills, the
// story and tutorial progress, the monsters met and the counters of the mission in progress. It takes its defaults
// when first used, is filled from the save files once per process (InitOrvek_PlayerPref) and is touched only from
// the main thread.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "game/core/items/game_items_node.h"

struct Orvek_PlayerPref {
    // Load state and the counters of the current mission.
    static inline bool tempInited = false;
    static inline float currentQuestGainTime = 0;  // game time when the mission began; the result board's seconds
    static inline int currentQuestGainKills = 0;
    static inline int currentQuestGainGold = 0;
    static inline int currentQuestGainBottle = 0;
    static inline int currentQuestGainAppraise = 0;

    // Currencies are held as count + 1985 and read and written only through gold() and diamond().
    static inline int goldPt = 1985;
    static inline int diamondPt = 1985;
    static int gold() { return goldPt - 1985; }
    static void gold(int value) { goldPt = value + 1985; }
    static int diamond() { return diamondPt - 1985; }
    static void diamond(int value) { diamondPt = value + 1985; }

    // Level, experience and passive skills.
    static inline int lv = 1;
    static inline int lvMax = 45;
    static inline float EXP = 1;  // experience needed for the next level
    static inline float exp = 0;  // gathered towards it
    static inline int passiveSkillPoint = 0;
    static inline int passiveSkillPointUsed = 0;
    static inline int passiveSkillResetPrice = 1200;
    static inline int passiveSkillCount = 11;
    static inline std::array<PassiveSkillNode, 11> passiveSkillNodes{};

    // Stats: the base part (leading underscore, from level and passive skills) and the equipment part.
    static inline float _STG = 18, STG = 0;
    static inline float _AGI = 12, AGI = 0;
    static inline float _NTL = 10, NTL = 0;
    static inline float _MS = 3, MS = 0;
    static inline float _HP = 1, HP = 0;
    static inline float _MP = 1, MP = 0;
    static inline float _AP = 1, APMin = 0, APMax = 0;
    static inline float _DP = 0, DP = 0;
    static inline float _FD = 0, FD = 0;  // fire resistance, percent
    static inline float _ID = 0, ID = 0;  // ice
    static inline float _LD = 0, LD = 0;  // light
    static inline float _PD = 0, PD = 0;  // poison

    // Vitals.
    static inline float hp = 1;
    static inline float mp = 0;
    static inline float mpForOneBall = 100;
    static inline float attackSpeed = 0;  // 0 or 0.2 from suits

    // Story and tutorial progress.
    static inline int mainMissionIndex = 0;
    static inline bool bFinishedMQ3 = false, bFinishedMQ4 = false, bFinishedMQ6 = false, bFinishedMQ9 = false;
    static inline bool bFinishedTQ1 = false, bFinishedTQ2 = false;
    static inline bool bFinishedTQAll = false;
    static inline bool bHasFinishedTutor = false;
    static inline bool bBackToVillage = false;

    // Weapon in hand.
    static inline int handWeaponIndex = -1;  // slot 6, 7 or 8; -1 none
    static inline std::string handWeaponName;
    static inline int handWeaponStoneIndex = -1;
    static inline int handWeaponStoneLevel = 0;

    // Item containers. Equipment slots: 0 helmet, 1 epaulet, 2 plastron, 3 gloves, 4 offhand, 5 boots, 6 to 8 the
    // carried weapons, 9 the potion bottle in use (its stoneLevel is the count).
    static inline int equipmentItemNumber = 10;
    static inline ItemList equipmentItemList;
    static inline int packageItemNumber = 10;  // unlocked backpack slots
    static inline int packageItemNumberMax = 19;
    static inline int packageItemNumberRowLimit = 5;
    static inline const std::array<int, 19> packageItemUnlockPrices{
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 500, 1000, 2000, 5000, 10000, 10000, 10000, 10000};
    static inline ItemList packageItemList;
    static inline int storageItemNumber = 40;
    static inline int storageItemNumberRowLimit = 4;
    static inline ItemList storageItemList;
    static inline int itemShopItemNumber = 28;
    static inline int itemShopItemNumberRowLimit = 4;
    static inline ItemList itemShopItemList;
    static inline ItemList armorShopItemList;
    static inline ItemList armorShopItemList_Sward, armorShopItemList_Hammer, armorShopItemList_Axe,
        armorShopItemList_Offhand, armorShopItemList_Equip;

    // Enchanting, exchange and known monsters.
    static inline int enchantLevelMax = 12;
    static inline const std::array<int, 12> enchantItemPrice{5000,   9000,   17000,  40000,  65000,  90000,
                                                             120000, 150000, 200000, 350000, 600000, 1000000};
    static inline const std::array<float, 12> enchantSuccessRate{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static inline const std::array<float, 12> enchantCoef_p1{0.1f, 0.15f, 0.25f, 0.35f, 0.45f, 0.6f,
                                                             0.7f, 0.85f, 1.0f,  1.5f,  2.0f,  2.5f};
    static inline const std::array<float, 12> enchantCoef_p2{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    static inline const std::array<int, 40> ExchangeRate{1000, 1004, 1013, 1032, 1062, 1108, 1171, 1256, 1364, 1500,
                                                         1637, 1763, 1878, 1985, 2085, 2178, 2265, 2348, 2426, 2500,
                                                         2535, 2569, 2601, 2631, 2661, 2689, 2716, 2743, 2768, 2792,
                                                         2816, 2839, 2861, 2883, 2904, 2924, 2944, 2963, 2982, 3000};
    static inline std::vector<std::string> ltKnownEnemy;
    static inline bool bNeedToSaveKnownEnemy = false;

    // Village price rules.
    /// Gold for the next backpack slot; -1 when every slot is unlocked.
    static int NextPackageSlotPrice();
    /// Gold bought by one unit of premium currency at the current level.
    static int ExchangeGoldPerDiamond();
    /// Damage after a rune of level 1..12 against a victim with resistance r percent to the rune's element.
    static float EnchantedDamage(float damage, int runeLevel, float resistance);

    // The item factory and the name tables (items/).
    static ItemRef CreateAnItem(const std::string& carrer, int suitIndex, int kindIndex, int stoneIndex,
                                int stoneLevel);
    static ItemRef CreateAnItem(const std::string& equipName, int stoneIndex, int stoneLevel);
    static ItemRef CreateAnItem(const std::string& equipName, const std::string& stoneName);
    static std::string ItemKindIndexToName(int kindIndex);
    static int ItemNameToKindIndex(const std::string& name);
    static std::string StoneKindIndexToName(int kindIndex);
    static int StoneNameToKindIndex(const std::string& name);
    static void SetSkillDescription(GameItemsNode& node);
    static std::string GetSkillIconName(const GameItemsNode& node);
    static bool SetSuitDescription(const GameItemsNode& node, std::string& suitName,
                                   std::array<std::string, 5>& suitPartsName,
                                   std::array<std::string, 5>& suitPartsAttribute);
    static bool SetSpecialDescription(const GameItemsNode& node, std::string& desc);
    /// The rune glow of a weapon, or none for items without a rune kind 0 to 3.
    static engine::Object* CreateEnchantParticle(const GameItemsNode& node);
    static void InitPassiveSkill();

    // Stat formulas (profile/).
    /// 8 x L x (5 x L + 45); the hero's level-up triples it from level 40 on.
    static float ExpForLevel(int level);
    static void InitBasicPlayerData();
    static void ResetAbility();
    static bool BeSuit(SuitAtlas suitName, int needCount);
    static bool BeSuitBySerial(const std::string& serialName);
    static int GetGearLevel();

    // Loading, the new game and the starting weapon (save/).
    static void InitOrvek_PlayerPref();
    static void ResetPlayerData();
    static void InitEquipment();
};
