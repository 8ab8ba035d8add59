/*
 * Drives the two boards that end a quest. The victory board records the progress and saves it when
 * created, rates the run when started, then counts up time, kills and bottles, lights the earned
 * stars one by one and at last shows the quit button; a release before that finishes the current
 * stage. The defeat board offers the map and either a retry or, in a net scene, a revival paid for
 * with an ankh. Both work on the static run totals in Orvek_PlayerPref and on the current quest,
 * so these must still be those of the run just ended.
 */
#include "game/screens/flow/result_boards.h"

#include "engine/assets/log.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/core/world/timer.h"
#include "game/hero/components/hero_components.h"
#include "game/screens/flow/links.h"

ENGINE_COMPONENT(Orvek_UI_Complete);
ENGINE_COMPONENT(Orvek_UI_GameOver);

namespace {

using P = Orvek_PlayerPref;

// Covers main quests 1 to 4 and side quests 1 to 5; "MainQuest_5" gives false.
bool ReportedQuest(const std::string& q) {
    for (int i = 1; i <= 4; ++i)
        if (q == "MainQuest_" + std::to_string(i)) return true;
    for (int i = 1; i <= 5; ++i)
        if (q == "SideQuest_" + std::to_string(i)) return true;
    return false;
}

// Sends the event once for each of three values. A quest accepted by ReportedQuest also gets an
// event of its own, such as "MainQuest_2_Victory", with the hero's level, gold and crystals;
// events starting with "COOP" stop before that.
void ReportOutcome(const std::string& event, const std::string& quest, const char* suffix) {
    PlatformBridges::LogEvent(event, std::to_string(P::lv), "Hero_Level");
    PlatformBridges::LogEvent(event, std::to_string(P::GetGearLevel()), "Equipment_Level");
    PlatformBridges::LogEvent(event, quest, "Quest_ID");
    if (event.starts_with("COOP") || !ReportedQuest(quest)) return;
    const std::string named = quest + suffix;
    PlatformBridges::LogEvent(named, std::to_string(P::lv), "Hero_Level");
    PlatformBridges::LogEvent(named, std::to_string(P::gold()), "Gold");
    PlatformBridges::LogEvent(named, std::to_string(P::diamond()), "rCrystal");
}

bool InNetScene() { return CoopScreens::IsNetScene(Orvek_S_LevelManager::GetCurrentLevelName()); }

constexpr const char* kFont = "OrvekFont_C_UI";

}  // namespace

namespace flow {
// One star for each condition met, limits included. With limits of 120 s, 40 kills and 2 bottles,
// a run of 95 s, 30 kills and 2 bottles earns two stars.
int CountStars(float seconds, int kills, int bottles, float maxSeconds, int minKills, int maxBottles) {
    return (seconds <= maxSeconds ? 1 : 0) + (kills >= minKills ? 1 : 0) + (bottles <= maxBottles ? 1 : 0);
}
}  // namespace flow

void Orvek_UI_Complete::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("board01Obj", board01Obj);
    s.Field("board02Obj", board02Obj);
    s.Field("quitButtonObj", quitButtonObj);
    s.Field("quitInterval", quitInterval);
    s.Field("starObjs", starObjs);
    s.Field("starInterval", starInterval);
    s.Field("timeToHold", timeToHold);
    s.Field("timeFontObj", timeFontObj);
    s.Field("killedFontObj", killedFontObj);
    s.Field("goldFontObj", goldFontObj);
}

// Without a current quest nothing is advanced, saved or reported. The save comes after the index
// and flags are changed, so that it holds them.
void Orvek_UI_Complete::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
    const auto& quest = Orvek_S_QuestParse::currentQuest;
    if (!quest) return;
    const std::string& q = quest->name;
    // Only the next main quest in line moves the index: at 2, winning "MainQuest_3" makes it 3,
    // while winning "MainQuest_1" again changes nothing. It stops at 9.
    if (q == "MainQuest_" + std::to_string(P::mainMissionIndex + 1))
        P::mainMissionIndex = std::min(9, P::mainMissionIndex + 1);
    // Each branch also tests its own flag, so winning a quest again does not queue its paper movie
    // or the enchanting a second time.
    if (q == "MainQuest_3" && !P::bFinishedMQ3) {
        P::bFinishedMQ3 = true;
    } else if (q == "MainQuest_4" && !P::bFinishedMQ4) {
        P::bFinishedMQ4 = true;
        Orvek_S_LevelManager::paperMovieSceneName = "PaperMovie_Scene08";
        Orvek_S_LevelManager::bNeedToAtEnchant = true;
    } else if (q == "MainQuest_6" && !P::bFinishedMQ6) {
        P::bFinishedMQ6 = true;
        Orvek_S_LevelManager::paperMovieSceneName = "PaperMovie_Scene09";
    } else if (q == "MainQuest_9" && !P::bFinishedMQ9) {
        P::bFinishedMQ9 = true;
        Orvek_S_LevelManager::paperMovieSceneName = "PaperMovie_Scene10";
    } else if (q == "TutorQuest_1" && !P::bFinishedTQ1) {
        P::bFinishedTQ1 = true;
    } else if (q == "TutorQuest_2" && !P::bFinishedTQ2) {
        P::bFinishedTQ2 = true;
    }
    Orvek_GameData::SavePlayerData("PlayerBase");
    ReportOutcome(InNetScene() ? "COOP-Victory" : "Victory", q, "_Victory");
}

