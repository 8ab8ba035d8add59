// Play-script keys that read the profile's containers, currencies and skill points and the hero's steering; a
// finger that stays down across commands ("hold", "lift"); walks with the 2D HUD's stick ("stick-walk", "stick-to");
// and a command that reads the profile again from the save files, as the next start of the game would.

#include <cstdio>
#include <functional>
#include <string>

#include "api/playtest_api.h"
#include "engine/input/touch_feed.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/scene_ops.h"
#include "game/hero/controller/player_com.h"
#include "game/hero/enemy_base.h"
#include "stick.h"

namespace {

using P = Orvek_PlayerPref;

/// "slot:serial" for every item, in slot order, joined by ";"; a stack adds "x" and its count, a rune "+" and
/// its kind and level.
std::string Listing(const ItemList& list) {
    std::string out;
    for (const auto& [slot, item] : list) {
        if (!item) continue;
        if (!out.empty()) out += ';';
        out += std::to_string(slot) + ":" + item->serial;
        if (item->stoneIndex == 11)
            out += "x" + std::to_string(item->stoneLevel);
        else if (item->stoneIndex >= 0)
            out += "+" + P::StoneKindIndexToName(item->stoneIndex) + std::to_string(item->stoneLevel);
    }
    return out.empty() ? "-" : out;
}

std::optional<std::string> Loaded(std::string value) {
    if (!P::tempInited) return std::nullopt;
    return value;
}

const playtest::KeyRegistrar package{"package", [](engine::World&) { return Loaded(Listing(P::packageItemList)); }};
const playtest::KeyRegistrar equip{"equip", [](engine::World&) { return Loaded(Listing(P::equipmentItemList)); }};
const playtest::KeyRegistrar storage{"storage", [](engine::World&) { return Loaded(Listing(P::storageItemList)); }};
const playtest::KeyRegistrar gold{"gold", [](engine::World&) { return Loaded(std::to_string(P::gold())); }};
const playtest::KeyRegistrar diamond{"diamond", [](engine::World&) { return Loaded(std::to_string(P::diamond())); }};
const playtest::KeyRegistrar handWeapon{"handWeapon",
                                        [](engine::World&) { return Loaded(std::to_string(P::handWeaponIndex)); }};
// Spent and unspent points, then every skill's level: "4/2:3,1,0,...".
const playtest::KeyRegistrar skills{"skills", [](engine::World&) {
                                        std::string out = std::to_string(P::passiveSkillPointUsed) + "/" +
                                                          std::to_string(P::passiveSkillPoint) + ":";
                                        for (size_t i = 0; i < P::passiveSkillNodes.size(); ++i)
                                            out += (i ? "," : "") + std::to_string(P::passiveSkillNodes[i].lv);
                                        return Loaded(out);
                                    }};

// The hero's totals and what he wears, for weighing him against a quest: "lv 36 hp 3120 ap 310-402 dp 250 stg 80
// | 0:helmet_warrior_0011@35 ...", each piece with its level.
const playtest::KeyRegistrar stats{
    "stats", [](engine::World&) {
        char head[160];
        std::snprintf(head, sizeof head, "lv %d hp %.0f ap %.0f-%.0f dp %.0f stg %.0f |", P::lv, P::_HP + P::HP,
                      P::_AP + P::APMin, P::_AP + P::APMax, P::_DP + P::DP, P::_STG + P::STG);
        std::string out = head;
        for (const auto& [slot, item] : P::equipmentItemList)
            if (item) out += " " + std::to_string(slot) + ":" + item->serial + "@" + std::to_string(item->lv);
        return Loaded(out);
    }};

// Where the hero stands, "x,z" to a tenth of a unit, and the clip his model plays.
const playtest::KeyRegistrar heroAt{"heroAt", [](engine::World& world) -> std::optional<std::string> {
                                        engine::Object* hero = world.FindWithTag("tagCharacter");
                                        if (!hero) return std::nullopt;
                                        char text[64];
                                        std::snprintf(text, sizeof text, "%.1f,%.1f", hero->Position().x,
                                                      hero->Position().z);
                                        return std::string(text);
                                    }};
const playtest::KeyRegistrar heroClip{"heroClip", [](engine::World& world) -> std::optional<std::string> {
                                          engine::Object* hero = world.FindWithTag("tagCharacter");
                                          if (!hero) return std::nullopt;
                                          for (int i = 0; i < hero->ChildCount(); ++i) {
                                              std::string clip = sceneops::PlayingClip(hero->Child(i));
                                              if (!clip.empty()) return clip;
                                          }
                                          return std::string("-");
                                      }};

// The direction the hero is steered in, "x,z".
const playtest::KeyRegistrar heroMove{"heroMove", [](engine::World& world) -> std::optional<std::string> {
                                          engine::Object* hero = world.FindWithTag("tagCharacter");
                                          if (!hero) return std::nullopt;
                                          for (auto& c : hero->Components())
                                              if (auto* h = dynamic_cast<Orvek_PlayerCom*>(c.get())) {
                                                  char text[64];
                                                  std::snprintf(text, sizeof text, "%.1f,%.1f", h->curMoveDir.x,
                                                                h->curMoveDir.z);
                                                  return std::string(text);
                                              }
                                          return std::nullopt;
                                      }};

std::optional<float> Num(const std::string& s) {
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        return used == s.size() ? std::optional<float>(v) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

int heldFinger = -1;
glm::vec2 heldAt{0};

// hold X Y TO_X TO_Y: a finger comes down at (X, Y), slides to (TO_X, TO_Y) in a quarter of a second and stays.
const playtest::CommandRegistrar hold{"hold", "hold X Y TO_X TO_Y",
                                      [](playtest::Session& s, const std::vector<std::string>& args) {
                                          if (args.size() != 4 || heldFinger >= 0)
                                              return playtest::Fail("usage: hold X Y TO_X TO_Y, one at a time");
                                          float v[4];
                                          for (size_t i = 0; i < 4; ++i) {
                                              auto n = Num(args[i]);
                                              if (!n) return playtest::Fail("usage: hold X Y TO_X TO_Y");
                                              v[i] = *n;
                                          }
                                          engine::TouchFeed& feed = s.Touches();
                                          heldFinger = feed.FreeId(0);
                                          const glm::vec2 from{v[0], v[1]}, to{v[2], v[3]};
                                          feed.Press(heldFinger, from);
                                          s.Step();
                                          for (int i = 1; i <= 15; ++i) {
                                              feed.Move(heldFinger, glm::mix(from, to, static_cast<float>(i) / 15));
                                              s.Step();
                                          }
                                          heldAt = to;
                                          return playtest::Ok();
                                      }};

const playtest::CommandRegistrar lift{"lift", "lift", [](playtest::Session& s, const std::vector<std::string>& args) {
                                          if (!args.empty() || heldFinger < 0)
                                              return playtest::Fail("usage: lift, after hold");
                                          engine::TouchFeed& feed = s.Touches();
                                          feed.Release(heldFinger, heldAt);
                                          heldFinger = -1;
                                          s.Step();
                                          return playtest::Ok();
                                      }};

constexpr float kStrikeReach = 2.2f;  // metres at which the other finger strikes a monster on the way

/// A thumb on the 2D HUD's stick steers the hero to a point of the ground and lets go within `arrived` metres of
/// it; with `strike`, the other finger taps the attack button whenever a monster stands in reach. Fails when the
/// hero stops getting nearer for a second and a half; an exit on the way ends it where it leads.
playtest::Result StickWalk(playtest::Session& s, glm::vec2 goal, float arrived, bool strike) {
    const std::string scene = s.World().CurrentSceneName();
    stick2d::Thumb thumb(s);
    float best = 1e9f;
    double stuck = 0;
    for (double t = 0; t < 60; t += 0.1) {
        if (s.World().CurrentSceneName() != scene) return playtest::Ok();
        engine::Object* hero = s.World().FindWithTag("tagCharacter");
        if (!hero) return playtest::Fail("no hero in " + scene);
        const glm::vec3 from = hero->Position();
        const float left = glm::distance(glm::vec2(from.x, from.z), goal);
        if (left < arrived) return playtest::Ok();
        const bool fighting = strike && stick2d::NearestMonster(from, kStrikeReach);
        if (left < best - 0.05f) {
            best = left;
            stuck = 0;
        } else if (!fighting && (stuck += 0.1) > 1.5) {
            return playtest::Fail("the hero stopped " + std::to_string(left) + " m short");
        }
        thumb.Toward(from, {goal.x, from.y, goal.y});
        if (fighting) s.Tap(stick2d::kAttack);
        s.RunFor(0.1);
    }
    return playtest::Fail("the walk took longer than a minute");
}

/// The stick toward the nearest living monster within `radius` metres and the attack button in reach, until none
/// is left there; a potion when health runs low. Fails after a minute, or when the hero falls.
playtest::Result StickClear(playtest::Session& s, float radius) {
    const std::string scene = s.World().CurrentSceneName();
    stick2d::Thumb thumb(s);
    for (double t = 0; t < 60; t += 0.1) {
        engine::Object* hero = s.World().FindWithTag("tagCharacter");
        if (!hero || s.World().CurrentSceneName() != scene) return playtest::Fail("the hero left " + scene);
        if (P::hp <= 0) return playtest::Fail("the hero fell in " + scene);
        engine::Object* foe = stick2d::NearestMonster(hero->Position(), radius);
        if (!foe) return playtest::Ok();
        if (P::hp < 0.35f * (P::HP + P::_HP)) s.Tap(stick2d::kPotion);
        // The thumb stays on the stick toward the foe while the other finger strikes, so each swing faces it.
        thumb.Toward(hero->Position(), foe->Position());
        if (stick2d::GroundDistance(hero->Position(), foe->Position()) < kStrikeReach) s.Tap(stick2d::kAttack);
        s.RunFor(0.1);
    }
    return playtest::Fail("monsters still stood about after a minute");
}

// stick-walk X Z: walks the hero to a point of the ground with the 2D HUD's stick.
const playtest::CommandRegistrar stickWalk{
    "stick-walk", "stick-walk X Z", [](playtest::Session& s, const std::vector<std::string>& args) {
        auto x = args.size() == 2 ? Num(args[0]) : std::nullopt, z = args.size() == 2 ? Num(args[1]) : std::nullopt;
        if (!x || !z || heldFinger >= 0) return playtest::Fail("usage: stick-walk X Z, with no finger held");
        return StickWalk(s, {*x, *z}, 0.6f, false);
    }};

// stick-to OBJECT: walks the hero with the 2D HUD's stick up to the nearest active object of that name (a chest,
// an exit), striking what stands in the way; an exit ends it in the scene it leads to.
const playtest::CommandRegistrar stickTo{
    "stick-to", "stick-to OBJECT", [](playtest::Session& s, const std::vector<std::string>& args) {
        if (args.size() != 1 || heldFinger >= 0) return playtest::Fail("usage: stick-to OBJECT, with no finger held");
        engine::Object* hero = s.World().FindWithTag("tagCharacter");
        if (!hero) return playtest::Fail("no hero in " + s.World().CurrentSceneName());
        engine::Object* goal = nullptr;
        float nearest = 1e9f;
        std::function<void(engine::Object&)> consider = [&](engine::Object& o) {
            if (!o.ActiveSelf()) return;
            const float d = glm::distance(hero->Position(), o.Position());
            if (o.Name() == args[0] && d < nearest) nearest = d, goal = &o;
            for (engine::Object* c : o.Children()) consider(*c);
        };
        for (engine::Object* root : s.World().Roots()) consider(*root);
        if (!goal) return playtest::Fail("no " + args[0] + " in " + s.World().CurrentSceneName());
        // An exit is walked into until it leads away; anything else is walked up to.
        const float arrived = args[0].starts_with("port") ? 0.05f : 1.4f;
        return StickWalk(s, {goal->Position().x, goal->Position().z}, arrived, true);
    }};

// stick-clear RADIUS: beats, with the 2D HUD's stick and attack button, every monster within RADIUS metres of
// the hero, as a player clears the ground before he kneels at a chest.
const playtest::CommandRegistrar stickClear{
    "stick-clear", "stick-clear RADIUS", [](playtest::Session& s, const std::vector<std::string>& args) {
        auto radius = args.size() == 1 ? Num(args[0]) : std::nullopt;
        if (!radius || *radius <= 0 || heldFinger >= 0)
            return playtest::Fail("usage: stick-clear RADIUS, with no finger held");
        return StickClear(s, *radius);
    }};

const playtest::CommandRegistrar reload{"reload-profile", "reload-profile",
                                        [](playtest::Session&, const std::vector<std::string>& args) {
                                            if (!args.empty()) return playtest::Fail("usage: reload-profile");
                                            // What a new start finds: nothing in memory, everything from the files.
                                            P::equipmentItemList.clear();
                                            P::packageItemList.clear();
                                            P::storageItemList.clear();
                                            P::tempInited = false;
                                            P::InitOrvek_PlayerPref();
                                            return playtest::Ok();
                                        }};

}  // namespace
