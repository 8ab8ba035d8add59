/*
 * Drives a guided lesson laid over a game screen, one step at a time. Each frame OnUpdate runs the
 * step held in curUpdate and only then forgets the pressed button on a release. Steps find buttons
 * by casting touches through the screen's camera, and dialogs raise modal so that a step can hold
 * back. The close step ends the lesson: OnClose first, then End.
 */
#include "game/story/overlays/overlay.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/helpers/global_func.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/ray_screen.h"

void Orvek_TutorUI_Base::ShowTip(const Tip& tip) {
    Orvek_TutorTips* tips = tutorTips.Get();
    if (!tips) return;
    tips->textContent(tip.text);
    tips->SetPosition(tip.bubble);
    // A tip without an arrow place or angle leaves the arrow with the one set by an earlier tip.
    if (tip.arrow) tips->SetArrowPosition(*tip.arrow);
    if (tip.angle) tips->SetArrowRotation({0, 0, *tip.angle});
}

std::optional<glm::vec3> Orvek_TutorUI_Base::Origin(const UITouchInner& t) const {
    engine::Object* cam = ScreenCamera();
    auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return std::nullopt;
    return camera->ScreenPointToRay(glm::vec3(t.position, 0)).origin;
}

std::optional<engine::RaycastHit> Orvek_TutorUI_Base::Cast(const UITouchInner& t, const char* layer) const {
    engine::Object* cam = ScreenCamera();
    auto* camera = cam ? cam->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return std::nullopt;
    engine::Ray ray = camera->ScreenPointToRay(glm::vec3(t.position, 0));
    return engine::Physics::Raycast(ray.origin, ray.direction, 10, engine::LayerMask::GetMask({layer}));
}

void Orvek_TutorUI_Base::AskYesOnly(const std::string& text, int diamond, int gold, std::function<void()> yes) {
    auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion);
    if (!dlg) {
        // With no dialog to answer, the lesson goes on as if Yes were tapped, and modal stays as
        // it was.
        if (yes) yes();
        return;
    }
    dlg->SetDialog(text, diamond, gold, std::move(yes), nullptr);
    for (auto* c : dlg->Object().Root()->GetComponentsInChildren<engine::Collider>(true))
        if (c->Object().Name() == "DIALOG_No") c->SetEnabled(false);
    // Nothing here lowers the flag again; the yes callback has to do it.
    modal = true;
}

void Orvek_TutorUI_Base::MessageOk(const std::string& text, std::function<void()> ok) {
    auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kMessage);
    if (!dlg) {
        if (ok) ok();
        return;
    }
    dlg->SetDialog(text, std::move(ok));
    modal = true;
}

void Orvek_TutorUI_Base::RunScreenStart() {
    if (engine::Object* screen = ScreenObject()) screen->SendMessage("StartStep");
}

void Orvek_TutorUI_Base::OnUpdate() {
    if (curUpdate) {
        // Run from a copy, because a step may assign curUpdate through SwitchStep or End, which
        // would destroy the callable while it is still executing.
        UpdateByStep run = curUpdate;
        run();
    }
    // Cleared after the step has run, so that the step can still match a release with its press.
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches())
        if (t.phase == 3) pressedBtn = nullptr;
}

void Orvek_TutorUI_Base::CloseStepUpdate() {
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != 0 && t.phase != 3) continue;
        auto hit = Cast(t);
        if (!hit || hit->name != "SM_MINIMAP_CM_Cancel") continue;
        if (t.phase == 0) {
            if (Orvek_S_AudioManager::bSound()) Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
            flow::PlayClip(hit->object, "Anim_button");
            pressedBtn = hit->object;
        } else {
            // A release counts only on the object that took the press.
            if (hit->object != pressedBtn.Get()) return;
            Orvek_Sys::Pause(false);
            Orvek_Sys::InNPC(false);
            OnClose();
            End();
            return;
        }
    }
}

void Orvek_TutorUI_Base::End() {
    // Emptied first, so no step runs again once the lesson is over.
    curUpdate = nullptr;
    engine::Object* root = Object().Root();
    if (DestroyRootAtEnd())
        root->Destroy();
    else
        Orvek_GlobalFunc::Instance().DeactivateObj(root, false, true);
}
