/*
 * Walks the player through one enchantment: choose the weapon, drag a rune onto it, then close the
 * screen. SwitchStep pairs each step's tip with a handler in curUpdate. A drop on the weapon locks
 * the rune's kind, the price and the success rate, and the confirmed question starts a countdown
 * in time. EnchantStepUpdate runs that countdown down and passes a random draw to Finish, whose
 * message leads to the closing step on success and failure alike.
 */
#include "game/story/overlays/enchant_overlay.h"

#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/screens/flow/ray_screen.h"

ENGINE_COMPONENT(Orvek_TutorUI_Enchant);

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {
// Indexed by step number, in the order CLICK, ENCHANT, CLOSE.
const Orvek_TutorUI_Base::Tip kTips[] = {
    {"First choose a weapon.", {-115, 25, 0}, glm::vec3{137, 10, 2}, 180.f},
    {"Now choose a rune and drag it\nonto your weapon to enchant it.", {-25, 25, 0}, glm::vec3{-1, 3, 2}, 200.f},
    {"That's all there is to it!", {60, 92, 0}, glm::vec3{147, 5, 2}, 180.f},
};
}  // namespace

void Orvek_TutorUI_Enchant::Describe(engine::Schema& s) {
    s.Field("enchant", enchant);
    s.Field("tutorTips", tutorTips);
}

void Orvek_TutorUI_Enchant::OnStart() {
    pickedFingerID = -1;
    RunScreenStart();
    auto it = P::packageItemList.find(0);
    // The later steps work on backpack slot 0 alone. A missing entry, a null item or another kind
    // of item there skips the lesson and goes straight to CLOSE.
    const bool weapon = it != P::packageItemList.end() && it->second && it->second->serial.starts_with("mainhand_");
    SwitchStep(weapon ? CLICK : CLOSE);
}

void Orvek_TutorUI_Enchant::SwitchStep(int step) {
    curStep = step;
    if (step < CLICK || step > CLOSE) return;
    ShowTip(kTips[step]);
    if (step == CLICK)
        curUpdate = [this] { ClickStepUpdate(); };
    else if (step == ENCHANT)
        curUpdate = [this] { EnchantStepUpdate(); };
    else
        curUpdate = [this] { CloseStepUpdate(); };
}

void Orvek_TutorUI_Enchant::ClickStepUpdate() {
    Orvek_UI_V_Enchant* screen = enchant.Get();
    if (!screen) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != 0) continue;
        auto hit = Cast(t);
        // The frame's name is not enough on its own: it must also lie inside PackageFrames. Other
        // touches are passed over and the loop looks at the next one.
        if (!hit || hit->name != "SM_MINIMAP_CM_Frame_01" || !InGrid(hit->object, "PackageFrames")) continue;
        engine::Object* icon = C::IconOf(hit->object);
        if (!icon) return;
        C::ShowSelectIcon(screen->selectIconObj.Get(), hit->object);
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PickUp, icon);
        screen->ShowInfo(S::Package, 0);
        screen->Object().SendMessage("ShowEquipment3D", engine::EventArg(0));
        SwitchStep(ENCHANT);
        return;
    }
}

void Orvek_TutorUI_Enchant::LockCurrentEnchantInfo(int stoneIndex, int stoneLevel) {
    kind = stoneIndex;
    // The level aimed at is one above the present one. A weapon at level 0 aims for level 1 and
    // reads entry 0 of the rates; one already at the maximum keeps the maximum, so the index does
    // not run past that level's entry.
    level = std::clamp(stoneLevel + 1, 1, P::enchantLevelMax);
    price = 0;
    successRate = P::enchantSuccessRate[static_cast<size_t>(level - 1)];
}

