// Keys and commands for co-op fights in play scripts.
//
// Keys: "coopAvatars" the members with an avatar in this dungeon, "coopMonsters" the networked monsters,
// "coopDeaths" the monster deaths this game has seen since its dungeon began, "coopBalls" the quest items
// collected, "coopRevive" the death screen's seconds left (none while it is not up), "coopMaster" 1 on the room
// master.
//
// "coopOwned" the monsters whose owner is in the room, "coopAnkhs" the ankhs in the backpack, "coopAllDone" 1 once
// every member still in the room has said "coop-done" as many times as this one, "coopBallsFlying" the quest items
// on their way to this game's hero, "coopPotions" the potions drunk in this mission, "coopWonIn" the seconds that
// the won mission took (none before it is won).
//
// Commands: "coop-fight-room SCENE SECONDS" quick-matches as the map's Quick Game does and follows the room's start
// into SCENE (the stand-in for the quest's dungeon while a test dungeon is fought in), leaving the quest, the router
// and the save as they were; "coop-fight SECONDS [QUEST_ITEMS]" steers this member's hero at the nearest monster (a
// boss's guards first while he is short of the kill star) and attacks, drinking a potion when he is low and keeping out
// of a skeleton's roar and an ancient slime's rush, until the time is up, the mission is won or this member has that
// many quest items; "coop-hold SECONDS" stands still; "coop-aid SECONDS" strikes down the monsters round a fallen mate,
// walks to the mate and presses the aid kit until the mate stands again; "coop-guard SECONDS" stands and strikes down
// the monsters that come near until a mate has fallen, and fails at the deadline; "coop-until
// dead|alive|mate-dead|mate-alive SECONDS" stands still until this member's hero, or a mate's, is so; "coop-go X Z
// SECONDS" steers the hero toward a point until it is there or the time is up; "coop-done" lets the hero's last swing
// land and then tells the room that this member has played its part, as a user variable of its own that goes through
// the server in order with everything the member sent before; "coop-hold-until KEY VALUE SECONDS" stands still until
// the key reads VALUE, and fails at the deadline. Games that run at different speeds on a busy machine meet that way:
// "coop-done" and then "coop-hold-until coopAllDone 1" holds each until all have stopped, with all their blows landed.
// What an owner sends in answer to those blows (the quest item of a monster that another member killed) may still be on
// its way then: a second "coop-done" and wait meets again once every member has heard all the others' blows, so that
// all the answers have come too. A member that has left no longer counts, so the last ones are not held by the first to
// go.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "api/playtest_api.h"
#include "autopilot/pilot.h"
#include "autopilot/ways.h"
#include "engine/animation/animation.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/fight/game_over_multi.h"
#include "game/coop/fight/warrior_network.h"
#include "game/coop/quick_match.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/quest_parse.h"
#include "game/monsters/bosses/ancient_slime.h"
#include "game/monsters/bosses/skeleton_boss.h"
#include "game/monsters/controller/enemy_controller.h"
#include "game/monsters/loot/ground_loot.h"
#include "game/screens/flow/hud.h"
#include "game/screens/flow/world_map.h"
#include "net/requests.h"

namespace {

using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

// Far above the game's own user variables (level and gear level).
constexpr int kDoneVariable = 90;
int timesSaidDone = 0;  // this member's "coop-done"s, the value of its variable

struct Deaths {
    std::map<int, bool> alive;
    int seen = 0;
    const void* registry = nullptr;
} deaths;

std::optional<double> Seconds(const std::string& text) {
    double v = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc()) return std::nullopt;
    return v;
}

engine::Object* MyAvatar() {
    auto& users = Orvek_UserManager::Instance();
    return users.GetUserObject(users.GetMySelfID());
}

engine::Object* FallenMate() {
    auto& users = Orvek_UserManager::Instance();
    for (const auto& [id, user] : users.Members())
        if (id != users.GetMySelfID() && !user.IsAlive() && user.Obj()) return user.Obj();
    return nullptr;
}

