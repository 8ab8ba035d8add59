/*
 * Runs the board shown while the game is paused: it plays its clips at normal speed, turns
 * releases on named colliders into actions, and either resumes the game or leaves for another
 * scene. Resume does not end the pause at once; it starts a countdown in real seconds, and the
 * game runs again when that ends. The two ways to another scene first ask through a confirm
 * dialog. While bInDialogBox is set the board neither counts nor reads touches, so each answer has
 * to clear that flag.
 */
#include "game/screens/flow/pause.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_Pause);

void Orvek_UI_Pause::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("board", board);
    s.Field("musicOnObj", musicOnObj);
    s.Field("musicOffObj", musicOffObj);
    s.Field("soundOnObj", soundOnObj);
    s.Field("soundOffObj", soundOffObj);
    s.Field("resumeObj", resumeObj);
    s.Field("mainmenuObj", mainmenuObj);
    s.Field("exitObj", exitObj);
}

void Orvek_UI_Pause::ShowSwitches() {
    flow::ShowSoundSwitches(musicOnObj.Get(), musicOffObj.Get(), soundOnObj.Get(), soundOffObj.Get());
}

void Orvek_UI_Pause::PauseInVillage() {
    flow::SetActive(exitObj.Get(), false);
    // The two go down into the lower places; they keep their own x, the board's middle, as in a dungeon.
    if (engine::Object* r = resumeObj.Get()) r->SetLocalPosition({r->LocalPosition().x, 0.25f, 2.26f});
    if (engine::Object* m = mainmenuObj.Get()) m->SetLocalPosition({m->LocalPosition().x, 0.25f, 3.71f});
}

void Orvek_UI_Pause::OnStart() {
    PlatformBridges::ShowAd(false);
    if (!cmr.Get()) engine::log::Error("cmr is Null!!");
    if (!resumeObj.Get()) engine::log::Error("resumeObj is Null!!");
    if (!mainmenuObj.Get()) engine::log::Error("mainmenuObj is Null!!");
    if (!exitObj.Get()) engine::log::Error("exitObj is Null!!");
    ShowSwitches();
    // Read once, so the pause's time scale must already be in force when the board starts: at a
    // scale of 0.01 the clips get speed 100.
    const float speed = flow::RealSpeed();
    for (auto* b : {resumeObj.Get(), mainmenuObj.Get(), exitObj.Get()}) flow::SetClipSpeed(b, "button", speed);
    flow::SetClipSpeed(board.Get(), "Anim_in05", speed);
    flow::SetClipSpeed(board.Get(), "Anim_out01", speed);
    const std::string scene = Orvek_S_LevelManager::GetCurrentLevelName();
    if (scene == "Orvek_Tutor_Village" || scene == "Orvek_Scene_Village") PauseInVillage();
    if (!Orvek_PlayerPref::bFinishedTQ2) flow::SetActive(mainmenuObj.Get(), false);
    flow::PlayClip(board.Get(), "Anim_in05");
}

// The answers are called on this board through a captured pointer, so it has to outlive the
// dialog; meanwhile OnUpdate returns early and cannot close it.
void Orvek_UI_Pause::Ask(const char* question, void (Orvek_UI_Pause::*yes)(), void (Orvek_UI_Pause::*no)()) {
    if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion)) {
        dlg->SetDialog(
            question, -1, -1, [this, yes] { (this->*yes)(); }, [this, no] { (this->*no)(); });
        // Set only when a dialog has opened; otherwise no answer would ever come to clear it and
        // OnUpdate would stay shut.
        bInDialogBox = true;
    }
}

void Orvek_UI_Pause::LeaveTo(const char* scene) {
    PlatformBridges::HideAd();
    bInDialogBox = false;
    // Both are static and would carry over into the next scene, so they are lifted before it is
    // loaded.
    Orvek_Sys::Pause(false);
    Orvek_Sys::bFixed = false;
    if (CoopScreens::IsNetScene(Orvek_S_LevelManager::GetCurrentLevelName())) CoopScreens::Leave();
    Orvek_S_LevelManager::LoadLevel(scene, false, true);
}

void Orvek_UI_Pause::MainMenu_Yes() {
    engine::log::Warning("MainMenu_Yes");
    LeaveTo("Orvek_Scene_Select");
}

void Orvek_UI_Pause::Exit_Yes() {
    engine::log::Warning("Exit_Yes");
    LeaveTo("Orvek_UI_Map");
}

void Orvek_UI_Pause::MainMenu_No() {
    engine::log::Warning("MainMenu_No");
    bInDialogBox = false;
}

void Orvek_UI_Pause::Exit_No() {
    engine::log::Warning("Exit_No");
    bInDialogBox = false;
}

void Orvek_UI_Pause::OnTouchHit(int phase, const std::string& name, engine::Object* hit) {
    using flow::EndsWith;
    if (phase == flow::kBegan) return flow::PressBoardButton(name, hit);
    if (phase != flow::kEnded) return;
    if (EndsWith(name, "_Resume")) {
        engine::log::Info("_Resume");
        PlatformBridges::HideAd();
        holdBeforeDestroy = 1;
        flow::PlayClip(board.Get(), "Anim_out01");
        Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainUp);
    } else if (EndsWith(name, "_MainMenu")) {
        engine::log::Info("_MainMenu");
        Ask("Return to the main menu?", &Orvek_UI_Pause::MainMenu_Yes, &Orvek_UI_Pause::MainMenu_No);
    } else if (EndsWith(name, "_Exit")) {
        engine::log::Info("_Exit");
        Ask("Abandon current mission?", &Orvek_UI_Pause::Exit_Yes, &Orvek_UI_Pause::Exit_No);
    } else if (flow::PressSoundSwitch(name)) {
        ShowSwitches();
    }
}

// A hold of 0 means the board is not leaving. From 1, frames of 0.4 s give 0.6, 0.2 and -0.2, and
// the third lifts the pause and closes the board. That frame still returns true, so OnUpdate reads
// no touches on a board being destroyed.
bool Orvek_UI_Pause::Leaving(float realDt) {
    if (holdBeforeDestroy <= 0) return false;
    holdBeforeDestroy -= realDt;
    if (holdBeforeDestroy <= 0) {
        Orvek_Sys::Pause(false);
        Orvek_Sys::InNPC(false);
        CloseBoard();
    }
    return true;
}

void Orvek_UI_Pause::OnUpdate() {
    if (bInDialogBox) return;
    if (Leaving(flow::RealDeltaTime())) return;
    uint32_t mask = engine::LayerMask::GetMask({"UI1"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 200)) OnTouchHit(t.phase, hit->name, hit->object);
        // A second finger released in the same frame could otherwise open another dialog or act on
        // a board that is already leaving.
        if (bInDialogBox || holdBeforeDestroy > 0) return;
    }
}
