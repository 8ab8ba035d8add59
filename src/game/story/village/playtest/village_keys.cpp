// Play-script keys for the village: who has spoken to the hero, what the slot machine shows and how many tokens
// the backpack holds, so that a journey can check each villager, the machine and the chest by touch alone.

#include <set>
#include <string>

#include "api/playtest_api.h"
#include "engine/animation/animation.h"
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
