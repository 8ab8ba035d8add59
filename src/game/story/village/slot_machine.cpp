/*
 * Runs a three-reel token game from the kick to the prize. Start-up reads the weights and prize
 * lists and sets the reels at random symbols. A kick takes a token, decides the whole result at
 * once and gives the reels their speeds; the per-frame update then only plays that result out,
 * braking each reel and easing it onto its symbol. The last reel to rest saves the package and
 * pays out three equal symbols. The status array links these steps: a new kick is ignored until
 * all its entries are back at 0.
 */
#include "game/story/village/slot_machine.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <pugixml.hpp>

#include "engine/animation/animation.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/drops/common_operation.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"

ENGINE_COMPONENT(Orvek_NPC_SlotMachine);

namespace {

constexpr const char* kToken = "coin_slot_0001";

}  // namespace

// Equal shares of one eighth stand in until the start-up reads the table's weights.
Orvek_NPC_SlotMachine::Orvek_NPC_SlotMachine() { dropProb.fill(0.125f); }

void Orvek_NPC_SlotMachine::Describe(engine::Schema& s) {
    VillageNpc::Describe(s);
    s.Field("shotProb", shotProb);
    s.Field("slotXml", slotXml);
    s.Field("xmlEquip", xmlEquip);
    s.Field("playerObj", playerObj);
    s.Field("slotHandle", slotHandle);
    s.Field("slotScreenMaterialObjs", slotScreenMaterialObjs);
    s.Field("minVel", minVel);
}

void Orvek_NPC_SlotMachine::OnStart() {
    preStart();
    if (!slotXml) engine::log::Error("slotXml is not suitable!!");
    if (!xmlEquip) engine::log::Error("Miss xmlEquip!!");
    if (!playerObj) engine::log::Error("Miss playerObj!!");
    if (!slotHandle) engine::log::Error("slotHandle is not suitable!!");
    if (slotScreenMaterialObjs.size() != slot::kReels) engine::log::Error("slotScreenMaterialObjs is not suitable!!");

    pugi::xml_document table, equip;
    table.load_string(Utils::TableText(slotXml.get()).c_str());
    equip.load_string(Utils::TableText(xmlEquip.get()).c_str());
    pugi::xml_node root = table.document_element();
    pugi::xml_node probability = root.child("probability");
    // The table counts from 1 and the symbols run the other way: prob1 and Drop1 go to index 7,
    // prob8 and Drop8 to index 0. Weight and list must use the same index, because the index drawn
    // from the weights later selects the list. A missing attribute reads as 0, which leaves that
    // symbol no share of the draw.
    for (int n = 1; n <= slot::kSymbols; ++n) {
        const std::string digit = std::to_string(n);
        dropProb[static_cast<size_t>(slot::kSymbols - n)] = probability.attribute(("prob" + digit).c_str()).as_float();
        OrvekDropList& list = dropAtlas[static_cast<size_t>(slot::kSymbols - n)];
        list.clear();
        Orvek_CommonOperation::CreateDropList(list, root.child(("Drop" + digit).c_str()), equip.document_element(), 0);
    }
    for (int i = 0; i < slot::kReels; ++i) {
        // The symbol and the offset are set together, since the next spin counts its steps from
        // rockPos while the texture moves on from the offset. Symbol 6 starts at 0.75.
        rockPos[i] = engine::Random::Range(0, slot::kSymbols);
        SetReelOffset(i, static_cast<float>(rockPos[i]) / slot::kSymbols);
    }
    // The sums are taken after the loop, once all eight raw weights are in. Weights of 0.1, 0.2
    // and 0.3 at the front become 0.1, 0.3 and 0.6.
    dropProb = slot::RunningSums(dropProb);
}

void Orvek_NPC_SlotMachine::BeActived(const glm::vec3&) {
    // While a bubble is still up, another approach neither replaces it nor repeats the sound.
    if (BubblePlaying()) return;
    ShowBubble("Insert a token", "to spin for prizes!");
    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_NPCTalkShow, &Object());
}