/// Whether the hero has a potion to drink and its button shows.
bool CanDrink(const Orvek_UI_V_Main& hud) {
    auto potions = Orvek_PlayerPref::equipmentItemList.find(9);
    const bool carrying =
        potions != Orvek_PlayerPref::equipmentItemList.end() && potions->second && potions->second->stoneLevel > 0;
    engine::Object* button = hud.bloodBottleBGObj.Get();
    return carrying && button && button->ActiveInHierarchy();
}

/// The hero is in the middle of a swing or a skill, whose blow may still land.
bool Swinging() {
    engine::Object* me = MyAvatar();
    auto* hero = me ? me->GetComponent<Orvek_PlayerCom>() : nullptr;
    if (!hero || Orvek_PlayerPref::hp < 1) return false;
    if (hero->attackKind != 0) return true;  // cleared once he stands or runs again
    const OrvekPlayerStatus status = hero->playerStatus[static_cast<std::size_t>(hero->statusLayer & 3)];
    return hero->statusLayer != 0 && (status == OrvekPlayerStatus::Attack || status == OrvekPlayerStatus::Skill);
}

// After its roar the skeleton stalks for five seconds, ready for a blow that fells a hero outright; a player who
// has seen the roar keeps out of its reach until that is over. A copy runs no decisions, so the roar is read from
// the clips that the owner plays.
constexpr float kRoarKeepAway = 5.5f;  // metres from the skeleton
constexpr int kRoarSteps = 9 * 60;     // the roar, the stalk and a little more

/// A roaring or stalking skeleton near the hero, or nullptr.
engine::Object* RoaringSkeleton(const glm::vec3& at, int step) {
    static std::map<int, int> roaredAt;  // a skeleton's enemy id to the step at which its roar was last seen
    engine::Object* near = nullptr;
    for (const auto& record : Orvek_EnemyManager::Instance().Enemies()) {
        engine::Object* o = record.Obj();
        auto* boss = o ? o->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>() : nullptr;
        if (!boss || !boss->IsAlive()) continue;
        engine::Animation* clips = boss->Anim();
        auto seen = roaredAt.find(record.ID());
        if (clips && (clips->IsPlaying("Skill_Roar") || clips->IsPlaying("Skill_RoarAttack")))
            seen = roaredAt.insert_or_assign(record.ID(), step).first;
        if (seen != roaredAt.end() && (seen->second > step || step - seen->second > kRoarSteps)) {
            roaredAt.erase(seen);
            continue;
        }
        if (seen != roaredAt.end() && std::hypot(o->Position().x - at.x, o->Position().z - at.z) < kRoarKeepAway)
            near = o;
    }
    return near;
}

/// The heading that takes the hero at `at` out of the way of a roaring skeleton's blow, which falls 2.5 m ahead of
/// it: of the ways open for a few strides, the one that ends farthest from where the blow falls, with room to go on
/// beyond. Backing off or turning aside blindly, he was pinned against a wall or a rock in front of it. The way last
/// taken (`last`) is kept while it is about as good, so that he does not waver between two.
glm::vec3 ClearOfBlow(const glm::vec3& at, engine::Object& skeleton, glm::vec3& last) {
    constexpr float kStride = 2.5f;  // metres ahead at which a heading is judged
    constexpr float kRoom = 5;       // metres of open way beyond that count as room to go on
    glm::vec3 facing = skeleton.Forward();
    facing.y = 0;
    facing = glm::length(facing) > 0.01f ? glm::normalize(facing) : glm::vec3(0, 0, 1);
    const glm::vec3 blow = skeleton.Position() + 2.5f * facing;
    glm::vec3 away = at - skeleton.Position();
    away.y = 0;
    away = glm::length(away) > 0.01f ? glm::normalize(away) : glm::vec3(1, 0, 0);
    last = autopilot::BestOpenHeading(at, kStride, away, [&](const glm::vec3& h, const glm::vec3& p) {
        float score = std::min(std::hypot(p.x - blow.x, p.z - blow.z), 6.0f);
        if (autopilot::OpenWay(at, h, kRoom)) score += 1.5f;
        score += 0.5f * glm::dot(h, last);
        return score;
    });
    return last;
}

