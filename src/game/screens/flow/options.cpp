/*
 * Runs the options board and the credits board, both by polling the touches every frame. On the
 * options board a lifted finger only sets flags; OnUpdate then plays the closing in timed steps
 * and at its end loads the credits or brings the title back. The credits board remembers from
 * touch to release whether the finger is scrolling, and a release that ends no scroll leads back
 * to the options.
 */
#include "game/screens/flow/options.h"

#include <algorithm>

#include "engine/assets/log.h"
#include "engine/host/settings.h"
#include "engine/host/system.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/text/font3d.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/neighbours.h"
#include "game/hero/components/hero_components.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_Option);
ENGINE_COMPONENT(Orvek_UI_V_Credits);

void Orvek_UI_Option::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("optionObj", optionObj);
    s.Field("musicOnObj", musicOnObj);
    s.Field("musicOffObj", musicOffObj);
    s.Field("soundOnObj", soundOnObj);
    s.Field("soundOffObj", soundOffObj);
    s.Field("holdTimeToMoveOut", holdTimeToMoveOut);
}

void Orvek_UI_Option::ShowSwitches() {
    flow::ShowSoundSwitches(musicOnObj.Get(), musicOffObj.Get(), soundOnObj.Get(), soundOffObj.Get());
}

void Orvek_UI_Option::OnStart() {
    CheckCamera();
    ShowSwitches();
    flow::PlayClip(optionObj.Get(), "Animation04");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainDown);
    const std::string version = engine::System::AppVersion().empty() ? "Unknown" : engine::System::AppVersion();
    engine::log::Info("AppVersion: {}", version);
    // Holds only the path and query; OpenPage puts the host in front when the support button is
    // used.
    supportURL = "/support?game=" + engine::Settings::Get("productCode") + "&version=" + version;
}

// Runs as the confirm box's yes answer. Clearing bInDialogBox lets OnUpdate work again, since it
// returns at once while the flag is set.
void Orvek_UI_Option::Reset_Yes() {
    engine::log::Warning("Reset_Yes");
    bInDialogBox = false;
    Orvek_TutorCenter::bPaperMovie = false;
    Orvek_PlayerPref::ResetPlayerData();
    if (VillageLink::Reset) VillageLink::Reset();
    if (engine::Object* hero = GetWorld().FindWithTag("tagCharacter"))
        if (auto* avatar = hero->GetComponentInChildren<Orvek_PlayerComInSelect>()) avatar->SetAvatar();
}

void Orvek_UI_Option::Reset_No() {
    engine::log::Warning("Reset_No");
    bInDialogBox = false;
}

void Orvek_UI_Option::OnTouchHit(int phase, const std::string& name, engine::Object* hit) {
    using flow::EndsWith;
    // A board on its way out takes no more touches: a second Cancel would start a second closing.
    if (bClose || risen) return;
    // Touching down only shows the press. The action belongs to the button under the finger when
    // it lifts.
    if (phase == flow::kBegan) return flow::PressBoardButton(name, hit);
    if (phase != flow::kEnded) return;
    if (EndsWith(name, "_Cancel")) {
        engine::log::Info("_Cancel");
        // Starts the closing that OnUpdate carries out; nTarget tells it where to go afterwards, 1
        // for the title and 2 for the credits.
        bClose = true;
        nTarget = 1;
    } else if (EndsWith(name, "_Review")) {
        engine::log::Info("_Review");
        PlatformBridges::OpenPage("reviewHost", "/skarnvale/review/");
    } else if (EndsWith(name, "_Support")) {
        engine::log::Info("_Support");
        PlatformBridges::OpenPage("supportHost", supportURL);
    } else if (EndsWith(name, "_Credits")) {
        engine::log::Info("_Credits");
        bClose = true;
        nTarget = 2;
    } else if (EndsWith(name, "_Reset")) {
        engine::log::Info("_Reset");
        // The flag is set only when a box did open, otherwise no answer would ever come to clear
        // it. Both answers capture this board, so it has to outlive the box.
        if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion)) {
            dlg->SetDialog(
                "Erase all save data! Proceed?", -1, -1, [this] { Reset_Yes(); }, [this] { Reset_No(); });
            bInDialogBox = true;
        }
    } else if (flow::PressSoundSwitch(name)) {
        ShowSwitches();
    }
}