void Orvek_UI_Complete::OnStart() {
    CheckCamera();
    Orvek_S_AudioManager::MusicFadeIn("Win");
    const double now = engine::Time::TimeSinceStart();
    // Until here the field holds the moment the quest began; from here on it holds the length of
    // the run. Begun at 100 and won at 190, it becomes 90.1. This must happen once, and before the
    // report and the star count below, which both read the length.
    P::currentQuestGainTime = static_cast<float>(now - P::currentQuestGainTime + 0.1);
    const auto& quest = Orvek_S_QuestParse::currentQuest;
    if (quest) Orvek_DataCollection::Instance().MissionWon(quest->name, P::currentQuestGainTime);
    P::currentQuestGainAppraise =
        flow::CountStars(P::currentQuestGainTime, P::currentQuestGainKills, P::currentQuestGainBottle,
                         Orvek_S_QuestParse::starConditions_time, Orvek_S_QuestParse::starConditions_kills,
                         Orvek_S_QuestParse::starConditions_bottle);
    const float speed = flow::RealSpeed();
    flow::SetClipSpeed(board01Obj.Get(), "Animation03", speed);
    flow::SetClipSpeed(board02Obj.Get(), "Animation04", speed);
    flow::SetClipSpeed(quitButtonObj.Get(), "button", speed);
    if (starObjs.empty()) engine::log::Error("Missing Objects of starObjs!!");
    for (auto& s : starObjs) flow::SetActive(s.Get(), false);
    if (!quitButtonObj.Get()) engine::log::Error("Missing quitButtonObj!!");
    // The button's active state also serves as the mark that the whole sequence is over, so it has
    // to start hidden.
    flow::SetActive(quitButtonObj.Get(), false);
    flow::WriteText(timeFontObj.Get(), kFont, "00:00:00", 0, 0.7f, {-90, 0, 0}, 0);
    flow::WriteText(killedFontObj.Get(), kFont, "0", 0, 0.7f, {-90, 0, 0}, 0);
    flow::WriteText(goldFontObj.Get(), kFont, "0", 0, 0.7f, {-90, 0, 0}, 0);
    PlatformBridges::ShowAd(false);
}

// Done here so that the ad goes with the board, whichever way the board is removed.
void Orvek_UI_Complete::OnDestroy() { PlatformBridges::HideAd(); }

// Stays false when there is no quit button, and releases then keep going to Skip.
bool Orvek_UI_Complete::QuitShown() const { return quitButtonObj.Get() && quitButtonObj.Get()->ActiveSelf(); }

void Orvek_UI_Complete::WriteTime() {
    flow::WriteText(timeFontObj.Get(), kFont, Orvek_Sys::NumberToStringSeparationByColon(fontTime), 0, 0.7f,
                    {-90, 0, 0}, 0);
}

void Orvek_UI_Complete::ShowStars(int count) {
    for (int i = 0; i < count && i < static_cast<int>(starObjs.size()); ++i) flow::SetActive(starObjs[i].Get(), true);
}

