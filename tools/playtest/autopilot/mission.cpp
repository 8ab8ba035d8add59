// "play mission QUEST": from wherever the game stands, the title included, plays the quest and comes home. It
// reads the scene to decide where to touch and touches only; it never writes game state. In a fight it plays as a
// thumb and a finger would: the wheel held toward the nearest monster while the other finger strikes.

#include <optional>
#include <string>

#include "api/playtest_api.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/screens/flow/hud.h"
#include "game/screens/flow/ray_screen.h"
#include "game/screens/flow/world_map.h"
#include "pilot.h"

namespace {

using autopilot::Shown;
using autopilot::TapShown;
using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

constexpr double kDeadline = 900;    // seconds of play before the autopilot gives up
constexpr double kTick = 0.1;        // seconds between decisions
constexpr float kStrikeReach = 2.6;  // metres at which the finger starts striking
constexpr int kRetries = 3;          // defeats before the autopilot gives up
constexpr double kLootTime = 6;      // seconds for the reward chest to fall and open
constexpr double kGatherTime = 20;   // seconds at most for picking up what lies about
constexpr float kLootReach = 14;     // metres within which coins and pick-ups are gathered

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

class Pilot {
public:
    Pilot(Session& s, std::string quest, std::string until)
        : s(s), thumb(s), quest(std::move(quest)), until(std::move(until)) {}

    Result Play() {
        for (double t = 0; t < kDeadline; t += kTick) {
            if (auto done = Decide()) return *done;
            s.RunFor(kTick);
        }
        return Fail("play mission " + quest + " did not end in the village within " +
                    std::to_string(static_cast<int>(kDeadline)) + " s");
    }

private:
    /// One decision: a touch or two, or none. Answers the outcome once the mission is over.
    std::optional<Result> Decide() {
        engine::World& world = s.World();
        const std::string scene = world.CurrentSceneName();
        if (!until.empty() && world.IsSceneLoaded(until)) {
            thumb.Lift();
            return Ok();
        }
        if (Shown(world, "MINIMAP_COMPLETE01_cancel")) {
            thumb.Lift();
            TapShown(s, "MINIMAP_COMPLETE01_cancel");
            won = true;
            sinceWon = 0;
        } else if (Shown(world, "COMPLETE")) {
            thumb.Lift();
            s.Tap({20, 20});  // skips a stage of the count-up
        } else if (Shown(world, "MINIMAP_GAMEOVER01_retry")) {
            thumb.Lift();
            if (++defeats > kRetries) return Fail(quest + " was lost " + std::to_string(defeats) + " times");
            TapShown(s, "MINIMAP_GAMEOVER01_retry");
            for (double t = 0; t < 10 && Shown(world, "MINIMAP_GAMEOVER01_retry"); t += kTick) s.RunFor(kTick);
        } else if (Shown(world, "MINIMAP_BUTTON_Resume")) {
            TapShown(s, "MINIMAP_BUTTON_Resume");
        } else if (Shown(world, "SELECT_TITLE_button03")) {
            TapShown(s, "SELECT_TITLE_button03");
        } else if (Orvek_UI_Map* map = MapOf(world)) {
            thumb.Lift();
            engine::Object* mask = map->questMaskObj.Get();
            if (mask && mask->ActiveInHierarchy()) {
                TapShown(s, "SM_MINIMAP_MAP01_BUTTON_start");
            } else if (auto sign = SignFor(*map, quest)) {
                TapShown(s, *sign);
            } else {
                return Fail(quest + " is not offered on the world map");
            }
        } else if (scene == "Orvek_Scene_Village" || scene == "Orvek_Tutor_Village") {
            if (won) {
                thumb.Lift();
                return Ok();
            }
            WalkToTheMap(world);
        } else if (Orvek_UI_V_Main* hud = autopilot::Hud(world)) {
            if (won)
                GoHome(world, *hud);
            else
                Fight(world, *hud);
        }
        return std::nullopt;
    }

    void WalkToTheMap(engine::World& world) {
        engine::Object* port = world.Find("port1");
        if (port) thumb.Toward(port->Position());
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

    void Fight(engine::World& world, Orvek_UI_V_Main& hud) {
        engine::Object* hero = autopilot::Hero(world);
        if (!hero) return;
        if (engine::Object* key = hud.keyObj.Get(); key && key->ActiveInHierarchy()) {  // a chest in reach
            thumb.Lift();
            autopilot::TapHud(s, hud, key);
            return;
        }
        const float hp = Orvek_PlayerPref::hp, most = Orvek_PlayerPref::_HP + Orvek_PlayerPref::HP;
        engine::Object* icon = hud.bottleIconObj.Get();
        if (most > 0 && hp < 0.35f * most && icon && icon->ActiveInHierarchy())
            autopilot::TapHud(s, hud, hud.bloodBottleBGObj.Get());
        engine::Object* target = autopilot::NearestMonster(world, hero->Position());
        if (!target) {
            thumb.Lift();
            return;
        }
        thumb.Toward(target->Position());
        glm::vec3 d = target->Position() - hero->Position();
        if (glm::length(glm::vec2(d.x, d.z)) < kStrikeReach) autopilot::TapHud(s, hud, hud.attackObj.Get());
    }

    Session& s;
    autopilot::Thumb thumb;
    std::string quest;
    std::string until;  // a scene at which to stop, when given
    bool won = false;
    double sinceWon = 0;
    int defeats = 0;
};

// "until SCENE" stops the autopilot as soon as that scene is loaded, to look at it.
const playtest::CommandRegistrar play{
    "play", "play mission QUEST [until SCENE]", [](Session& s, const std::vector<std::string>& args) -> Result {
        if ((args.size() == 2 || (args.size() == 4 && args[2] == "until")) && args[0] == "mission") {
            Pilot pilot(s, args[1], args.size() == 4 ? args[3] : std::string());
            return pilot.Play();
        }
        // Other autopilots register themselves as "play <what>".
        if (!args.empty() && args[0] != "mission")
            if (const playtest::Command* other = playtest::FindCommand("play " + args[0]))
                return (*other)(s, {args.begin() + 1, args.end()});
        return Fail("usage: play mission QUEST [until SCENE]");
    }};

}  // namespace
