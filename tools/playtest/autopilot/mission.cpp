// "play mission QUEST": from wherever the game stands, the title included, plays the quest and comes home.
// It reads the scene to decide where to touch and touches only; it never writes game state.

#include <optional>
#include <string>

#include "api/playtest_api.h"
#include "engine/assets/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/screens/flow/world_map.h"

namespace {

using playtest::Fail;
using playtest::Ok;
using playtest::Result;
using playtest::Session;

constexpr double kDeadline = 900;  // seconds of play before the autopilot gives up

std::string QuestName(const std::shared_ptr<engine::TextAsset>& asset) {
    if (!asset) return {};
    std::string name = asset->Name();
    if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

engine::Object* Shown(engine::World& world, const std::string& name) {
    engine::Object* o = world.Find(name);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

bool TapShown(Session& s, const std::string& name) {
    engine::Object* o = Shown(s.World(), name);
    if (!o) return false;
    auto point = s.ScreenPointOf(*o);
    if (!point) return false;
    s.Tap(*point);
    return true;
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
    engine::Object* root = world.Find("MAP");
    return root ? root->GetComponent<Orvek_UI_Map>() : nullptr;
}

Result PlayMission(Session& s, const std::string& quest) {
    bool won = false;
    for (double t = 0; t < kDeadline; t += 0.3) {
        engine::World& world = s.World();
        const std::string scene = world.CurrentSceneName();
        if (won && scene == "Orvek_Scene_Village") return Ok();
        if (TapShown(s, "MINIMAP_COMPLETE01_cancel")) {
            won = true;
        } else if (Shown(world, "COMPLETE")) {
            s.Tap({568, 320});  // skips the count-up
        } else if (TapShown(s, "MINIMAP_GAMEOVER01_retry")) {
        } else if (Shown(world, "SELECT_TITLE_button03")) {
            TapShown(s, "SELECT_TITLE_button03");
        } else if (Orvek_UI_Map* map = MapOf(world)) {
            engine::Object* mask = map->questMaskObj.Get();
            if (mask && mask->ActiveInHierarchy()) {
                TapShown(s, "SM_MINIMAP_MAP01_BUTTON_start");
            } else if (auto sign = SignFor(*map, quest)) {
                TapShown(s, *sign);
            } else {
                return Fail(quest + " is not offered on the world map");
            }
        } else if (TapShown(s, "MINIMAP_BUTTON_Resume")) {
        } else if (scene == "Orvek_Scene_Village") {
            return Fail("no way from the village to the world map is known to the autopilot");
        } else {
            // In the mission: keep striking; the hero turns toward what it fights.
            TapShown(s, "attack");
        }
        s.RunFor(0.3);
    }
    return Fail("play mission " + quest + " did not end in the village within " +
                std::to_string(static_cast<int>(kDeadline)) + " s");
}

const playtest::CommandRegistrar play{
    "play", "play mission QUEST", [](Session& s, const std::vector<std::string>& args) -> Result {
        if (args.size() == 2 && args[0] == "mission") return PlayMission(s, args[1]);
        // Other autopilots register themselves as "play <what>".
        if (!args.empty())
            if (const playtest::Command* other = playtest::FindCommand("play " + args[0]))
                return (*other)(s, {args.begin() + 1, args.end()});
        return Fail("usage: play mission QUEST");
    }};

}  // namespace