/// The way aside out of an ancient slime's rush, when one that is rushing has the hero at `at` in its path, or
/// nullopt. Each of the rush's three blows takes a share of what life he has left, and with the poison of the
/// boss's stone little is left after the third; the rush keeps straight on, so a step aside clears it.
std::optional<glm::vec3> AsideFromRush(const glm::vec3& at) {
    for (const auto& record : Orvek_EnemyManager::Instance().Enemies()) {
        engine::Object* o = record.Obj();
        auto* slime = o ? o->GetComponent<Orvek_EnemyCom_Huge_AncientSlime>() : nullptr;
        engine::Animation* clips = slime && slime->IsAlive() ? slime->Anim() : nullptr;
        if (!clips || !clips->IsPlaying(slime->m_skillSprintAnimName)) continue;
        glm::vec3 facing = o->Forward();
        facing.y = 0;
        glm::vec3 to = at - o->Position();
        to.y = 0;
        const float d = glm::length(to);
        if (glm::length(facing) < 0.01f || d < 0.01f) continue;
        facing = glm::normalize(facing);
        // Its reach with a stride of its rush to spare, and a wider angle than its blows' for the same reason.
        if (d > slime->m_attackDisRangeSprint + 2 || glm::dot(facing, to / d) < std::cos(glm::radians(50.0f))) continue;
        glm::vec3 aside(facing.z, 0, -facing.x);
        if (glm::dot(aside, to) < 0) aside = -aside;
        return aside;
    }
    return std::nullopt;
}

/// What a hero after the kill star strikes instead of `nearest`: while he has felled fewer than it asks, a boss's
/// guard within a few strides before the boss, whose fall ends the mission. Its guards stand again, so there are
/// always some to fell.
engine::Object* GuardsFirst(engine::Object* nearest, engine::Object& me) {
    constexpr float kGuardsReach = 8;  // metres
    if (!nearest || !nearest->GetComponent<Orvek_EnemyCom_Huge>() ||
        Orvek_PlayerPref::currentQuestGainKills >= Orvek_S_QuestParse::starConditions_kills)
        return nearest;
    engine::Object* guard = nullptr;
    float best = kGuardsReach;
    for (const auto& record : Orvek_EnemyManager::Instance().Enemies()) {
        engine::Object* o = record.Obj();
        auto* m = o ? o->GetComponent<EnemyController>() : nullptr;
        if (!m || !m->IsAlive() || o->GetComponent<Orvek_EnemyCom_Huge>()) continue;
        const float d = std::hypot(o->Position().x - me.Position().x, o->Position().z - me.Position().z);
        if (d < best) best = d, guard = o;
    }
    return guard ? guard : nearest;
}

/// A living skeleton closer to the hero than this, or nullptr.
engine::Object* SkeletonWithin(const glm::vec3& at, float reach) {
    for (const auto& record : Orvek_EnemyManager::Instance().Enemies()) {
        engine::Object* o = record.Obj();
        auto* boss = o ? o->GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>() : nullptr;
        if (boss && boss->IsAlive() && std::hypot(o->Position().x - at.x, o->Position().z - at.z) < reach) return o;
    }
    return nullptr;
}

const playtest::StepWatcherRegistrar watchDeaths{[](engine::World& world) {
    if (!world.CurrentSceneName().starts_with("Orvek_Scene_Net_")) {
        deaths = {};
        return;
    }
    for (const auto& record : Orvek_EnemyManager::Instance().Enemies()) {
        engine::Object* o = record.Obj();
        auto* m = o ? o->GetComponent<EnemyController>() : nullptr;
        if (!m) continue;
        auto [it, fresh] = deaths.alive.try_emplace(record.ID(), m->IsAlive());
        if (!fresh && it->second && !m->IsAlive()) ++deaths.seen;
        it->second = m->IsAlive();
    }
}};

