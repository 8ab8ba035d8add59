/*
 * Drives the death screen: each frame runs the countdown, then hands touches to the button logic.
 * The screen is left through a revival, which closes the board, or through Quit, which loads the
 * map; running out of time only strips the revival controls. The countdown and the screen's object
 * are static, so OnStart must set them afresh and OnDestroy clears the object.
 */
#include "game/coop/fight/game_over_multi.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_GameOverMulti);

using P = Orvek_PlayerPref;

void Orvek_UI_GameOverMulti::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("chain1", chain1);
    s.Field("chain2", chain2);
    s.Field("reliveBarTrs", reliveBarTrs);
    s.Field("reliveButtonCol", reliveButtonCol);
    s.Field("waitingBackButtonCol", waitingBackButtonCol);
    s.Field("toMapButtonCol", toMapButtonCol);
    s.Field("fnt_reliveCoinNumber", fnt_reliveCoinNumber);
}

// Here stoneLevel is the size of a stack, so stacks of 3 and 2 count as 5.
int Orvek_UI_GameOverMulti::CountAnkhs() {
    int n = 0;
    for (const auto& [slot, item] : P::packageItemList)
        if (item && item->serial == kAnkh) n += item->stoneLevel;
    return n;
}

void Orvek_UI_GameOverMulti::OnStart() {
    instanceObj = Object().Parent() ? Object().Parent() : &Object();
    // This is the full-length scale that Countdown shrinks from, so it must be read before the
    // first countdown step.
    if (engine::Object* bar = reliveBarTrs.Get()) barSize = bar->LocalScale();
    timeToRelive = TimeToRelive;
    if (!P::tempInited) P::InitOrvek_PlayerPref();
    if (!cmr) engine::log::Error("cmr is Null!!");
    ankhCount = CountAnkhs();
    ShowCount();
}

void Orvek_UI_GameOverMulti::OnDestroy() {
    PlatformBridges::HideAd();
    instanceObj = nullptr;
}

void Orvek_UI_GameOverMulti::ShowCount() {
    flow::WriteText(fnt_reliveCoinNumber.Get(), "OrvekFont_Gold", std::to_string(ankhCount), 0.01f, 0.5f, {270, 0, 0});
}

void Orvek_UI_GameOverMulti::Countdown(float dt) {
    // Once the time has crossed zero this returns early, so TimeOut runs only once per countdown.
    if (timeToRelive <= 0) return;
    timeToRelive -= dt;
    // With 15 of 60 seconds left the bar has a quarter of its width. The max keeps the last step
    // from giving a negative scale.
    if (engine::Object* bar = reliveBarTrs.Get())
        bar->SetLocalScale({std::max(timeToRelive, 0.0f) / TimeToRelive * barSize.x, barSize.y, barSize.z});
    if (timeToRelive <= 0) TimeOut();
}

void Orvek_UI_GameOverMulti::TimeOut() {
    // The parent goes where there is one, taking the control's siblings with it.
    for (auto* gone : {reliveBarTrs.Get(), reliveButtonCol.Get(), waitingBackButtonCol.Get()})
        if (gone) (gone->Parent() ? gone->Parent() : gone)->Destroy();
    Orvek_S_AudioManager::MusicFadeIn("Lose");
    flow::PlayClip(chain1.Get(), "Animation02");
    flow::PlayClip(chain2.Get(), "Animation01");
    if (const auto& quest = Orvek_S_QuestParse::currentQuest) {
        Orvek_DataCollection::Instance().MissionLost(quest->name);
        PlatformBridges::LogEvent("COOP-Defeat", std::to_string(P::lv), "Hero_Level");
        PlatformBridges::LogEvent("COOP-Defeat", std::to_string(P::GetGearLevel()), "Equipment_Level");
        PlatformBridges::LogEvent("COOP-Defeat", quest->name, "Quest_ID");
    }
    PlatformBridges::ShowAd(false);
}

bool Orvek_UI_GameOverMulti::SpendAnkh() {
    auto& package = P::packageItemList;
    auto it = package.begin();
    while (it != package.end() && !(it->second && it->second->serial == kAnkh)) ++it;
    if (it == package.end()) return false;
    // The ankh goes only into a revival that happens: with nobody to revive it stays in the backpack.
    if (!CoopScreens::ReviveMySelf || !CoopScreens::ReviveMySelf()) return false;
    // A stack of 1 drops to 0 and is erased, so no empty stack reaches the save below.
    if (--it->second->stoneLevel <= 0) package.erase(it);
    --ankhCount;
    ShowCount();
    Orvek_S_AudioManager::MusicFadeIn();
    CloseBoard();
    Orvek_GameData::SavePlayerData("Package");
    return true;
}

void Orvek_UI_GameOverMulti::Quit() {
    if (Orvek_Network::Instance().IsConnected()) Orvek_RoomManager::Instance().LeaveRoom();
    Orvek_S_LevelManager::LoadLevel("Orvek_UI_Map", false, true);
}

bool Orvek_UI_GameOverMulti::OnTouchHit(int phase, engine::Object* hit) {
    // Handles of destroyed buttons read as null, so a null hit would otherwise match one of them.
    if (!hit) return true;
    if (phase == flow::kBegan) {
        if (hit == toMapButtonCol.Get()) flow::PlayClip(hit, "button");
        return true;
    }
    if (phase != flow::kEnded) return true;
    if (hit == reliveButtonCol.Get()) {
        engine::log::Info("revive with an ankh");
        // Offline, or when nobody was revived, the screen stays up and the frame's other touches
        // still count.
        if (Orvek_Network::Instance().IsConnected() && SpendAnkh()) return false;
        return true;
    }
    if (hit == waitingBackButtonCol.Get()) {
        engine::log::Info("leave while waiting");
        Quit();
        return false;
    }
    if (hit == toMapButtonCol.Get()) {
        Quit();
        return false;
    }
    return true;
}

void Orvek_UI_GameOverMulti::OnUpdate() {
    Countdown(engine::Time::DeltaTime());
    const uint32_t mask = engine::LayerMask::GetMask({"MiniMapSign"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        // After a false answer the screen is closing or the map is loading, so a second finger in
        // the same frame must not, say, quit right after a revival.
        if (auto hit = Cast(t, mask, 20))
            if (!OnTouchHit(t.phase, hit->object)) return;
    }
}