// Finishes one stage per release, in the same order as Advance: time, kills, bottles, then all
// earned stars together with the quit button.
void Orvek_UI_Complete::Skip() {
    const int stars = P::currentQuestGainAppraise;
    auto delay = [&](int i) { return i < static_cast<int>(starInterval.size()) ? starInterval[i] : 0.f; };
    // The cast drops the fraction: for 90.1 s it writes 90, and the Advance call later in the same
    // frame makes that 91. The time stage is then over, and the next release goes on to the kills.
    if (P::currentQuestGainTime > static_cast<float>(fontTime)) {
        fontTime = static_cast<int>(P::currentQuestGainTime);
        WriteTime();
    } else if (fontKills < P::currentQuestGainKills) {
        fontKills = P::currentQuestGainKills;
        flow::WriteText(killedFontObj.Get(), kFont, Orvek_Sys::NumberToStringSeparationByComma(fontKills), 0, 0.7f,
                        {-90, 0, 0}, 0);
    } else if (fontGold < P::currentQuestGainBottle) {
        fontGold = P::currentQuestGainBottle;
        flow::WriteText(goldFontObj.Get(), kFont, std::to_string(fontGold), 0, 0.7f, {-90, 0, 0}, 0);
    } else if ((stars >= 3 && delay(2) > 0) || (stars >= 2 && delay(1) > 0) || (stars >= 1 && delay(0) > 0)) {
        // Clearing the delays keeps Advance from lighting the same stars again, each with its own
        // sound.
        for (float& d : starInterval) d = 0;
        quitInterval = 0;
        ShowStars(stars);
        flow::SetActive(quitButtonObj.Get(), true);
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Star);
    }
}

void Orvek_UI_Complete::OnTouchHit(int phase, const std::string& name, engine::Object* hit) {
    if (!flow::StartsWith(name, "MINIMAP_COMPLETE01_cancel")) return;
    if (phase == flow::kBegan) {
        flow::PlayClip(hit, "button");
        Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
    } else if (phase == flow::kEnded) {
        Orvek_S_LevelManager::UnloadLevel("tagUI");
        Orvek_Sys::Pause(false);
        // The reward chest is put where the local hero stands, and the reward on its first child
        // is told who that hero is. Without a hero no chest is made.
        if (engine::Object* me = CoopScreens::MySelf()) {
            if (engine::Object* chest = sceneops::Instantiate("FBX/Character/Treasurebox/Rewardbox_pfb")) {
                chest->SetPosition(me->Position());
                if (chest->ChildCount() > 0)
                    if (auto* reward = chest->Child(0)->GetComponent<Orvek_S_AutoQuestReward>()) reward->playerObj = me;
            }
        }
    }
}

// Moves the sequence on by one step. Each unfinished stage returns early, so a later one cannot
// start before those ahead of it are done.
void Orvek_UI_Complete::Advance(float dt) {
    if (timeToHold > 0) {
        timeToHold -= dt;
        // Reached once, on the frame the hold runs out; the score sound started here lasts until
        // the counters are finished.
        if (timeToHold <= 0) {
            if (auto* s = dynamic_cast<AudioManager*>(scoreSound.Get()))
                s->RandomPlaySound();
            else
                scoreSound = Orvek_S_AudioManager::SoundPlayDontDestroy(SoundKind::Menu_Score, board01Obj.Get());
        }
        return;
    }
    // The counters rise by one per frame, not by dt. A time of 90.1 s stops at 91, the first whole
    // number not below it.
    if (P::currentQuestGainTime > static_cast<float>(fontTime)) {
        ++fontTime;
        WriteTime();
        return;
    }
    if (fontKills < P::currentQuestGainKills) {
        ++fontKills;
        flow::WriteText(killedFontObj.Get(), kFont, Orvek_Sys::NumberToStringSeparationByComma(fontKills), 0, 0.7f,
                        {-90, 0, 0}, 0);
        return;
    }
    if (fontGold < P::currentQuestGainBottle) {
        ++fontGold;
        flow::WriteText(goldFontObj.Get(), kFont, std::to_string(fontGold), 0, 0.7f, {-90, 0, 0}, 0);
        return;
    }
    // The flag lets the score sound be ended only once, on the first frame with all three counters
    // full.
    if (!scoreStopped) {
        scoreStopped = true;
        if (engine::Component* s = scoreSound.Get()) s->Object().Destroy();
    }
    const int stars = P::currentQuestGainAppraise;
    for (int i = 0; i < 3 && i < static_cast<int>(starInterval.size()); ++i) {
        // Passes over stars not earned and those whose delay has run out. With two stars and
        // delays of 0.5 s, the first lights after 0.5 s, the second 0.5 s later, and the third
        // delay is never touched.
        if (stars < i + 1 || starInterval[i] <= 0) continue;
        starInterval[i] -= dt;
        if (starInterval[i] <= 0) {
            if (i < static_cast<int>(starObjs.size())) flow::SetActive(starObjs[i].Get(), true);
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Star);
        }
        return;
    }
    // quitInterval starts to run only after the last earned star, as the loop above returns while
    // one is pending.
    if (!QuitShown()) {
        quitInterval -= dt;
        if (quitInterval <= 0) flow::SetActive(quitButtonObj.Get(), true);
    }
}

