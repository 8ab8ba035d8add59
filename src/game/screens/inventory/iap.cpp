/*
 * Turns rCrystals into gold on a board laid over another screen. OnStart takes the rate for the
 * hero's level and offers a first amount, which ExchangeDiamondToGold turns into the pair of
 * counts that Exchange later spends and credits, so what is shown is what is traded. OnUpdate runs
 * each frame: an open keyboard comes first, then a typed amount is put back if it was replaced,
 * and then touches go to OnTouch. Close and OnDestroy both lift the InIAP flag that blocks the
 * item screen beneath.
 */
#include "game/screens/inventory/iap.h"

#include <algorithm>
#include <climits>
#include <regex>

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"
#include "game/screens/inventory/common.h"

ENGINE_COMPONENT(Orvek_UI_V_IAP);

using P = Orvek_PlayerPref;

namespace {
constexpr const char* kFont = "OrvekFont_C_UI";
constexpr glm::vec3 kFlat{270, 0, 0};
}  // namespace

void Orvek_UI_V_IAP::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("exitButtonObj", exitButtonObj);
    s.Field("treasureDiamondObj", treasureDiamondObj);
    s.Field("treasureGoldObj", treasureGoldObj);
    s.Field("frameToMoveObj", frameToMoveObj);
    s.Field("exchange_diamondObj", exchange_diamondObj);
    s.Field("exchange_goldObj", exchange_goldObj);
    s.Field("exchange_DescObj", exchange_DescObj);
    s.Field("keyboardLineObj", keyboardLineObj);
}

void Orvek_UI_V_IAP::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
}

void Orvek_UI_V_IAP::OnStart() {
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Open);
    CheckCamera();
    const float speed = flow::RealSpeed();
    flow::SetClipSpeed(frameToMoveObj.Get(), "Anim_IAP_InterfaceUp", speed);
    flow::SetClipSpeed(frameToMoveObj.Get(), "Anim_IAP_InterfaceDown", speed);
    flow::SetClipSpeed(exitButtonObj.Get(), "Anim_button", speed);
    flow::PlayClip(frameToMoveObj.Get(), "Anim_IAP_InterfaceDown");
    Orvek_UI_V_Common::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    flow::SetActive(keyboardLineObj.Get(), false);
    // The table is indexed from level 1: level 1 reads entry 0 and level 40 reads entry 39. The
    // clamp keeps a level outside that range on the nearest end. The rate must be set before the
    // next call, which multiplies by it.
    exchangeRate = P::ExchangeRate[static_cast<size_t>(std::clamp(P::lv - 1, 0, 39))];
    // The first offer never exceeds the balance: with 4 crystals it is 4, with 250 it is 10.
    ExchangeDiamondToGold(std::min(P::diamond(), 10));
    if (exchange_DescObj.size() >= 2) {
        flow::WriteText(exchange_DescObj[0].Get(), kFont, "1 rCrystal = " + std::to_string(exchangeRate) + " Gold.", 0,
                        0.6f, kFlat, 0);
        flow::WriteText(exchange_DescObj[1].Get(), kFont, "As you level, the exchange rate increases slightly.", 0,
                        0.6f, kFlat, 0);
    }
    PlatformBridges::LogEvent("IAP_Enter", std::to_string(P::gold()), "Gold");
    PlatformBridges::LogEvent("IAP_Enter", std::to_string(P::diamond()), "rCrystal");
    PlatformBridges::LogEvent("IAP_Enter", std::to_string(P::lv), "Hero_Level");
}

// Sets both counts and both texts together, so the offer and its display agree. The amount is not
// checked against the balance here; Exchange does that. With a rate of 50, an amount of 10 gives
// 500 gold.
void Orvek_UI_V_IAP::ExchangeDiamondToGold(int diamondCount) {
    exchange_diamondCount = diamondCount;
    // The product is formed in 64 bits, because a large balance times the rate can pass the int
    // range before the clamp brings it back.
    const long long gold = static_cast<long long>(diamondCount) * exchangeRate;
    exchange_goldCount = static_cast<int>(std::clamp<long long>(gold, 0, INT_MAX));
    flow::WriteText(exchange_diamondObj.Get(), kFont, Orvek_Sys::NumberToStringSeparationByComma(diamondCount), 0, 0.6f,
                    kFlat, 0);
    flow::WriteText(exchange_goldObj.Get(), kFont, Orvek_Sys::NumberToStringSeparationByComma(exchange_goldCount), 0,
                    0.6f, kFlat, 0);
}

