/*
 * Runs the armour shop: one column of goods at a time as a scrolling board of bars, with drags
 * between it and the backpack. StartBefore fills the goods lists, StartAfter lays out the first,
 * and a later change of column goes through ShowColumn, which rebuilds the bars and the scroll
 * limit. OnPress records the picked item and sets touchMode; OnMove and OnRelease read these to
 * tell a scroll from a drag and a move from a purchase. The list key links the steps: it names a
 * bar, places it and finds its item again on release.
 */
#include "engine/assets/log.h"
#include "engine/render/renderable.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens/flow/links.h"
#include "game/screens/inventory/shops.h"

ENGINE_COMPONENT(Orvek_UI_V_ArmorShop);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {

struct Column {
    const char* element;
    S status;
    ItemList* list;
};
// The position in this table is the column index, so it must match the order of armorColumnTrs and
// the number ending a tab's name: a name ending in 03 gives index 2, the axes.
const Column kColumns[5] = {
    {"Mainhand_Sward", S::Armor_Sword, &P::armorShopItemList_Sward},
    {"Mainhand_Hammer", S::Armor_Hammer, &P::armorShopItemList_Hammer},
    {"Mainhand_Axe", S::Armor_Axe, &P::armorShopItemList_Axe},
    {"Offhand", S::Armor_Offhand, &P::armorShopItemList_Offhand},
    {"Equip", S::Armor_Equip, &P::armorShopItemList_Equip},
};
constexpr size_t kMaxBars = 64;

}  // namespace

void Orvek_UI_V_ArmorShop::Describe(engine::Schema& s) {
    DescribeShop(s);
    s.Field("armorItemObj", armorItemObj);
    s.Field("selectFrameBarObj", selectFrameBarObj);
    s.Field("armorShopNodeTrs", armorShopNodeTrs);
    s.Field("armorColumnTrs", armorColumnTrs);
    s.Event("ShowColumn", &Orvek_UI_V_ArmorShop::ShowColumn);
}

void Orvek_UI_V_ArmorShop::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
}

// Fills the lists of all five columns up front, so ShowColumn only has to lay out bars. Without
// the table the lists stay as they are.
void Orvek_UI_V_ArmorShop::StartBefore() {
    if (pugi::xml_node armor = TableList("ArmorShop"))
        for (const Column& c : kColumns) C::CreateListFromShopXml(*c.list, armor.child(c.element), true, kMaxBars);
    if (!armorShopNodeTrs.Get()) engine::log::Error("armorShopNodeTrs is Null!!");
    C::ShowSelectIcon(selectFrameBarObj.Get(), nullptr);
}

// The bars are cloned from armorItemObj, so the template is switched off only after they are
// built.
void Orvek_UI_V_ArmorShop::StartAfter() {
    BuildPackage();
    ShowColumnItemsFromList(P::armorShopItemList_Sward, armorItemObj.Get());
    DestroyTemplates();
    if (engine::Object* t = armorItemObj.Get()) t->SetActive(false);
}

engine::Object* Orvek_UI_V_ArmorShop::Bar(int key) const {
    engine::Object* board = armorShopNodeTrs.Get();
    return board ? board->Find("ItemBar_" + std::to_string(key)) : nullptr;
}

