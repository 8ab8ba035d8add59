/*
 * Runs a guided purchase in three steps, each installed by SwitchStep as a tip plus a handler in
 * curUpdate. A tap on the tab leads to the drag; a drop on a backpack frame opens a question, and
 * its callback BuyYesCallback places the item, takes the gold and moves on to the closing step.
 * transPicked and putIndex carry the dragged copy and its target slot from the drag into that
 * callback, so both must survive while the question is open.
 */
#include "game/story/overlays/armor_overlay.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/screens/flow/ray_screen.h"

ENGINE_COMPONENT(Orvek_TutorUI_ArmorShop);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {
// Indexed by step number, so the order must match CLICK, BUY, CLOSE.
const Orvek_TutorUI_Base::Tip kTips[] = {
    {"Tap a tab to filter gear types.", {-180, -116, 0}, std::nullopt, std::nullopt},
    {"Drag an item into your inventory to buy it.", {-133, 33, 0}, std::nullopt, std::nullopt},
    {"Those monsters better watch out!", {-24, 88, 0}, glm::vec3{232, 8, 2}, 180.f},
};
}  // namespace

void Orvek_TutorUI_ArmorShop::Describe(engine::Schema& s) {
    s.Field("armorShop", armorShop);
    s.Field("tutorTips", tutorTips);
}

void Orvek_TutorUI_ArmorShop::OnStart() {
    pickedFingerID = -1;
    modal = false;
    RunScreenStart();
    SwitchStep(CLICK);
}

void Orvek_TutorUI_ArmorShop::SwitchStep(int step) {
    curStep = step;
    // A number outside the three steps is still recorded in curStep, but the tip and handler of
    // the previous step stay in place.
    if (step < CLICK || step > CLOSE) return;
    ShowTip(kTips[step]);
    if (step == CLICK)
        curUpdate = [this] { ClickStepUpdate(); };
    else if (step == BUY)
        curUpdate = [this] { BuyStepUpdate(); };
    else
        curUpdate = [this] { CloseStepUpdate(); };
}

void Orvek_TutorUI_ArmorShop::ClickStepUpdate() {
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != 0) continue;
        auto hit = Cast(t);
        if (!hit) continue;
        if (hit->name == "SM_MINIMAP_SHOP_GEAR_Button04") {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            if (Orvek_UI_V_ArmorShop* shop = armorShop.Get())
                shop->Object().SendMessage("ShowColumn", engine::EventArg(3));
            SwitchStep(BUY);
        }
        // The first new touch that hits something uses up the frame, whether or not it was the
        // tab; touches that hit nothing are passed over.
        return;
    }
}

void Orvek_TutorUI_ArmorShop::BuyStepUpdate() {
    Orvek_UI_V_ArmorShop* shop = armorShop.Get();
    // While the question is open no touch is read, so the copy waiting in transPicked cannot be
    // replaced; BuyYesCallback clears modal.
    if (modal || !shop) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto origin = Origin(t);
        if (!origin) return;
        if (t.phase == 0) {
            auto hit = Cast(t);
            if (hit && hit->name == "ItemBar_0" && pickedFingerID < 0) {
                pickedFingerID = t.fingerId;
                C::ShowSelectIcon(shop->selectFrameBarObj.Get(), hit->object);
                // The drag moves a clone and the shop's own icon stays on its shelf, so an
                // abandoned drag only has to delete the clone.
                transPicked = C::IconClone(C::IconOf(hit->object));
                C::IconMove(transPicked.Get(), *origin);
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PickUp, transPicked.Get());
                shop->ShowInfo(S::Armor_Offhand, 0);
            }
            return;
        }
        if (t.phase == 1 && t.fingerId == pickedFingerID) {
            C::IconMove(transPicked.Get(), *origin);
        } else if (t.phase == 3 || t.phase == 4) {
            engine::Object* copy = transPicked.Get();
            if (!copy) return;
            // Phase 4 is never given a drop target, so it ends the drag without a purchase.
            auto hit = t.phase == 3 ? Cast(t) : std::nullopt;
            pickedFingerID = -1;
            if (hit && flow::StartsWith(hit->name, "SM_MINIMAP_CM_Frame_")) {
                ItemRef node = C::GetNodeFromList(S::Armor_Offhand, 0, false);
                putIndex = C::SlotOfName(hit->name);
                AskYesOnly("Buy this item?", node ? node->diamond : -1, node ? node->gold : -1,
                           [this] { BuyYesCallback(); });
                // The clone is kept here on purpose: BuyYesCallback either hands it to the
                // backpack or deletes it.
                return;
            }
            // A drop elsewhere leaves the BUY step running, and the player can drag again.
            C::IconDelete(copy);
            transPicked = nullptr;
        }
    }
}

void Orvek_TutorUI_ArmorShop::BuyYesCallback() {
    modal = false;
    if (Orvek_S_AudioManager::bSound()) Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_Buy);
    Orvek_UI_V_ArmorShop* shop = armorShop.Get();
    ItemRef node = C::GetNodeFromList(S::Armor_Offhand, 0, false);
    putIndex = node && shop ? C::AddNodeToPackage(*node, putIndex, transPicked.Get(), shop->packageFramesTrs) : -1;
    // A slot of 0 or more implies that node and shop were both found, so they are used unchecked
    // below. With a price of 120 and a balance of 50, 50 is taken and 0 is left.
    if (putIndex >= 0) {
        // Never more than the balance, so the first purchase cannot leave the player in debt.
        P::gold(P::gold() - std::min(std::max(0, node->gold), std::max(0, P::gold())));
        C::ShowTreasure(shop->treasureDiamondObj.Get(), shop->treasureGoldObj.Get());
        C::ShowSelectIcon(shop->selectIconObj.Get(), shop->PackageFramePublic(putIndex));
    } else {
        // The item got no slot, so nothing is paid and the clone has no further use.
        C::IconDelete(transPicked.Get());
    }
    transPicked = nullptr;
    SwitchStep(CLOSE);
}

void Orvek_TutorUI_ArmorShop::OnClose() {
    Orvek_GameData::SavePlayerData("PlayerBase");
    Orvek_GameData::SavePlayerData("Package");
    // The callback is static, shared by all instances and possibly empty; it runs after both
    // saves.
    if (closeCallback) closeCallback();
}
