// Keys of the profile and the mission for print and expect: what the hero has and how the mission stands.

#include <cmath>
#include <string>

#include "api/playtest_api.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/world/quest_parse.h"
#include "game/hero/components/hero_components.h"

namespace {

using P = Orvek_PlayerPref;

template <class F>
playtest::KeyRegistrar Key(const char* name, F read) {
    return {name, [read](engine::World&) -> std::optional<std::string> { return read(); }};
}

const auto gold = Key("gold", [] { return std::to_string(P::gold()); });
const auto diamond = Key("diamond", [] { return std::to_string(P::diamond()); });
const auto lv = Key("lv", [] { return std::to_string(P::lv); });
// Whole hit points, as the HUD's bar would round them; "alive" is at least 1.
const auto exp = Key("exp", [] { return std::to_string(static_cast<long>(P::exp)); });
const auto expNeeded = Key("expNeeded", [] { return std::to_string(static_cast<long>(P::EXP)); });
const auto hp = Key("hp", [] { return std::to_string(static_cast<long>(std::floor(P::hp))); });
const auto hpMax = Key("hpMax", [] { return std::to_string(static_cast<long>(std::floor(P::_HP + P::HP))); });
const auto hpFull = Key("hpFull", [] { return std::string(P::hp >= P::_HP + P::HP ? "true" : "false"); });
const auto mission = Key("mainMissionIndex", [] { return std::to_string(P::mainMissionIndex); });
const auto stars = Key("stars", [] { return std::to_string(P::currentQuestGainAppraise); });
const auto kills = Key("kills", [] { return std::to_string(P::currentQuestGainKills); });
const auto items = Key("questItems", [] { return std::to_string(Orvek_S_QuestParse::hasQuestItems.size()); });
// Items carried in the package.
const auto package = Key("packageItems", [] {
    int n = 0;
    for (auto& [slot, item] : P::packageItemList) n += item ? 1 : 0;
    return std::to_string(n);
});
const auto quest = Key(
    "quest", [] { return Orvek_S_QuestParse::currentQuest ? Orvek_S_QuestParse::currentQuest->name : std::string(); });

}  // namespace

namespace {

// Each load of the village makes a new village hero; the count of those is the count of loads.
engine::Handle<engine::Component> villageHero;
int villageLoads = 0;
const playtest::StepWatcherRegistrar watchVillage{[](engine::World& world) {
    if (world.CurrentSceneName() != "Orvek_Scene_Village") return;
    auto* hero = world.FindObjectOfType<VillageComponent>();
    if (hero && villageHero.Get() != hero) {
        villageHero = hero;
        ++villageLoads;
    }
}};
const auto loads = Key("villageLoads", [] { return std::to_string(villageLoads); });

}  // namespace
