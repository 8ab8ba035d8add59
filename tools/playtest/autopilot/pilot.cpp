/*
 * Finds the hero, the HUD, monsters and loot in the running scene and turns decisions about them
 * into touches on the playtest session. The lookups return raw pointers, null when nothing fits,
 * and the touch helpers accept null objects and answer false, so calls can be chained without
 * checks between them. Taps and drags run a whole gesture before returning, whereas the thumb
 * keeps its finger down between calls until it is lifted. Two formatters lay out the mission
 * table, and small readers wait for a scene or take a level from a quest document.
 */
#include "pilot.h"

#include <cstdio>
#include <limits>
#include <pugixml.hpp>

#include "engine/assets/resources.h"
#include "engine/input/touch.h"
#include "engine/input/touch_feed.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/enemy_base.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/screens/flow/hud.h"

namespace autopilot {

namespace {
// How far from the wheel's middle the thumb presses, in logical pixels: beyond the knob's reach, so that the hero
// walks, and well inside the wheel's collider.
constexpr float kThumbReach = 60;
}  // namespace

engine::Object* Hero(engine::World& world) {
    // In co-op every member has an avatar here; the player's own is the one with a HUD.
    Orvek_PlayerCom* first = nullptr;
    for (auto* hero : world.FindObjectsOfType<Orvek_PlayerCom>()) {
        if (hero->Hud()) return hero->selfObj;
        if (!first) first = hero;
    }
    // Without a HUD on any avatar, the first one found stands in, so null means that the scene has
    // no avatar at all.
    return first ? first->selfObj : nullptr;
}

Orvek_UI_V_Main* Hud(engine::World& world) { return world.FindObjectOfType<Orvek_UI_V_Main>(); }

engine::Object* Shown(engine::World& world, const std::string& name) {
    engine::Object* o = world.Find(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

bool TapShown(playtest::Session& s, const std::string& name) { return TapShown(s, Shown(s.World(), name)); }

// Tests activity again because callers may hand over an object that did not come through Shown,
// and takes null so that a failed lookup simply yields false.
bool TapShown(playtest::Session& s, engine::Object* o) {
    if (!o || !o->ActiveInHierarchy()) return false;
    auto point = s.ScreenPointOf(*o);
    if (!point) return false;
    s.Tap(*point);
    return true;
}

bool TapHud(playtest::Session& s, Orvek_UI_V_Main& hud, engine::Object* control) {
    if (!control || !control->ActiveInHierarchy()) return false;
    engine::Object* eye = hud.cmr.Get();
    engine::Camera* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return false;
    // The conversion to vec2 drops the depth and keeps the pixel position.
    glm::vec2 point(camera->WorldToScreenPoint(control->Position()));
    glm::vec2 screen(engine::Input::ScreenSize());
    if (point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y) return false;
    s.Tap(point);
    return true;
}

// The column widths mirror those in ReportRow, where time's 7 is 4 digits of minutes, a colon and
// 2 of seconds; change both together.
std::string ReportHeader() {
    char line[160];
    std::snprintf(line, sizeof line, "%-15s %3s %3s %7s %6s %7s %6s %8s %5s %5s %6s", "quest", "lv", "to", "time",
                  "deaths", "potions", "felled", "gold", "stars", "hits", "boss_s");
    return line;
}

// Seconds are cut to whole ones before the split, so 754.9 prints as 12:34. Gold is the difference
// over the mission and carries its sign, as in +120 or -35.
std::string ReportRow(const MissionReport& r) {
    // Averages per fallen monster: 7 hits over 2 kills print as 3.5. With no kills, or no bosses
    // below, the column shows 0 instead of dividing by zero.
    const double hits = r.kills ? static_cast<double>(r.hits) / r.kills : 0;
    const double boss = r.bosses ? r.bossSeconds / r.bosses : 0;
    char line[200];
    std::snprintf(line, sizeof line, "%-15s %3d %3d %4d:%02d %6d %7d %6d %+8ld %5d %5.1f %6.0f%s", r.quest.c_str(),
                  r.levelBefore, r.levelAfter, static_cast<int>(r.seconds) / 60, static_cast<int>(r.seconds) % 60,
                  r.deaths, r.potions, r.felled, r.goldAfter - r.goldBefore, r.stars, hits, boss,
                  r.won          ? ""
                  : r.leaves > 0 ? "  left"
                                 : "  lost");
    return line;
}

// Searches depth first and does not test the root itself. A match deep under the first child
// therefore wins over a direct second child of the same name.
engine::Object* Descendant(engine::Object& root, const std::string& name) {
    for (engine::Object* child : root.Children()) {
        if (child->Name() == name) return child;
        if (engine::Object* below = Descendant(*child, name)) return below;
    }
    return nullptr;
}

bool Drag(playtest::Session& s, engine::Object* from, engine::Object* to) {
    if (!from || !to) return false;
    // Both ends are fixed before the finger goes down, so a missing one leaves no touch behind,
    // and a target that moves during the swipe is not followed.
    auto a = s.ScreenPointOf(*from), b = s.ScreenPointOf(*to);
    if (!a || !b) return false;
    constexpr int kSteps = 15;  // a quick swipe of a thumb
    engine::TouchFeed& feed = s.Touches();
    int finger = feed.FreeId(0);
    feed.Press(finger, *a);
    s.Step();
    // Counting from 1 to kSteps puts the third move at 3/15, a fifth of the way, and the last
    // exactly on the target before the release. The step after each move lets the game run with
    // the finger there.
    for (int i = 1; i <= kSteps; ++i) {
        feed.Move(finger, glm::mix(*a, *b, static_cast<float>(i) / kSteps));
        s.Step();
    }
    feed.Release(finger, *b);
    s.Step();
    return true;
}

bool WaitForScene(playtest::Session& s, const std::string& scene, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
        if (s.World().CurrentSceneName() == scene || s.World().IsSceneLoaded(scene)) return true;
        s.RunFor(0.1);
    }
    return false;
}

// Reads the first run of digits in the attribute, so "Level: 12" gives 12. A missing element or
// attribute reads as an empty string in pugixml and ends at 0, like a document that does not
// parse.
int QuestLevel(const engine::TextAsset& document) {
    pugi::xml_document doc;
    if (!doc.load_string(document.Text().c_str())) return 0;
    std::string level = doc.document_element().child("QuestText").attribute("level").as_string();
    auto digit = level.find_first_of("0123456789");
    return digit == std::string::npos ? 0 : std::atoi(level.c_str() + digit);
}

// Goes through the static enemy list, hence the unused world. Distance is measured on the ground
// plane, so height does not count, and on a tie the earlier entry stays.
engine::Object* NearestMonster(engine::World&, const glm::vec3& from) {
    if (!Orvek_EnemyWaveController::enemyList) return nullptr;
    engine::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& [id, handle] : *Orvek_EnemyWaveController::enemyList) {
        engine::Object* o = handle.Get();
        if (!o || !o->ActiveInHierarchy()) continue;
        auto* monster = o->GetComponent<Orvek_EnemyCom>();
        if (!monster || !monster->IsAlive()) continue;
        float d = glm::distance(glm::vec2(from.x, from.z), glm::vec2(o->Position().x, o->Position().z));
        if (d < bestDistance) {
            bestDistance = d;
            best = o;
        }
    }
    return best;
}

engine::Object* NearestLoot(engine::World& world, const glm::vec3& from, float reach) {
    engine::Object* best = nullptr;
    // Starting from the reach makes it the limit too: loot at exactly that distance is left out.
    // Coins are considered first and win a tie with an item.
    float bestDistance = reach;
    auto consider = [&](engine::Object& o) {
        if (!o.ActiveInHierarchy()) return;
        float d = glm::distance(glm::vec2(from.x, from.z), glm::vec2(o.Position().x, o.Position().z));
        if (d < bestDistance) {
            bestDistance = d;
            best = &o;
        }
    };
    for (auto* gold : world.FindObjectsOfType<Orvek_S_AutoDetectionGold>()) consider(gold->Object());
    for (auto* item : world.FindObjectsOfType<Orvek_S_AutoDetectionItem>()) consider(item->Object());
    return best;
}

// Returns true with the thumb lifted once the hero stands on the point, so true means that
// steering worked, not that the finger is down. The early false returns leave the finger as it
// was.
bool Thumb::Toward(const glm::vec3& point) {
    engine::World& world = s.World();
    Orvek_UI_V_Main* hud = Hud(world);
    engine::Object* hero = Hero(world);
    engine::Object* wheel = hud ? hud->wheelBGObj.Get() : nullptr;
    engine::Camera* camera = hud && hud->cmr.Get() ? hud->cmr.Get()->GetComponent<engine::Camera>() : nullptr;
    if (!hero || !wheel || !camera) return false;
    auto centre = s.ScreenPointOf(*wheel);
    if (!centre) return false;
    // The knob's offset on the HUD's own ground is the way the hero walks in the world, so the push is read
    // through the HUD's camera, never through the play camera's lens, which turns a goal behind it around.
    glm::vec3 ground = point - hero->Position();
    ground.y = 0;
    // Normalizing a zero vector would give NaN, so arrival is handled before the division.
    if (glm::length(ground) < 1e-3f) {
        Lift();
        return true;
    }
    // Only the direction counts. From a hero at (2, 0, 3) to a point at (5, 4, 7) the ground
    // vector is (3, 0, 4), which puts the knob point (0.18, 0, 0.24) from the wheel.
    const glm::vec3 knob = wheel->Position() + glm::normalize(ground) * 0.3f;
    glm::vec2 way =
        glm::vec2(camera->WorldToScreenPoint(knob)) - glm::vec2(camera->WorldToScreenPoint(wheel->Position()));
    // The two points can fall on the same pixel position, which leaves no direction to normalize.
    if (glm::length(way) < 1e-3f) {
        Lift();
        return true;
    }
    finger.HoldAt(*centre + glm::normalize(way) * kThumbReach);
    return true;
}

}  // namespace autopilot