void Orvek_UI_V_ArmorShop::ShowColumnItemsFromList(const ItemList& dict, engine::Object* barObj) {
    engine::Object* board = armorShopNodeTrs.Get();
    if (!board || !barObj) return;
    // A copy of the child list, because detaching a child below changes the board's own. The frame
    // mask belongs to the board and stays. Old bars are detached before they are destroyed, so
    // that Bar cannot find one under a name the new column uses again.
    auto kids = board->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        if ((*it)->Name() == "SM_MINIMAP_CM_GEAR_FrameMask") continue;
        (*it)->SetParent(nullptr, true);
        (*it)->SetActive(false);
        (*it)->Destroy();
    }
    bool any = false;
    for (const auto& [key, node] : dict) {
        if (!node) continue;
        engine::Object* bar = board->GetWorld().Clone(*barObj, board);
        bar->SetActive(true);
        bar->SetName("ItemBar_" + std::to_string(key));
        // The key sets the place, not a running count: key 0 lies at z -1.3, key 1 at -0.23, key 2
        // at 0.84. A key without an item leaves a gap.
        bar->SetLocalPosition({1.81f, 0, static_cast<float>(key) * 1.07f - 1.3f});
        bar->SetLocalScale(glm::vec3(0.96f));
        if (engine::Object* icon = C::IconOf(bar)) {
            icon->SetName(node->serial);
            if (auto* r = icon->GetComponentInChildren<engine::Renderable>(true); r && node->iconMat)
                r->SetSharedMaterial(node->iconMat);
        }
        // A bar shows one currency. A diamond price above 0 takes precedence and the gold icon
        // goes; otherwise the diamond icon goes and the gold price is written.
        const char* gone = node->diamond <= 0 ? "SM_MINIMAP_CM_Icon_Diamond" : "SM_MINIMAP_CM_Icon_Gold";
        if (engine::Object* o = bar->Find(gone)) {
            o->SetParent(nullptr, true);
            o->SetActive(false);
            o->Destroy();
        }
        const int price = node->diamond > 0 ? node->diamond : node->gold;
        flow::WriteText(bar->Find("SM_MINIMAP_CM_Text_Name"), "OrvekFont_C_UI", node->name, 0.02f, 0.32f, {270, 0, 0},
                        0);
        flow::WriteText(bar->Find("SM_MINIMAP_CM_Text_Level"), "OrvekFont_C_UI", "Lv." + std::to_string(node->lv), 0,
                        0.32f, {270, 0, 0}, 0);
        flow::WriteText(bar->Find("SM_MINIMAP_CM_Text_Price"), "OrvekFont_C_UI",
                        Orvek_Sys::NumberToStringSeparationByComma(price), 0, 0.32f, {270, 0, 0}, 0);
        // Each bar overwrites the limit, so the last one laid decides how far the board may
        // scroll. Key 9 lies at z 8.33 and gives -6.09; key 3 lies at 1.91 and gives 0.33, which
        // the line after the loop cuts to 0, as so short a column needs no scrolling.
        zMin = 2.24f - bar->LocalPosition().z;
        any = true;
    }
    if (any && zMin > 0) zMin = 0;
}

// The open tab is known only by its height: below 0 means pressed in. Pressing it again returns
// here, before the bars are rebuilt or the selection is lost.
void Orvek_UI_V_ArmorShop::ShowColumn(int index) {
    if (index >= 0 && index < static_cast<int>(armorColumnTrs.size()))
        if (engine::Object* tab = armorColumnTrs[static_cast<size_t>(index)].Get(); tab && tab->LocalPosition().y < 0)
            return;
    if (index < 0 || index > 4) {
        engine::log::Error("Out Of Index!!");
        return;
    }
    // All tabs are raised before the chosen one is lowered, so at most one has the negative height
    // that the test above reads.
    for (const auto& h : armorColumnTrs)
        if (engine::Object* tab = h.Get()) tab->SetLocalPosition({0, 0.05f, 0});
    if (static_cast<size_t>(index) < armorColumnTrs.size())
        if (engine::Object* tab = armorColumnTrs[static_cast<size_t>(index)].Get())
            tab->SetLocalPosition({0, -0.05f, 0});
    currentShowedStatus = kColumns[index].status;
    ShowColumnItemsFromList(*kColumns[index].list, armorItemObj.Get());
    // A step of 0 moves nothing by itself but brings the board back inside the new limits, for
    // instance when a long column was scrolled down and the next is short. It must follow the
    // rebuild, which sets zMin.
    if (engine::Object* board = armorShopNodeTrs.Get()) C::NodeMoveZ(board, 0, zMin, zMax);
    C::ShowSelectIcon(selectFrameBarObj.Get(), nullptr);
    ShowInfo(S::None, -1);
}