void Orvek_UI_Option::OnUpdate() {
    // An open confirm box halts the closing timers as well as the touches.
    if (bInDialogBox) return;
    const float dt = engine::Time::DeltaTime();
    uint32_t mask = engine::LayerMask::GetMask({"UI4"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 200)) OnTouchHit(t.phase, hit->name, hit->object);
        // The touch just handled may have opened the box; the frame's remaining touches must not
        // reach the board behind it.
        if (bInDialogBox) return;
    }
    // The closing takes two steps in separate frames: first the hold time runs out and the board's
    // exit clip starts, then the next update closes the board and starts the wait before the
    // switch.
    if (bClose) {
        if (!risen) {
            holdTimeToMoveOut -= dt;
            if (holdTimeToMoveOut <= 0) {
                flow::PlayClip(optionObj.Get(), "Anim_out01");
                Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainUp);
                risen = true;
            }
        } else {
            // Makes this step run once. The risen flag stays set, so OnTouchHit keeps refusing
            // touches during the wait.
            bClose = false;
            CloseBoard(1.5f);
            holdToSwitch = 1;
        }
    }
    // Counting starts in the frame that set the timer: with frames of 0.25 s, 1 falls to 0.75,
    // 0.5, 0.25 and 0, and the switch happens in the fourth. At zero or below this block is no
    // longer entered, so it happens once.
    if (holdToSwitch > 0) {
        holdToSwitch -= dt;
        if (holdToSwitch > 0) return;
        if (nTarget == 2) {
            Orvek_S_LevelManager::LoadLevel("Orvek_UI_Credits", true, false);
        } else if (nTarget == 1) {
            if (engine::Object* title = GetWorld().Find("SELECT_TITLE/TITLE")) flow::PlayClip(title, "Anim_in05");
            Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainDown);
        } else {
            engine::log::Error("{}", nTarget);
        }
    }
}

void Orvek_UI_V_Credits::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("boardTrs", boardTrs);
    s.Field("titlesObj", titlesObj);
    s.Field("namesObj", namesObj);
    s.Field("zMin", zMin);
    s.Field("zMax", zMax);
}

// The text shown is each object's own name in the scene, so renaming an object changes the
// credits. Empty entries are skipped.
void Orvek_UI_V_Credits::OnStart() {
    for (auto& t : titlesObj)
        if (t.Get()) flow::WriteText(t.Get(), "OrvekFont_Mission", t.Get()->Name(), 0, 0.5f, {-90, 0, 0});
    for (auto& n : namesObj) {
        if (!n.Get()) continue;
        flow::WriteText(n.Get(), "OrvekFont_Mission", n.Get()->Name(), 0, 0.5f, {-90, 0, 0});
        if (auto* text = n.Get()->GetComponent<Orvek_S_Font3D>()) text->SetColor({1, 0.57f, 0.17f, 1});
    }
}

void Orvek_UI_V_Credits::OnTouch(int phase, glm::vec3 origin, const std::string& hit) {
    if (phase == flow::kEnded) {
        engine::log::Warning("{}", static_cast<int>(touchMode));
        // A touch that did not begin on the scroll collider counts as a tap and leaves the
        // credits.
        if (touchMode != TouchMode::CreditsScroll) {
            CloseBoard();
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
            Orvek_S_LevelManager::LoadLevel("Orvek_UI_Options", true, false);
        }
        touchMode = TouchMode::None;
    } else if (phase == flow::kMoved) {
        if (touchMode == TouchMode::CreditsScroll) {
            if (engine::Object* board = boardTrs.Get()) {
                glm::vec3 p = board->LocalPosition();
                // Moves the board by the finger's travel since the last move, kept within zMin and
                // zMax: from 2, a finger going from 0.5 to 0.8 asks for 2.3, and a zMax of 2.2
                // holds it there.
                p.z = std::min(std::max(p.z + origin.z - zLast, zMin), zMax);
                board->SetLocalPosition(p);
            }
            // Updated even when the board is held at a limit, so a finger that turns back moves it
            // at once.
            zLast = origin.z;
        }
    } else if (phase == flow::kBegan && touchMode == TouchMode::None) {
        if (hit == "Credits_Collider_Move") {
            touchMode = TouchMode::CreditsScroll;
            zLast = origin.z;
        }
        if (!hit.empty()) engine::log::Info("={}", static_cast<int>(touchMode));
    }
}

void Orvek_UI_V_Credits::OnUpdate() {
    uint32_t mask = engine::LayerMask::GetMask({"UI1"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        auto origin = RayOrigin(t);
        if (!origin) continue;
        std::string hit;
        // Only the start of a touch needs the collider; after that touchMode decides, so a scroll
        // goes on when the finger slides off it.
        if (t.phase == flow::kBegan)
            if (auto h = Cast(t, mask, 10)) hit = h->name;
        OnTouch(t.phase, *origin, hit);
        // Once the board is doomed, the frame's other touches are dropped, so a second lifted
        // finger cannot load the options again.
        if (Object().IsDoomed()) return;
    }
}