const playtest::KeyRegistrar avatars{"coopAvatars", [](engine::World&) -> std::optional<std::string> {
                                         return std::to_string(Orvek_UserManager::Instance().Members().size());
                                     }};
const playtest::KeyRegistrar monsterCount{"coopMonsters", [](engine::World&) -> std::optional<std::string> {
                                              return std::to_string(Orvek_EnemyManager::Instance().Enemies().size());
                                          }};
const playtest::KeyRegistrar deathCount{
    "coopDeaths", [](engine::World&) -> std::optional<std::string> { return std::to_string(deaths.seen); }};
const playtest::KeyRegistrar balls{"coopBalls", [](engine::World&) -> std::optional<std::string> {
                                       return std::to_string(Orvek_S_QuestParse::hasQuestItems.size());
                                   }};
const playtest::KeyRegistrar revive{"coopRevive", [](engine::World&) -> std::optional<std::string> {
                                        if (!Orvek_UI_GameOverMulti::instanceObj) return std::nullopt;
                                        return std::to_string(static_cast<int>(Orvek_UI_GameOverMulti::timeToRelive));
                                    }};
const playtest::KeyRegistrar master{"coopMaster", [](engine::World&) -> std::optional<std::string> {
                                        return Orvek_RoomManager::Instance().IsItMyRoom() ? "1" : "0";
                                    }};

const playtest::KeyRegistrar owned{"coopOwned", [](engine::World&) -> std::optional<std::string> {
                                       auto ids = Orvek_UserManager::Instance().GetUserIDList();
                                       int n = 0;
                                       for (const auto& r : Orvek_EnemyManager::Instance().Enemies())
                                           if (ids && std::find(ids->begin(), ids->end(), r.UserID()) != ids->end())
                                               ++n;
                                       return std::to_string(n);
                                   }};
const playtest::KeyRegistrar potions{"coopPotions", [](engine::World&) -> std::optional<std::string> {
                                         return std::to_string(Orvek_PlayerPref::currentQuestGainBottle);
                                     }};
const playtest::KeyRegistrar wonIn{"coopWonIn", [](engine::World&) -> std::optional<std::string> {
                                       if (!Orvek_Sys::bClear) return std::nullopt;
                                       return std::to_string(static_cast<int>(Orvek_PlayerPref::currentQuestGainTime));
                                   }};
const playtest::KeyRegistrar ankhs{"coopAnkhs", [](engine::World&) -> std::optional<std::string> {
                                       return std::to_string(Orvek_UI_GameOverMulti::CountAnkhs());
                                   }};

const playtest::KeyRegistrar done{"coopAllDone", [](engine::World&) -> std::optional<std::string> {
                                      auto room = Orvek_RoomManager::Instance().CurrentRoom();
                                      if (!room) return std::nullopt;
                                      for (const auto& user : room->UserList()) {
                                          auto said = user ? user->GetVariable(kDoneVariable) : nullptr;
                                          if (!said || !said->ContainsKey("done")) return "0";
                                          try {
                                              if (said->GetInt("done") < timesSaidDone) return "0";
                                          } catch (const net::TypedError&) {
                                              return "0";
                                          }
                                      }
                                      return "1";
                                  }};

const playtest::KeyRegistrar ballsFlying{"coopBallsFlying", [](engine::World& world) -> std::optional<std::string> {
                                             int n = 0;
                                             for (const auto* ball : world.FindObjectsOfType<Orvek_S_AutoCollect>())
                                                 n += ball->bFlying;
                                             return std::to_string(n);
                                         }};

const playtest::CommandRegistrar sayDone{"coop-done", "coop-done",
                                         [](Session& s, const std::vector<std::string>& args) {
                                             if (!args.empty()) return Fail("usage: coop-done");
                                             // A swing begun before the fight stopped lands a few steps later, and
                                             // its blow must go out before the word that all of them have.
                                             for (int step = 0; step < 5 * 60 && Swinging(); ++step) s.Step();
                                             net::RNetObject* object = Orvek_Network::Instance().RNetObjectInstance();
                                             if (!object) return Fail("no session");
                                             net::TypedObject value;
                                             value.PutInt("done", ++timesSaidDone);
                                             net::SetUserVariableRequest request(kDoneVariable, value);
                                             object->Send(request);
                                             return Ok();
                                         }};

