/*
 * Drives the hero sheet, where items are dragged between the worn frames and the backpack while
 * the hero model and the figures follow. An item lifted from a worn frame comes off the model at
 * once but stays in the equipment list until its drop is decided. A drag that leads nowhere
 * therefore has to run BeforePutBack, which dresses the hero again, and then PutBack for the icon.
 * Taking off and putting on both recompute the abilities before the figures are rewritten, and
 * closing saves the lists and brings the hero in the level up to date.
 */
#include "game/screens/inventory/equip.h"

#include <cmath>

#include "engine/assets/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"

ENGINE_COMPONENT(Orvek_UI_V_Equip);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {
// Slots 6 to 8 hold weapons and can stand in for one another; a slot of -1 is not one of them.
bool WeaponSlot(int slot) { return slot >= 6 && slot <= 8; }
}  // namespace

void Orvek_UI_V_Equip::Describe(engine::Schema& s) {
    DescribeCommon(s);
    s.Field("characterRotTrs", characterRotTrs);
    s.Field("skillDescButtonObj", skillDescButtonObj);
    s.Field("equipLvObj", equipLvObj);
    s.Field("equipExpObj", equipExpObj);
    s.Field("equipFramesTrs", equipFramesTrs);
    s.Field("equipAttributeTextObj", equipAttributeTextObj);
    s.Event("RenewAttributes", &Orvek_UI_V_Equip::RenewAttributes);
}

void Orvek_UI_V_Equip::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
    // Nothing can be thrown away in the tutorial level.
    if (Orvek_S_LevelManager::GetCurrentLevelName() == "Orvek_Tutor_Operation")
        if (engine::Object* can = rubbishIconObj.Get())
            for (auto* c : can->GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(false);
}

// Looked up by name at each call; null when the turntable or the model is missing.
engine::Object* Orvek_UI_V_Equip::Model() const {
    return characterRotTrs.Get() ? characterRotTrs->Find("MainCharacter_Torvan_Avatar_pfb") : nullptr;
}

void Orvek_UI_V_Equip::StartBefore() {
    flow::SetClipSpeed(skillDescButtonObj.Get(), "Anim_Presentation", flow::RealSpeed());
    characterObj = Model();
    if (engine::Object* model = characterObj.Get()) {
        flow::SetClipSpeed(model, "Idle03", flow::RealSpeed());
        Orvek_CommonOperation::ResetPlayerSkinnedMesh(model, true);
    }
}

void Orvek_UI_V_Equip::StartAfter() {
    BuildPackage();
    C::InitAllIcons(initIconObj.Get(), enchantObj.Get(), equipFramesTrs, P::equipmentItemList);
    RenewAttributes();
    DestroyTemplates();
}

namespace {
constexpr glm::vec4 kInkOnParchment{0.36f, 0.22f, 0.12f, 1};
}  // namespace

// Each figure adds an underscored value and its plain partner, and the order of the texts has to
// match the order of equipAttributeTextObj. The values are read as they stand, so P::ResetAbility
// has to run first when equipment has changed.
void Orvek_UI_V_Equip::RenewAttributes() {
    // Cuts off the fraction instead of rounding, so 12.9 is shown as 12.
    auto whole = [](float v) { return std::to_string(static_cast<int>(v)); };
    const std::string texts[10] = {
        whole(P::hp) + "/" + whole(P::_HP + P::HP),
        whole(P::_AGI + P::AGI),
        whole(P::_AP + P::APMin) + "-" + whole(P::_AP + P::APMax),
        whole(P::_NTL + P::NTL),
        whole(P::_DP + P::DP),
        whole(P::_STG + P::STG),
        whole(P::_FD + P::FD),
        whole(P::_ID + P::ID),
        whole(P::_LD + P::LD),
        whole(P::_PD + P::PD),
    };
    // The board is parchment: its figures are inked, the cream face and its dark edge both taken down to brown,
    // so that they read as boldly as the title's lettering does.
    auto ink = [](engine::Object* obj) {
        if (auto* t = obj ? obj->GetComponent<Orvek_S_Font3D>() : nullptr) t->SetColor(kInkOnParchment);
    };
    for (size_t i = 0; i < 10 && i < equipAttributeTextObj.size(); ++i) {
        flow::WriteText(equipAttributeTextObj[i].Get(), "OrvekFont_C_UI", texts[i], 0.01f, 0.3f, {270, 0, 0}, 0);
        ink(equipAttributeTextObj[i].Get());
    }
    // Spaced a little and drawn larger than the figures (the scene sizes them): set solid and small, the colon
    // ran into the level's first figure and "Lv:1" read as "Lvd".
    flow::WriteText(equipLvObj.Get(), "OrvekFont_C_UI", "Lv:" + std::to_string(P::lv), 0.03f, 0.3f, {270, 0, 0}, 0);
    ink(equipLvObj.Get());
    // Rounded down to a whole percent. With EXP at zero it shows 0% rather than dividing by it.
    const int percent = P::EXP > 0 ? static_cast<int>(std::floor(P::exp / P::EXP * 100)) : 0;
    flow::WriteText(equipExpObj.Get(), "OrvekFont_C_UI", "Exp:" + std::to_string(percent) + "%", 0.03f, 0.3f,
                    {270, 0, 0}, 2);
    ink(equipExpObj.Get());
}

