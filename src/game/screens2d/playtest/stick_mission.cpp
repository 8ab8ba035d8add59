// "stick-mission": plays the rest of a mission from inside its dungeon with the 2D HUD's real controls, as a
// thumb and a finger would, and comes home. The thumb holds the stick toward the nearest monster while the other
// finger taps the attack button; the key button opens a chest in reach; the count-up and the mission's result are
// tapped away; what the reward chest scatters is gathered; and the back button, which the won mission puts where
// the pause button was, takes the hero home. It reads the scene to decide and only ever touches.

#include <string>

#include "api/playtest_api.h"
#include "engine/input/touch_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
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
        const std::string dungeon = s.World().CurrentSceneName();
        for (double t = 0; t < deadline; t += kTick) {
            engine::World& world = s.World();
            if (world.CurrentSceneName() != dungeon) {
                Lift();
                return won ? playtest::Ok() : playtest::Fail("left " + dungeon + " before the mission was won");
            }
            Decide(world);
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
            Lift();
            return;
        }
        Steer(*hero, target->Position());
        if (GroundDistance(target->Position(), hero->Position()) < kStrikeReach) s.Tap(kAttack);
    }

    void Steer(engine::Object& hero, const glm::vec3& point) { thumb.Toward(hero.Position(), point); }
    void Lift() { thumb.Lift(); }

    playtest::Session& s;
    double deadline;
    Thumb thumb{s};
    bool won = false;
    double sinceWon = 0;
    int chests = 0;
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
