/*
 * Holds the item lists' shared operations: finding a list by its status, moving, stacking or
 * swapping nodes between lists, and keeping the icons in the slot frames in step with them. The
 * lists are static data of Orvek_PlayerPref, so a change made here is seen by every screen that
 * reads them. A frame does not record its icon; IconOf finds it among the frame's children, which
 * is why moves reparent icons and deletion detaches them first. The remaining helpers place icons,
 * mark the selection, work the rubbish can and read slot numbers from object names.
 */
#include <charconv>
#include <cmath>

#include "engine/assets/log.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens/inventory/common.h"

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

// The table is indexed by the numeric value of the status, so its order has to follow the enum's.
// A value outside 0 to 11 gives "Unknown" instead of reading past the end.
const char* C::StatusName(S status) {
    static const char* const names[] = {"None",          "Equip",       "Package",      "Storage",
                                        "Armor",         "Armor_Sword", "Armor_Hammer", "Armor_Axe",
                                        "Armor_Offhand", "Armor_Equip", "Item",         "Enchant"};
    int i = static_cast<int>(status);
    return i >= 0 && i < 12 ? names[i] : "Unknown";
}

// Returns a pointer to the live list, not a copy, so callers edit the player's data directly. A
// status without a list of its own, None for one, logs an error and gives null, which callers have
// to check.
ItemList* C::ChangeStatusToDictionary(S status) {
    switch (status) {
        case S::Equip:
            return &P::equipmentItemList;
        case S::Package:
            return &P::packageItemList;
        case S::Storage:
            return &P::storageItemList;
        case S::Armor_Sword:
            return &P::armorShopItemList_Sward;
        case S::Armor_Hammer:
            return &P::armorShopItemList_Hammer;
        case S::Armor_Axe:
            return &P::armorShopItemList_Axe;
        case S::Armor_Offhand:
            return &P::armorShopItemList_Offhand;
        case S::Armor_Equip:
            return &P::armorShopItemList_Equip;
        case S::Item:
            return &P::itemShopItemList;
        default:
            engine::log::Error("{} is Null!!", StatusName(status));
            return nullptr;
    }
}

ItemList& C::PackageList() { return P::packageItemList; }

// Without bRemove the list keeps the node, and changes made through the result reach the stored
// item. None is answered with a mere warning, while an empty slot is logged as an error; both
// return null.
ItemRef C::GetNodeFromList(S status, int index, bool bRemove) {
    if (status == S::None) {
        engine::log::Warning("Hide Desc");
        return nullptr;
    }
    ItemList* dict = ChangeStatusToDictionary(status);
    if (!dict) return nullptr;
    auto it = dict->find(index);
    if (it == dict->end() || !it->second) {
        engine::log::Error("node is Null!!");
        return nullptr;
    }
    // The reference is taken before the erase, which invalidates the iterator and drops the list's
    // own hold on the node.
    ItemRef node = it->second;
    if (bRemove) dict->erase(it);
    return node;
}

