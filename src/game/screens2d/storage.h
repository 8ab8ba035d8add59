#pragma once
// The 2D storage chest: 40 slots in ten rows of four under a camera that scrolls in the left half, beside the
// backpack of the base. Items move between chest and backpack (an occupied cell swaps), within either grid, or
// onto the rubbish cell after a question. Closing saves the chest and the backpack.

#include "game/screens2d/common.h"

class Orvek_UI_Storage : public Orvek_UI_Common {
public:
    std::shared_ptr<engine::Material> uiMatStorage;
    UIRect uiStorageRect{15, 15, 200, 230};  // design units
    Orvek_UIManagerExtra* uiSubManagerStorage = nullptr;
    std::vector<std::shared_ptr<UIImage>> uiStorageItemFrames;
    std::vector<UIRect> uiStorageItemFrameRects;  // canvas pixels, the chest container's space
    std::shared_ptr<UIImage> uiStorageItemSelectedFrame;
    float uiStorageCameraX = 90;
    float uiStorageCameraYMin = -340;
    float uiStorageCameraYMax = -110;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
    void InitStorageArea();
    int ScreenPointToStorageIndex(glm::vec2 posCur, bool isPicking) const;
    bool GetItemFromStorage(glm::vec2 point);
    void PutItemDown() override;
    void PutDownToStorage(int storageIndex);
    void PutDownToPackage(int packageIndex);
    void PutBack();

protected:
    void PutBackCarried() override { PutBack(); }
    void ThrowAwayCarried() override;
    bool PressSurface(glm::vec2 point) override;
    void DragSurface(float dx, float dy) override;

private:
    void OnStart() override;
    void OnUpdate() override { RouteTouches(true); }
    /// The storage as a grid for the shared moves.
    Grid Store();
    void PlaceInStorage(GameItemsNode& item, int slot, bool runeNeedsCharge);
    void RemoveFromStorage(GameItemsNode& item);
};

/// The grid of 4 columns that the chest and the item shop share: the cell under a screen point, or -1. `rect` is
/// the grid's screen rect in design units, `cameraY` and `cameraYMax` its camera's y and upper limit in pixels.
int GridCellAt(glm::vec2 point, const UIRect& rect, float cameraY, float cameraYMax, int rows, bool isPicking);
