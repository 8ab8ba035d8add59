// "play campaign [SEED] [until QUEST]": the whole game by touches, from wherever it stands (an empty data folder
// included) through the first run, the tutorial village's two quests and the nine main quests to the last picture
// story. Between two main quests it plays up to four side quests, while the hero is short of the next main quest's
// level, and before each mission it does its errands in the village. It prints one row a mission. SEED drives the
// autopilot's own choices only; the game's chance is the script's seed. "until QUEST" stops before that quest.
//
// It fast-forwards: the game steps exactly as it would, but what nobody looks at is drawn once a minute and
// nothing waits for real time, so that the whole campaign fits in the time of a check.

#include <cctype>
#include <cstdio>
#include <random>
#include <set>
#include <string>

#include "api/playtest_api.h"
#include "chores.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens/flow/world_map.h"
#include "game/story/tutorial/tutor_arrow.h"
#include "pilot.h"

namespace {

using autopilot::MissionReport;
using autopilot::Shown;
using autopilot::TapShown;
using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;
using P = Orvek_PlayerPref;

constexpr int kSidesBetweenMains = 4;
constexpr int kRedraws = 6;   // visits of the map that may go by offering no side quest of the hero's level
constexpr int kFarBelow = 3;  // levels under the hero's at which a side quest no longer fits him
constexpr int kMainQuests = 9;
constexpr double kTutorVillageDeadline = 900;  // seconds of play in the tutorial village before giving up
constexpr const char* kLastStory = "PaperMovie_Scene10";

std::set<std::string> scenesSeen;
const playtest::StepWatcherRegistrar watchScenes{[](engine::World& world) {
    scenesSeen.insert(world.CurrentSceneName());
    if (world.IsSceneLoaded(kLastStory)) scenesSeen.insert(kLastStory);
}};

Orvek_UI_Map* MapOf(engine::World& world) {
    engine::Object* root = Shown(world, "MAP");
    return root ? root->GetComponent<Orvek_UI_Map>() : nullptr;
}

std::string NameOf(const std::shared_ptr<engine::TextAsset>& asset) {
    if (!asset) return {};
    std::string name = asset->Name();
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

struct Totals {
    double seconds = 0;
    int deaths = 0, potions = 0, missions = 0, kills = 0, hits = 0, bosses = 0;
    double bossSeconds = 0;
};

void PrintHeader() {
    std::printf("campaign %s\n", autopilot::ReportHeader().c_str());
    std::fflush(stdout);
}

void PrintRow(const MissionReport& r, Totals& totals) {
    std::printf("campaign %s\n", autopilot::ReportRow(r).c_str());
    std::fflush(stdout);
    totals.seconds += r.seconds;
    totals.deaths += r.deaths;
    totals.potions += r.potions;
    totals.kills += r.kills;
    totals.hits += r.hits;
    totals.bosses += r.bosses;
    totals.bossSeconds += r.bossSeconds;
    ++totals.missions;
}

class Campaign {
public:
    Campaign(Session& s, uint64_t seed, std::string until) : s(s), chance(seed), until(std::move(until)) {}

    Result Play() {
        const double started = engine::Time::RealTimeSinceStart();
        PrintHeader();
        if (auto failed = FirstRun()) return failed;
        if (auto failed = TutorVillage()) return failed;
        if (!autopilot::WaitForScene(s, "Orvek_Scene_Village", 60))
            return Fail("the first run did not reach the village");
        while (P::mainMissionIndex < kMainQuests) {
            const int index = P::mainMissionIndex;
            for (int sides = 0; sides < kSidesBetweenMains;) {
                if (auto failed = ToTheMap()) return failed;
                Orvek_UI_Map* map = MapOf(s.World());
                if (!map) return Fail("the world map did not open");
                const int needed = index < static_cast<int>(map->mainQuest.size()) && map->mainQuest[index]
                                       ? autopilot::QuestLevel(*map->mainQuest[index])
                                       : 0;
                if (P::lv >= needed - ShortOf(index)) break;
                bool ready = false;
                const std::string side = ChooseSide(*map, ready);
                // Nothing of his level on offer: back to the village and out again, since the map draws its
                // offers afresh at each visit.
                if ((side.empty() || !ready) && redraws < kRedraws) {
                    ++redraws;
                    if (auto failed = Home()) return failed;
                    continue;
                }
                redraws = 0;
                if (side.empty()) break;
                if (side == until) return Stop();
                if (auto failed = Mission(side)) return failed;
                // A quest that the map had stopped offering by the time its sign was touched was not played and
                // takes no place among the four; the map is drawn afresh for the next choice.
                if (offered)
                    ++sides;
                else if (++withdrawn > kRedraws)
                    break;
            }
            withdrawn = 0;
            // The errands before the main quest too, when the side quests ran out in the village.
            if (auto failed = ToTheMap()) return failed;
            const std::string main = "MainQuest_" + std::to_string(index + 1);
            // What he brings to it: level, hit points, attack, defence, strength and each worn piece's level.
            if (const playtest::Key* stats = playtest::FindKey("stats"))
                if (auto line = (*stats)(s.World()))
                    std::printf("campaign before %s: %s\n", main.c_str(), line->c_str());
            if (main == until) return Stop();
            if (auto failed = Mission(main)) return failed;
            mainLosses = P::mainMissionIndex == index ? mainLosses + 1 : 0;
            if (mainLosses > 3) return Fail(main + " was lost on four visits");
        }
        // The last main quest's way home plays the closing picture story, which ends in the village.
        autopilot::WaitForScene(s, "Orvek_Scene_Village", 120);
        if (!scenesSeen.count(kLastStory)) return Fail(std::string("the campaign ended without ") + kLastStory);
        // The missions' own time, and the whole run on the game's clock: the first run, the village, the map and
        // the picture stories too.
        const int whole = static_cast<int>(engine::Time::RealTimeSinceStart() - started);
        std::printf(
            "campaign total: %d missions, %d:%02d:%02d of play, %d:%02d:%02d in all, %d deaths, %d potions, level %d, "
            "%.1f hits a monster, %.0f s a boss\n",
            totals.missions, static_cast<int>(totals.seconds) / 3600, static_cast<int>(totals.seconds) / 60 % 60,
            static_cast<int>(totals.seconds) % 60, whole / 3600, whole / 60 % 60, whole % 60, totals.deaths,
            totals.potions, P::lv, totals.kills ? static_cast<double>(totals.hits) / totals.kills : 0.0,
            totals.bosses ? totals.bossSeconds / totals.bosses : 0.0);
        std::fflush(stdout);
        return Ok();
    }

private:
    Result Stop() {
        std::printf("campaign stopped before %s at level %d\n", until.c_str(), P::lv);
        std::fflush(stdout);
        return Ok();
    }

    /// The title, the opening story and the tutorial level, none of them skipped, with the two guided screens
    /// that the tutorial's tips open.
    Result FirstRun() {
        const std::string scene = s.World().CurrentSceneName();
        if (P::bHasFinishedTutor && scene != "Orvek_Scene_Select") return Ok();
        const playtest::Command* tutorial = playtest::FindCommand("play tutorial");
        if (!tutorial) return Fail("no tutorial autopilot");
        if (P::bHasFinishedTutor) {  // the title of a player past the first run leads to a village
            for (double t = 0; t < 30 && !Shown(s.World(), "SELECT_TITLE_button03"); t += 0.2) s.RunFor(0.2);
            TapShown(s, "SELECT_TITLE_button03");
            return Ok();
        }
        if (!playFirstRunLevel) return (*tutorial)(s, {"skip"});
        if (auto failed = (*tutorial)(s, {"until", "sword"})) return failed;
        if (auto failed = Guided("equip", "Orvek_TutorUI_Equip")) return failed;
        if (auto failed = (*tutorial)(s, {"until", "skill"})) return failed;
        if (auto failed = Guided("passiveSkill", "Orvek_TutorUI_PassiveSkill")) return failed;
        return (*tutorial)(s, {});
    }

    /// Opens a guided screen with the button its tip points at and does what its tips ask: the sword dragged onto
    /// the hero, the first skill learnt and reset, the tips read, the screen closed.
    Result Guided(const std::string& button, const std::string& scene) {
        for (double t = 0; t < 10 && !s.World().IsSceneLoaded(scene); t += 0.2) {
            TapShown(s, button);
            s.RunFor(0.2);
        }
        if (!s.World().IsSceneLoaded(scene)) return Fail(button + " did not open " + scene);
        s.RunFor(1.2);
        for (double t = 0; t < 60; t += 1) {
            engine::World& w = s.World();
            if (!w.IsSceneLoaded(scene) || !Orvek_Sys::InNPC()) return Ok();
            if (TapShown(s, "DIALOG_Yes") || TapShown(s, "DIALOG_Ok")) {
                s.RunFor(0.5);
                continue;
            }
            engine::Object* frames = w.Find("PackageFrames");
            engine::Object* first = frames ? autopilot::Descendant(*frames, "SM_MINIMAP_CM_Frame_01") : nullptr;
            if (first && P::packageItemList.count(0) && P::packageItemList[0])
                autopilot::Drag(s, first, w.Find("AvatarCover"));
            s.RunFor(0.3);
            for (const char* name :
                 {"SM_MINIMAP_CM_Frame_01", "SM_MINIMAP_SHOP_SKILL_Learn", "SM_MINIMAP_SHOP_SKILL_Reset"}) {
                if (!w.IsSceneLoaded(scene) || Shown(w, "DIALOG_Yes")) break;
                TapShown(s, name);
                s.RunFor(0.3);
            }
            if (Shown(w, "DIALOG_Yes")) continue;
            s.Tap({568, 320});
            s.RunFor(0.3);
            TapShown(s, "SM_MINIMAP_CM_Cancel");
        }
        return Fail(scene + " would not close");
    }

    /// The tutorial village: the guide arrow is followed to each villager and to the jetty, the two quests are
    /// played from the map, and the token at the end is picked up.
    Result TutorVillage() {
        autopilot::Thumb thumb(s);
        for (double t = 0; t < kTutorVillageDeadline; t += 0.1) {
            engine::World& w = s.World();
            const std::string scene = w.CurrentSceneName();
            if (scene == "Orvek_Scene_Village") return Ok();
            if (Orvek_UI_Map* map = MapOf(w)) {
                thumb.Lift();
                const std::string quest = P::bFinishedTQ1 ? "TutorQuest_2" : "TutorQuest_1";
                (void)map;
                if (auto failed = Mission(quest)) return failed;
                continue;
            }
            if (scene != "Orvek_Tutor_Village") {
                s.RunFor(0.1);
                continue;
            }
            if (TapShown(s, "DIALOG_Ok")) continue;
            engine::Object* hero = autopilot::Hero(w);
            auto* arrow = w.FindObjectOfType<Orvek_TutorArrow>();
            if (!hero || Orvek_Sys::bFixed || Orvek_Sys::InNPC()) {
                thumb.Lift();
            } else if (engine::Object* loot = autopilot::NearestLoot(w, hero->Position(), 12)) {
                thumb.Toward(loot->Position());
            } else if (arrow && arrow->IsActive() && arrow->destTrans.Get()) {
                thumb.Toward(arrow->destTrans.Get()->Position());
            } else {
                thumb.Lift();
            }
            s.RunFor(0.1);
        }
        return Fail("the tutorial village did not lead to the village");
    }

    /// From the village, by the errands and the jetty, to the world map.
    Result ToTheMap() {
        engine::World& w = s.World();
        if (MapOf(w)) return Ok();
        if (!autopilot::WaitForScene(s, "Orvek_Scene_Village", 60)) return Fail("not in the village");
        s.RunFor(1);
        std::string log;
        if (auto failed = autopilot::VillageChores(s, WantedPotions(), log)) return failed;
        std::printf("campaign errands at lv %d, %ld gold:%s\n", P::lv, static_cast<long>(P::gold()), log.c_str());
        std::fflush(stdout);
        autopilot::Thumb thumb(s);
        // By the village's middle, where the way home arrives, since the enchanter's corner has houses between it
        // and the jetty.
        bool viaMiddle = true;
        for (double t = 0; t < 90; t += 0.1) {
            if (MapOf(s.World())) return Ok();
            if (TapShown(s, "DIALOG_Ok")) continue;
            engine::Object* hero = autopilot::Hero(s.World());
            const glm::vec3 middle(0, 0, 2.5f);
            if (hero && viaMiddle &&
                glm::distance(glm::vec2(hero->Position().x, hero->Position().z), glm::vec2(0, 2.5f)) > 1)
                thumb.Toward(middle);
            else if (engine::Object* port = Shown(s.World(), "port1"))
                viaMiddle = false, thumb.Toward(port->Position());
            s.RunFor(0.1);
        }
        return Fail("the jetty did not lead to the world map");
    }

    // Levels short of a main quest at which the hero goes to it. A level short is near enough, but for the last
    // quest, whose giants felled a hero of 39 in half his tries and none of 40.
    static int ShortOf(int index) { return index + 1 == kMainQuests ? 0 : 1; }

    // Later missions hit harder and a lost one is played up to three times on what the hero carries in.
    int WantedPotions() const { return P::lv < 4 ? 5 : P::lv < 20 ? 10 : 20; }

    /// From the world map back to the village by its home button.
    Result Home() {
        for (double t = 0; t < 20 && MapOf(s.World()); t += 0.2) {
            TapShown(s, "SM_MINIMAP_MAP01_BUTTON_home");
            s.RunFor(0.2);
        }
        if (!autopilot::WaitForScene(s, "Orvek_Scene_Village", 60)) return Fail("the world map did not lead home");
        return Ok();
    }

    /// The side quest to play among those the map offers: the hardest that the hero is ready for, else the
    /// easiest; SEED breaks ties. `fits` tells which it is.
    std::string ChooseSide(Orvek_UI_Map& map, bool& fits) {
        std::string best;
        int bestLevel = -1;
        bool bestReady = false;
        for (size_t i = 0; i < map.subMissionListAll.size(); ++i) {
            auto& offer = map.subMissionListAll[i];
            if (!offer.questAsset) continue;
            // A sign whose every part stands outside the picture cannot be touched.
            engine::Object* sign = Shown(s.World(), "SM_MINIMAP_MAP01_sideSign|" + std::to_string(i));
            if (!sign || !Visible(*sign)) continue;
            const int lv = autopilot::QuestLevel(*offer.questAsset);
            const bool ready = lv <= P::lv + 1;
            const bool better = best.empty() || (ready && !bestReady) ||
                                (ready == bestReady && (ready ? lv > bestLevel : lv < bestLevel)) ||
                                (ready == bestReady && lv == bestLevel && chance() % 2);
            if (better) best = NameOf(offer.questAsset), bestLevel = lv, bestReady = ready;
        }
        // one far below him teaches him little
        fits = bestReady && bestLevel >= P::lv - kFarBelow;
        return best;
    }

    bool Visible(const engine::Object& o) {
        if (s.ScreenPointOf(o)) return true;
        for (engine::Object* child : o.Children())
            if (child->ActiveInHierarchy() && Visible(*child)) return true;
        return false;
    }

    Result Mission(const std::string& quest) {
        autopilot::MissionOptions options;
        options.retries = 2;
        options.homeOnDefeat = true;
        MissionReport report;
        if (auto failed = autopilot::PlayMission(s, quest, options, &report)) return failed;
        offered = report.offered;
        if (offered) PrintRow(report, totals);
        return Ok();
    }

    // The tutorial level is fought through like any mission; false takes the level's own skip instead.
    static constexpr bool playFirstRunLevel = true;
    Session& s;
    std::mt19937_64 chance;
    std::string until;
    Totals totals;
    int mainLosses = 0;
    int redraws = 0;
    bool offered = true;  // whether the last quest gone for was still on offer and was played
    int withdrawn = 0;    // quests gone for since the last main quest that the map no longer offered
};

const playtest::CommandRegistrar play{
    "play campaign", "play campaign [SEED] [until QUEST]",
    [](Session& s, const std::vector<std::string>& args) -> Result {
        uint64_t seed = s.Seed();
        std::string until;
        size_t at = 0;
        if (at < args.size() && !args[at].empty() && std::isdigit(static_cast<unsigned char>(args[at][0])))
            seed = std::stoull(args[at++]);
        if (at + 1 < args.size() && args[at] == "until") {
            until = args[at + 1];
            at += 2;
        }
        if (at != args.size()) return Fail("usage: " + playtest::UsageOf("play campaign"));
        s.SetFastForward(true);
        Campaign campaign(s, seed, until);
        Result result = campaign.Play();
        s.SetFastForward(false);
        return result;
    }};

}  // namespace
