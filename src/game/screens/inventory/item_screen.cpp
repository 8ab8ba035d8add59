/*
 * Runs the gestures and dialogs that the backpack screens share. OnUpdate turns raw touches into
 * OnPress, OnMove and OnRelease for one finger at a time, and touchMode carries the kind of
 * gesture from its press to its release. PickFrame records the dragged icon with its store and
 * slot; a subclass drop, PutBack or Discard_Yes then ends the drag using that record. Questions
 * and messages set bInDialogBox, which stops touch handling through Blocked until an answer clears
 * it. StartStep must have run before any touch is handled.
 */
#include "game/screens/inventory/item_screen.h"

#include "engine/assets/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

// Looks only at the direct parent, so a frame nested deeper does not count. A null frame or one
// without a parent belongs to no grid.
bool InGrid(engine::Object* frame, std::string_view grid) {
    return frame && frame->Parent() && frame->Parent()->Name() == grid;
}

void Orvek_UI_V_ItemScreen::DescribeCommon(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("treasureDiamondObj", treasureDiamondObj);
    s.Field("treasureGoldObj", treasureGoldObj);
    s.Field("initIconObj", initIconObj);
    s.Field("enchantObj", enchantObj);
    s.Field("selectIconObj", selectIconObj);
    s.Field("rubbishIconObj", rubbishIconObj);
    s.Field("infoTitle", infoTitle);
    s.Field("infoAttributeIcons", infoAttributeIcons);
    s.Field("skillIconObj", skillIconObj);
    s.Field("equipDetailNode", equipDetailNode);
    s.Field("packageFramesTrs", packageFramesTrs);
    s.Field("packageLocksObj", packageLocksObj);
    s.Field("exitButtonObj", exitButtonObj);
    s.Field("iapButtonObj", iapButtonObj);
    s.Event("StartStep", &Orvek_UI_V_ItemScreen::StartStep);
}

// The card holds raw pointers taken from the handles at this moment. Build a new one for each use
// rather than keeping it, since a stored card would not notice a destroyed object.
Orvek_UI_V_Common::Card Orvek_UI_V_ItemScreen::CardRefs() const {
    C::Card card{infoTitle.Get(), {}, skillIconObj.Get(), equipDetailNode.Get()};
    for (const auto& h : infoAttributeIcons) card.infoAttributeIcons.push_back(h.Get());
    return card;
}

void Orvek_UI_V_ItemScreen::OnStart() { StartStep(); }

void Orvek_UI_V_ItemScreen::StartStep() {
    // If an overlay has already run the start, the engine's later OnStart ends here, so the icons
    // and sounds are not made twice.
    if (startDone) return;
    startDone = true;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Open);
    CheckCamera();
    const float speed = flow::RealSpeed();
    flow::SetClipSpeed(exitButtonObj.Get(), "Anim_button", speed);
    if (engine::Object* iap = iapButtonObj.Get()) {
        engine::Object* button = iap->Find("SM_MINIMAP_CM_IAP_Button");
        engine::Object* chain = iap->Find("SM_MINIMAP_CM_IAP_GoldChain01");
        flow::SetClipSpeed(button, "Anim_IAP_Button", speed);
        flow::SetClipSpeed(chain, "Anim_GoldChain01", speed);
        flow::PlayClip(button, "Anim_IAP_Button");
        flow::PlayClip(chain, "Anim_GoldChain01");
    }
    StartBefore();
    C::SetTreasureObject(treasureDiamondObj.Get(), treasureGoldObj.Get());
    C::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    C::ShowSelectIcon(selectIconObj.Get(), nullptr);
    C::ShowRubbishCan(rubbishIconObj.Get(), false);
    C::HideCard(CardRefs());
    C::ShowDetailBoard(equipDetailNode.Get(), false);
    // Comes after the card and detail board are hidden, so whatever a subclass shows here stays
    // visible.
    StartAfter();
}

// Call this after BuildPackage, which makes the icons from these templates.
void Orvek_UI_V_ItemScreen::DestroyTemplates(bool keepBadge) {
    for (engine::Object* t : {initIconObj.Get(), keepBadge ? nullptr : enchantObj.Get()})
        if (t) {
            t->SetActive(false);
            t->Destroy();
        }
    if (keepBadge && enchantObj.Get()) {
        enchantObj->SetActive(false);
        if (engine::Object* k = enchantObj->Find("SM_MINIMAP_CM_kuang")) k->SetActive(false);
    }
}

