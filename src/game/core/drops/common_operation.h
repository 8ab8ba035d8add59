#pragma once
// Static operations shared by the drops and the hero's equipment: drop lists from the atlases, drops in the
// scene, the equipment meshes on the hero and their effects, and a few object utilities. It is a component type
// only so that scene data may name it; it holds no state.

#include <glm/glm.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/drops/orvek_drop_items.h"
#include "game/core/items/game_items_node.h"

class Orvek_CommonOperation : public engine::Component {
public:
    // Drop lists.
    /// Appends the entries of the drop node, in its order; the hero level is the profile's current level.
    static void CreateDropList(OrvekDropList& list, const pugi::xml_node& currentDropNode,
                               const pugi::xml_node& xmlEquipmentAtlas, int enemyLevel);

    // Drops in the scene; toWho is the hero's object.
    static void DropItems(const OrvekDropList& dropList, const glm::vec3& position, engine::Object* toWho);
    static void DropOneItem(const OrvekDropItems& item, const glm::vec3& position, engine::Object* toWho);
    static void DropItems_Gold(const OrvekDropItems& item, const glm::vec3& position, engine::Object* toWho);
    static void DropItems_Gold(const OrvekDropItems& item, const glm::vec3& position, const glm::vec3& direction,
                               engine::Object* toWho);
    static void DropItems_Exp(const OrvekDropItems& item, engine::Object* toWho);
    static void DropItems_Equip(const OrvekDropItems& item, const glm::vec3& position, engine::Object* toWho);
    static void DropItems_Equip(const OrvekDropItems& item, const glm::vec3& position, const glm::vec3& direction,
                                engine::Object* toWho);
    static void DropItems_Element(const OrvekDropItems& item, const glm::vec3& position, engine::Object* toWho);
    static void DropItems_Element(const OrvekDropItems& item, const glm::vec3& position, const glm::vec3& direction,
                                  engine::Object* toWho);
    /// What a killing hit drops: a copy of the list whose first entry, when it is gold, is scaled by the hit's
    /// goldDropAdjust (the gold-bonus gloves give 1.1). The owner's list keeps its rolled amounts.
    static OrvekDropList WithGoldAdjust(const OrvekDropList& list, float goldDropAdjust);
    /// Coins of 1, 10 and 100 for an amount.
    static glm::ivec3 SplitCoins(int amount);

    // Equipment meshes on the hero; body is the hero model's object.
    static void AddAnEquipToPlayer(engine::Object* player, const std::string& equipPath);
    static void SendPutOnEquipMessage(engine::Object* player, const std::string& equipPath);
    static void PutOnEquip(engine::Object* body, const GameItemsNode& node, int partIndex);
    static void PutOnEquip(engine::Object* body, int suitIndex, int partIndex);
    static void TakeOffEquip(engine::Object* body, int partIndex);
    static void DestroyEquip(engine::Object* body, const std::string& subTrsName);
    static void ChangeWeapon(engine::Object* body);
    static void CheckBaseEquip(engine::Object* body);
    static void ResetPlayerSkinnedMesh(engine::Object* characterObj, bool bAdjustToTimeScale = false);
    static void CheckEnchant(engine::Object* body, bool bAdjustToTimeScale);
    static void CheckWeaponLight(engine::Object* body);
    static void BindWeaponLight(engine::Object* body, const std::vector<std::string>& lightPaths);
    static void CheckEquipEffect(engine::Object* body, bool bAdjustToTimeScale);
    static void CheckEquipEffectForNetwork(engine::Object* body, bool bAdjustToTimeScale,
                                           const std::vector<std::string>& nodeSerials);
    /// The suit (a SuitAtlas value) of an equipment serial.
    static int GetSuitInfo(const std::string& equipName);
    /// The layer of an object and of its direct children.
    static void SetLayer(engine::Object* obj, const std::string& layerName);
    static void SetLayer(engine::Object* obj, int layer);
    /// Adapts particle emitters to the current time scale, for effects shown over a paused game.
    static void SetParticleTimeScale(engine::Object* particleObj);
    static std::string GetPlayingAnimationName(engine::Object* obj);
    static engine::Object* ExchangeSkinnedMeshToMeshRenderer(engine::Object* smrObj);
    /// The trail family letter of a weapon serial, or empty.
    static std::string WeaponLightFamily(const std::string& serial);
    /// The slot's mesh template for a suit number, or empty for slots without one.
    static std::string EquipMeshPath(int partIndex, int suitIndex);
};