// Moves one node and its icon, with three outcomes: an empty target takes the node, two stackable
// nodes of the same serial merge, and anything else swaps places. Both lists may be the same one.
void C::ListNodeMove(ItemList& fromDict, int fromKey, engine::Object* fromIconTrs, ItemList& toDict, int toKey,
                     engine::Object* toFrameTrs) {
    auto from = fromDict.find(fromKey);
    if (from == fromDict.end() || !from->second) {
        // Nothing to move: leave both containers and the icon as they are rather than lose what lies in the target.
        engine::log::Error("fromNode is Null!!");
        return;
    }
    ItemRef node = from->second;
    // Erasing before the target is looked up makes a drop on the item's own slot work: slot 4 to
    // slot 4 finds slot 4 empty and simply puts the node back there.
    fromDict.erase(from);
    auto to = toDict.find(toKey);
    if (to == toDict.end() || !to->second) {
        if (fromIconTrs && toFrameTrs) {
            fromIconTrs->SetParent(toFrameTrs, false);
            IconPut(fromIconTrs);
        }
        toDict[toKey] = node;
        return;
    }
    ItemRef target = to->second;
    engine::Object* targetIcon = IconOf(toFrameTrs);
    // If the dragged icon already hangs in the target frame, IconOf can return that very icon,
    // which must not be swapped with itself.
    if (targetIcon == fromIconTrs) targetIcon = nullptr;
    // For stackable nodes stoneLevel is the amount: 3 dropped on 2 leaves 5 in the target, and the
    // dragged icon goes.
    if (Stackable(*node) && Stackable(*target) && node->serial == target->serial) {
        target->stoneLevel += node->stoneLevel;
        ShowAdditiveNumber(targetIcon, target->stoneLevel);
        IconDelete(fromIconTrs);
        return;
    }
    // Read before the dragged icon is reparented; afterwards its parent would be the target frame
    // and the other icon would have nowhere to go.
    engine::Object* fromFrame = fromIconTrs ? fromIconTrs->Parent() : nullptr;
    if (fromIconTrs && toFrameTrs) {
        fromIconTrs->SetParent(toFrameTrs, false);
        IconPut(fromIconTrs);
    }
    if (targetIcon && fromFrame) {
        targetIcon->SetParent(fromFrame, false);
        IconPut(targetIcon);
    }
    to->second = node;
    fromDict[fromKey] = target;
}

// Tries the wanted slot if it is free, then a stack of the same serial, then the lowest free slot.
// Returns the slot used, which may differ from toKey, or -1 with nothing changed when there is no
// room.
int C::AddNodeToPackage(const GameItemsNode& node, int toKey, engine::Object* fromIconTrs,
                        const ObjectList& framesTrs) {
    ItemList& pack = P::packageItemList;
    auto frameAt = [&](int slot) -> engine::Object* {
        return slot >= 0 && slot < static_cast<int>(framesTrs.size()) ? framesTrs[slot].Get() : nullptr;
    };
    int chosen = -1;
    if (toKey >= 0 && toKey < P::packageItemNumber && !pack.count(toKey)) chosen = toKey;
    if (chosen < 0 && Stackable(node)) {
        for (int i = 0; i < P::packageItemNumber; ++i) {
            auto it = pack.find(i);
            if (it == pack.end() || !Stackable(*it->second) || it->second->serial != node.serial) continue;
            it->second->stoneLevel += node.stoneLevel;
            ShowAdditiveNumber(IconOf(frameAt(i)), it->second->stoneLevel);
            IconDelete(fromIconTrs);
            return i;
        }
    }
    if (chosen < 0)
        for (int i = 0; i < P::packageItemNumber; ++i)
            if (!pack.count(i)) {
                chosen = i;
                break;
            }
    if (chosen < 0) return -1;
    // The list gets a clone, so the caller's node stays a separate object and can still be read
    // afterwards.
    pack[chosen] = node.Clone();
    if (engine::Object* frame = frameAt(chosen); frame && fromIconTrs) {
        fromIconTrs->SetParent(frame, false);
        IconPut(fromIconTrs);
    }
    return chosen;
}

void C::IconGet(engine::Object* icon) {
    if (!icon) return;
    icon->SetLocalPosition({0, 4.5f, 0});
    icon->SetLocalScale(glm::vec3(1));
}

// Follows the pointer in x and z but keeps the icon's height. An origin of x 2 and z 3 puts it at
// 2.4 and 2.6.
void C::IconMove(engine::Object* icon, glm::vec3 origin) {
    if (!icon) return;
    glm::vec3 p = icon->Position();
    icon->SetPosition({origin.x + 0.4f, p.y, origin.z - 0.4f});
}

void C::IconPut(engine::Object* icon) {
    if (!icon) return;
    icon->SetLocalPosition({0, 0.02f, 0});
    icon->SetLocalScale(glm::vec3(0.8f));
}

engine::Object* C::IconClone(engine::Object* icon) {
    if (!icon) return nullptr;
    engine::Object* copy = icon->GetWorld().Clone(*icon, icon->Parent());
    copy->SetName(icon->Name());
    copy->SetLocalPosition({0, 1, 0});
    copy->SetLocalScale(glm::vec3(1));
    if (engine::Object* label = copy->Find("additiveNumberObj"))
        for (auto* r : label->GetComponentsInChildren<engine::Renderable>(true)) r->GetMaterial();
    return copy;
}