// Takes the item off the model and out of use but leaves it in the equipment list, so that PutOn
// can undo this with the same slot. An empty slot changes nothing.
void Orvek_UI_V_Equip::TakeOff(int slot) {
    ItemRef node = C::GetNodeFromList(S::Equip, slot, false);
    if (!node) return;
    node->usingEnable = false;
    engine::Object* model = Model();
    Orvek_CommonOperation::TakeOffEquip(model, slot);
    // Weapon slots refresh the enchant effect and slots 0 to 5 the equipment effect; a higher slot
    // such as 9 refreshes neither.
    if (WeaponSlot(slot))
        Orvek_CommonOperation::CheckEnchant(model, true);
    else if (slot < 6)
        Orvek_CommonOperation::CheckEquipEffect(model, true);
    P::ResetAbility();
    RenewAttributes();
}

// The counterpart of TakeOff. The item has to be in the equipment list under this slot already, so
// a move between lists comes before this call.
void Orvek_UI_V_Equip::PutOn(int slot) {
    ItemRef node = C::GetNodeFromList(S::Equip, slot, false);
    if (!node) return;
    node->usingEnable = true;
    engine::Object* model = Model();
    Orvek_CommonOperation::PutOnEquip(model, *node, slot);
    if (WeaponSlot(slot)) {
        // The weapon put on last becomes the one in hand, which makes the order of two PutOn calls
        // matter.
        P::handWeaponIndex = slot;
        Orvek_CommonOperation::CheckEnchant(model, true);
    } else if (slot < 6) {
        Orvek_CommonOperation::CheckEquipEffect(model, true);
    }
    P::ResetAbility();
    RenewAttributes();
}

// Has to run before PutBack, while the picked icon and its slot are still known. For an item
// picked from the backpack it does nothing.
void Orvek_UI_V_Equip::BeforePutBack() {
    // A worn item that goes back to its frame goes back on the hero too.
    if (pickedIconTrs.Get() && pickedIconStatus == S::Equip && InGrid(pickedIconTrs->Parent(), "EquipFrames")) {
        toPutIconIndex = pickedIconIndex;
        PutOn(pickedIconIndex);
    }
}

void Orvek_UI_V_Equip::OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) {
    if (PressCommon(name, hit)) return;
    if (flow::StartsWith(name, "SM_MINIMAP_CM_Frame_")) {
        touchMode = TouchMode::FramePush;
        if (InGrid(hit, "PackageFrames")) {
            PickFrame(hit, S::Package, origin, false, true);
        } else if (InGrid(hit, "EquipFrames") && PickFrame(hit, S::Equip, origin, false, true)) {
            TakeOff(pickedIconIndex);
        }
    } else if (name == "AvatarCover") {
        touchMode = TouchMode::AvatarScroll;
        xLast = origin.x;
    } else if (!name.empty()) {
        // A press on the board's bare wood is no fault: noted in the log, kept off the player's terminal.
        engine::log::Warning("{}", name);
    }
}