const playtest::CommandRegistrar until{"coop-until", "coop-until dead|alive|mate-dead|mate-alive SECONDS",
                                       [](Session& s, const std::vector<std::string>& args) -> Result {
                                           auto limit = args.size() == 2 ? Seconds(args[1]) : std::nullopt;
                                           if (!limit)
                                               return Fail("usage: coop-until dead|alive|mate-dead|mate-alive SECONDS");
                                           const std::string& state = args[0];
                                           auto reached = [&] {
                                               if (state == "dead") return Orvek_PlayerPref::hp < 1;
                                               if (state == "alive") return Orvek_PlayerPref::hp >= 1;
                                               if (state == "mate-dead") return FallenMate() != nullptr;
                                               if (state == "mate-alive") return FallenMate() == nullptr;
                                               return false;
                                           };
                                           for (int step = 0; step < static_cast<int>(*limit * 60); ++step) {
                                               if (reached()) return Ok();
                                               s.Step();
                                           }
                                           return reached() ? Ok() : Fail("not " + state + " in time");
                                       }};

const playtest::CommandRegistrar fightRoom{
    "coop-fight-room", "coop-fight-room SCENE SECONDS", [](Session& s, const std::vector<std::string>& args) -> Result {
        auto limit = args.size() == 2 ? Seconds(args[1]) : std::nullopt;
        if (!limit) return Fail("usage: coop-fight-room SCENE SECONDS");
        static QuickMatch match;
        const std::string& scene = args[0];
        match.Unbind();
        match = QuickMatch();
        match.Bind();
        // The test dungeon is entered as the game's own start option enters a scene: the router, the quest and
        // the mission's bookkeeping stay as the map left them, and so does the save.
        match.onStart = [&s, scene] { s.World().LoadScene(scene); };
        match.Request(Orvek_UI_Map::multiRoomDifficulty ? Orvek_UI_Map::multiRoomDifficulty
                                                        : static_cast<int>(Orvek_RoomManager::LV3));
        for (int step = 0; step < static_cast<int>(*limit * 60); ++step) {
            if (s.World().CurrentSceneName() == scene) {
                match.Unbind();
                match.onStart = nullptr;
                return Ok();
            }
            match.Tick(1.0f / 60);
            s.Step();
        }
        match.Unbind();
        match.onStart = nullptr;
        return Fail("no room started into " + scene);
    }};

