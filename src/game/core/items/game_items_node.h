#pragma once
// One item the player can hold: equipment, a potion stack, a token or a quest reward. Items are shared records:
// a container holds an ItemRef under its slot and the screens that show it hold the same one, so moving an item
// between containers moves its icons with it. Items are made only by the factory (Orvek_PlayerPref::CreateAnItem).

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine {
class Material;
}

class ItemIconControl;

/// The container an item sits in.
enum class EquipmentStoreStatus {
    None = 0,
    Equip = 1,
    Package = 2,
    Storage = 3,
    Armor = 4,
    Armor_Sword = 5,
    Armor_Hammer = 6,
    Armor_Axe = 7,
    Armor_Offhand = 8,
    Armor_Equip = 9,
    Item = 10,
    Enchant = 11,
};

enum class SuitAtlas {
    None = 0,
    Guardian,
    Giant,
    Valor,
    Bone,
    Orphic,
    Royal,
    Mithril,
    Paladin,
    Gladiator,
    Terror,
    Revenant,
    Bladed,
    Vengeful,
    Special,
};

/// Weapon skills, stored as int32; the shield push (1) is the hero's own reaction and no item's skill.
enum class OrvekSkill : int32_t {
    None = 0,
    Warrior_DefenceHit = 1,
    Warrior_LeapAttack = 2,
    Warrior_DemonSlash = 3,
    Warrior_Charge = 4,
    Warrior_Charge_Sword = 5,
    Warrior_Charge_Axe = 6,
    Warrior_Charge_Hammer = 7,
    Warrior_Whirlwind01 = 8,
    Warrior_Whirlwind02 = 9,
    Warrior_Whirlwind03 = 10,
    Warrior_Slam = 11,
    Warrior_ShieldBreak = 12,
};

class GameItemsNode {
public:
    GameItemsNode();
    ~GameItemsNode();
    GameItemsNode(const GameItemsNode&) = delete;
    GameItemsNode& operator=(const GameItemsNode&) = delete;

    int gold = 0;
    int diamond = 0;
    bool usingEnable = true;  // stats and suit count while worn; cleared while a 2D screen drags it off the hero
    bool bEquipable = true;   // false for tokens
    int lv = 1;               // the hero needs at least this level to wear it
    std::string name = "name";
    std::string serial;  // kind, career and four-digit number joined by "_", as in mainhand_warrior_0101
    float stg = 0, agi = 0, ntl = 0, hp = 0;
    float apMin = 0, apMax = 0;
    float dp = 0;
    float fd = 0, id = 0, ld = 0, pd = 0;       // resistances in percent
    float bloodHP = 0;                          // potions: hit points one potion restores
    std::shared_ptr<engine::Material> iconMat;  // "UI/Equip/<serial>_M", none when missing
    std::unique_ptr<ItemIconControl> image2D;   // icon on the first-generation screens
    int itemSuitIndex = 0;                      // number part of the serial; picks the mesh on the hero
    int itemKindIndex = 0;
    EquipmentStoreStatus currentStatus = EquipmentStoreStatus::None;
    int currentIndex = 0;  // slot within its container
    glm::vec2 currentCenter{0, 0};
    std::string belongToCareer = "Common";
    int stoneIndex = -1;  // rune kind; 11 marks a stackable potion
    int stoneLevel = 0;   // rune level 1 to 12; the count for potions and tokens
    std::unique_ptr<ItemIconControl> stoneImage2D;
    engine::Handle<engine::Object> stoneParticle;
    int stoneUsageCur = 100;
    int stoneUsageMax = 100;
    OrvekSkill skill = OrvekSkill::None;
    std::string skillName;
    int skillLevel = 1;
    std::string skillDescription_Name;
    std::string skillDescription_Content;
    std::string skillDescription_Cost;
    std::unique_ptr<ItemIconControl> itemNumberText2D;  // stack count of a potion on the first-generation screens
    SuitAtlas suit = SuitAtlas::None;

    /// A new item built by the factory from this one's career, number, kind and rune, with all other values
    /// copied; it gets its own icons and no particle.
    std::shared_ptr<GameItemsNode> Clone() const;
};

using ItemRef = std::shared_ptr<GameItemsNode>;
/// A container: slot index to item, in slot order.
using ItemList = std::map<int, ItemRef>;

/// One passive skill.
struct PassiveSkillNode {
    int needAddedPoints = 0;  // points that must have been spent before it can be learned
    int lv = 0;
    int lvMax = 10;
    std::string name;
    std::string description;
};