void Orvek_UI_V_Equip::OnMove(glm::vec3 origin) {
    if (touchMode == TouchMode::AvatarScroll) {
        // Turns the model by 30 degrees for each unit of sideways movement: from x 1.0 to 1.5 is
        // 15 degrees.
        if (engine::Object* turn = characterRotTrs.Get())
            turn->SetLocalRotation(turn->LocalRotation() *
                                   glm::angleAxis(glm::radians((origin.x - xLast) * 30), glm::vec3(0, 0, -1)));
        // Moved along every time, so each call adds just the newest stretch instead of the whole
        // way from the press.
        xLast = origin.x;
        return;
    }
    Orvek_UI_V_ItemScreen::OnMove(origin);
}

void Orvek_UI_V_Equip::OnRelease(engine::Object* hit, const std::string& name, glm::vec3) {
    if (ReleaseCommon(hit, name) || touchMode != TouchMode::FramePush) return;
    engine::Object* icon = pickedIconTrs.Get();
    // A held item is put back on before Close saves the lists; otherwise it would be saved as not
    // in use.
    if (flow::EndsWith(name, "_Cancel")) {
        if (icon) {
            BeforePutBack();
            PutBack();
        }
        Close();
        return;
    }
    // A frame that belongs to neither grid falls through to the end, and the item goes back where
    // it came from.
    if (icon && flow::StartsWith(name, "SM_MINIMAP_CM_Frame_")) {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PutDown, icon);
        toPutIconIndex = C::SlotOfName(name);
        if (InGrid(hit, "PackageFrames")) {
            DropOnPackage(hit, toPutIconIndex);
            return;
        }
        if (InGrid(hit, "EquipFrames")) {
            PutDownToEquip();
            return;
        }
    }
    // A drop on the hero's figure equips the item just as a drop on a worn frame does.
    if (icon && name == "AvatarCover") {
        PutDownToEquip();
        return;
    }
    // The can accepts an item only while it is highlighted; otherwise the item goes back like any
    // other missed drop.
    if (icon && name == "SM_MINIMAP_SHOP_ITEM_TrashCan" && C::BeRubbishCanHighLight(rubbishIconObj.Get())) {
        AskDiscard();
        return;
    }
    BeforePutBack();
    PutBack();
}

// Within the backpack, ListNodeMove settles moving, stacking and swapping. A worn item is never
// swapped: dropped on an occupied slot, it joins a matching stack or goes to the lowest free slot.
void Orvek_UI_V_Equip::DropOnPackage(engine::Object* frame, int slot) {
    engine::Object* icon = pickedIconTrs.Get();
    if (pickedIconStatus == S::Package) {
        C::ListNodeMove(P::packageItemList, pickedIconIndex, icon, P::packageItemList, slot, frame);
        C::ShowSelectIcon(selectIconObj.Get(), frame);
        ClearPick();
        toPutIconIndex = -1;
        return;
    }
    // Room is checked before the node leaves the equipment list, so after the message
    // Btn_Ok_InventoryFull can still find the item and put it back on.
    if (C::PackageCount() >= P::packageItemNumber) {
        Message("Inventory full.", [this] { Btn_Ok_InventoryFull(); });
        return;
    }
    ItemRef node = C::GetNodeFromList(S::Equip, pickedIconIndex, true);
    if (!node) {
        PutBack();
        return;
    }
    const int used = C::AddNodeToPackage(*node, slot, icon, packageFramesTrs);
    if (used < 0) {
        // Cannot happen with room counted above; keep the item rather than lose it.
        engine::log::Error("Failed to AddNodeToPackage!!");
        // Back in the list before BeforePutBack, because PutOn looks the item up there.
        P::equipmentItemList[pickedIconIndex] = node;
        BeforePutBack();
        PutBack();
        return;
    }
    // The slot used may not be the one under the pointer, so the marker goes by the returned
    // index.
    C::ShowSelectIcon(selectIconObj.Get(), PackageFrame(used));
    ClearPick();
    RefreshSuitLines(*node);
    toPutIconIndex = -1;
}

