#pragma once
// The enchanter: a weapon from the backpack is chosen, shown as a model, and a rune dragged onto it is socketed
// or raised a level for gold after a roll of three seconds against the level's success rate.

#include <array>

#include "game/core/profile/player_pref.h"
#include "game/screens/inventory/item_screen.h"

/// What the enchanter says over its empty forge, in two lines, for the backpack as it is: choose a weapon, or,
/// with none there, take one off first. Both generations of the screen say it.
inline std::array<const char*, 2> EnchantHint() {
    for (const auto& [slot, item] : Orvek_PlayerPref::packageItemList)
        if (item && item->serial.starts_with("mainhand_"))
            return {"Choose a weapon in the backpack,", "then drag a rune onto it."};
    return {"No weapon in the backpack:", "take one off on the hero sheet."};
}

class Orvek_UI_V_Enchant : public Orvek_UI_V_ItemScreen {
public:
    ObjectList enchantStoneTrs;  // the four rune holders: fire, ice, light, poison
    engine::Handle<engine::Object> enchantPtlTrs, rotateNodeTrs, weaponNodeObj, particleNodeObj;
    /// Two text lines over the empty forge that say what to do until a weapon lies on it: choose one from the
    /// backpack, or, with none there, take one off first. May be empty.
    std::vector<engine::Handle<engine::Object>> hintObj;
    float enchanting = -1;  // seconds left of the running roll
    int enchantingKind = -1, enchantingLevel = 0, enchantingPrice = -1;
    float enchantingSuccessRate = 0;
    int totalGoldSpend = 0;

    void Describe(engine::Schema& schema) override;
    /// Writes the hint for the backpack as it is, or hides it once a weapon is shown.
    void ShowHint();
    void ShowEquipment3D(int slot);
    void ShowEquipmentEnchant3D(const GameItemsNode& node);
    void ShowEnchantStonePtl(int stoneIndex);
    void ShowEnchantStonePtl(bool fire, bool ice, bool light, bool poison);
    void PutEnchantParticleBack();
    void LockCurrentEnchantInfo(int stoneIndex, int stoneLevel);
    void EnchantLevelUp(int stoneKind);
    void Enchant_Yes();
    void Enchant_No();
    /// Runs the roll one frame; true while it runs.
    bool UpdateRoll(float dt);

protected:
    void OnCreate() override;
    void StartAfter() override;
    uint32_t RayMask() const override;
    void OnUpdate() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
};

/// A short effect of the enchanter's at the screen, gone after that many seconds.
void EnchantEffect(const char* path, engine::Object* near, float seconds);
