// "stick-mission": plays the rest of a mission from inside its dungeon with the 2D HUD's real controls, as a
// thumb and a finger would, and comes home. The thumb holds the stick toward the nearest monster while the other
// finger taps the attack button; the key button opens a chest in reach; the count-up and the mission's result are
// tapped away; what the reward chest scatters is gathered; and the back button, which the won mission puts where
// the pause button was, takes the hero home. A map left bare before the mission is won is walked out of by the gate
// that leads deeper into the mission, and a fall is retried. It reads the scene to decide and only ever touches.

#include <string>

#include "api/playtest_api.h"
#include "engine/input/touch_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/level_manager.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/enemy_base.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/screens2d/ui_main.h"
#include "stick.h"

namespace {

using namespace stick2d;

constexpr float kStrikeReach = 2.6f;  // metres at which the finger starts striking
constexpr float kLootReach = 14;      // metres within which coins and pick-ups are gathered
constexpr double kTick = 0.1;         // seconds between decisions
constexpr double kLootTime = 6;       // seconds for the reward chest to fall and open
constexpr double kGatherTime = 20;    // seconds at most for picking up what lies about
constexpr double kSettleTime = 1.5;   // seconds for a new map's black cover to fade out
constexpr double kBareFor = 3;        // seconds with no monster about before the hero makes for the next map
constexpr double kStuckFor = 2;       // seconds of walking without getting nearer before a step aside

bool Shown(engine::World& world, const char* name) {
    engine::Object* o = world.Find(name);
    return o && o->ActiveInHierarchy();
}

engine::Object* NearestLoot(engine::World& world, const glm::vec3& from) {
    engine::Object* best = nullptr;
    float bestDistance = kLootReach;
    auto consider = [&](engine::Object& o) {
        const float d = GroundDistance(from, o.Position());
        if (o.ActiveInHierarchy() && d < bestDistance) bestDistance = d, best = &o;
    };
    for (auto* gold : world.FindObjectsOfType<Orvek_S_AutoDetectionGold>()) consider(gold->Object());
    for (auto* item : world.FindObjectsOfType<Orvek_S_AutoDetectionItem>()) consider(item->Object());
    return best;
}

class StickPilot {
public:
    StickPilot(playtest::Session& s, double deadline) : s(s), deadline(deadline) {}

    playtest::Result Play() {
        std::string dungeon = s.World().CurrentSceneName();
        std::string mapKey = Orvek_S_LevelManager::mapKey;
        for (double t = 0; t < deadline; t += kTick) {
            engine::World& world = s.World();
            if (world.CurrentSceneName() != dungeon) {
                // Before the win a gate leads on into the mission's next map, through the loading screen or not.
                const std::string next = world.CurrentSceneName();
                if (!won && (next == "Orvek_UI_Loading" || next.rfind("Orvek_Scene_Jungle", 0) == 0)) {
                    if (next != "Orvek_UI_Loading" && Orvek_S_LevelManager::mapKey != mapKey) {
                        previousKey = mapKey;
                        mapKey = Orvek_S_LevelManager::mapKey;
                        dungeon = next;
                        bare = 0;
                        nearest = 1e9f;
                        settle = kSettleTime;
                    }
                    Lift();
                    s.RunFor(kTick);
                    continue;
                }
                Lift();
                return won ? playtest::Ok() : playtest::Fail("left " + dungeon + " before the mission was won");
            }
            // A finger that comes down while the new map's black cover fades out is not taken by the stick.
            if (settle > 0) {
                settle -= kTick;
            } else {
                Decide(world);
            }
            s.RunFor(kTick);
        }
        Lift();
        return playtest::Fail("the mission in " + dungeon + " was not over within the deadline");
    }

private:
    void Decide(engine::World& world) {
        Orvek_UI_Main* hud = world.FindObjectOfType<Orvek_UI_Main>();
        engine::Object* hero = world.FindWithTag("tagCharacter");
        if (Shown(world, "MINIMAP_COMPLETE01_cancel")) {
            Lift();
            if (engine::Object* cancel = world.Find("MINIMAP_COMPLETE01_cancel"))
                if (auto at = s.ScreenPointOf(*cancel)) s.Tap(*at);
            won = true;
            sinceWon = 0;
            return;
        }
        if (engine::Object* retry = world.Find("MINIMAP_GAMEOVER01_retry"); retry && retry->ActiveInHierarchy()) {
            // A fall starts the mission again from its first map, as a player who presses Retry would.
            Lift();
            if (auto at = s.ScreenPointOf(*retry)) s.Tap(*at);
            return;
        }
        if (Shown(world, "COMPLETE")) {
            Lift();
            s.Tap({20, 20});  // skips a stage of the count-up
            return;
        }
        if (!hud || !hero) return;
        if (won) {
            sinceWon += kTick;
            engine::Object* loot = NearestLoot(world, hero->Position());
            if (loot && sinceWon < kLootTime + kGatherTime) {
                Steer(*hero, loot->Position());
            } else if (Lift(); sinceWon >= kLootTime && hud->backBtn && hud->backBtn->Visible()) {
                s.Tap(kBack);
            }
            return;
        }
        if (hud->GetKey()) {  // a chest in reach
            Lift();
            s.Tap(kKey);
            ++chests;
            return;
        }
        const float most = Orvek_PlayerPref::_HP + Orvek_PlayerPref::HP;
        if (most > 0 && Orvek_PlayerPref::hp < 0.35f * most) s.Tap(kPotion);
        engine::Object* target = NearestMonster(hero->Position());
        if (!target) {
            bare += kTick;
            if (chased) chased = nullptr, nearest = 1e9f, nearestSince = 0;
            if (engine::Object* gate = bare > kBareFor ? GateOn(world) : nullptr) {
                MakeFor(*hero, gate->Position());
            } else {
                Lift();
            }
            return;
        }
        bare = 0;
        if (target != chased) chased = target, nearest = 1e9f, nearestSince = 0;
        MakeFor(*hero, target->Position());
        if (GroundDistance(target->Position(), hero->Position()) < kStrikeReach) s.Tap(kAttack);
    }

