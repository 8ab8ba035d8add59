/*
 * Carries the player from the entry scene to the title and on into the game. On the title,
 * OnUpdate is the driver: it counts the logo down, then casts touches into OnTouchHit, which
 * either changes the level itself or starts the countdown to the options. The longer delays go
 * through Orvek_Timer under a name, and OnDestroy takes them back by the same names. Static flags
 * outlive the scene and decide what the next title shows and where play leads.
 */
#include "game/screens/flow/title.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/timer.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_Logo);
ENGINE_COMPONENT(Orvek_UI_Select);
ENGINE_COMPONENT(Orvek_UI_Loading);

void Orvek_UI_Logo::OnStart() {
    // The host always shows a landscape screen, so there is no orientation to turn.
    Orvek_S_LevelManager::LoadLevel("Orvek_Scene_Select", true, false);
}

void Orvek_UI_Select::Describe(engine::Schema& s) {
    s.Field("environmentAudios", environmentAudios);
    s.Field("cmr", cmr);
    s.Field("boardObj", boardObj);
    s.Field("counter", counter);
    s.Field("logoTime", logoTime);
}

void Orvek_UI_Select::ShowMainBoard() {
    flow::PlayClip(boardObj.Get(), "Anim_in05");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainDown);
}

void Orvek_UI_Select::OnCreate() {
    if (Orvek_Sys::bGaming) {
        // Back from the game the board drops in at once, but when it starts: the board's own clips are not
        // loaded while the title's root is being created.
        boardAtStart = true;
    } else {
        Orvek_Sys::bGaming = true;
        logoTime = 5.5f;
    }
    // OnStart reads HP and _HP, so the preferences must be set up before it runs.
    if (!Orvek_PlayerPref::tempInited) Orvek_PlayerPref::InitOrvek_PlayerPref();
    // Orvek_UI_Loading reads this name, so a loading scene entered with no other target set comes
    // back to the title.
    Orvek_S_LevelManager::targetLevelName = "Orvek_Scene_Select";
}

void Orvek_UI_Select::OnStart() {
    if (boardAtStart) ShowMainBoard();
    std::vector<engine::Object*> sounds;
    for (auto& a : environmentAudios)
        if (a.Get()) sounds.push_back(a.Get());
    Orvek_S_AudioManager::SetEnvironmentSound(sounds);
    Orvek_PlayerPref::hp = Orvek_PlayerPref::HP + Orvek_PlayerPref::_HP;
    // On the first show the logo takes 5.5 seconds and the board follows 2 seconds later, at about
    // 7.5, so the question comes some four seconds after the board.
    Orvek_Timer::GetInstance().Add(11.5f, Orvek_Timer::Callback(this, "Rate", [this] { return Rate(); }));
}

void Orvek_UI_Select::OnDestroy() {
    // Both delays belong to this title; neither may run once it has gone.
    Orvek_Timer::GetInstance().Remove(Orvek_Timer::Callback(this, "Rate", nullptr));
    // The callback is built without a function here, so the owner and the name must equal those
    // given to Add.
    Orvek_Timer::GetInstance().Remove(Orvek_Timer::Callback(this, "OnPavoroFullEnd", nullptr));
}

// Both flags change only when the dialog did open, so a failed Open leaves the question to a later
// title in the same process.
bool Orvek_UI_Select::Rate() {
    if (Orvek_DataCollection::Instance().totalStartTimes == 3 && !bHasShowRate) {
        if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion)) {
            dlg->SetDialog(
                "Having fun? Rate this app!", -1, -1, [this] { GoToReview(); }, [this] { NotGoToReview(); });
            // OnUpdate stops at this flag, so touches and the options countdown both wait until
            // one of the two answers clears it.
            bModal = true;
            bHasShowRate = true;
        }
    }
    return false;
}

void Orvek_UI_Select::GoToReview() {
    PlatformBridges::OpenPage("storePage", "");
    bModal = false;
}

void Orvek_UI_Select::NotGoToReview() { bModal = false; }

