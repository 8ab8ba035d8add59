#pragma once
// The 2D enchant screen: a package weapon is selected (the grid shows weapons only and nothing is carried), its
// model turns above a wheel of twelve rune stones (four kinds in three levels), the wheel is spun sideways and
// the stone at its front is dragged up onto the weapon. After a question the weapon carries that rune at that
// level with full charges. It costs nothing and the stones are never used up.

#include "game/screens2d/common.h"

class Orvek_UI_Shop_Enchant : public Orvek_UI_Common {
public:
    std::shared_ptr<engine::Material> uiMatEnchant, uiMatStone;
    UIRect uiEnchantStoneFrameRect{30, 100, 160, 150};  // design units: the drop target
    UIRect uiEnchantStonePickRect{80, 30, 40, 50};
    UIRect uiEnchantStoneMoveRect{20, 30, 180, 50};
    int uiEnchantStoneIndex = -1;
    std::array<engine::Handle<engine::Object>, 12> uiEnchantStoneObj;
    std::array<std::shared_ptr<UIImage>, 12> uiEnchantStoneImg;
    float uiEnchantStoneAutoAngleVelocity = 0;  // degrees a second
    bool uiEnchantStoneAutoRotating = false;
    ItemRef uiEnchantCurrentWeaponNode;
    std::shared_ptr<UIImage> uiEnchantCurrentMovingStone;
    std::shared_ptr<UIText> uiEnchantHint;  // what to do, over the empty display until a weapon is chosen
    engine::Handle<engine::Object> weaponNode, stoneNode, wheelCamera;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
    void CurrentStoneInRegion();
    int ScreenPointToStoneIndex(glm::vec2 posCur);
    void PutDownToEnchant();
    /// The hub's yaw in [0, 360).
    float HubYaw() const;
    /// Where the wheel camera draws: the left half of the canvas, from the canvas's origin.
    static UIRect WheelViewport();

private:
    void OnStart() override;
    void OnUpdate() override;
    void TurnHub(float degrees);
    void SetHubYaw(float degrees);
    void LightStone(int index, bool lit);
    void ShowWeapon(GameItemsNode& weapon);
    void StartHandSpin();
};