void C::IconDelete(engine::Object* icon) {
    if (!icon) return;
    // Out of its frame at once, so that the frame reads as empty for the rest of the step.
    icon->SetParent(nullptr, true);
    icon->SetActive(false);
    icon->Destroy();
}

// Icons of the player's own lists settle back in their frame, while those of the shop lists are
// destroyed, so the caller must not use the icon afterwards.
void C::IconPutBack(S status, engine::Object* icon) {
    if (!icon) return;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PutDown, icon);
    switch (status) {
        case S::Equip:
        case S::Package:
        case S::Storage:
            IconPut(icon);
            break;
        case S::Armor_Sword:
        case S::Armor_Hammer:
        case S::Armor_Axe:
        case S::Armor_Offhand:
        case S::Armor_Equip:
        case S::Item:
            IconDelete(icon);
            break;
        default:
            engine::log::Error("{} is Null!!", StatusName(status));
            break;
    }
}

void C::ShowSelectIcon(engine::Object* marker, engine::Object* target) {
    if (!marker) return;
    if (!target) {
        marker->SetActive(false);
        return;
    }
    marker->SetActive(true);
    // The marker becomes a sibling of the target, so the target's local position applies to it
    // unchanged. When the target is a frame, this also keeps the marker out of IconOf's search.
    marker->SetParent(target->Parent(), false);
    marker->SetLocalPosition(target->LocalPosition() + glm::vec3(0, 0.01f, 0.01f));
}

// The highlight is stored nowhere but in the texture offset, which BeRubbishCanHighLight reads
// back; its limit of 0.01 lies between the two values, 0 and 0.5.
void C::ShowRubbishCan(engine::Object* can, bool bShow) {
    if (!can) return;
    auto* r = can->GetComponentInChildren<engine::Renderable>(true);
    if (r && r->SharedMaterial()) r->SharedMaterial()->textureOffset = {bShow ? 0.5f : 0.f, 0};
}

bool C::BeRubbishCanHighLight(engine::Object* can) {
    if (!can) return false;
    auto* r = can->GetComponentInChildren<engine::Renderable>(true);
    return r && r->SharedMaterial() && r->SharedMaterial()->textureOffset.x >= 0.01f;
}

void C::NodeMoveZ(engine::Object* node, float step, float min, float max) {
    if (!node) return;
    glm::vec3 p = node->LocalPosition();
    p.z = std::min(std::max(p.z + step, min), max);
    node->SetLocalPosition(p);
}

// Removes the locks of the slots the player owns. With 12 slots and 20 locks, locks 0 to 11 go and
// 12 to 19 stay.
void C::InitPackageLocks(const ObjectList& locks) {
    for (int i = 0; i < P::packageItemNumber && i < static_cast<int>(locks.size()); ++i)
        if (engine::Object* lock = locks[i].Get()) {
            lock->SetActive(false);
            lock->Destroy();
        }
}

// Reads the number after the last underscore and subtracts minus: "Frame_07" with a minus of 1
// gives 6. No underscore, no digits, trailing letters or a number too large for int all give -1.
int C::SlotOfName(std::string_view name, int minus) {
    auto at = name.find_last_of('_');
    if (at == std::string_view::npos) return -1;
    int n = 0;
    auto digits = name.substr(at + 1);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
    return n - minus;
}

engine::Object* C::IconOf(engine::Object* frame) {
    if (!frame) return nullptr;
    // Doomed and inactive children are passed over, so an icon on its way out does not make its
    // frame look taken. The child named "Picture" does not count as an icon.
    for (engine::Object* child : frame->Children())
        if (!child->IsDoomed() && child->Name() != "Picture" && child->ActiveSelf()) return child;
    return nullptr;
}

// Fractions are cut off and the price is at least 1: 25 gold at a rate of 0.25 gives 6, and an
// item worth 0 still sells for 1.
int C::SellPrice(const GameItemsNode& node) {
    float product = static_cast<float>(node.gold) * Orvek_Sys::rateOnSale;
    return std::max(1, static_cast<int>(std::trunc(product)));
}