bool Orvek_NPC_SlotMachine::Idle() const {
    for (int s : rockStatus)
        if (s != 0) return false;
    return true;
}

void Orvek_NPC_SlotMachine::BeKicked() {
    // A kick during a spin costs nothing and changes nothing. Letting it through would overwrite
    // the result of reels that are still turning.
    if (!Idle()) return;
    auto& package = Orvek_PlayerPref::packageItemList;
    // The search stops at the first entry with the token's serial, and end() stands for having
    // none. Empty slots in the list are passed over.
    auto token = package.end();
    for (auto it = package.begin(); it != package.end(); ++it)
        if (it->second && it->second->serial == kToken) {
            token = it;
            break;
        }
    if (token == package.end()) {
        ShowBubble("You're out of", "tokens!");
        PlayClip(&Object(), "shake");
        Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_NPCTalkShow, &Object());
        return;
    }
    PlayClip(slotHandle.Get(), "handle");

    slot::IntDraw draw = [](int a, int b) { return engine::Random::Range(a, b); };
    float m = engine::Random::Range(0.0f, 10000.0f);
    slot::Spin spin;
    // With shotProb at 0.55 the limit is 5500, so a draw of 3000 is a forced miss and a draw of
    // 7000 goes on to the weighted prize draw.
    if (m < shotProb * 10000) {
        spin = slot::ForcedMiss(rockPos, draw);
    } else {
        float r = engine::Random::Value();
        // A draw past the last sum gives 8. The reels still land together then, but Award turns
        // that index away.
        int c = slot::PrizeIndex(r, dropProb);
        engine::log::Warning("Price : {}  {}", r, c);
        spin = slot::Win(rockPos, c, draw);
    }
    for (int i = 0; i < slot::kReels; ++i) {
        // rockPos takes the final symbol here, before the reel has moved. The visible position is
        // the separate offset, which catches up in OnUpdate. The braking of 1 has to match the one
        // StartSpeed assumes, or the reel would stop away from its symbol.
        rockPos[i] = spin.positions[i];
        rockVel[i] = slot::StartSpeed(spin.steps[i]);
        rockAcc[i] = 1;
        rockStatus[i] = 1;
    }
    ItemRef item = token->second;
    // stoneLevel serves as the number of tokens in the stack, and the entry leaves the package
    // when it reaches 0. The change is saved when the reels come to rest.
    if (--item->stoneLevel <= 0) package.erase(token);

    Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_SlotStart, &Object());
    // The rolling sound made by an earlier spin is used again if its handle still resolves;
    // otherwise a new one is made and remembered.
    if (auto* roll = dynamic_cast<AudioManager*>(slot_roll_audioMgr.Get()))
        roll->RandomPlaySound();
    else if (AudioManager* made = Orvek_S_AudioManager::SoundPlayDontDestroy(SoundKind::Effect_SlotRoll, &Object()))
        slot_roll_audioMgr = made;
    PlayClip(&Object(), "shake");
}

// Moves each reel through its states: 1 turns and brakes, 2 eases onto the symbol, 0 rests. The
// states are separate for each reel, so the reels may stop in any order.
void Orvek_NPC_SlotMachine::OnUpdate() {
    VillageNpc::OnUpdate();
    float dt = engine::Time::DeltaTime();
    for (int i = 0; i < slot::kReels; ++i) {
        if (rockStatus[i] == 1) {
            float offset = ReelOffset(i) + rockVel[i] * dt;
            // The strip repeats after one texture unit, so an offset of 1.05 becomes 0.05 and
            // shows the same picture.
            if (offset > 1) offset -= 1;
            SetReelOffset(i, offset);
            rockVel[i] -= rockAcc[i] * dt;
            if (rockVel[i] <= 0) {
                // One symbol is an eighth of the strip, so symbol 3 aims at 0.375.
                rockAim[i] = static_cast<float>(rockPos[i]) * 0.125f;
                rockStatus[i] = 2;
                bool spinning = false;
                // The rolling sound ends with the last turning reel; reels that are merely
                // settling do not keep it going.
                for (int s : rockStatus) spinning |= s == 1;
                if (!spinning)
                    if (auto* roll = dynamic_cast<AudioManager*>(slot_roll_audioMgr.Get())) roll->StopCurrent();
            }
        } else if (rockStatus[i] == 2) {
            // A tenth of the remaining gap is closed per frame. That alone would never quite
            // arrive, so within 0.005 the reel is put exactly on its aim.
            float offset = ReelOffset(i) + (rockAim[i] - ReelOffset(i)) * 0.1f;
            if (std::abs(offset - rockAim[i]) >= 0.005f) {
                SetReelOffset(i, offset);
                continue;
            }
            SetReelOffset(i, rockAim[i]);
            rockStatus[i] = 0;
            // This reel's status is already 0 here, so Idle tells whether it was the last. The
            // others just click into place; the last one goes on to the save and the prize check,
            // which therefore run once a spin.
            if (!Idle()) {
                Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_SlotStop1, &Object());
                continue;
            }
            Orvek_GameData::SavePlayerData("Package");
            Orvek_S_AudioManager::SoundPlay(SoundKind::Effect_SlotStop2, &Object());
            if (rockPos[0] == rockPos[1] && rockPos[1] == rockPos[2]) Award(rockPos[0]);
        }
    }
}