// Monsters this close to a fallen mate would break off the aid with their blows, so they are fought first.
constexpr float kGuardReach = 4.0f;  // metres on the ground plane
constexpr float kStrikeReach = 2.0f;
// The skeleton's roar stuns whoever stands within 2 m of it, and its blow after the roar fells a stunned hero
// outright; the hero's blade reaches 2.5 m. A player who knows it fights it from between the two, with a margin
// for where a mate's game last saw him.
constexpr float kSkeletonClear = 2.25f;
constexpr float kSkeletonReach = 2.45f;
// A fighting hero drinks under this share of his hit points, as the campaign's pilot does beside a boss, whose
// blows take a tenth of them at a time; a potion goes down in half a second, and a blow of his own breaks it off.
constexpr float kDrinkBelow = 0.6f;
constexpr int kDrinkSteps = 30;
constexpr int kDrinkPauseSteps = 60;  // at most a potion a second

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Fights, aids, guards or stands for the time; a fight with a number of quest items stops too once this member has
// them.
Result Drive(Session& s, const std::vector<std::string>& args, bool attack, bool aid, bool guard = false) {
    auto limit = !args.empty() ? Seconds(args[0]) : std::nullopt;
    auto items = attack && args.size() == 2 ? Seconds(args[1]) : std::nullopt;
    if (!limit || args.size() > (attack ? 2u : 1u) || (args.size() == 2 && !items)) return Fail("usage: SECONDS");
    autopilot::Thumb thumb(s);
    int drankAt = -kDrinkPauseSteps;
    glm::vec3 roarHeading(0);
    for (int step = 0; step < static_cast<int>(*limit * 60); ++step) {
        if (items && static_cast<double>(Orvek_S_QuestParse::hasQuestItems.size()) >= *items) break;
        engine::World& world = s.World();
        engine::Object* me = MyAvatar();
        Orvek_UI_V_Main* hud = autopilot::Hud(world);
        auto strike = [&](engine::Object& target) {
            const float d = FlatDistance(target.Position(), me->Position());
            if (attack && target.GetComponent<Orvek_EnemyCom_Huge_SkeletonBoss>()) {
                // Inside his own reach and, since he steps back from it whenever it comes closer, out of the
                // roar's.
                thumb.Toward(target.Position());
                if (d < kSkeletonReach) autopilot::TapHud(s, *hud, hud->attackObj.Get());
                return;
            }
            thumb.Toward(target.Position());
            if (d < kStrikeReach) autopilot::TapHud(s, *hud, hud->attackObj.Get());
        };
        if (attack && me && Orvek_PlayerPref::hp < 1) {
            // A fallen hero fights no more; the script goes on, so that a game whose hero fell says so at once
            // rather than standing silent on the death screen to the end of the fight's time.
            engine::Object* by = autopilot::NearestMonster(world, me->Position());
            std::printf("coop-fight: the hero fell %.0f s into the fight, beside %s\n", step / 60.0,
                        by ? (by->Name() + " playing " + sceneops::PlayingClip(by)).c_str() : "no monster");
            std::fflush(stdout);
            break;
        }
        if (me && hud && Orvek_PlayerPref::hp >= 1) {
            const bool low = attack && CanDrink(*hud) &&
                             Orvek_PlayerPref::hp < kDrinkBelow * (Orvek_PlayerPref::_HP + Orvek_PlayerPref::HP);
            const bool drink = low && step - drankAt >= kDrinkPauseSteps;
            if (aid) {
                engine::Object* aidKit = hud->aidkitObj.Get();
                auto* hero = me->GetComponent<Orvek_PlayerCom>();
                const bool aiding = hero && hero->statusLayer == 1 && hero->playerStatus[1] == OrvekPlayerStatus::Aid;
                engine::Object* mate = FallenMate();
                if (!mate) return Ok();
                engine::Object* guard = aiding ? nullptr : autopilot::NearestMonster(world, mate->Position());
                if (guard && FlatDistance(guard->Position(), mate->Position()) < kGuardReach) {
                    strike(*guard);
                } else if (aidKit && aidKit->ActiveInHierarchy()) {
                    thumb.Lift();
                    // A press in the middle of a swing or a stagger is refused: press again until the aid runs.
                    if (!aiding && step % 20 == 0) autopilot::TapHud(s, *hud, aidKit);
                } else {
                    thumb.Toward(mate->Position());
                }
            } else if (guard) {
                if (FallenMate()) return Ok();
                engine::Object* near = autopilot::NearestMonster(world, me->Position());
                if (near && FlatDistance(near->Position(), me->Position()) < kGuardReach)
                    strike(*near);
                else
                    thumb.Lift();
            } else if (attack && Orvek_Sys::bClear) {
                break;  // the mission is won: the board is up and the fight over
            } else if (auto aside = attack ? AsideFromRush(me->Position()) : std::nullopt) {
                thumb.Toward(me->Position() + *aside * 3.0f);
            } else if (engine::Object* roaring = attack ? RoaringSkeleton(me->Position(), step) : nullptr) {
                thumb.Toward(me->Position() + ClearOfBlow(me->Position(), *roaring, roarHeading) * 3.0f);
                if (drink) {  // his legs keep running while he drinks
                    autopilot::TapHud(s, *hud, hud->bloodBottleBGObj.Get());
                    drankAt = step;
                }
            } else if (engine::Object* close = attack ? SkeletonWithin(me->Position(), kSkeletonClear) : nullptr) {
                // Whatever he fights, he keeps out of the roar's reach: a guard's fight can lead him to its side.
                glm::vec3 away = me->Position() - close->Position();
                away.y = 0;
                thumb.Toward(me->Position() +
                             (glm::length(away) < 0.01f ? glm::vec3(0, 0, 3) : glm::normalize(away) * 3.0f));
            } else if (attack && step - drankAt < kDrinkSteps) {
                thumb.Lift();  // the potion going down
            } else if (attack && drink) {
                thumb.Lift();
                autopilot::TapHud(s, *hud, hud->bloodBottleBGObj.Get());
                drankAt = step;
            } else if (attack) {
                if (engine::Object* target = GuardsFirst(autopilot::NearestMonster(world, me->Position()), *me)) {
                    strike(*target);
                } else {
                    thumb.Lift();
                }
            } else {
                thumb.Lift();
            }
        } else {
            thumb.Lift();
        }
        s.Step();
    }
    thumb.Lift();
    if (aid) return Fail("no fallen mate was reached");
    return guard ? Fail("no mate fell in time") : Ok();
}

