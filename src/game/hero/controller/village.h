#pragma once
// The hero in the village hub: walks, turns, activates the NPC it faces, opens that NPC's screen or kicks, and
// leaves for the world map through an exit. On the title screen only the dressed model idles.

#include <string>
#include <string_view>

#include "game/hero/controller/player_com.h"

/// A village NPC as the hero sees it.
class Orvek_NPC {
public:
    virtual ~Orvek_NPC() = default;
    virtual void BeActived(const glm::vec3& playerPosition) { (void)playerPosition; }
    virtual void BeKicked() {}
    virtual std::string_view ObjectName() const = 0;
};

namespace hero {

/// What the village needs beyond the dungeon's seams: the NPC on a collider, the walking dust, the in-NPC flag
/// and the enchanter's one-time gift of a starter sword.
class VillageSeams {
public:
    virtual ~VillageSeams() = default;
    /// The NPC that a collider on the layer "NPC" belongs to.
    virtual Orvek_NPC* NpcOn(const RayHit& hit) = 0;
    virtual void SetWalkingDust(bool on) = 0;
    virtual bool InNPC() const = 0;
    virtual bool ShopEnchantDone() const = 0;
    /// Makes room in package slot 0: moves what lies there to a free package slot, else to a free storage slot.
    /// False when neither has one; then nothing moves.
    virtual bool ClearPackageSlot0() = 0;
    /// Puts the starter sword into package slot 0, marks the gift given and saves the tutorial flags.
    virtual void GiveStarterSword() = 0;
};

}  // namespace hero

class Orvek_PlayerComInVillage : public Orvek_PlayerCom {
public:
    hero::VillageSeams* village = nullptr;
    Orvek_NPC* npcCom = nullptr;  // the NPC faced this frame

    /// The HUD template for a screen; village HUDs have no bars.
    static std::string_view HudTemplate(int width, int height);
    bool Start(bool referencesPresent, glm::vec3 spawnPosition, glm::vec3 spawnForward);
    void Update();

    void OnKick() override;
    void OnKickOver() override;
    void PlayerAttack(int attackIndex) override;
    void updateMove() override;
    void updateTurnRound() override;
    void updateCollide() override;
    void switchPlayerStatus(int layer, OrvekPlayerStatus toStatus, bool bSwitch) override;

private:
    std::string ClipSuffix() const;
};