void Orvek_TutorUI_Enchant::Finish(float draw) {
    Orvek_UI_V_Enchant* screen = enchant.Get();
    engine::Object* near = screen ? screen->rotateNodeTrs.Get() : nullptr;
    // The comparison is strict: at a rate of 0.8 a draw of 0.79 succeeds and 0.8 fails, and a rate
    // of 0 can never succeed.
    if (draw < successRate) {
        EnchantEffect("Prefabs/add magic_ui/ok/ok_pfb", near, 1);
        MessageOk("Rune level increased!", [this] { OKCallback(); });
        if (ItemRef node = C::GetNodeFromList(S::Package, 0, false); node && screen) {
            node->stoneLevel += 1;
            engine::Object* icon = C::IconOf(screen->PackageFramePublic(0));
            if (engine::Object* badge = C::BadgeOf(icon)) {
                C::ColourEnchantBadge(badge, kind, node->stoneLevel);
            } else {
                C::ShowEnchantLevel(icon, screen->enchantObj.Get(), kind, node->stoneLevel);
                node->stoneIndex = kind;
                screen->ShowEquipmentEnchant3D(*node);
            }
            screen->Object().SendMessage("ShowEnchantStonePtl", engine::EventArg(kind));
        }
    } else {
        EnchantEffect("Prefabs/add magic_ui/fall/fall_pfb", near, 1);
        MessageOk("You've failed to increase your rune level.", [this] { OKCallback(); });
    }
}

void Orvek_TutorUI_Enchant::EnchantStepUpdate() {
    Orvek_UI_V_Enchant* screen = enchant.Get();
    if (!screen) return;
    // The countdown comes before the touch handling, so no rune can be picked up while the roll
    // runs. With 0.02 seconds left and a frame of 0.03, time drops to -0.01 and Finish is called;
    // being no longer positive, time keeps this branch from running again.
    if (time > 0) {
        time -= flow::RealDeltaTime();
        if (time > 0) return;
        Finish(engine::Random::Value());
        return;
    }
    if (modal) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto origin = Origin(t);
        if (!origin) return;
        // A rune already in hand blocks a second finger from picking up another.
        if (t.phase == 0 && !transPicked.Get()) {
            auto hit = Cast(t, "UI5");
            if (!hit || !flow::StartsWith(hit->name, "SM_MINIMAP_CM_IconEnchant_")) continue;
            engine::Object* rune = hit->object->ChildCount() > 0 ? hit->object->Child(0) : nullptr;
            // A slot with no child, or with an inactive one, has no rune to drag.
            if (!rune || !rune->ActiveSelf()) continue;
            // The rune itself is dragged, not a copy, so the release has to put it back.
            transPicked = rune;
            C::IconMove(rune, *origin);
            pickedFingerID = t.fingerId;
        } else if (t.phase == 1 && t.fingerId == pickedFingerID) {
            C::IconMove(transPicked.Get(), *origin);
        } else if ((t.phase == 3 || t.phase == 4) && t.fingerId == pickedFingerID) {
            engine::Object* rune = transPicked.Get();
            auto hit = t.phase == 3 ? Cast(t) : std::nullopt;
            if (rune && hit && hit->name == "EnchantCenterCover") {
                ItemRef node = C::GetNodeFromList(S::Package, 0, false);
                // The rune still hangs under its own slot during the drag, and that slot's name
                // gives the kind. This must be locked before the question, since the callback and
                // Finish read the stored values.
                LockCurrentEnchantInfo(C::SlotOfName(rune->Parent()->Name()), node ? node->stoneLevel : 0);
                AskYesOnly("Socket a rune into this weapon?", -1, price, [this] { EnchantYesCallback(); });
            }
            // Wherever it was dropped, the rune returns to its place in the slot; a miss simply
            // lets the player try again.
            if (rune) rune->SetLocalPosition({0, 0.2f, 0});
            transPicked = nullptr;
            pickedFingerID = -1;
        }
    }
}

void Orvek_TutorUI_Enchant::EnchantYesCallback() {
    modal = false;
    // LockCurrentEnchantInfo sets the price to 0, so this takes nothing; the cap would keep any
    // other price within the balance.
    P::gold(P::gold() - std::min(price, std::max(0, P::gold())));
    if (Orvek_UI_V_Enchant* screen = enchant.Get()) {
        C::ShowTreasure(screen->treasureDiamondObj.Get(), screen->treasureGoldObj.Get());
        EnchantEffect("Prefabs/add magic_ui/course/course_02_pfb", screen->rotateNodeTrs.Get(), 3);
    }
    // Starts the roll of three seconds; the draw is made when it runs out, not here.
    time = 3;
}

// Reached from both messages of Finish, so a failed roll is not repeated.
void Orvek_TutorUI_Enchant::OKCallback() {
    modal = false;
    SwitchStep(CLOSE);
}

void Orvek_TutorUI_Enchant::OnClose() {
    Orvek_GameData::SavePlayerData("Equip");
    Orvek_GameData::SavePlayerData("Storage");
    Orvek_GameData::SavePlayerData("Package");
}