void Orvek_UI_V_ItemScreen::BuildPackage(bool weaponsOnly) {
    C::InitAllIcons(initIconObj.Get(), enchantObj.Get(), packageFramesTrs, P::packageItemList, weaponsOnly);
    C::InitPackageLocks(packageLocksObj);
}

// A slot outside the grid, such as the -1 that stands for no slot, gives null instead of reading
// past the list.
engine::Object* Orvek_UI_V_ItemScreen::PackageFrame(int slot) const {
    return slot >= 0 && slot < static_cast<int>(packageFramesTrs.size()) ? packageFramesTrs[slot].Get() : nullptr;
}

bool Orvek_UI_V_ItemScreen::Blocked() const { return bInDialogBox || Orvek_Sys::InIAP(); }

uint32_t Orvek_UI_V_ItemScreen::RayMask() const { return engine::LayerMask::GetMask({"UI1"}); }

void Orvek_UI_V_ItemScreen::OnMove(glm::vec3 origin) {
    // Pressing the cancel button also sets FramePush but picks no icon, so the handle has to be
    // tested as well as the mode.
    if (touchMode == TouchMode::FramePush && pickedIconTrs.Get()) C::IconMove(pickedIconTrs.Get(), origin);
}

void Orvek_UI_V_ItemScreen::OnUpdate() {
    if (!startDone || Blocked()) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto origin = RayOrigin(t);
        if (!origin) return;
        if (t.phase == flow::kBegan) {
            // A second finger cannot start anything while a gesture is under way; its moves and
            // release are ignored too, as its id differs from gestureFinger.
            if (touchMode != TouchMode::None) continue;
            auto hit = Cast(t, RayMask(), 10);
            gestureFinger = t.fingerId;
            OnPress(hit ? hit->object : nullptr, hit ? hit->name : std::string(), *origin);
        } else if (t.phase == flow::kMoved) {
            if (t.fingerId == gestureFinger) OnMove(*origin);
        } else if (t.phase == flow::kEnded || t.phase == flow::kCanceled) {
            if (t.fingerId != gestureFinger) continue;
            gestureFinger = -1;
            if (touchMode != TouchMode::None) {
                // A cancelled touch hits nothing, so whatever it carried goes back.
                auto hit = t.phase == flow::kEnded ? Cast(t, RayMask(), 10) : std::nullopt;
                OnRelease(hit ? hit->object : nullptr, hit ? hit->name : std::string(), *origin);
            }
            // Reset only after OnRelease, which reads the mode to know what the press began. This
            // also runs when the release opened a dialog, so no gesture is left half done behind
            // it.
            touchMode = TouchMode::None;
            C::ShowRubbishCan(rubbishIconObj.Get(), false);
        }
        // A touch may have opened a dialog or the exchange, so the remaining touches of this frame
        // must not reach the screen under it.
        if (Blocked() || !startDone) return;
    }
}

// An empty frame returns before anything is changed. The slot comes from the frame's name, so
// frame names must keep the form SlotOfName reads. touchMode is left alone: the caller has to set
// FramePush, or OnMove will not carry the icon.
bool Orvek_UI_V_ItemScreen::PickFrame(engine::Object* frame, S status, glm::vec3 origin, bool copy, bool highlightCan) {
    engine::Object* icon = C::IconOf(frame);
    if (!icon) return false;
    C::ShowSelectIcon(selectIconObj.Get(), frame);
    pickedIconStatus = status;
    pickedIconIndex = C::SlotOfName(frame->Name());
    engine::Object* dragged = copy ? C::IconClone(icon) : icon;
    if (!copy) C::IconGet(dragged);
    pickedIconTrs = dragged;
    C::IconMove(dragged, origin);
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_PickUp, dragged);
    if (highlightCan) C::ShowRubbishCan(rubbishIconObj.Get(), true);
    ShowInfo(status, pickedIconIndex);
    return true;
}

// Only the icon handle is dropped. pickedIconStatus and pickedIconIndex keep their last values, so
// test the handle to learn whether a drag is on.
void Orvek_UI_V_ItemScreen::ClearPick() {
    // Forgetting the pick at every put-back keeps a later press on an empty frame from dragging a stale item.
    pickedIconTrs = nullptr;
}

