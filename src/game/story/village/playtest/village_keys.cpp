// Play-script keys for the village: who has spoken to the hero, how near he has come to a villager, what the slot
// machine shows and how many tokens the backpack holds, so that a journey can check each villager, the machine and
// the chest by touch alone.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

#include "api/playtest_api.h"
#include "engine/animation/animation.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/story/village/npc.h"
#include "game/story/village/slot_machine.h"

namespace {

std::set<std::string>& Spoken() {
    static std::set<std::string> spoken;
    return spoken;
}

bool BubbleUp(const VillageNpc& npc) {
    engine::Object* box = npc.dialogBoxObj.Get();
    auto* clips = box ? box->GetComponent<engine::Animation>() : nullptr;
    return clips && clips->IsPlaying("Anim_dialogbox");
}

// Every villager whose bubble has popped up in this run, by the name the hero acts on.
const playtest::StepWatcherRegistrar watchBubbles{[](engine::World& world) {
    for (engine::Object* root : world.Roots())
        for (VillageNpc* npc : root->GetComponentsInChildren<VillageNpc>())
            if (BubbleUp(*npc)) Spoken().insert(std::string(npc->ObjectName()));
}};

const playtest::KeyRegistrar spoken{"village.spoken", [](engine::World&) -> std::optional<std::string> {
                                        std::string out;
                                        for (const std::string& name : Spoken()) out += (out.empty() ? "" : ",") + name;
                                        return out;
                                    }};

// The nearest, on the ground, that the hero has come to a shopkeeper's or the sage's middle in this run, in metres.
float& Closest() {
    static float closest = std::numeric_limits<float>::max();
    return closest;
}

const playtest::StepWatcherRegistrar watchGaps{[](engine::World& world) {
    engine::Object* hero = world.FindWithTag("tagPlayer");
    if (!hero) return;
    const glm::vec3 at = hero->Position();
    for (engine::Object* root : world.Roots())
        for (VillageTalker* talker : root->GetComponentsInChildren<VillageTalker>()) {
            if (!talker->Object().ActiveInHierarchy()) continue;
            const glm::vec3 p = talker->Object().Position();
            Closest() = std::min(Closest(), std::hypot(p.x - at.x, p.z - at.z));
        }
}};

const playtest::KeyRegistrar closest{"village.closest", [](engine::World&) -> std::optional<std::string> {
                                         if (Closest() == std::numeric_limits<float>::max()) return std::nullopt;
                                         char text[32];
                                         std::snprintf(text, sizeof text, "%.2f", Closest());
                                         return std::string(text);
                                     }};

const playtest::KeyRegistrar tokens{"village.tokens", [](engine::World&) -> std::optional<std::string> {
                                        int count = 0;
                                        for (const auto& [slot, item] : Orvek_PlayerPref::packageItemList)
                                            if (item && item->serial == "coin_slot_0001") count += item->stoneLevel;
                                        return std::to_string(count);
                                    }};

const playtest::KeyRegistrar reels{"village.reels", [](engine::World& world) -> std::optional<std::string> {
                                       engine::Object* machine = world.Find("SlotMachine");
                                       auto* slot = machine ? machine->GetComponent<Orvek_NPC_SlotMachine>() : nullptr;
                                       if (!slot) return std::nullopt;
                                       if (!slot->Idle()) return std::string("spinning");
                                       return std::to_string(slot->rockPos[0]) + " " +
                                              std::to_string(slot->rockPos[1]) + " " + std::to_string(slot->rockPos[2]);
                                   }};

}  // namespace
