// "play mission QUEST": from wherever the game stands, the title included, plays the quest and comes home. It
// reads the scene to decide where to touch and touches only; it never writes game state. In a fight it plays as a
// thumb and a finger would: the wheel held toward the nearest monster while the other finger strikes, a potion
// when the hit points run low and the weapon's skill on a boss when the mana is there. Between fights it
// stands in crystals, opens chests, picks up what lies about and takes the gates that lead on.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "api/playtest_api.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/enemy_base.h"
#include "game/monsters/bosses/skeleton_boss.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/encounters/crystal.h"
#include "game/monsters/families/goblin.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/screens/flow/hud.h"
#include "game/screens/flow/ray_screen.h"
#include "game/screens/flow/world_map.h"
#include "pilot.h"
#include "ways.h"

namespace {

using autopilot::MissionOptions;
using autopilot::MissionReport;
using autopilot::Shown;
using autopilot::TapShown;
using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;
using P = Orvek_PlayerPref;

constexpr double kDeadline = 1800;      // seconds of play before the autopilot gives up
constexpr double kTick = 0.1;           // seconds between decisions
constexpr float kStrikeReach = 2.6;     // metres at which the finger starts striking
constexpr float kAheadCosine = 0.26f;   // within some 75 degrees of the hero's facing, where his blow lands
constexpr float kThreatReach = 7;       // metres within which a monster is fought before anything else
constexpr double kLootTime = 6;         // seconds for the reward chest to fall and open
constexpr double kGatherTime = 20;      // seconds at most for picking up what lies about
constexpr float kLootReach = 14;        // metres within which coins and pick-ups are gathered
constexpr float kDrinkBelow = 0.5f;     // share of the hit points under which a potion is drunk
constexpr float kBossDrink = 0.6f;      // the same beside a boss, whose blows come a tenth of them at a time
constexpr double kDrinkLands = 0.5;     // seconds from the touch until the potion has been drunk
constexpr double kDrinkPause = 1.0;     // seconds between two potions
constexpr double kPatience = 8;         // seconds of walking to a chest or a pick-up without getting nearer
constexpr double kStuckFor = 4;         // seconds of a chase without getting nearer before another way is tried
constexpr double kAsideTime = 2.5;      // seconds of walking aside on a detour
constexpr int kDetours = 1;             // detours tried for a regular monster before it is left alone for a while
constexpr int kBossDetours = 4;         // the same for a boss, which is then given time to come to the hero
constexpr double kLetItCome = 8;        // seconds of standing for a boss to come
constexpr double kLeftAlone = 20;       // seconds a regular monster that could not be reached is left alone
constexpr double kBossLeftAlone = 30;   // the same for a boss
constexpr int kSignTaps = 40;           // touches of a sign that opens no panel before the autopilot gives up
constexpr int kCampaignRerolls = 4;     // the same, for a campaign that chose the quest from the map it saw
constexpr int kRerolls = 40;            // visits of the map that may go by without the quest on offer
constexpr float kRetreatReach = 3.5f;   // metres within which a monster is backed away from before drinking
constexpr double kRetreatTime = 3;      // seconds of backing away before the hero drinks where he stands
constexpr double kDrinkAtBay = 2;       // seconds of drinking where he stands before he backs away again
constexpr float kGateKept = 4;          // metres kept from a gate while backing away
constexpr float kSkillGateKept = 7;     // metres from a gate beyond the boss within which no skill is used: a charge
                                        // carries the hero through it, and the boss stands whole again
constexpr float kBlockedStep = 0.1f;    // metres a decision below which the hero backing away is stuck
constexpr float kGiveWay = 4;           // metres of room given to a boss on its way home
constexpr double kGiveWayTime = 20;     // seconds in all that a boss is given to get there
constexpr float kRoarReach = 5.5f;      // metres kept from a roaring skeleton
constexpr float kCloudKept = 4;         // metres kept from a green cloud's middle while keeping from the skeleton
constexpr float kChestSafe = 5;         // metres within which no monster may stand while a chest is opened
constexpr double kWaitForRevival = 32;  // seconds to wait in a map whose quarry will stand again
constexpr float kOutOfSight = 1.5f;     // metres above or below the hero's feet where nothing is seen or reached
constexpr double kNoHeadway = 120;      // seconds with nothing gained before a try is given up by the pause board
constexpr double kTryDeadline = 900;    // seconds of one try at most, headway or none
constexpr double kWalkOut = 3;          // seconds of walking out by a gate after which the hero is let go
constexpr float kEngaged = 4;           // metres from the hero within which a boss's fight has begun
constexpr double kBossRevival = 60;     // seconds at least before a quarry made a boss stands again
constexpr int kRestockBelow = 3;        // potions left under which a campaign goes home after a defeat
constexpr float kBroughtLow = 0.25f;    // share of its hit points under which a boss the quest asks for is finished
constexpr float kFinishReach = 15;      // metres within which such a boss is gone for before anything nearer

float Flat(const glm::vec3& a, const glm::vec3& b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

std::string QuestName(const std::shared_ptr<engine::TextAsset>& asset) {
    if (!asset) return {};
    std::string name = asset->Name();
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

/// The sign on the map that offers the quest, or empty.
std::optional<std::string> SignFor(const Orvek_UI_Map& map, const std::string& quest) {
    for (size_t i = 0; i < map.mainQuest.size(); ++i)
        if (QuestName(map.mainQuest[i]) == quest) return "SM_MINIMAP_MAP01_sign" + std::to_string(i + 1);
    for (size_t i = 0; i < map.subMissionListAll.size(); ++i)
        if (QuestName(map.subMissionListAll[i].questAsset) == quest)
            return "SM_MINIMAP_MAP01_sideSign|" + std::to_string(i);
    for (size_t i = 0; i < map.tutorQuest.size(); ++i)
        if (QuestName(map.tutorQuest[i]) == quest) return "TutorQuest|" + std::to_string(i + 1);
    return std::nullopt;
}

Orvek_UI_Map* MapOf(engine::World& world) {
    engine::Object* root = Shown(world, "MAP");
    return root ? root->GetComponent<Orvek_UI_Map>() : nullptr;
}

/// The pause button has become the way home once the mission is won.
bool WayHomeShown(Orvek_UI_V_Main& hud) {
    engine::Object* pause = hud.pauseObj.Get();
    return pause && pause->ActiveInHierarchy() && flow::MaterialName(pause) != "Mat_Pause";
}

bool IsHome(const std::string& scene) { return scene == "Orvek_Scene_Village" || scene == "Orvek_Tutor_Village"; }

/// The potions in the slot that the HUD's button drinks from.
int PotionsLeft() {
    auto potions = P::equipmentItemList.find(9);
    return potions != P::equipmentItemList.end() && potions->second ? potions->second->stoneLevel : 0;
}

EnemyController* MonsterOf(engine::Object* o) {
    return o && o->ActiveInHierarchy() ? o->GetComponent<EnemyController>() : nullptr;
}

/// What the autopilot follows of each monster it has seen, to count the blows it took and how long a boss lasted.
struct Track {
    engine::Handle<engine::Object> body;  // to tell a fall from a map left behind
    float last = 0;
    bool fromFull = false;  // first seen unhurt, so that every blow was seen
    bool boss = false;
    int hits = 0;
    double engaged = -1;  // when it was first struck, or first came within reach of the hero
};

class Pilot {
public:
    Pilot(Session& s, std::string quest, const MissionOptions& options, MissionReport& report)
        : s(s), thumb(s), quest(std::move(quest)), options(options), report(report) {}

    Result Play() {
        report.quest = quest;
        report.levelBefore = P::lv;
        report.goldBefore = P::gold();
        for (double t = 0; t < kDeadline; t += kTick) {
            if (auto done = Decide()) {
                report.levelAfter = P::lv;
                report.goldAfter = P::gold();
                return *done;
            }
            s.RunFor(kTick);
            now += kTick;
            if (inMission) report.seconds += kTick;
        }
        return Fail("play mission " + quest + " did not end at home within " +
                    std::to_string(static_cast<int>(kDeadline)) + " s");
    }

private:
    /// One decision: a touch or two, or none. Answers the outcome once the mission is over.
    std::optional<Result> Decide() {
        engine::World& world = s.World();
        const std::string scene = world.CurrentSceneName();
        if (!options.until.empty() && world.IsSceneLoaded(options.until)) {
            thumb.Lift();
            return Ok();
        }
        if (Shown(world, "MINIMAP_COMPLETE01_cancel")) {
            thumb.Lift();
            if (!won) {
                report.stars = P::currentQuestGainAppraise;
                report.felled = P::currentQuestGainKills;
                report.potions += P::currentQuestGainBottle;
            }
            TapShown(s, "MINIMAP_COMPLETE01_cancel");
            won = report.won = true;
            sinceWon = 0;
        } else if (Shown(world, "COMPLETE")) {
            thumb.Lift();
            s.Tap({20, 20});  // skips a stage of the count-up
        } else if (Shown(world, "MINIMAP_GAMEOVER01_retry")) {
            thumb.Lift();
            if (!deadNow) {
                deadNow = true;
                ++report.deaths;
                report.potions += P::currentQuestGainBottle;
            }
            // A player who has drunk his potions goes home for more rather than try again without them: a try of the
            // last quest begun with none fell in its second map.
            const bool dry = options.homeOnDefeat && PotionsLeft() < kRestockBelow;
            if (report.deaths > options.retries || dry) {
                if (!options.homeOnDefeat) return Fail(quest + " was lost " + std::to_string(report.deaths) + " times");
                givingUp = true;
                TapShown(s, "MINIMAP_GAMEOVER01_map");
            } else {
                TapShown(s, "MINIMAP_GAMEOVER01_retry");
            }
            for (double t = 0; t < 10 && Shown(world, "MINIMAP_GAMEOVER01_retry"); t += kTick) s.RunFor(kTick);
            // the same defeat while its board still shows, however many touches it takes
            deadNow = Shown(world, "MINIMAP_GAMEOVER01_retry") != nullptr;
            tracks.clear();
            mapsSeen.clear();
            tryStarted = lastHeadway = now;  // a try again, from the mission's first map
        } else if (leaving && TapShown(s, "DIALOG_Yes")) {
            // "Abandon current mission?"
        } else if (Shown(world, "MINIMAP_BUTTON_Resume")) {
            TapShown(s, leaving ? "MINIMAP_BUTTON_Exit" : "MINIMAP_BUTTON_Resume");
        } else if (Shown(world, "SELECT_TITLE_button03")) {
            TapShown(s, "SELECT_TITLE_button03");
        } else if (TapShown(s, "DIALOG_Ok")) {
            // a message board, such as the village's gift of crystals
        } else if (Orvek_UI_Map* map = MapOf(world)) {
            thumb.Lift();
            inMission = false;
            engine::Object* mask = map->questMaskObj.Get();
            if (leaving) AfterLeaving();
            if (givingUp || won) {
                TapShown(s, "SM_MINIMAP_MAP01_BUTTON_home");
            } else if (mask && mask->ActiveInHierarchy()) {
                // The panel may be another quest's, when a finger met the sign beside the one it went for.
                if (QuestName(map->currentNode.questAsset) == quest)
                    TapShown(s, "SM_MINIMAP_MAP01_BUTTON_start");
                else
                    TapShown(s, "SM_MINIMAP_MAP01_BUTTON_back");
            } else if (auto sign = SignFor(*map, quest)) {
                // A sign may stand half behind another; a finger then goes for the part that shows, higher up.
                static const glm::vec2 kAside[] = {{0, 0}, {0, 30}, {10, 45}, {-10, 45}, {0, 60}};
                engine::Object* board = Shown(world, *sign);
                auto point = board ? PointOnScreen(*board) : std::nullopt;
                if (point) s.Tap(*point + kAside[signTaps++ % 5]);
                if (!point || signTaps > kSignTaps) return Fail("the sign of " + quest + " cannot be touched");
            } else if (options.homeOnDefeat && rerolls >= kCampaignRerolls) {
                // The hero has outgrown the quest since it was chosen: the map offers others now.
                report.offered = false;
                givingUp = true;
                TapShown(s, "SM_MINIMAP_MAP01_BUTTON_home");
            } else if (++rerolls <= kRerolls) {
                // The map offers two side quests of the hero's level at a time, drawn afresh at each visit.
                TapShown(s, "SM_MINIMAP_MAP01_BUTTON_home");
                for (double t = 0; t < 10 && MapOf(world); t += kTick) s.RunFor(kTick);
            } else {
                return Fail(quest + " is not offered on the world map");
            }
        } else if (IsHome(scene)) {
            inMission = false;
            if (won || givingUp) {
                thumb.Lift();
                return Ok();
            }
            if (engine::Object* port = Shown(world, "port1")) thumb.Toward(port->Position());
        } else if (Orvek_UI_V_Main* hud = autopilot::Hud(world)) {
            if (!inMission) tryStarted = lastHeadway = now;
            inMission = true;
            Watch();
            if (!won && !leaving && (now - lastHeadway > kNoHeadway || now - tryStarted > kTryDeadline)) {
                if (auto failed = Leave()) return failed;
            }
            if (leaving) {
                // by the pause board, as a player who gives a mission up
                thumb.Lift();
                if (now - lastPauseTap > 1 && !WayHomeShown(*hud)) {
                    autopilot::TapHud(s, *hud, hud->pauseObj.Get());
                    lastPauseTap = now;
                }
            } else if (won) {
                GoHome(world, *hud);
            } else {
                Fight(world, *hud);
            }
        }
        return std::nullopt;
    }

    /// Gives the try up, since nothing has come of it for so long: the hero leaves by the pause board, then tries
    /// again from the map, or goes home when the caller asked for that or the tries are spent.
    std::optional<Result> Leave() {
        ++report.leaves;
        if (now - lastHeadway > kNoHeadway)
            std::printf("mission %s left by the pause board after %.0f s without headway (%d of %d): %s\n",
                        quest.c_str(), now - lastHeadway, report.leaves, options.retries + 1, Whereabouts().c_str());
        else
            std::printf("mission %s left by the pause board after a try of %.0f s (%d of %d): %s\n", quest.c_str(),
                        now - tryStarted, report.leaves, options.retries + 1, Whereabouts().c_str());
        std::fflush(stdout);
        if (report.leaves > options.retries && !options.homeOnDefeat)
            return Fail(quest + " made no headway: left " + std::to_string(report.leaves) + " times");
        if (options.homeOnDefeat || report.leaves > options.retries) givingUp = true;
        leaving = true;
        lastPauseTap = -10;
        return std::nullopt;
    }

    /// Where the hero stands and what he was after, for the line that says a try was given up: the map and his
    /// place, the nearest quest target (its place, distance and hit points, and whether it was left alone as out
    /// of reach or given way to), and the nearest other monster.
    std::string Whereabouts() {
        engine::World& world = s.World();
        engine::Object* hero = autopilot::Hero(world);
        char line[400];
        if (!hero) {
            std::snprintf(line, sizeof line, "in %s, no hero", world.CurrentSceneName().c_str());
            return line;
        }
        const glm::vec3 at = hero->Position();
        int n = std::snprintf(line, sizeof line, "in %s (map %s) at (%.1f, %.1f), hp %.0f",
                              world.CurrentSceneName().c_str(), Orvek_S_LevelManager::mapKey.c_str(), at.x, at.z,
                              static_cast<double>(P::hp));
        const auto describe = [&](const char* what, bool targets) {
            engine::Object* best = nullptr;
            int bestId = -1;
            float bestDistance = 1e9f;
            for (auto& [id, o] : monsters::RegistrySnapshot())
                if (EnemyController* m = MonsterOf(o);
                    m && m->IsAlive() && IsTarget(*o) == targets && Flat(at, o->Position()) < bestDistance)
                    best = o, bestId = id, bestDistance = Flat(at, o->Position());
            if (!best || n >= static_cast<int>(sizeof line)) return;
            auto left = unreachable.find(bestId);
            n += std::snprintf(line + n, sizeof line - n, "; %s %s at (%.1f, %.1f), %.1f m off, hp %.0f%s%s", what,
                               best->Name().c_str(), best->Position().x, best->Position().z, bestDistance,
                               static_cast<double>(MonsterOf(best)->hp),
                               left != unreachable.end() && left->second > now ? ", left alone as out of reach" : "",
                               Homebound(best) ? ", walking home" : "");
        };
        describe("after", true);
        describe("nearest other", false);
        return line;
    }

    /// Back on the map from a mission given up: what was learnt of the last try goes with it.
    void AfterLeaving() {
        leaving = false;
        tracks.clear();
        unreachable.clear();
        passedOver.clear();
        givenWay.clear();
        chase = {};
        goalNow = nullptr;
        mapNow.clear();
        previousMap.clear();
        mapsSeen.clear();
        quarrySeenAt = -1;
        signTaps = 0;
    }

    /// Where the screen shows the object, or the first of its parts that it shows: a sign's foot may stand below
    /// the edge while its flag is in view.
    std::optional<glm::vec2> PointOnScreen(const engine::Object& o) {
        if (auto p = s.ScreenPointOf(o)) return p;
        for (engine::Object* child : o.Children())
            if (child->ActiveInHierarchy())
                if (auto p = PointOnScreen(*child)) return p;
        return std::nullopt;
    }

    /// Gathers what lies about once the reward chest has opened, then takes the way home.
    void GoHome(engine::World& world, Orvek_UI_V_Main& hud) {
        sinceWon += kTick;
        engine::Object* hero = autopilot::Hero(world);
        engine::Object* loot = hero ? autopilot::NearestLoot(world, hero->Position(), kLootReach) : nullptr;
        if (loot && sinceWon < kLootTime + kGatherTime) {
            thumb.Toward(loot->Position());
            return;
        }
        thumb.Lift();
        if (sinceWon >= kLootTime && WayHomeShown(hud)) autopilot::TapHud(s, hud, hud.pauseObj.Get());
    }

    bool IsTarget(const engine::Object& o) const {
        const auto& q = Orvek_S_QuestParse::currentQuest;
        if (!q) return false;
        const auto& names = q->collection_targetName;
        return std::find(names.begin(), names.end(), o.Name()) != names.end();
    }

    /// The nearest monster worth going for: a quest target anywhere, else any monster, other than `besides`; ones
    /// that could not be reached lately are passed over.
    engine::Object* Quarry(const glm::vec3& from, float reach, bool targetsOnly, engine::Object* besides = nullptr) {
        engine::Object* best = nullptr;
        float bestDistance = reach;
        for (auto& [id, o] : monsters::RegistrySnapshot()) {
            EnemyController* m = MonsterOf(o);
            if (!m || !m->IsAlive() || o == besides) continue;
            if (targetsOnly && !IsTarget(*o)) continue;
            // One sunk under the ground can be neither seen nor struck: the hero looks elsewhere, and moves on to
            // another map when nothing else is left.
            if (std::abs(o->Position().y - from.y) > kOutOfSight) continue;
            if (GivingWay(id, o)) continue;
            float d = Flat(from, o->Position());
            // one left alone as out of reach is fought again once it is within reach; a boss is then at his heels
            if (auto left = unreachable.find(id);
                left != unreachable.end() && left->second > now && !(d < kStrikeReach && IsBoss(o)))
                continue;
            if (d < bestDistance) bestDistance = d, best = o;
        }
        return best;
    }

    int CloseBy(const glm::vec3& from, float reach) {
        int n = 0;
        for (auto& [id, o] : monsters::RegistrySnapshot())
            if (EnemyController* m = MonsterOf(o); m && m->IsAlive() && Flat(from, o->Position()) < reach) ++n;
        return n;
    }

    /// A living boss of the great kinds within `reach` metres, or none.
    engine::Object* BossNear(const glm::vec3& from, float reach) {
        for (auto& [id, o] : monsters::RegistrySnapshot())
            if (EnemyController* m = MonsterOf(o);
                m && m->IsAlive() && m->bodyStyle == OrvekEnemyBodyStyle::Huge && Flat(from, o->Position()) < reach)
                return o;
        return nullptr;
    }

    /// A boss is chased longer than other monsters before it is left alone: it walks home and waits there. Left
    /// alone, a quarry made a boss would see the hero walk on and stand whole when he came back.
    bool IsBoss(engine::Object* o) const {
        EnemyController* m = MonsterOf(o);
        return m && LastsAsBoss(*o, *m);
    }

    /// A boss led too far from its lair turns back and fights no more until it is home. The autopilot lets it go
    /// rather than stand in its way and strike it from behind, unless it stays caught on the way. Only one seen
    /// walking away counts: out of its ground it still chases and strikes for a while, and a hero who stepped
    /// aside from that stood pinned in a corner under its blows without striking back. The skeleton is let go as
    /// soon as it is out of its ground: fought out there, it drove the hero to the map's edge, where keeping from
    /// its roar pinned him against a wall for the blow that kills outright.
    static bool Homebound(engine::Object* o) {
        EnemyController* m = MonsterOf(o);
        return m && m->bodyStyle == OrvekEnemyBodyStyle::Huge && m->IsAlive() && !m->Condition_BeInRegion() &&
               (m->enemyStatus == OrvekEnemyStatus::Run01_Back || m->enemyStatus == OrvekEnemyStatus::Walk01 ||
                o->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>());
    }

    /// Whether the boss is given way to now: while it walks home, for so long in all per mission, so that one
    /// caught on a wall, or stepping in and out of its ground, is fought after all.
    bool GivingWay(int id, engine::Object* o) {
        if (!Homebound(o) || BroughtLow(o)) return false;
        auto& [spent, counted] = givenWay[id];
        if (counted != now) {
            counted = now;
            spent += kTick;
        }
        return spent < kGiveWayTime;
    }

    /// Whether the monster is a boss that the quest asks for, brought below a quarter of its hit points. A player
    /// finishes it before he turns to another: it keeps its wounds on its way home, and left for the fresh one beside
    /// him, the second of a pair of giants stood 810 hit points from the end of the quest for two minutes. Not the
    /// skeleton, which is kept from and let go by rules of its own.
    bool BroughtLow(engine::Object* o) const {
        EnemyController* m = MonsterOf(o);
        return m && m->IsAlive() && IsTarget(*o) && LastsAsBoss(*o, *m) && m->hp < kBroughtLow * m->HP &&
               !o->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>();
    }

    /// The nearest boss brought low within `reach` metres that the hero may go for, or none.
    engine::Object* BossBroughtLow(const glm::vec3& from, float reach) {
        engine::Object* best = nullptr;
        float bestDistance = reach;
        for (auto& [id, o] : monsters::RegistrySnapshot()) {
            if (!BroughtLow(o) || std::abs(o->Position().y - from.y) > kOutOfSight) continue;
            if (auto left = unreachable.find(id); left != unreachable.end() && left->second > now) continue;
            if (float d = Flat(from, o->Position()); d < bestDistance) bestDistance = d, best = o;
        }
        return best;
    }

    /// Whether the weapon in hand has a skill worth its mana beside a boss: a whirlwind leaves the hero dizzy for
    /// two seconds at the boss's feet, so a player keeps it for the crowds.
    static bool SkillForBosses() {
        auto weapon =
            P::handWeaponIndex > 0 ? P::equipmentItemList.find(P::handWeaponIndex) : P::equipmentItemList.end();
        return weapon == P::equipmentItemList.end() || !weapon->second ||
               weapon->second->skillName != "Warrior_Whirlwind";
    }

    /// Whether a gate stands within `reach` metres of the hero, on the far side of `beyond` as he sees it.
    bool GateBeyond(const glm::vec3& at, const glm::vec3& beyond, float reach) {
        glm::vec3 ahead = beyond - at;
        ahead.y = 0;
        if (glm::length(ahead) < 0.01f) return false;
        ahead = glm::normalize(ahead);
        for (int n = 1; n <= 4; ++n) {
            engine::Object* port = Shown(s.World(), "port" + std::to_string(n));
            if (!port) continue;
            glm::vec3 to = port->Position() - at;
            to.y = 0;
            if (glm::length(to) < reach && glm::length(to) > 0.01f && glm::dot(glm::normalize(to), ahead) > 0.5f)
                return true;
        }
        return false;
    }

    /// Strikes at what stands at `target`, with the weapon's skill beside a boss when the mana is there.
    void Strike(Orvek_UI_V_Main& hud, const glm::vec3& at, const glm::vec3& target) {
        if (P::mp >= P::mpForOneBall && BossNear(at, 4) && SkillForBosses() && !GateBeyond(at, target, kSkillGateKept))
            if (engine::Object* skill = hud.skillBGObj.Get(); skill && skill->ActiveInHierarchy()) {
                autopilot::TapHud(s, hud, skill);
                return;
            }
        autopilot::TapHud(s, hud, hud.attackObj.Get());
    }

    /// Goes for a monster and strikes once within reach. A chase that gets no nearer tries another way round: a
    /// walk aside, to one side and then the other; a boss is then given the time to come to the hero. One that
    /// still cannot be reached is left alone for a while.
    void Engage(Orvek_UI_V_Main& hud, const glm::vec3& at, engine::Object* target) {
        const float d = Flat(at, target->Position());
        int id = -1;
        for (auto& [unit, o] : monsters::RegistrySnapshot())
            if (o == target) id = unit;
        const bool boss = IsBoss(target);
        // A quarry made a boss, one of the regular kinds, reels and is knocked back by every blow: within reach it is
        // fought, not chased, and measured from the nearest it ever came the fight would count as a chase that gets
        // no nearer.
        const bool reels = boss && MonsterOf(target)->bodyStyle != OrvekEnemyBodyStyle::Huge;
        if (id != chase.id || d < chase.best - 0.3f || (reels && d < kStrikeReach)) {
            chase = {.id = id, .best = d, .since = now, .reels = reels};
        } else if (d > kStrikeReach && now > chase.asideUntil && now > chase.standUntil &&
                   now - chase.since > kStuckFor) {
            chase.since = now;
            chase.best = d;
            if (chase.detours < (boss ? kBossDetours : kDetours)) {
                chase.aside = Aside(at, target->Position(), chase.detours++);
                chase.asideUntil = now + kAsideTime;
            } else if (boss && !chase.stood) {
                chase.stood = true;
                chase.standUntil = now + kLetItCome;
            } else {
                unreachable[id] = now + (boss ? kBossLeftAlone : kLeftAlone);
                chase = {};
            }
        }
        if (now < chase.asideUntil) {
            // a walk aside never leads out by a gate, which would leave a boss to stand whole again
            thumb.Toward(at + glm::normalize(KeptFromGates(s.World(), at, chase.aside)) * 3.0f);
        } else if (now < chase.standUntil) {
            thumb.Lift();
        } else {
            thumb.Toward(WayToStrike(at, target->Position()));
        }
        if (d < kStrikeReach && Ahead(target) && !ShieldUp(target)) Strike(hud, at, target->Position());
    }

    /// Where to push the wheel to come within striking reach of a monster at `goal`. The way need be open only that
    /// far: a boss wedged in a corner stands with its middle inside the wall's box, so a way judged all the way to
    /// it was always shut, and the hero turned aside at four metres and stood under its blows, never striking.
    glm::vec3 WayToStrike(const glm::vec3& at, const glm::vec3& goal) {
        glm::vec3 to = goal - at;
        to.y = 0;
        const float d = glm::length(to);
        constexpr float kShort = kStrikeReach - 0.5f;  // metres short of it that the way must be open to
        if (d <= kShort + 0.1f) return goal;
        const glm::vec3 within = at + to * ((d - kShort) / d);
        const glm::vec3 way = autopilot::WayAround(at, within, ways);
        return way == within ? goal : way;
    }

    /// Whether the monster holds its shield up, which takes every blow whole. A player waits for it to drop: each
    /// blow pushes the goblin back, and while it reels its shield's two seconds stand still, so one held at a gate,
    /// where the push cannot move it out of reach, stood shielded under two minutes of blows.
    static bool ShieldUp(engine::Object* o) {
        auto* goblin = o ? o->GetComponent<Orvek_EnemyCom_Small_Goblin>() : nullptr;
        return goblin && goblin->lastTime_SteelShield > 0;
    }

    /// Whether a monster stands ahead of the hero, where his blow lands. One at his back, or one pressed into him from
    /// behind, is turned to first: a finger that kept striking would chain the combo, which holds his facing, and
    /// swing at the air for as long as it stood there.
    bool Ahead(engine::Object* target) {
        engine::Object* hero = autopilot::Hero(s.World());
        if (!hero) return true;
        glm::vec3 to = target->Position() - hero->Position(), facing = hero->Forward();
        to.y = facing.y = 0;
        if (glm::length(to) < 0.05f || glm::length(facing) < 0.05f) return true;
        return glm::dot(glm::normalize(to), glm::normalize(facing)) > kAheadCosine;
    }

    /// The way aside for the n-th detour round whatever stands between the hero and `goal`: across the line to
    /// it and a little back, to one side and then the other, an open one first.
    static glm::vec3 Aside(const glm::vec3& at, const glm::vec3& goal, int n) {
        glm::vec3 toward = goal - at;
        toward.y = 0;
        toward = glm::length(toward) > 1e-3f ? glm::normalize(toward) : glm::vec3(1, 0, 0);
        const glm::vec3 across(-toward.z, 0, toward.x);
        const float sign = n % 2 ? -1.0f : 1.0f;
        const glm::vec3 one = glm::normalize(sign * across - 0.3f * toward);
        const glm::vec3 other = glm::normalize(-sign * across - 0.3f * toward);
        return autopilot::OpenWay(at, one, 2) || !autopilot::OpenWay(at, other, 2) ? one : other;
    }

    void Fight(engine::World& world, Orvek_UI_V_Main& hud) {
        engine::Object* hero = autopilot::Hero(world);
        if (!hero) return;
        const glm::vec3 at = hero->Position();
        const std::string here = Orvek_S_LevelManager::mapKey;
        if (here != mapNow) {
            previousMap = mapNow;
            mapNow = here;
            passedOver.clear();
            goalNow = nullptr;
            arrived = now;
            quarrySeenAt = -1;
            ways = {};
        }
        mapsSeen.insert(here);
        // Walking out by a gate, the screen fades in a second; a blow holds him at the gate, so one who is still
        // there after a while is let go.
        if (auto* walker = hero->GetComponent<Orvek_PlayerCom>(); walker && walker->bBlackCoverIn) {
            if (walkingOut < 0) walkingOut = now;
            if (now - walkingOut > kWalkOut) {
                thumb.Lift();
                return;
            }
        } else {
            walkingOut = -1;
        }
        const float hp = P::hp, most = P::_HP + P::HP;
        if (std::getenv("PILOT_TRACE") && now - lastTrace >= 0.5) {
            lastTrace = now;
            std::fprintf(stderr, "t=%.1f map=%s at=(%.1f,%.1f) hp=%.0f/%.0f mp=%.0f q=%zu", now, here.c_str(), at.x,
                         at.z, hp, most, static_cast<double>(P::mp), Orvek_S_QuestParse::hasQuestItems.size());
            if (const playtest::Key* clip = playtest::FindKey("heroClip"))
                if (auto name = (*clip)(world)) std::fprintf(stderr, " clip=%s", name->c_str());
            std::fprintf(stderr, " fixed=%d npc=%d peace=%d out=%d facing=(%.2f,%.2f)", Orvek_Sys::bFixed ? 1 : 0,
                         Orvek_Sys::InNPC() ? 1 : 0, Orvek_Sys::bPeace ? 1 : 0, walkingOut >= 0 ? 1 : 0,
                         hero->Forward().x, hero->Forward().z);
            if (const char* at = std::getenv("PILOT_SHOT_AT"); at && std::abs(now - std::atof(at)) < 0.3)
                s.Shot("pilot_shot.png");
            for (auto& [id, o] : monsters::RegistrySnapshot())
                if (EnemyController* m = MonsterOf(o); m && m->IsAlive() && Flat(at, o->Position()) < 8)
                    std::fprintf(stderr, " %s(%.1f,%.0f,%d,%.1f@%.1f,%.1f)", o->Name().c_str(), Flat(at, o->Position()),
                                 m->hp, static_cast<int>(m->enemyStatus), o->Position().y - at.y, o->Position().x,
                                 o->Position().z);
            std::fprintf(stderr, "\n");
        }
        // The potion button shows how many are left; a potion whose picture is missing still counts.
        const bool carrying = PotionsLeft() > 0;
        engine::Object* button = hud.bloodBottleBGObj.Get();
        engine::Object* boss = BossNear(at, kThreatReach);
        const float drinkBelow = boss ? kBossDrink : kDrinkBelow;
        const bool low =
            !options.brawl && most > 0 && hp < drinkBelow * most && carrying && button && button->ActiveInHierarchy();
        // A blow breaks the drinking off, so a hero who needs a potion first steps back out of reach, and drinks
        // once nothing stands within it; his legs keep running while he drinks. One who cannot get clear drinks
        // where he stands a while, then tries again.
        glm::vec3 away(0);
        if (low)
            for (auto& [id, o] : monsters::RegistrySnapshot())
                if (EnemyController* m = MonsterOf(o); m && m->IsAlive()) {
                    glm::vec3 d = at - o->Position();
                    d.y = 0;
                    const float l = glm::length(d);
                    if (l < kRetreatReach && l > 0.01f) away += d / (l * l);
                }
        if (!low || now - retreatSince > kRetreatTime + kDrinkAtBay) retreatSince = -1;
        const bool retreating = low && glm::length(away) > 0 && (retreatSince < 0 || now - retreatSince < kRetreatTime);
        // backed into a wall or a corner, he gains nothing by waiting
        const bool blocked = retreating && retreatSince >= 0 && Flat(at, retreatLast) < kBlockedStep;
        retreatLast = at;
        if (low && (!retreating || blocked) && now - lastDrink > kDrinkPause) {
            autopilot::TapHud(s, hud, hud.bloodBottleBGObj.Get());
            lastDrink = now;
        }
        // A quarry made a boss is chased afresh once the hero has stepped back from it: measured from the nearest he
        // came before, every step back in would count as no headway and send him off on walks aside, away from it.
        if (low && chase.reels && (retreating || now - lastDrink < kDrinkLands)) chase = {};
        if (retreating) {
            away = TowardOpenGround(world, at, away);
            // A boss follows whoever backs away from it, so the fight goes where he goes: into a green cloud it
            // costs him more than the boss's blows. Not the skeleton, whose roar he keeps from by his own way round
            // the clouds: led round them as well, he was pinned against a wall for its blow that kills outright.
            if (boss && !boss->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>()) away = KeptFromClouds(world, at, away);
            away = KeptFromGates(world, at, away);
            if (retreatSince < 0) {
                retreatSince = now;
                // Aside as much as away: a boss's charge or barrage marches straight on, and a breath is a cone,
                // so a hero who only backs off stays in them. The open side is kept for the whole retreat.
                const glm::vec3 a = glm::normalize(away);
                const glm::vec3 left = glm::normalize(a + 1.5f * glm::vec3(-a.z, 0, a.x));
                const glm::vec3 right = glm::normalize(a - 1.5f * glm::vec3(-a.z, 0, a.x));
                retreatSide = autopilot::OpenWay(at, left, 2) ? 1 : autopilot::OpenWay(at, right, 2) ? -1 : 0;
            }
            glm::vec3 a = glm::normalize(away);
            a = glm::normalize(a + 1.5f * static_cast<float>(retreatSide) * glm::vec3(-a.z, 0, a.x));
            thumb.Toward(at + a * 3.0f);
            return;
        }
        // A blow of his own would break the drinking off as surely as one taken: while the potion goes down he
        // keeps his feet moving away from what is near and strikes at nothing.
        if (low && now - lastDrink < kDrinkLands) {
            if (glm::length(away) > 0)
                thumb.Toward(at + glm::normalize(KeptFromGates(world, at, away)) * 3.0f);
            else
                thumb.Lift();
            return;
        }
        // Only a quarry that stands again after it falls is waited for once the map is bare.
        if (engine::Object* q = Quarry(at, 1e9f, true); q && MonsterOf(q)->ReliveTime >= 0) quarrySeenAt = now;
        // A boss on its way home is given room, so that the hero does not stand in its way.
        for (auto& [id, o] : monsters::RegistrySnapshot()) {
            if (!GivingWay(id, o)) continue;
            glm::vec3 away = at - o->Position();
            away.y = 0;
            if (glm::length(away) < kGiveWay && glm::length(away) > 0.01f) {
                const glm::vec3 home = o->GetComponent<EnemyController>()->AiStartPosition;
                glm::vec3 way = home - o->Position();
                way.y = 0;
                // aside from the line it walks, on the hero's side of it
                glm::vec3 side = glm::length(way) > 0.01f ? glm::normalize(glm::vec3(-way.z, 0, way.x)) : away;
                if (glm::dot(side, away) < 0) side = -side;
                thumb.Toward(at + glm::normalize(side + 0.5f * glm::normalize(away)) * 3.0f);
                return;
            }
        }
        // The skeleton's roar stuns whoever stands by it, and for a while after it its blow kills outright; it
        // stalks slowly then, so the hero keeps away until the glow is gone.
        for (auto& [id, o] : monsters::RegistrySnapshot()) {
            auto* skeleton =
                o && o->ActiveInHierarchy() ? o->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>() : nullptr;
            if (!skeleton || !skeleton->IsAlive() ||
                (skeleton->skillNumb_Roar <= 0 && skeleton->skillLastTime_Roar <= 0))
                continue;
            if (Flat(at, o->Position()) < kRoarReach) {
                // the chase starts afresh after it
                thumb.Toward(at + ClearOfRoar(world, at, o->Position()) * 3.0f);
                chase = {};
                return;
            }
        }
        // A chest in reach is opened once nothing is near enough to break the unlocking off.
        if (engine::Object* key = hud.keyObj.Get(); key && key->ActiveInHierarchy() && !Quarry(at, kChestSafe, false)) {
            thumb.Lift();
            autopilot::TapHud(s, hud, key);
            return;
        }

        // A crystal is held by standing in it; what comes at the hero there is fought without leaving it.
        if (Orvek_Crystal* crystal = CrystalToHold(world, at)) {
            const glm::vec3 c = crystal->Object().Position();
            const float r = crystal->TriggerRadius();
            const bool inside = Flat(c, at) < 0.8f * r;
            engine::Object* foe = Quarry(at, 3.0f, false);
            // On the way there, what bites is fought first: nobody walks on through a crowd. Not a crystal's own
            // guards, which it sends out as the hero steps in and which stand again six seconds after they fall:
            // fought where they met him, they kept a hero out of his crystal for three minutes. He walks on in, and
            // meets them there.
            if (foe && !inside) {
                if (!CrystalGuard(world, foe)) return Engage(hud, at, foe);
                thumb.Toward(autopilot::WayAround(at, c, ways));
                return;
            }
            if (foe && Flat(c, foe->Position()) < r + 1) {
                // The hero turns to face it, a step at most, since a blow lands only ahead of him.
                if (Flat(c, at) < 0.7f * r)
                    thumb.Toward(foe->Position());
                else
                    thumb.Toward(c);
                if (Flat(at, foe->Position()) < kStrikeReach && !ShieldUp(foe)) Strike(hud, at, foe->Position());
                return;
            }
            if (Flat(at, c) > 0.4f * r) {
                thumb.Toward(inside ? c : autopilot::WayAround(at, c, ways));
            } else {
                thumb.Lift();
            }
            return;
        }
        if (engine::Object* low = BossBroughtLow(at, kFinishReach)) return Engage(hud, at, low);
        if (engine::Object* near = Quarry(at, kThreatReach, false)) {
            // The skeleton's guards go first: one that pins the hero leaves him to its blow after a roar.
            if (near->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>())
                if (engine::Object* guard = Quarry(at, kThreatReach, false, near)) near = guard;
            return Engage(hud, at, near);
        }
        if (engine::Object* target = Quarry(at, 1e9f, true)) return Engage(hud, at, target);
        if (engine::Object* chest = NearestChest(world, at); chest && Heading(chest, at)) return;
        if (engine::Object* loot = autopilot::NearestLoot(world, at, kLootReach); loot && Heading(loot, at)) return;
        if (engine::Object* any = Quarry(at, 1e9f, false)) return Engage(hud, at, any);
        // Nothing left here: the quarry stands again in a while, or waits in another map.
        const bool quarryLivesHere = quarrySeenAt >= 0;
        engine::Object* unseen = KillStarOutOfReachHere() ? GateToUnseenMap(world) : nullptr;
        if (quarryLivesHere && now - quarrySeenAt < kWaitForRevival && !unseen) {
            thumb.Lift();
            return;
        }
        if (now - arrived < 2) {
            thumb.Lift();
            return;
        }
        if (engine::Object* gate = unseen ? unseen : GateOn(world)) {
            thumb.Toward(autopilot::WayAround(at, gate->Position(), ways));
        } else {
            thumb.Lift();
        }
    }

    /// The heading that keeps the hero clear of a roaring skeleton at `foe`: of the ways open for a few strides, the
    /// one that leaves him farthest from it with room to go on beyond, out of the green clouds and never toward a
    /// gate, which would leave it to stand whole again. Backing straight off led him into a pocket between a gate
    /// and a cloud, and a way round a rock turned him back into its reach; it stalks at a third of its pace, so any
    /// open way out of a pocket does. The way last taken is kept while it is about as good, so that he does not
    /// waver between two.
    glm::vec3 ClearOfRoar(engine::World& world, const glm::vec3& at, const glm::vec3& foe) {
        constexpr float kStep = 2.5f;  // metres ahead at which a heading is judged
        constexpr float kRoom = 5;     // metres of open way beyond that count as room to go on
        const auto clouds = world.FindObjectsWithTag("tagGreenCloud");
        // hemmed in on every side, he backs straight off and the wall slides him as far as it will
        glm::vec3 away = at - foe;
        away.y = 0;
        away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(1, 0, 0);
        roarHeading = autopilot::BestOpenHeading(at, kStep, away, [&](const glm::vec3& h, const glm::vec3& p) {
            float score = std::min(Flat(p, foe), 2 * kRoarReach);
            if (autopilot::OpenWay(at, h, kRoom)) score += 1.5f;
            for (engine::Object* cloud : clouds)
                if (Flat(p, cloud->Position()) < kCloudKept) score -= 4;
            for (int n = 1; n <= 4; ++n)
                if (engine::Object* port = Shown(world, "port" + std::to_string(n));
                    port && Flat(p, port->Position()) < kGateKept)
                    score -= 4;
            score += 0.5f * glm::dot(h, roarHeading);
            return score;
        });
        return roarHeading;
    }

    /// The way `away` bent toward open ground, where the hero came in, rather than into a corner; still away.
    static glm::vec3 TowardOpenGround(engine::World& world, const glm::vec3& at, glm::vec3 away) {
        if (engine::Object* spawn = world.Find("PlayerSpawn"); spawn && Flat(spawn->Position(), at) > 2) {
            glm::vec3 open = spawn->Position() - at;
            open.y = 0;
            away = glm::normalize(away) + 0.7f * glm::normalize(open);
        }
        return away;
    }

    /// The way `away` turned from any gate within a few metres: backing out through one would leave the fight
    /// and the map behind.
    static glm::vec3 KeptFromGates(engine::World& world, const glm::vec3& at, glm::vec3 away) {
        for (int n = 1; n <= 4; ++n)
            if (engine::Object* port = Shown(world, "port" + std::to_string(n))) {
                glm::vec3 d = at - port->Position();
                d.y = 0;
                const float l = glm::length(d);
                if (l < kGateKept && l > 0.01f) away = glm::normalize(away) + 2.0f * d / l;
            }
        return away;
    }

    /// The way `away` turned from any green cloud near the hero: one costs 15% of the hit points a second, and the
    /// skeleton's slow stalk after its roar leaves time to go round it.
    static glm::vec3 KeptFromClouds(engine::World& world, const glm::vec3& at, glm::vec3 away) {
        for (engine::Object* cloud : world.FindObjectsWithTag("tagGreenCloud")) {
            glm::vec3 d = at - cloud->Position();
            d.y = 0;
            const float l = glm::length(d);
            if (l < kCloudKept && l > 0.01f) away = glm::normalize(away) + 2.0f * d / l;
        }
        return away;
    }

    /// Walks to a chest or a pick-up; one that gets no nearer for a while (out of reach, or not to be picked up)
    /// is passed over from then on. False when it is passed over.
    bool Heading(engine::Object* goal, const glm::vec3& at) {
        const engine::Handle<engine::Object> handle(goal);
        if (passedOver.count({handle.Slot(), handle.Generation()})) return false;
        const float d = Flat(at, goal->Position());
        if (!(handle == goalNow) || d < goalBest - 0.3f) {
            goalNow = handle;
            goalBest = d;
            goalSince = now;
        } else if (now - goalSince > kPatience) {
            passedOver.insert({handle.Slot(), handle.Generation()});
            goalNow = nullptr;
            return false;
        }
        thumb.Toward(autopilot::WayAround(at, goal->Position(), ways));
        return true;
    }

    /// The crystal to stand in: the one whose timer runs, which a player holds to its end, else the nearest. Two
    /// crystals may stand close enough for their rings to meet, and a hero who turned to a blow in one came nearer
    /// the other, went for it and left the first one's time behind.
    static Orvek_Crystal* CrystalToHold(engine::World& world, const glm::vec3& from) {
        Orvek_Crystal* best = nullptr;
        float bestDistance = 1e9f, longest = 0;
        for (auto* c : world.FindObjectsOfType<Orvek_Crystal>()) {
            if (!c->Object().ActiveInHierarchy()) continue;
            float d = Flat(from, c->Object().Position());
            if (c->elapsedTime > longest) {
                longest = c->elapsedTime, best = c;
            } else if (longest <= 0 && d < bestDistance) {
                bestDistance = d, best = c;
            }
        }
        return best;
    }

    /// Whether the monster is one that a crystal sent out to guard it.
    static bool CrystalGuard(engine::World& world, engine::Object* monster) {
        for (auto* c : world.FindObjectsOfType<Orvek_Crystal>())
            for (const auto& guard : c->arrEnemyCom)
                if (guard.Get() == monster) return true;
        return false;
    }

    static engine::Object* NearestChest(engine::World& world, const glm::vec3& from) {
        engine::Object* best = nullptr;
        float bestDistance = 1e9f;
        for (auto* c : world.FindObjectsOfType<TreasureChest>()) {
            if (!c->Object().ActiveInHierarchy() || !c->bAvailable) continue;
            float d = Flat(from, c->Object().Position());
            if (d < bestDistance) bestDistance = d, best = &c->Object();
        }
        return best;
    }

    /// The gate that leads deeper into the mission: never one that leads back to the world map, and the way back
    /// only when there is no other.
    engine::Object* GateOn(engine::World& world) {
        engine::Object* back = nullptr;
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "port" + std::to_string(n);
            engine::Object* port = Shown(world, name);
            const MapPortNode* link = port ? LinkOnward(world, name) : nullptr;
            if (!link) continue;
            if (link->mapKey == previousMap) {
                back = port;
                continue;
            }
            return port;
        }
        return back;
    }

    /// Where the gate of that name leads from this map within the mission, or none for one to the world map.
    static const MapPortNode* LinkOnward(engine::World& world, const std::string& name) {
        auto link = Orvek_S_QuestParse::mapLinkList.find(Orvek_S_LevelManager::mapKey + "|" + world.CurrentSceneName() +
                                                         "|" + name);
        if (link == Orvek_S_QuestParse::mapLinkList.end() || link->second.mapName == "Orvek_UI_Map") return nullptr;
        return &link->second;
    }

    /// Whether the mission's kill star wants more monsters felled than the quest items still to come: each of those
    /// is one kill more, and the last ends the mission, so a hero who only waits for his quarry to stand again
    /// cannot earn it. A player after it goes on to the maps ahead and the monsters he has not met: the boat's
    /// materials ride with two archers a map, and a hero who waited for the first map's archers gathered all seven
    /// there, with twenty monsters felled of the twenty-nine that the star asks. A new player does not count.
    bool KillStarOutOfReachHere() const {
        const auto& quest = Orvek_S_QuestParse::currentQuest;
        if (options.brawl || !quest) return false;
        const int kills = Orvek_S_QuestParse::starConditions_kills - P::currentQuestGainKills;
        const int items = quest->collection_aimNumber - static_cast<int>(Orvek_S_QuestParse::hasQuestItems.size());
        return kills > items;
    }

    /// The gate into a map of the mission that the hero has not been through in this try, or none.
    engine::Object* GateToUnseenMap(engine::World& world) {
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "port" + std::to_string(n);
            engine::Object* port = Shown(world, name);
            const MapPortNode* link = port ? LinkOnward(world, name) : nullptr;
            if (link && !mapsSeen.count(link->mapKey)) return port;
        }
        return nullptr;
    }

    /// Counts the blows each monster takes and how long each boss lasts, from what the scene shows, and notes when
    /// the mission last got anywhere: a blow landed, a quest item or gold gained, time held in a crystal. A boss
    /// lasts from the first blow either way, or the first time it comes within reach of the hero, to its fall.
    void Watch() {
        const size_t items = Orvek_S_QuestParse::hasQuestItems.size();
        const long gold = P::gold();
        float held = 0;
        for (auto* c : s.World().FindObjectsOfType<Orvek_Crystal>()) held += c->elapsedTime;
        if (items != itemsSeen || gold > goldSeen || held > heldSeen) lastHeadway = now;
        itemsSeen = items, goldSeen = gold, heldSeen = held;
        engine::Object* hero = autopilot::Hero(s.World());
        std::set<int> alive;
        for (auto& [id, o] : monsters::RegistrySnapshot()) {
            EnemyController* m = MonsterOf(o);
            if (!m) continue;
            auto found = tracks.find(id);
            if (found != tracks.end() && !(found->second.body == engine::Handle<engine::Object>(o))) {
                tracks.erase(found);  // another map's monster under the same unit id
                found = tracks.end();
            }
            if (found == tracks.end()) {
                if (!m->IsAlive()) continue;
                Track t;
                t.body = o;
                t.last = m->hp;
                t.fromFull = m->hp >= m->HP;
                t.boss = LastsAsBoss(*o, *m);
                found = tracks.emplace(id, t).first;
            }
            Track& t = found->second;
            if (m->IsAlive()) {
                alive.insert(id);
                if (m->hp < t.last - 0.5f) {
                    lastHeadway = now;
                    ++t.hits;
                    if (t.engaged < 0) t.engaged = now;
                }
                if (t.engaged < 0 && hero && Flat(hero->Position(), o->Position()) < kEngaged) t.engaged = now;
                t.last = m->hp;
            }
        }
        for (auto it = tracks.begin(); it != tracks.end();) {
            if (alive.count(it->first)) {
                ++it;
                continue;
            }
            // A monster leaves the roll when it falls, and with its map; only one seen lying dead has fallen.
            const Track& t = it->second;
            engine::Object* body = t.body.Get();
            auto* m = body ? body->GetComponent<EnemyController>() : nullptr;
            const bool fell = m && !m->IsAlive();
            if (fell && t.boss && t.engaged >= 0) {
                ++report.bosses;
                report.bossSeconds += now - t.engaged;
            } else if (fell && t.fromFull && t.hits > 0) {
                ++report.kills;
                report.hits += t.hits + 1;  // the killing blow leaves no hit points to see
            }
            it = tracks.erase(it);
        }
    }

    /// Whether the monster is the mission's boss: one of the great kinds, or the quarry that a quest makes a boss
    /// of, which stands again only after a minute or more.
    bool LastsAsBoss(const engine::Object& o, const EnemyController& m) const {
        return m.bodyStyle == OrvekEnemyBodyStyle::Huge || (IsTarget(o) && m.ReliveTime >= kBossRevival);
    }

    Session& s;
    autopilot::Thumb thumb;
    std::string quest;
    MissionOptions options;
    MissionReport& report;
    double now = 0;
    bool won = false, givingUp = false, deadNow = false, inMission = false;
    bool leaving = false;  // on the way out by the pause board
    double tryStarted = 0, lastHeadway = 0, lastPauseTap = -10;
    size_t itemsSeen = 0;
    long goldSeen = 0;
    float heldSeen = 0;
    double sinceWon = 0;
    double lastDrink = -10;
    double lastTrace = -10;
    double retreatSince = -1;
    double walkingOut = -1;    // when the hero began to walk out by a gate
    glm::vec3 retreatLast{0};  // where the hero stood at the last decision
    int retreatSide = 0;       // the side he backs away to, -1, 0 or 1
    glm::vec3 roarHeading{0};  // the way he last took to keep clear of a roaring skeleton
    std::string mapNow, previousMap;
    std::set<std::string> mapsSeen;  // map keys the hero has been in during this try
    double arrived = 0, quarrySeenAt = -1;
    int rerolls = 0;
    int signTaps = 0;
    /// The monster gone for, and how the chase has gone.
    struct Chase {
        int id = -1;
        float best = 0;  // metres: the nearest the hero has come
        double since = 0;
        int detours = 0;
        glm::vec3 aside{0};
        double asideUntil = -1;
        bool stood = false;  // the hero has stood and waited for it
        double standUntil = -1;
        float hp = -1;         // its hit points when last seen to fall
        double woundedAt = 0;  // when it last lost some, or the hero came within reach
        bool reels = false;    // a quarry made a boss
    } chase;
    autopilot::Way ways;  // how the hero last went round an obstacle
    std::map<int, double> unreachable;
    // Held by handle, never by address: a new pick-up may be made where an old one was.
    engine::Handle<engine::Object> goalNow;
    float goalBest = 0;
    double goalSince = 0;
    std::set<std::pair<uint32_t, uint32_t>> passedOver;  // handles (slot, generation) of what is passed over
    std::map<int, Track> tracks;
    std::map<int, std::pair<double, double>> givenWay;  // unit id to seconds given way and when last counted
};

// "until SCENE" stops the autopilot as soon as that scene is loaded, to look at it; "brawl" plays it as a new player
// would, striking at what comes and drinking nothing.
const playtest::CommandRegistrar play{
    "play", "play mission QUEST [brawl] [until SCENE]", [](Session& s, const std::vector<std::string>& args) -> Result {
        if (args.size() >= 2 && args[0] == "mission") {
            MissionOptions options;
            size_t next = 2;
            if (next < args.size() && args[next] == "brawl") {
                options.brawl = true;
                options.retries = 0;  // a new player's first try is the one that counts
                ++next;
            }
            if (next + 1 < args.size() && args[next] == "until") {
                options.until = args[next + 1];
                next += 2;
            }
            if (next != args.size()) return Fail("usage: play mission QUEST [brawl] [until SCENE]");
            MissionReport report;
            Result result = autopilot::PlayMission(s, args[1], options, &report);
            if (options.until.empty()) {
                std::printf("mission %s\nmission %s\n", autopilot::ReportHeader().c_str(),
                            autopilot::ReportRow(report).c_str());
                std::fflush(stdout);
            }
            return result;
        }
        // Other autopilots register themselves as "play <what>".
        if (!args.empty() && args[0] != "mission")
            if (const playtest::Command* other = playtest::FindCommand("play " + args[0]))
                return (*other)(s, {args.begin() + 1, args.end()});
        return Fail("usage: play mission QUEST [brawl] [until SCENE]");
    }};

}  // namespace

namespace autopilot {

Result PlayMission(Session& s, const std::string& quest, const MissionOptions& options, MissionReport* report) {
    MissionReport own;
    Pilot pilot(s, quest, options, report ? *report : own);
    return pilot.Play();
}

}  // namespace autopilot