void Orvek_UI_V_ItemScreen::CloseAndSave(std::initializer_list<const char*> sections) {
    engine::log::Info("_Cancel");
    for (const char* section : sections) Orvek_GameData::SavePlayerData(section);
    CloseBoard();
    Orvek_Sys::InNPC(false);
}

void Orvek_UI_V_ItemScreen::PutBack() {
    // The stored status tells IconPutBack which kind of place the icon came from. It must run
    // before ClearPick, which loses the icon.
    C::IconPutBack(pickedIconStatus, pickedIconTrs.Get());
    ClearPick();
}

// Presses mostly just set touchMode and leave the action to the release. The exchange button is
// the exception: it opens at once and keeps the mode at None, so its release does nothing. The
// release of the cancel button is not handled by ReleaseCommon and falls to the subclass.
bool Orvek_UI_V_ItemScreen::PressCommon(const std::string& name, engine::Object* hit) {
    if (name == "SM_MINIMAP_CM_Cancel") {
        touchMode = TouchMode::FramePush;
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
        flow::PlayClip(hit, "Anim_button");
        return true;
    }
    if (name == "SM_MINIMAP_CM_IAP_Button") {
        OpenExchange();
        return true;
    }
    if (flow::StartsWith(name, "SM_MINIMAP_CM_Lock_")) {
        touchMode = TouchMode::FrameUnlock;
        return true;
    }
    if (InDetail(name)) {
        touchMode = TouchMode::SkillDesc;
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
        return true;
    }
    return false;
}

// A gesture begun on a lock or on the detail controls is consumed wherever it ends, even over
// empty space, so the subclass does not take it for a drop. Only the object under the finger at
// release decides whether anything happens.
bool Orvek_UI_V_ItemScreen::ReleaseCommon(engine::Object*, const std::string& name) {
    if (touchMode == TouchMode::FrameUnlock) {
        if (flow::StartsWith(name, "SM_MINIMAP_CM_Lock_")) AskUnlock();
        return true;
    }
    if (touchMode == TouchMode::SkillDesc) {
        if (name == "SM_MINIMAP_CM_DescBtn") C::ShowDetailBoard(equipDetailNode.Get(), true);
        if (name == "Cover_Desc") C::ShowDetailBoard(equipDetailNode.Get(), false);
        return true;
    }
    return false;
}

void Orvek_UI_V_ItemScreen::OpenExchange() {
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
    Orvek_S_LevelManager::LoadLevel("Orvek_UI_IAP", true, false);
    // From here Blocked holds this screen still until the exchange clears the flag, in its Close
    // or, failing that, its OnDestroy.
    Orvek_Sys::InIAP(true);
}

void Orvek_UI_V_ItemScreen::Ask(const std::string& text, int diamond, int gold, std::function<void()> yes,
                                std::function<void()> no) {
    engine::Handle<Orvek_UI_V_ItemScreen> self(this);
    // Wraps each answer so that it runs only while the screen still exists; the callbacks passed
    // in may therefore capture this. The flag is cleared before the call, because the answer may
    // open a further dialog that sets it again.
    auto wrap = [self](std::function<void()> call) {
        return [self, call] {
            if (Orvek_UI_V_ItemScreen* screen = self.Get()) {
                screen->bInDialogBox = false;
                if (call) call();
            }
        };
    };
    askedText = text;
    auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion);
    // If no dialog can be opened, the question counts as refused at once, so a carried item is
    // still put back and the flag is never set.
    if (!dlg) {
        if (no) no();
        return;
    }
    dlg->SetDialog(text, diamond, gold, wrap(std::move(yes)), wrap(std::move(no)));
    bInDialogBox = true;
}

void Orvek_UI_V_ItemScreen::Message(const std::string& text, std::function<void()> ok) {
    engine::Handle<Orvek_UI_V_ItemScreen> self(this);
    askedText = text;
    auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kMessage);
    // Without a dialog the message counts as read, and whatever should follow it runs straight
    // away.
    if (!dlg) {
        if (ok) ok();
        return;
    }
    dlg->SetDialog(text, [self, ok] {
        if (Orvek_UI_V_ItemScreen* screen = self.Get()) {
            screen->bInDialogBox = false;
            if (ok) ok();
        }
    });
    bInDialogBox = true;
}

void Orvek_UI_V_ItemScreen::Btn_Ok() {
    engine::log::Warning("Btn_Ok");
    bInDialogBox = false;
    BeforePutBack();
    PutBack();
}