    void Steer(engine::Object& hero, const glm::vec3& point) { thumb.Toward(hero.Position(), point); }

    /// The gate that leads deeper into the mission: not the way back to the map, nor to the map just left.
    engine::Object* GateOn(engine::World& world) const {
        for (int n = 1; n <= 4; ++n) {
            const std::string name = "port" + std::to_string(n);
            engine::Object* port = world.Find(name);
            if (!port || !port->ActiveInHierarchy()) continue;
            auto link = Orvek_S_QuestParse::mapLinkList.find(Orvek_S_LevelManager::mapKey + "|" +
                                                             world.CurrentSceneName() + "|" + name);
            if (link == Orvek_S_QuestParse::mapLinkList.end() || link->second.mapName == "Orvek_UI_Map") continue;
            if (link->second.mapKey != previousKey) return port;
        }
        return nullptr;
    }

    /// Walks toward a monster or a gate; one that comes no nearer for a while (a rock or a wall between) is gone round
    /// by a step to the side, one side and then the other.
    void MakeFor(engine::Object& hero, const glm::vec3& goal) {
        const float d = GroundDistance(hero.Position(), goal);
        if (d < nearest - 0.3f) nearest = d, nearestSince = 0;
        nearestSince += kTick;
        if (nearestSince > kStuckFor && d > kStrikeReach) {
            nearest = d;
            nearestSince = 0;
            asideFor = 1;
            glm::vec3 toward = goal - hero.Position();
            aside = hero.Position() + glm::vec3(-toward.z, 0, toward.x) * (++detours % 2 ? 1.0f : -1.0f);
        }
        if (asideFor > 0) {
            asideFor -= kTick;
            return Steer(hero, aside);
        }
        Steer(hero, goal);
    }
    void Lift() { thumb.Lift(); }

    playtest::Session& s;
    double deadline;
    Thumb thumb{s};
    bool won = false;
    double sinceWon = 0;
    int chests = 0;
    std::string previousKey;           // the map key of the mission's map the hero came from
    double bare = 0;                   // seconds with no monster left about
    double settle = 0;                 // seconds left before the hero acts in the map just entered
    engine::Object* chased = nullptr;  // compared only, never followed: the monster last made for
    float nearest = 1e9f;              // metres: the nearest the hero has come to what he makes for
    double nearestSince = 0, asideFor = 0;
    glm::vec3 aside{0};
    int detours = 0;
};

// stick-mission SECONDS: plays until the dungeon is left after a win, failing at the deadline or on leaving it
// unwon.
const playtest::CommandRegistrar stickMission{"stick-mission", "stick-mission SECONDS",
                                              [](playtest::Session& s, const std::vector<std::string>& args) {
                                                  double seconds = 0;
                                                  try {
                                                      seconds = args.size() == 1 ? std::stod(args[0]) : 0;
                                                  } catch (...) {
                                                  }
                                                  if (seconds <= 0)
                                                      return playtest::Fail("usage: stick-mission SECONDS");
                                                  return StickPilot(s, seconds).Play();
                                              }};

}  // namespace
