// Keys and commands for co-op fights in play scripts.
//
// Keys: "coopAvatars" the members with an avatar in this dungeon, "coopMonsters" the networked monsters,
// "coopDeaths" the monster deaths this game has seen since its dungeon began, "coopBalls" the quest items
// collected, "coopRevive" the death screen's seconds left (none while it is not up), "coopMaster" 1 on the room
// master.
//
// "coopOwned" the monsters whose owner is in the room, "coopAnkhs" the ankhs in the backpack, "coopAllDone" 1 once
// every member still in the room has said "coop-done" as many times as this one, "coopBallsFlying" the quest items
// on their way to this game's hero.
//
// Commands: "coop-fight-room SCENE SECONDS" quick-matches as the map's Quick Game does and follows the room's
// start into SCENE (the stand-in for the quest's dungeon while a test dungeon is fought in), leaving the quest,
// the router and the save as they were; "coop-fight SECONDS [QUEST_ITEMS]" steers this member's hero at the nearest
// monster and attacks until the time is up, the mission is won or this member has that many quest items; "coop-hold
// SECONDS" stands still; "coop-aid SECONDS" strikes down the monsters round a fallen mate, walks to the mate and
// presses the aid kit until the mate stands again; "coop-guard SECONDS" stands and strikes down the monsters that
// come near until a mate has fallen, and fails at the deadline;
// "coop-until dead|alive|mate-dead|mate-alive SECONDS" stands still until this member's hero, or a mate's, is so;
// "coop-go X Z SECONDS" steers the hero toward a point until it is there or the time is up; "coop-done" tells the room
// that this member has played its part, as a user variable of its own that goes through the server in order with
// everything the member sent before; "coop-hold-until KEY VALUE SECONDS" stands still until the key reads VALUE, and
// fails at the deadline. Games that run at different speeds on a busy machine meet that way: "coop-done" and then
// "coop-hold-until coopAllDone 1" holds each until all have stopped, with all their blows landed. What an owner sends
// in answer to those blows (the quest item of a monster that another member killed) may still be on its way then: a
// second "coop-done" and wait meets again once every member has heard all the others' blows, so that all the
// answers have come too. A member that has left no longer counts, so the last ones are not held by the first to go.

#include <charconv>
#include <cmath>
#include <map>

#include "api/playtest_api.h"
#include "autopilot/pilot.h"
#include "engine/scene/world.h"
#include "game/coop/enemy_manager.h"
#include "game/coop/fight/game_over_multi.h"
#include "game/coop/fight/warrior_network.h"
#include "game/coop/quick_match.h"
#include "game/coop/rooms.h"
#include "game/coop/session.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/quest_parse.h"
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

const playtest::CommandRegistrar sayDone{"coop-done", "coop-done", [](Session&, const std::vector<std::string>& args) {
                                             if (!args.empty()) return Fail("usage: coop-done");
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

float FlatDistance(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// Fights, aids, guards or stands for the time; a fight with a number of quest items stops too once this member has
// them.
Result Drive(Session& s, const std::vector<std::string>& args, bool attack, bool aid, bool guard = false) {
    auto limit = !args.empty() ? Seconds(args[0]) : std::nullopt;
    auto items = attack && args.size() == 2 ? Seconds(args[1]) : std::nullopt;
    if (!limit || args.size() > (attack ? 2u : 1u) || (args.size() == 2 && !items)) return Fail("usage: SECONDS");
    autopilot::Thumb thumb(s);
    for (int step = 0; step < static_cast<int>(*limit * 60); ++step) {
        if (items && static_cast<double>(Orvek_S_QuestParse::hasQuestItems.size()) >= *items) break;
        engine::World& world = s.World();
        engine::Object* me = MyAvatar();
        Orvek_UI_V_Main* hud = autopilot::Hud(world);
        auto strike = [&](engine::Object& target) {
            thumb.Toward(target.Position());
            if (FlatDistance(target.Position(), me->Position()) < kStrikeReach)
                autopilot::TapHud(s, *hud, hud->attackObj.Get());
        };
        if (me && hud && Orvek_PlayerPref::hp >= 1) {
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
            } else if (attack) {
                if (engine::Object* target = autopilot::NearestMonster(world, me->Position())) {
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
