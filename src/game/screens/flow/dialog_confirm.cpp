/*
 * Runs a modal dialog that asks yes or no, with or without a price, or shows a message with one
 * button. Open instantiates a template, and one of the SetDialog forms then stores the callbacks
 * and writes the text. OnUpdate casts touches against the dialog's layer and passes the name of
 * the part hit to OnTouchHit. A press gives sound and motion, while a release calls the matching
 * callback and destroys the whole dialog. The answered flag limits it to one answer.
 */
#include "game/screens/flow/dialog_confirm.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/text/font3d.h"

ENGINE_COMPONENT(Orvek_UI_Dialog_Confirm);

namespace {
constexpr const char* kFont = "OrvekFont_C_UI";
constexpr float kContentSpace = 0.02f, kContentCell = 0.4f;
constexpr float kContentRoom = 6.0f;  // the widest line that the parchment holds with a margin, in the line's units
}  // namespace

void Orvek_UI_Dialog_Confirm::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("contentObj", contentObj);
    s.Field("goldIconObj", goldIconObj);
    s.Field("diamondIconObj", diamondIconObj);
    s.Field("priceObj", priceObj);
    s.Field("buttonYesObj", buttonYesObj);
    s.Field("buttonNoObj", buttonNoObj);
    s.Field("buttonOkObj", buttonOkObj);
}

// The result is also null when the template exists but holds no dialog component, so callers must
// test it before SetDialog.
Orvek_UI_Dialog_Confirm* Orvek_UI_Dialog_Confirm::Open(const char* templatePath) {
    engine::Object* made = sceneops::Instantiate(templatePath);
    return made ? made->GetComponentInChildren<Orvek_UI_Dialog_Confirm>(true) : nullptr;
}

void Orvek_UI_Dialog_Confirm::WriteContent(const std::string& content) {
    engine::Object* line = contentObj.Get();
    flow::WriteText(line, kFont, content, kContentSpace, kContentCell, {270, 0, 0});
    // A message too long for the parchment at that size is set smaller, to stay on it.
    auto* text = line ? line->GetComponent<Orvek_S_Font3D>() : nullptr;
    if (text && text->Width() > kContentRoom) {
        const float shrink = kContentRoom / text->Width();
        flow::WriteText(line, kFont, content, kContentSpace * shrink, kContentCell * shrink, {270, 0, 0});
    }
}

void Orvek_UI_Dialog_Confirm::SetDialog(const std::string& content, int price_diamond, int price_gold,
                                        Orvek_Delegate_Dialog yesBtnCall, Orvek_Delegate_Dialog noBtnCall) {
    yesCall = std::move(yesBtnCall);
    noCall = std::move(noBtnCall);
    WriteContent(content);
    int price = 0;
    // Diamonds win when both prices are positive, and a diamond price of 0 falls through to gold.
    // So (0, 500) shows 500 gold, (-1, 0) shows a gold price of 0, and (-1, -1) removes both
    // icons, moves the text and writes no price.
    if (price_diamond > 0) {
        if (auto* g = goldIconObj.Get()) g->Destroy();
        price = price_diamond;
    } else if (price_gold >= 0) {
        if (auto* d = diamondIconObj.Get()) d->Destroy();
        price = price_gold;
    } else {
        if (auto* c = contentObj.Get()) c->SetLocalPosition({0, 0.1f, -0.65f});
        if (auto* g = goldIconObj.Get()) g->Destroy();
        if (auto* d = diamondIconObj.Get()) d->Destroy();
        return;
    }
    // Remembered for the press on Yes, which makes no click sound when a price is on show.
    shownPrice = true;
    flow::WriteText(priceObj.Get(), kFont, Orvek_Sys::NumberToStringSeparationByComma(price), 0.02f, 0.4f, {270, 0, 0},
                    0);
}

void Orvek_UI_Dialog_Confirm::SetDialog(const std::string& content, Orvek_Delegate_Dialog okBtnCall) {
    okCall = std::move(okBtnCall);
    WriteContent(content);
}

void Orvek_UI_Dialog_Confirm::OnStart() {
    CheckCamera();
    for (auto* b : {buttonYesObj.Get(), buttonNoObj.Get(), buttonOkObj.Get()})
        flow::SetClipSpeed(b, "button", flow::RealSpeed());
}

void Orvek_UI_Dialog_Confirm::OnTouchHit(int phase, const std::string& name) {
    if (answered) return;
    if (phase == flow::kEnded) {
        // The callback may open another dialog or leave the scene; the dialog goes either way, and answers once.
        Orvek_Delegate_Dialog call;
        if (name == "DIALOG_Yes")
            call = yesCall;
        else if (name == "DIALOG_No")
            call = noCall;
        else if (name == "DIALOG_Ok")
            call = okCall;
        else
            return;
        // Set before the callback runs, so a touch handled during or after it cannot answer again.
        // A name that matches no button has already returned above and leaves the dialog open.
        answered = true;
        // An empty callback is allowed: the button then just closes the dialog. The local copy
        // stays valid even if the callback replaces the stored ones.
        if (call) call();
        Object().Root()->Destroy();
    } else if (phase == flow::kBegan) {
        engine::Object* hit = nullptr;
        for (auto* b : {buttonYesObj.Get(), buttonNoObj.Get(), buttonOkObj.Get()})
            if (b && b->Name() == name) hit = b;
        if (name == "DIALOG_No" || name == "DIALOG_Ok") {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            flow::PlayClip(hit, "button");
        } else if (name == "DIALOG_Yes") {
            flow::PlayClip(hit, "button");
            if (!shownPrice) Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
        }
    }
}

void Orvek_UI_Dialog_Confirm::OnUpdate() {
    // The mask is the layer of the dialog's root, so the cast finds parts on that layer and passes
    // over the screen behind if it uses another.
    uint32_t mask = engine::LayerMask::Of(Object().Root()->Layer());
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 10)) OnTouchHit(t.phase, hit->name);
        // Leaves the remaining touches of this step alone, since the dialog is already on its way
        // out.
        if (answered) return;
    }
}
