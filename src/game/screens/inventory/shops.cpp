/*
 * Runs a shop in which icons are dragged between the goods and the backpack to buy, sell or
 * rearrange. Orvek_UI_V_Shop holds the steps of a trade, and Orvek_UI_V_ItemShop supplies its
 * goods and turns touches into those steps. A press picks an icon, and the release moves it, puts
 * it back or asks a question whose answer completes the trade. The answer works from the picked
 * list, slot and icon, so these must stay untouched while the dialog is open and be cleared once
 * the trade is done.
 */
#include "game/screens/inventory/shops.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_V_ItemShop);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

void Orvek_UI_V_Shop::DescribeShop(engine::Schema& s) {
    DescribeCommon(s);
    s.Field("shopXml", shopXml);
    s.Field("zMin", zMin);
    s.Field("zMax", zMax);
}

// An empty node comes back when there is no table, when it does not parse or when it lacks the
// element, so callers test the result. The nodes point into the table member and are valid only as
// long as it is.
pugi::xml_node Orvek_UI_V_Shop::TableList(const char* element) {
    if (!shopXml) {
        engine::log::Error("shopXml is Null!!");
        return {};
    }
    // The table is parsed on the first call and reused afterwards.
    if (table.document_element()) return table.document_element().child(element);
    std::string name = shopXml->Name();
    // Only the part after the last slash names the table: "shops/items" becomes "items".
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    const std::string text = Utils::TableText(name, shopXml->Text());
    if (!table.load_string(text.c_str())) {
        engine::log::Error("the shop table {} does not read", name);
        return {};
    }
    return table.document_element().child(element);
}

// A diamond price above zero is the whole price and the gold is then ignored: 5 diamonds and 300
// gold ask for 5 diamonds. Otherwise gold is due, a negative amount counting as 0. On failure the
// player has already been told, so callers just return.
bool Orvek_UI_V_Shop::CanPay(const GameItemsNode& node) {
    const bool premium = node.diamond > 0;
    if (premium ? P::diamond() >= node.diamond : P::gold() >= std::max(0, node.gold)) return true;
    Message(premium ? "Insufficient rCrystals." : "Insufficient Gold.", [this] { Btn_Ok(); });
    return false;
}

// ClearPick comes last because the sound and the move still need the picked icon and its slot.
void Orvek_UI_V_Shop::MoveInPackage(engine::Object* frame, int slot) {
    engine::Object* icon = pickedIconTrs.Get();
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PutDown, icon);
    toPutIconIndex = slot;
    C::ListNodeMove(P::packageItemList, pickedIconIndex, icon, P::packageItemList, slot, frame);
    C::ShowSelectIcon(selectIconObj.Get(), frame);
    ClearPick();
}

// A backpack item dropped here is offered for sale. One of the shop's own goods was only dragged
// as a copy, so the copy is deleted and nothing is traded.
void Orvek_UI_V_Shop::DropOnGoods() {
    if (pickedIconStatus == S::Package) return AskSell();
    C::IconDelete(pickedIconTrs.Get());
    ClearPick();
}

void Orvek_UI_V_Shop::Buy_Yes() {
    engine::log::Warning("Buy_Yes");
    bInDialogBox = false;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_Buy);
    ItemRef node = C::GetNodeFromList(pickedIconStatus, pickedIconIndex, false);
    if (!node) return PutBack();
    // The money may have been counted at the drop; counted again here, so that no purchase leaves a balance
    // below zero.
    if (!CanPay(*node)) return;
    // Runs before the item is added, so that what the hook changes is already in place when the
    // item reaches the backpack.
    BeforeBuying(*node);
    const int slot = C::AddNodeToPackage(*node, toPutIconIndex, pickedIconTrs.Get(), packageFramesTrs);
    // No room after all: nothing is paid and the dragged copy goes.
    if (slot < 0) return PutBack();
    auto& data = Orvek_DataCollection::Instance();
    if (node->diamond > 0) {
        P::diamond(P::diamond() - node->diamond);
        data.dailyRCLost += node->diamond;
        data.dailyRCTimes += 1;
    } else {
        const int price = std::max(0, node->gold);
        P::gold(P::gold() - price);
        data.dailyGDLost += price;
    }
    C::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    engine::log::Warning("buy success!!");
    C::ShowSelectIcon(selectIconObj.Get(), PackageFrame(slot));
    // The copy now lies in the backpack: forget it, so that no later put-back can remove it.
    ClearPick();
    // Called last, when the slot is filled and the price is paid, so an override hears only of
    // completed purchases.
    Bought(*node);
}

void Orvek_UI_V_Shop::AskSell() {
    ItemRef node = C::GetNodeFromList(S::Package, pickedIconIndex, false);
    if (!node) {
        PutBack();
        return;
    }
    Ask(
        "Do you really want to Sell this?", -1, C::SellPrice(*node), [this] { Sell_Yes(); }, [this] { Sell_No(); });
}

void Orvek_UI_V_Shop::Buy_No() {
    engine::log::Warning("Buy_No");
    bInDialogBox = false;
    PutBack();
}

void Orvek_UI_V_Shop::Sell_No() {
    engine::log::Warning("Sell_No");
    bInDialogBox = false;
    PutBack();
}