void Orvek_UI_V_Equip::Btn_Ok_InventoryFull() {
    engine::log::Warning("Btn_Ok_InventoryFull");
    bInDialogBox = false;
    BeforePutBack();
    // Cleared after BeforePutBack, which sets it for a worn item.
    toPutIconIndex = -1;
    PutBack();
}

void Orvek_UI_V_Equip::RefreshSuitLines(const GameItemsNode& node) {
    if (node.suit == SuitAtlas::None || node.suit == SuitAtlas::Special) return;
    C::SetDetailEquipSuit(node, equipDetailNode.Get());
    C::ShowDetailBoard(equipDetailNode.Get(), false);
}

// Equips the picked item from either list. The level is checked before the kind, so an item that
// fails both gets the level message. A refused item is not moved between lists.
void Orvek_UI_V_Equip::PutDownToEquip() {
    ItemRef node = C::GetNodeFromList(pickedIconStatus, pickedIconIndex, false);
    ItemList* from = C::ChangeStatusToDictionary(pickedIconStatus);
    if (!node || !from) {
        PutBack();
        return;
    }
    // These two names are barred by clearing the item's own flag, which the check below then
    // reads.
    if (node->name == "Token" || node->name == "Ankh") node->bEquipable = false;
    const bool ownFrame = node->itemKindIndex >= 0 && node->itemKindIndex < 10;
    if (P::lv < node->lv) {
        Message("Level requirement not met.", [this] { Btn_Ok(); });
        return;
    }
    if (!node->bEquipable || !ownFrame) {
        Message("You can't equip this item.", [this] { Btn_Ok(); });
        return;
    }
    int slot = node->itemKindIndex;
    // An item goes to the slot of its kind wherever it is dropped, except that a weapon may choose
    // among the weapon slots. Kind 6 dropped on frame 8 lands in 8, kind 6 on frame 2 lands in 6,
    // and kind 2 on frame 7 lands in 2.
    if (WeaponSlot(toPutIconIndex) && WeaponSlot(node->itemKindIndex)) slot = toPutIconIndex;
    // The scene may supply fewer frames than there are kinds, so this is checked before the frame
    // is indexed below.
    if (slot >= static_cast<int>(equipFramesTrs.size())) {
        BeforePutBack();
        PutBack();
        return;
    }
    const S fromStatus = pickedIconStatus;
    const int fromSlot = pickedIconIndex;
    // Whatever occupied the slot goes to the place this item came from, be it a backpack slot or
    // another worn frame.
    C::ListNodeMove(*from, fromSlot, pickedIconTrs.Get(), P::equipmentItemList, slot, equipFramesTrs[slot].Get());
    // A worn item swapped into the slot this one left is still worn, so it goes on the model there.
    if (fromStatus == S::Equip && fromSlot != slot && P::equipmentItemList.count(fromSlot)) PutOn(fromSlot);
    toPutIconIndex = slot;
    // Comes after the swapped item's PutOn, so that a weapon moved from slot 6 to 7 leaves
    // handWeaponIndex at 7.
    PutOn(slot);
    RefreshSuitLines(*node);
    C::ShowSelectIcon(selectIconObj.Get(), equipFramesTrs[slot].Get());
    ClearPick();
}

// Saves the player's base data and the two lists this screen changes, then refreshes the hero in
// the level, who may be absent. The pause is lifted only after the hero is up to date and the
// board is closed.
void Orvek_UI_V_Equip::Close() {
    engine::log::Info("_Cancel");
    Orvek_GameData::SavePlayerData("PlayerBase");
    Orvek_GameData::SavePlayerData("Equip");
    Orvek_GameData::SavePlayerData("Package");
    if (engine::Object* hero = LocalHero()) Orvek_CommonOperation::ResetPlayerSkinnedMesh(hero);
    if (Orvek_PlayerCom* com = LocalHeroCom()) {
        com->SetHP();
        com->SetCurrentWeapon();
        com->ResetCurrentBottle();
    }
    CloseBoard();
    Orvek_Sys::Pause(false);
    Orvek_Sys::InNPC(false);
    touchMode = TouchMode::None;
}