const playtest::CommandRegistrar holdUntil{
    "coop-hold-until", "coop-hold-until KEY VALUE SECONDS",
    [](Session& s, const std::vector<std::string>& args) -> Result {
        auto limit = args.size() == 3 ? Seconds(args[2]) : std::nullopt;
        const playtest::Key* key = args.size() == 3 ? playtest::FindKey(args[0]) : nullptr;
        if (!limit || !key) return Fail("usage: coop-hold-until KEY VALUE SECONDS");
        auto reached = [&] { return (*key)(s.World()) == std::optional<std::string>(args[1]); };
        for (int step = 0; step < static_cast<int>(*limit * 60) && !reached(); ++step) s.Step();
        if (reached()) return Ok();
        return Fail(args[0] + " is " + (*key)(s.World()).value_or("nothing") + ", not " + args[1]);
    }};

const playtest::CommandRegistrar go{"coop-go", "coop-go X Z SECONDS",
                                    [](Session& s, const std::vector<std::string>& args) -> Result {
                                        auto x = args.size() == 3 ? Seconds(args[0]) : std::nullopt;
                                        auto z = args.size() == 3 ? Seconds(args[1]) : std::nullopt;
                                        auto limit = args.size() == 3 ? Seconds(args[2]) : std::nullopt;
                                        if (!x || !z || !limit) return Fail("usage: coop-go X Z SECONDS");
                                        const glm::vec3 to(static_cast<float>(*x), 0, static_cast<float>(*z));
                                        autopilot::Thumb thumb(s);
                                        for (int step = 0; step < static_cast<int>(*limit * 60); ++step) {
                                            engine::Object* me = MyAvatar();
                                            if (!me || Orvek_PlayerPref::hp < 1) break;
                                            const glm::vec3 d = to - me->Position();
                                            if (std::hypot(d.x, d.z) < 0.5f) break;
                                            thumb.Toward(to);
                                            s.Step();
                                        }
                                        return Ok();
                                    }};

const playtest::CommandRegistrar fight{
    "coop-fight", "coop-fight SECONDS [QUEST_ITEMS]",
    [](Session& s, const std::vector<std::string>& args) { return Drive(s, args, true, false); }};
const playtest::CommandRegistrar hold{
    "coop-hold", "coop-hold SECONDS",
    [](Session& s, const std::vector<std::string>& args) { return Drive(s, args, false, false); }};
const playtest::CommandRegistrar guardMates{
    "coop-guard", "coop-guard SECONDS",
    [](Session& s, const std::vector<std::string>& args) { return Drive(s, args, false, false, true); }};
const playtest::CommandRegistrar aidMate{
    "coop-aid", "coop-aid SECONDS",
    [](Session& s, const std::vector<std::string>& args) { return Drive(s, args, false, true); }};

}  // namespace