void Orvek_NPC_SlotMachine::Award(int index) {
    // Index 8, the draw beyond all the weights, ends here, as it has no list in dropAtlas.
    if (index < 0 || index >= slot::kSymbols) return;
    const OrvekDropList& prizes = dropAtlas[static_cast<size_t>(index)];
    float r = engine::Random::Value();
    std::vector<size_t> paid = slot::AwardEntries(prizes, r);
    glm::vec3 forward = Object().Forward();
    glm::vec3 origin = Object().Position() + 0.5f * forward;
    size_t next = 0;
    for (size_t i = 0; i < prizes.size(); ++i) {
        // The scatter is drawn before the check on whether the entry pays, so the number of random
        // draws depends on the length of the list and not on the result.
        float dx = engine::Random::Range(-0.3f, 0.3f);
        float dz = engine::Random::Range(0.0f, 0.5f);
        // The paid indices are in ascending order, so one cursor moving along with i is enough to
        // match them.
        if (next >= paid.size() || paid[next] != i) continue;
        ++next;
        glm::vec3 direction{forward.x + dx, forward.y, forward.z + dz};
        const OrvekDropItems& item = prizes[i];
        if (item.itemPathName == "Gold")
            Orvek_CommonOperation::DropItems_Gold(item, origin, direction, playerObj.Get());
        else
            Orvek_CommonOperation::DropItems_Equip(item, origin, direction, playerObj.Get());
    }
}

// Gives null for a reel out of range, a screen that is gone or one without a renderer, and
// SetReelOffset then updates just the stored offset.
engine::Material* Orvek_NPC_SlotMachine::ReelMaterial(int reel) const {
    if (reel < 0 || static_cast<size_t>(reel) >= slotScreenMaterialObjs.size()) return nullptr;
    engine::Object* screen = slotScreenMaterialObjs[static_cast<size_t>(reel)].Get();
    auto* renderer = screen ? screen->GetComponentInChildren<engine::Renderable>(true) : nullptr;
    return renderer ? renderer->GetMaterial() : nullptr;
}

float Orvek_NPC_SlotMachine::ReelOffset(int reel) const { return rockOffset[static_cast<size_t>(reel)]; }

void Orvek_NPC_SlotMachine::SetReelOffset(int reel, float offset) {
    // Kept here as well, so that a machine whose screen is missing still comes to rest.
    rockOffset[static_cast<size_t>(reel)] = offset;
    if (engine::Material* m = ReelMaterial(reel)) m->textureOffset.y = offset;
}

void Orvek_NPC_SlotMachine::PlayClip(engine::Object* obj, const char* clip) {
    // A missing object or one without an Animation is passed over, so the game goes on without the
    // clip. Stopping first lets a clip that is still running be played again.
    if (auto* clips = obj ? obj->GetComponent<engine::Animation>() : nullptr) {
        clips->Stop(clip);
        clips->Play(clip);
    }
}