// The item is looked up afresh by its slot. If it is no longer there, no gold is paid, but the
// dragged icon, the marker and the info are still cleared.
void Orvek_UI_V_Shop::Sell_Yes() {
    engine::log::Warning("Sell_Yes");
    bInDialogBox = false;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_Sell);
    ItemRef node = C::GetNodeFromList(S::Package, pickedIconIndex, true);
    if (node) {
        engine::log::Warning("{}", node->diamond);
        // The same SellPrice as in AskSell, so the amount paid is worked out as the amount offered
        // was.
        const int price = C::SellPrice(*node);
        P::gold(P::gold() + price);
        auto& data = Orvek_DataCollection::Instance();
        data.GDGet += price;
        data.dailyGDGetFromGame += price;
    }
    C::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    C::IconDelete(pickedIconTrs.Get());
    ClearPick();
    C::ShowSelectIcon(selectIconObj.Get(), nullptr);
    ShowInfo(S::None, -1);
}

void Orvek_UI_V_Shop::CloseShop() {
    // A drag still under way is undone before the backpack is saved.
    PutBack();
    CloseAndSave({"PlayerBase", "Package"});
}

void Orvek_UI_V_ItemShop::Describe(engine::Schema& s) {
    DescribeShop(s);
    s.Field("storageNodeTrs", storageNodeTrs);
    s.Field("storageFramesTrs", storageFramesTrs);
}

void Orvek_UI_V_ItemShop::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
}

// Fills the goods that StartAfter draws as icons, so it has to run first. The number of frames
// limits the goods, which leaves none without a frame.
void Orvek_UI_V_ItemShop::StartBefore() {
    pugi::xml_node list = TableList("ItemShop");
    if (list) C::CreateListFromShopXml(P::itemShopItemList, list, false, storageFramesTrs.size());
    if (!storageNodeTrs.Get()) engine::log::Error("storageNodeTrs is Null!!");
}

void Orvek_UI_V_ItemShop::StartAfter() {
    BuildPackage();
    C::InitAllIcons(initIconObj.Get(), enchantObj.Get(), storageFramesTrs, P::itemShopItemList);
    DestroyTemplates();
}

void Orvek_UI_V_ItemShop::OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) {
    if (PressCommon(name, hit)) return;
    if (flow::StartsWith(name, "SM_MINIMAP_CM_Frame_")) {
        touchMode = TouchMode::FramePush;
        if (InGrid(hit, "PackageFrames")) {
            // Backpack items and goods are picked with different flags, and only a failed pick
            // among the goods turns into a scroll below, starting from the pressed z.
            PickFrame(hit, S::Package, origin, false, true);
        } else if (InGrid(hit, "ItemShopFrames") && !PickFrame(hit, S::Item, origin, true, false)) {
            touchMode = TouchMode::StorageScroll;
            zLast = origin.z;
        }
    } else if (flow::StartsWith(name, "ItemShopScrollCover_")) {
        touchMode = TouchMode::StorageScroll;
        zLast = origin.z;
    } else if (!name.empty()) {
        engine::log::Info("{}", name);
    }
}

// A scroll uses up the move; in the other modes the base screen handles it.
void Orvek_UI_V_ItemShop::OnMove(glm::vec3 origin) {
    if (touchMode == TouchMode::StorageScroll) return ScrollBoard(storageNodeTrs.Get(), origin.z, zLast, zMin, zMax);
    Orvek_UI_V_ItemScreen::OnMove(origin);
}

// What the icon was dropped on decides the outcome. A backpack frame means a move or a purchase, a
// goods frame or the scroll cover means DropOnGoods, and the trash can asks about discarding. A
// drop that matches none of these ends in PutBack, so the icon is not left hanging.
void Orvek_UI_V_ItemShop::OnRelease(engine::Object* hit, const std::string& name, glm::vec3) {
    if (ReleaseCommon(hit, name) || touchMode != TouchMode::FramePush) return;
    engine::Object* icon = pickedIconTrs.Get();
    if (flow::EndsWith(name, "_Cancel")) return CloseShop();
    const bool frame = flow::StartsWith(name, "SM_MINIMAP_CM_Frame_");
    if (icon && (frame || flow::StartsWith(name, "ItemShopScrollCover_"))) {
        const int target = C::SlotOfName(name);
        if (frame && InGrid(hit, "PackageFrames")) {
            if (pickedIconStatus == S::Package) {
                MoveInPackage(hit, target);
            } else if (C::PackageCount() < P::packageItemNumber) {
                ItemRef node = C::GetNodeFromList(pickedIconStatus, pickedIconIndex, false);
                if (!node) return PutBack();
                // Remembers the slot for Buy_Yes, which runs only when the question has been
                // answered.
                toPutIconIndex = target;
                Ask(
                    "Buy this item?", node->diamond, node->gold, [this] { Buy_Yes(); }, [this] { Buy_No(); });
            } else {
                Message("Inventory full.", [this] { Btn_Ok(); });
            }
            return;
        }
        return DropOnGoods();
    }
    if (icon && name == "SM_MINIMAP_SHOP_ITEM_TrashCan" && C::BeRubbishCanHighLight(rubbishIconObj.Get()))
        return AskDiscard();
    PutBack();
}

// The two goods are recognised by the name attribute of the shop table, so renaming them there
// means changing this line too.
void Orvek_UI_V_ItemShop::BeforeBuying(GameItemsNode& node) {
    if (node.name == "Token" || node.name == "Ankh") node.bEquipable = false;
}

// Sends three events under one name, each with a single value and its own label.
void Orvek_UI_V_ItemShop::Bought(const GameItemsNode& node) {
    PlatformBridges::LogEvent("Item_Buy", std::to_string(P::lv), "Hero_Level");
    PlatformBridges::LogEvent("Item_Buy", node.serial, "Item_Id");
    PlatformBridges::LogEvent("Item_Buy", std::to_string(node.gold), "Item_Gold");
}