// Slots open strictly in order, whichever lock was touched. The count of open slots is also the
// index of the next price: with 10 open, entry 10 prices the eleventh. At the maximum there is no
// such entry, hence the early return.
void Orvek_UI_V_ItemScreen::AskUnlock() {
    if (P::packageItemNumber >= P::packageItemNumberMax) return;
    Ask(
        "Unlock this inventory slot?", -1, P::packageItemUnlockPrices[static_cast<size_t>(P::packageItemNumber)],
        [this] { FrameUnlock_Yes(); }, [this] { FrameUnlock_No(); });
}

void Orvek_UI_V_ItemScreen::FrameUnlock_Yes() {
    engine::log::Warning("FrameUnlock_Yes");
    bInDialogBox = false;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_Buy);
    // The limit and the price are taken afresh when the answer arrives, not carried over from the
    // question. Gold equal to the price is enough.
    if (P::packageItemNumber >= P::packageItemNumberMax) return;
    const int price = P::packageItemUnlockPrices[static_cast<size_t>(P::packageItemNumber)];
    if (P::gold() < price) {
        Message("Insufficient Gold.", [this] { Btn_Ok(); });
        return;
    }
    P::gold(P::gold() - price);
    Orvek_DataCollection::Instance().dailyGDLost += price;
    C::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    ++P::packageItemNumber;
    if (P::packageItemNumber > P::packageItemNumberMax)
        engine::log::Error("Orvek_PlayerPref.packageItemNumber is More than Orvek_PlayerPref.packageItemNumberMax!!");
    // Must follow the increase of the count, so that the locks are drawn for the new number of
    // open slots.
    C::InitPackageLocks(packageLocksObj);
}

void Orvek_UI_V_ItemScreen::FrameUnlock_No() {
    engine::log::Warning("FrameUnlock_No");
    bInDialogBox = false;
}

void Orvek_UI_V_ItemScreen::AskDiscard() {
    Ask(
        "Do you really want to discard this?", -1, -1, [this] { Discard_Yes(); }, [this] { Discard_No(); });
}

void Orvek_UI_V_ItemScreen::Discard_Yes() {
    engine::log::Warning("Discard_Yes");
    bInDialogBox = false;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Item_Discard);
    // The item is found through the store and slot that PickFrame recorded, so neither may change
    // while the question is open.
    C::GetNodeFromList(pickedIconStatus, pickedIconIndex, true);
    C::IconDelete(pickedIconTrs.Get());
    ClearPick();
    C::ShowSelectIcon(selectIconObj.Get(), nullptr);
    ShowInfo(S::None, -1);
}

void Orvek_UI_V_ItemScreen::Discard_No() {
    engine::log::Warning("Discard_No");
    bInDialogBox = false;
    if (engine::Object* icon = pickedIconTrs.Get())
        engine::log::Warning("{}  {}", C::StatusName(pickedIconStatus), icon->Name());
    // A worn item has to be put back on before its icon returns to the frame, so this call stays
    // ahead of PutBack.
    BeforePutBack();
    PutBack();
}

// The co-op avatar is asked for first, since in co-op a search by tag could find a mate's hero.
// The tag serves when there is no such avatar.
engine::Object* Orvek_UI_V_ItemScreen::LocalHero() {
    if (engine::Object* me = CoopScreens::MySelf()) return me;
    return engine::World::Current().FindWithTag("tagCharacter");
}

Orvek_PlayerCom* Orvek_UI_V_ItemScreen::LocalHeroCom() {
    engine::Object* hero = LocalHero();
    if (!hero) return nullptr;
    // The search starts at the root and includes inactive objects, so the component is found even
    // if it sits above or beside the tagged object or is switched off. The result is null when
    // there is none.
    for (auto* c : hero->Root()->GetComponentsInChildren<engine::Component>(true))
        if (auto* p = dynamic_cast<Orvek_PlayerCom*>(c)) return p;
    return nullptr;
}

// Moves the board by the finger's step since the last call: from 1.0 to 1.3 it shifts by 0.3. The
// caller must set last to the depth of the press first, or the board jumps. last follows the
// finger even when the board is stopped at a limit, so turning back moves it at once.
void Orvek_UI_V_ItemScreen::ScrollBoard(engine::Object* board, float z, float& last, float min, float max) {
    C::NodeMoveZ(board, z - last, min, max);
    last = z;
}