void Orvek_UI_Complete::OnUpdate() {
    const float dt = flow::RealDeltaTime();
    uint32_t mask = engine::LayerMask::GetMask({"MiniMapSign"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        // Until the quit button shows, a release anywhere on the screen skips a stage and no ray
        // is cast for it.
        if (t.phase == flow::kEnded && timeToHold <= 0 && !QuitShown()) {
            Skip();
            continue;
        }
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 200)) OnTouchHit(t.phase, hit->name, hit->object);
        // The quit button unloads the UI level, which can doom this object; the remaining fingers
        // and Advance must then leave it alone.
        if (Object().IsDoomed()) return;
    }
    Advance(dt);
}

void Orvek_UI_GameOver::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("chain1", chain1);
    s.Field("chain2", chain2);
    s.Field("retryObj", retryObj);
    s.Field("ankhObj", ankhObj);
}

// Exactly one of the two buttons is offered: the ankh in a net scene, the retry elsewhere.
// OnTouchHit checks the scene again for both.
void Orvek_UI_GameOver::OnCreate() {
    const bool net = InNetScene();
    flow::SetActive(ankhObj.Get(), net);
    flow::SetActive(retryObj.Get(), !net);
}

void Orvek_UI_GameOver::OnStart() {
    CheckCamera();
    if (const auto& quest = Orvek_S_QuestParse::currentQuest) {
        Orvek_DataCollection::Instance().MissionLost(quest->name);
        ReportOutcome("Defeat", quest->name, "_Defeat");
    }
    Orvek_S_AudioManager::MusicFadeIn("Lose");
    flow::PlayClip(chain1.Get(), "Animation02");
    flow::PlayClip(chain2.Get(), "Animation01");
    PlatformBridges::ShowAd(false);
}

void Orvek_UI_GameOver::OnDestroy() { PlatformBridges::HideAd(); }

void Orvek_UI_GameOver::Refill() {
    // The hero leaves the board alive, wherever it goes; and no return scheduled before the death may follow.
    P::hp = P::HP + P::_HP;
    Orvek_Timer::GetInstance().Remove(Orvek_Timer::Callback(ReturnTimer::kMethod, nullptr));
}

// Returns false when OnUpdate should drop the frame's remaining fingers, as it must once the board
// has been closed.
bool Orvek_UI_GameOver::OnTouchHit(int phase, const std::string& name, engine::Object* hit) {
    if (phase == flow::kBegan) {
        flow::PlayClip(hit, "button");
        return true;
    }
    if (phase != flow::kEnded) return true;
    if (name == "MINIMAP_GAMEOVER01_retry") {
        if (InNetScene()) return false;
        // The field goes back to holding a start time, from which the victory board will subtract;
        // the totals restart at zero with it.
        P::currentQuestGainTime = static_cast<float>(engine::Time::TimeSinceStart());
        P::currentQuestGainKills = P::currentQuestGainGold = P::currentQuestGainBottle = 0;
        Refill();
        Orvek_S_QuestParse::ResetQuest();
        Orvek_S_QuestParse::GoToMapFrom("0|Orvek_UI_Map|port1", false);
    } else if (name == "MINIMAP_GAMEOVER01_ankh") {
        if (!InNetScene()) return true;
        auto& package = P::packageItemList;
        for (auto it = package.begin(); it != package.end(); ++it) {
            if (!it->second || it->second->serial != "ankh_slot_0001") continue;
            // The ankh goes only into a revival that happens: with no hero to bring back it stays in the
            // backpack, and the board stays for the way to the map.
            if (!CoopScreens::ReviveMySelf || !CoopScreens::ReviveMySelf()) return false;
            // stoneLevel is the number of ankhs in the stack: 2 becomes 1 and the entry stays, 1
            // becomes 0 and it is erased. Erasing invalidates the iterator, so the loop must not
            // go on after this.
            if (--it->second->stoneLevel <= 0) package.erase(it);
            Orvek_S_AudioManager::MusicFadeIn();
            CloseBoard();
            // Saved after the stack has changed, so that the spent ankh stays spent.
            Orvek_GameData::SavePlayerData("Package");
            return false;
        }
    } else if (name == "MINIMAP_GAMEOVER01_map") {
        if (InNetScene()) CoopScreens::Leave();
        Refill();
        Orvek_S_LevelManager::LoadLevel("Orvek_UI_Map", false, true);
    }
    return true;
}

void Orvek_UI_GameOver::OnUpdate() {
    uint32_t mask = engine::LayerMask::GetMask({"MiniMapSign"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != flow::kBegan && t.phase != flow::kEnded) continue;
        if (auto hit = Cast(t, mask, 200))
            if (!OnTouchHit(t.phase, hit->name, hit->object)) return;
    }
}
