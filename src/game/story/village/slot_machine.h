#pragma once
// The token slot machine in the village: a kick spends a token and spins three reels; three equal symbols pay the
// prize list of that symbol, read from the machine's prize table when the scene starts. The reels are three
// screen objects whose own materials scroll a strip of eight symbols (slot_rules.h has the rules).

#include <array>
#include <memory>
#include <vector>

#include "game/core/drops/orvek_drop_items.h"
#include "game/story/village/npc.h"
#include "game/story/village/slot_rules.h"

namespace engine {
class TextAsset;
class Material;
}  // namespace engine
class AudioManager;

class Orvek_NPC_SlotMachine : public VillageNpc {
public:
    float shotProb = 0.55f;                                              // the share of spins that are forced misses
    std::shared_ptr<engine::TextAsset> slotXml;                          // the prize table
    std::shared_ptr<engine::TextAsset> xmlEquip;                         // the equipment atlas the prizes name
    engine::Handle<engine::Object> playerObj;                            // who may pick the prizes up
    engine::Handle<engine::Object> slotHandle;                           // plays "handle" on a spin
    std::vector<engine::Handle<engine::Object>> slotScreenMaterialObjs;  // reel 0 to reel 2
    float minVel = 0.1f;

    std::array<int, slot::kReels> rockPos{};       // each reel's symbol, current or to come
    std::array<float, slot::kReels> rockVel{};     // texture units a second
    std::array<float, slot::kReels> rockAcc{};     // texture units a second squared
    std::array<float, slot::kReels> rockAim{};     // the final offset
    std::array<int, slot::kReels> rockStatus{};    // 0 idle, 1 spinning, 2 settling
    std::array<float, slot::kReels> rockOffset{};  // each reel's vertical texture offset, shown on its material
    std::array<float, slot::kSymbols> dropProb{};  // the prize weights, as running sums after start
    std::array<OrvekDropList, slot::kSymbols> dropAtlas;

    Orvek_NPC_SlotMachine();
    void Describe(engine::Schema& schema) override;
    void BeActived(const glm::vec3& playerPosition) override;
    void BeKicked() override;
    void Award(int index);
    /// The reel's current vertical texture offset.
    float ReelOffset(int reel) const;
    bool Idle() const;

private:
    engine::Handle<engine::Component> slot_roll_audioMgr;  // the looping reel sound, made at the first spin
    void OnStart() override;
    void OnUpdate() override;
    engine::Material* ReelMaterial(int reel) const;
    void SetReelOffset(int reel, float offset);
    void PlayClip(engine::Object* obj, const char* clip);
};