void Orvek_UI_V_ArmorShop::OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) {
    if (PressCommon(name, hit)) return;
    if (flow::StartsWith(name, "SM_MINIMAP_SHOP_GEAR_Button")) {
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
        // The last two characters are the tab's number, counted from 1. If they are no number,
        // atoi gives 0 and ShowColumn rejects the resulting -1 with an error.
        ShowColumn(name.size() >= 2 ? std::atoi(name.substr(name.size() - 2).c_str()) - 1 : -1);
    } else if (flow::StartsWith(name, "SM_MINIMAP_CM_Frame_") || flow::StartsWith(name, "ItemBar_")) {
        touchMode = TouchMode::FramePush;
        if (InGrid(hit, "PackageFrames") && C::IconOf(hit)) {
            C::ShowSelectIcon(selectFrameBarObj.Get(), nullptr);
            PickFrame(hit, S::Package, origin, false, true);
        } else if (flow::StartsWith(name, "ItemBar_")) {
            engine::Object* icon = C::IconOf(hit);
            if (!icon) return;
            C::ShowSelectIcon(selectFrameBarObj.Get(), hit);
            C::ShowSelectIcon(selectIconObj.Get(), nullptr);
            pickedIconStatus = currentShowedStatus;
            // Bars carry the list key itself, so nothing is subtracted: ItemBar_7 is key 7, while
            // a backpack frame ending in 7 is slot 6.
            pickedIconIndex = C::SlotOfName(name, 0);
            // The finger drags a clone, and the goods on the board keep their own icon.
            pickedIconTrs = C::IconClone(icon);
            C::IconMove(pickedIconTrs.Get(), origin);
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PickUp, pickedIconTrs.Get());
            ShowInfo(pickedIconStatus, pickedIconIndex);
        }
    } else if (flow::StartsWith(name, "ScrollCover_")) {
        touchMode = TouchMode::ArmorShopScroll;
        zLast = origin.z;
    } else if (!name.empty()) {
        // A press on the board's bare wood is no fault: noted in the log, kept off the player's terminal.
        engine::log::Warning("{}", name);
    }
}

void Orvek_UI_V_ArmorShop::OnMove(glm::vec3 origin) {
    if (touchMode == TouchMode::ArmorShopScroll)
        return ScrollBoard(armorShopNodeTrs.Get(), origin.z, zLast, zMin, zMax);
    Orvek_UI_V_ItemScreen::OnMove(origin);
}

void Orvek_UI_V_ArmorShop::OnRelease(engine::Object* hit, const std::string& name, glm::vec3) {
    // ReleaseCommon stands first so that it sees the end of a scroll too; everything below is for
    // FramePush alone.
    if (ReleaseCommon(hit, name) || touchMode != TouchMode::FramePush) return;
    engine::Object* icon = pickedIconTrs.Get();
    if (flow::EndsWith(name, "_Cancel")) return CloseShop();
    if (icon && flow::StartsWith(name, "SM_MINIMAP_CM_Frame_") && InGrid(hit, "PackageFrames")) {
        const int target = C::SlotOfName(name);
        if (pickedIconStatus == S::Package) return MoveInPackage(hit, target);
        // The count is checked before the price, so a full backpack never leads to the purchase
        // question.
        if (C::PackageCount() >= P::packageItemNumber) return Message("Inventory full.", [this] { Btn_Ok(); });
        ItemRef node = C::GetNodeFromList(pickedIconStatus, pickedIconIndex, false);
        if (!node) return PutBack();
        if (!CanPay(*node)) return;
        // The answer callbacks take no arguments, so the target slot has to be stored before the
        // question opens.
        toPutIconIndex = target;
        Ask(
            "Buy this item?", node->diamond, node->gold, [this] { Buy_Yes(); }, [this] { Buy_No(); });
        return;
    }
    if (icon && (flow::StartsWith(name, "ItemBar_") || flow::StartsWith(name, "ScrollCover_"))) return DropOnGoods();
    if (icon && name == "SM_MINIMAP_SHOP_ITEM_TrashCan" && C::BeRubbishCanHighLight(rubbishIconObj.Get()))
        return AskDiscard();
    // Any other place, or a release with nothing picked, ends the drag without a change.
    PutBack();
}

void Orvek_UI_V_ArmorShop::Bought(const GameItemsNode& node) {
    PlatformBridges::LogEvent("Store_Buy", node.serial, "Equipment_Id");
}
