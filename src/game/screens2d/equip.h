#pragma once
// The 2D hero sheet: the hero's model in its equipment, which a finger turns, the ten equipment slots, the
// attributes, level and experience, and the backpack of the base. Items are dragged between backpack and slots,
// onto the model (worn in their own slot), between the weapon slots, or onto the rubbish cell. Every change is
// applied at once and saved at the close, which also dresses the hero in the world again.

#include "game/screens2d/common.h"

class Orvek_UI_Equip : public Orvek_UI_Common {
public:
    std::shared_ptr<engine::Material> uiMatEquip;
    std::array<std::shared_ptr<UIImage>, 10> uiEquipItemFrames;
    std::array<UIRect, 10> uiEquipItemRects{};  // canvas pixels
    std::array<std::shared_ptr<UIImage>, 3> uiEquipPutTipFrame;
    UIRect uiEquipAvatarShowRect{60, 130, 100, 120};  // design units
    std::array<std::shared_ptr<UIText>, 10> uiFontAttribute;
    engine::Handle<engine::Object> characterObj;
    engine::Handle<engine::Object> characterCamera;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
    void SetAttributeBoard();
    void InitEuqipArea();
    int ScreenPointToEquipIndex(glm::vec2 posCur, bool isPicking) const;
    bool GetItemFromEquip(glm::vec2 point);
    void PutItemDown() override;
    void PutDownToEquip(int equipIndex);
    void PutDownToPackage(int packageIndex);
    void PutBack();
    /// Where the model camera draws: the canvas, from its origin.
    static UIRect ModelViewport();

protected:
    void PutBackCarried() override { PutBack(); }
    bool PressSurface(glm::vec2 point) override;
    void DragSurface(float dx, float dy) override;

private:
    void OnStart() override;
    void OnUpdate() override { RouteTouches(true); }
    /// The worn slots as a grid for the shared moves.
    Grid Worn();
    void PlaceInEquip(GameItemsNode& item, int slot);
    void RemoveFromFrame(GameItemsNode& item);
    /// Puts the item's mesh on the model in that slot and counts its stats.
    void Wear(GameItemsNode& item, int slot);
    bool Fits(const GameItemsNode& item, int slot) const;
    bool CanWear(const GameItemsNode& item) const;
};