int Orvek_UI_V_IAP::TypedAmount(const std::string& text) {
    static const std::regex digits("^\\d{1,}$");
    if (!std::regex_match(text, digits)) {
        engine::log::Warning("{} is Not Suitable!!", text);
        return P::diamond();
    }
    // Too many digits, or so many crystals that their gold would not fit: the whole balance instead.
    if (text.size() > 9) return P::diamond();
    // At most nine digits get this far, so the largest value, 999999999, fits an int and stoi
    // cannot throw for range. Leading zeros are harmless: "007" gives 7.
    const int n = std::stoi(text);
    // The limit works out to 715827, which at 3000 gold each makes 2147481000, just under INT_MAX.
    // 715828 would already give the whole balance instead.
    return n > INT_MAX / 3000 ? P::diamond() : n;
}

void Orvek_UI_V_IAP::Btn_Ok() {
    engine::log::Warning("Btn_Ok");
    bInDialogBox = false;
}

void Orvek_UI_V_IAP::SaveAll() { Orvek_GameData::SaveProfileTogether(); }

void Orvek_UI_V_IAP::Exchange() {
    // A typed amount may be larger than the balance, so it is refused here: 500 typed against 20
    // crystals shows 500 and then brings up this message. Nothing has been changed by then.
    if (P::diamond() < exchange_diamondCount) {
        // The dialog can outlive the screen, so its callback goes through a handle and does
        // nothing once the screen is gone.
        engine::Handle<Orvek_UI_V_IAP> self(this);
        if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kMessage)) {
            dlg->SetDialog("Insufficient rCrystals.", [self] {
                if (auto* s = self.Get()) s->Btn_Ok();
            });
            bInDialogBox = true;
        }
        return;
    }
    auto& data = Orvek_DataCollection::Instance();
    P::diamond(P::diamond() - exchange_diamondCount);
    data.dailyRCLost += exchange_diamondCount;
    data.dailyRCTimes += 1;
    // The sum is taken in 64 bits and capped a little below INT_MAX, so a nearly full purse cannot
    // wrap round to a negative balance.
    const long long gold = std::min<long long>(static_cast<long long>(P::gold()) + exchange_goldCount, INT_MAX - 1985);
    P::gold(static_cast<int>(gold));
    data.GDGet += exchange_goldCount;
    data.dailyGDGetFromRC += exchange_goldCount;
    data.dailyGDExchangeTimes += 1;
    Orvek_UI_V_Common::ShowTreasure(treasureDiamondObj.Get(), treasureGoldObj.Get());
    // The offer is worked out again from the reduced balance: after spending 10 of 13 crystals it
    // drops to 3. If an amount was typed, the next OnUpdate puts that one back.
    ExchangeDiamondToGold(std::min(P::diamond(), 10));
    SaveAll();
}

// Only the cancel button waits for its release; the other controls act on the press and leave
// touchMode at None. While the cancel button is held, presses of other fingers are ignored.
void Orvek_UI_V_IAP::OnTouch(int phase, engine::Object* hit, const std::string& name) {
    if (phase == flow::kBegan) {
        if (touchMode != TouchMode::None) return;
        if (name == "SM_MINIMAP_CM_Cancel") {
            touchMode = TouchMode::FramePush;
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
            flow::StopClips(hit);
            flow::PlayClip(hit, "Anim_button");
        } else if (name == "SM_MINIMAP_CM_IAP_Frame01_07") {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            flow::PlayClip(frameToMoveObj.Get(), "Anim_IAP_InterfaceUp");
        } else if (name == "SM_MINIMAP_CM_IAP_Frame02_03") {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            flow::PlayClip(frameToMoveObj.Get(), "Anim_IAP_InterfaceDown");
        } else if (name == "SM_MINIMAP_CM_IAP_Keyboard") {
            flow::SetActive(keyboardLineObj.Get(), true);
            engine::TextKeyboard::Open("");
            keyboardOpened = true;
        } else if (name == "SM_MINIMAP_CM_DescBtn") {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            flow::PlayClip(hit, "button");
            Exchange();
        } else if (!name.empty()) {
            engine::log::Info("{}", name);
        }
        return;
    }
    if (phase != flow::kEnded && phase != flow::kCanceled) return;
    // Closing takes a press on the cancel button and a release on it too. Sliding off before
    // letting go, or a touch the system cancels, leaves the board open.
    if (touchMode == TouchMode::FramePush && phase == flow::kEnded && flow::EndsWith(name, "_Cancel")) Close();
    touchMode = TouchMode::None;
}

