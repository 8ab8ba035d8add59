#pragma once
// What every item screen shares: the profile's containers by status, item icons in frames and how they follow a
// finger, the three move rules (free slot, stack, swap), adding to the backpack, the selection marker and the
// rubbish can, the count labels and rune badges, the money texts, the information card and the shop tables.
// All static; it holds no state but the money texts of the last screen that registered them.

#include <array>
#include <glm/glm.hpp>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "game/core/items/game_items_node.h"

using ObjectList = std::vector<engine::Handle<engine::Object>>;

struct Orvek_UI_V_Common {
    // Containers.
    /// The profile's dictionary of a container; none (and an error) for None, Armor, Enchant and out of range.
    static ItemList* ChangeStatusToDictionary(EquipmentStoreStatus status);
    /// The container's name as the log writes it ("Package", "Armor_Sword" ...).
    static const char* StatusName(EquipmentStoreStatus status);
    static ItemRef GetNodeFromList(EquipmentStoreStatus status, int index, bool bRemove);
    static bool Stackable(const GameItemsNode& node) { return node.stoneIndex == 11; }
    /// Moves the item of one slot to another with its icon: into a free slot, onto a stack of the same potion,
    /// or swapping with what lies there. A source slot without an item changes nothing.
    static void ListNodeMove(ItemList& fromDict, int fromKey, engine::Object* fromIconTrs, ItemList& toDict, int toKey,
                             engine::Object* toFrameTrs);
    /// Puts a copy of the item into the backpack: the slot asked for when free, else the first stack of the same
    /// potion, else the lowest free slot. Answers the slot, or -1 with nothing changed when the backpack is full.
    static int AddNodeToPackage(const GameItemsNode& node, int toKey, engine::Object* fromIconTrs,
                                const ObjectList& framesTrs);
    static int PackageCount() { return static_cast<int>(PackageList().size()); }
    static ItemList& PackageList();

    // Icons in frames.
    static void IconGet(engine::Object* icon);
    static void IconMove(engine::Object* icon, glm::vec3 origin);
    static void IconPut(engine::Object* icon);
    static engine::Object* IconClone(engine::Object* icon);
    static void IconDelete(engine::Object* icon);
    /// Ends a drag without a drop: a worn, carried or stored icon goes back to its frame, a shop's copy goes.
    static void IconPutBack(EquipmentStoreStatus status, engine::Object* icon);
    static void ShowSelectIcon(engine::Object* marker, engine::Object* target);
    static void ShowRubbishCan(engine::Object* can, bool bShow);
    static bool BeRubbishCanHighLight(engine::Object* can);
    /// Adds the step to the board's local z, then keeps it between min and max (max wins when they cross).
    static void NodeMoveZ(engine::Object* node, float step, float min, float max);
    static void InitPackageLocks(const ObjectList& locks);
    /// The slot a frame stands for: the number after its last "_", minus 1; -1 for other names.
    static int SlotOfName(std::string_view name, int minus = 1);
    /// The frame's first child, its icon; nullptr for an empty frame.
    static engine::Object* IconOf(engine::Object* frame);
    static int SellPrice(const GameItemsNode& node);

    // Icons, labels and badges.
    static void InitAllIcons(engine::Object* initIconObj, engine::Object* enchantObj, const ObjectList& frames,
                             const ItemList& list, bool bEnchantCover = false);
    static engine::Object* MakeIcon(engine::Object* initIconObj, engine::Object* enchantObj, engine::Object* frame,
                                    const GameItemsNode& node);
    static void ShowAdditiveNumber(engine::Object* icon, int number);
    static void ShowEnchantLevel(engine::Object* icon, engine::Object* enchantTemplate, int stoneKind, int stoneLevel);
    /// Colours an existing badge and writes its level.
    static void ColourEnchantBadge(engine::Object* badge, int stoneKind, int stoneLevel);
    static engine::Object* BadgeOf(engine::Object* icon);

    // Money texts.
    static inline engine::Handle<engine::Object> m_DiamondTextObj, m_GoldTextObj;
    static void SetTreasureObject(engine::Object* diamond, engine::Object* gold);
    static void ShowTreasure(engine::Object* diamond, engine::Object* gold);
    static void ShowTreasure();

    // The information card.
    struct Card {
        engine::Object* infoTitle = nullptr;
        std::vector<engine::Object*> infoAttributeIcons;
        engine::Object* skillIconObj = nullptr;
        engine::Object* equipDetailNode = nullptr;
    };
    static void HideCard(const Card& card);
    static void ShowEquipInfo(EquipmentStoreStatus status, int index, const Card& card);
    static void ShowSkillBtn(engine::Object* skillIconObj, bool bShow);
    static void ShowDetailBoard(engine::Object* equipDetailNode, bool bShow);
    static void SetDetailSkill(const GameItemsNode& node, engine::Object* equipDetailNode);
    static void SetDetailEquipSuit(const GameItemsNode& node, engine::Object* equipDetailNode);
    static void SetDetailEquipSpecial(const GameItemsNode& node, engine::Object* equipDetailNode);
    /// A worn-part or reached-bonus line of a suit: "+" marks it, and goes.
    static std::pair<std::string, bool> SuitLine(const std::string& text);

    // Shop tables.
    /// Fills an empty list from the entries under the element, once per run; answers false when the document
    /// is malformed, leaving the list empty. The item shop takes at most as many entries as it has frames.
    static bool CreateListFromShopXml(ItemList& dict, const pugi::xml_node& xNode, bool bArmor, size_t maxItems);
};

/// The stone kinds' badge colours.
struct RuneColours {
    const char* material;
    glm::vec3 frame;
    glm::vec3 level;
};
const RuneColours* RuneColoursOf(int stoneKind);