bool Orvek_UI_Select::OnPavoroFullEnd() {
    Orvek_S_AudioManager::MusicPlay();
    ShowMainBoard();
    return false;
}

void Orvek_UI_Select::OnTouchHit(int phase, const std::string& name, engine::Object* hit) {
    if (phase == flow::kBegan) {
        // A press gives feedback and the release acts. The prefix stops before the last digit, so
        // it covers button01 and button03 alike.
        if (flow::StartsWith(name, "SELECT_TITLE_button0") && !flow::ClipPlaying(hit, "button")) {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
            flow::PlayClip(hit, "button");
        }
        return;
    }
    if (phase != flow::kEnded) return;
    if (flow::StartsWith(name, "SELECT_TITLE_button03")) {
        PlatformBridges::HideAd();
        Orvek_S_LevelManager::playerPosition = {0, 0, 2.5f};
        Orvek_S_LevelManager::playerForward = {0, 0, 1};
        // Three ways into play: the paper movie if it was not yet shown, the village once the
        // second tutorial quest is done, and otherwise the tutorial with the player data reset.
        if (!Orvek_TutorCenter::bPaperMovie) {
            Orvek_TutorCenter::bPaperMovie = true;
            Orvek_GameData::SavePlayerData("Tutor");
            Orvek_S_LevelManager::LoadLevel("PaperMovie_Scene00", false, false);
        } else if (Orvek_PlayerPref::bFinishedTQ2) {
            // The second quest stands for the whole tutorial: the remaining flags are set with it
            // and saved before the village opens.
            Orvek_TutorCenter::bEquip = Orvek_TutorCenter::bSkill = Orvek_TutorCenter::bShopArmor = true;
            Orvek_TutorCenter::bShopItem = Orvek_TutorCenter::bOperation = true;
            Orvek_PlayerPref::bFinishedTQ1 = Orvek_PlayerPref::bFinishedTQ2 = Orvek_PlayerPref::bFinishedTQAll = true;
            Orvek_GameData::SavePlayerData("Tutor");
            Orvek_S_LevelManager::BackToVillage();
        } else {
            Orvek_PlayerPref::ResetPlayerData();
            Orvek_S_LevelManager::LoadLevel("Orvek_Tutor_Operation", false, false);
        }
    } else if (flow::StartsWith(name, "SELECT_TITLE_button01")) {
        PlatformBridges::HideAd();
        flow::PlayClip(boardObj.Get(), "Anim_out01");
        Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_ChainUp);
        // Gives the board one second to leave before OnUpdate loads the options.
        counter = 1;
    }
}

void Orvek_UI_Select::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (logoTime > 0) {
        logoTime -= dt;
        if (logoTime > 0) return;
        PlatformBridges::ShowAd(true);
        Orvek_Timer::GetInstance().Add(
            2, Orvek_Timer::Callback(this, "OnPavoroFullEnd", [this] { return OnPavoroFullEnd(); }));
        return;
    }
    if (bModal) return;
    uint32_t mask = engine::LayerMask::GetMask({"MiniMapSign"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 200)) OnTouchHit(t.phase, hit->name, hit->object);
    }
    if (counter > 0) {
        counter -= dt;
        if (counter <= 0) Orvek_S_LevelManager::LoadLevel("Orvek_UI_Options", true, false);
    }
}

// The fade started in OnCreate reports its end through this event, and that is what moves the
// loading scene on.
void Orvek_UI_Loading::Describe(engine::Schema& s) { s.Event("OnFadeInOver", &Orvek_UI_Loading::OnFadeInOver); }

void Orvek_UI_Loading::OnCreate() { flow::PlayClip(Object().Root(), "fade"); }

void Orvek_UI_Loading::OnFadeInOver() {
    const std::string& target = Orvek_S_LevelManager::targetLevelName;
    if (target.empty()) {
        engine::log::Warning("Orvek_S_LevelManager.targetLevelName is null!!");
        return;
    }
    engine::log::Info("To Level : {}", target);
    Orvek_S_LevelManager::LoadLevel(target, false, false);
}