void Orvek_UI_V_IAP::Close() {
    engine::log::Info("_Cancel");
    SaveAll();
    // Set before the board goes, so that OnDestroy does not repeat the clean-up and OnUpdate stops
    // handling the touches left in this frame.
    closed = true;
    CloseBoard();
    Orvek_Sys::InIAP(false);
    Orvek_UI_V_Common::ShowTreasure();
}

void Orvek_UI_V_IAP::OnDestroy() {
    // However the screen goes, the one beneath must not stay blocked.
    if (closed) return;
    if (keyboardOpened && engine::TextKeyboard::Visible()) engine::TextKeyboard::Close();
    Orvek_Sys::InIAP(false);
    Orvek_UI_V_Common::ShowTreasure();
}

void Orvek_UI_V_IAP::OnUpdate() {
    bool putAway = false;
    if (keyboardOpened) {
        if (engine::TextKeyboard::Visible() && !engine::TextKeyboard::Done()) {
            // The typed text stands in the amount until Enter or Escape, or until a press anywhere on the screen,
            // which puts the keyboard away as a tap beside a phone's keyboard does: it takes what was typed, and
            // nothing when nothing was. That press does nothing more.
            const auto& touches = iPhoneInputMgr::MockTouches();
            const bool pressed = std::any_of(touches.begin(), touches.end(),
                                             [](const UITouchInner& t) { return t.phase == flow::kBegan; });
            if (!pressed) {
                // Until a digit is typed the amount says what to type, small enough to stay in its field.
                const std::string& typed = engine::TextKeyboard::Text();
                if (typed.empty())
                    flow::WriteText(exchange_diamondObj.Get(), kFont, "input numbers", 0, 0.3f, kFlat, 0);
                else
                    flow::WriteText(exchange_diamondObj.Get(), kFont, typed + "|", 0, 0.6f, kFlat, 0);
                return;
            }
            engine::TextKeyboard::Finish(engine::TextKeyboard::Text().empty());
            putAway = true;
        }
        if (engine::TextKeyboard::Done()) {
            // The result and the text are both read before Close puts the keyboard away.
            const bool canceled = engine::TextKeyboard::WasCanceled();
            const std::string typed = engine::TextKeyboard::Text();
            engine::TextKeyboard::Close();
            flow::SetActive(keyboardLineObj.Get(), false);
            keyboardOpened = false;
            // A cancelled entry stores -1, which switches off the restoring below. Zero is a valid
            // typed amount and is restored like any other.
            typedAmount = canceled ? -1 : TypedAmount(typed);
        }
    }
    // A typed amount stands again after each exchange, until another is typed.
    if (typedAmount >= 0 && typedAmount != exchange_diamondCount) ExchangeDiamondToGold(typedAmount);
    // Touches wait while the message is up. They are also skipped in the frame whose press put the
    // keyboard away, or that press could hit a button as well.
    if (bInDialogBox || putAway) return;
    const uint32_t mask = engine::LayerMask::GetMask({"UI3"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase == flow::kMoved || t.phase == flow::kStationary) continue;
        // A cancelled touch is passed on without a hit, so OnTouch can reset touchMode but finds
        // no button under it.
        auto hit = t.phase == flow::kCanceled ? std::nullopt : Cast(t, mask, 10);
        OnTouch(t.phase, hit ? hit->object : nullptr, hit ? hit->name : std::string());
        if (bInDialogBox || closed) return;
    }
}
