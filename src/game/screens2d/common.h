#pragma once
// The base of the first-generation 2D inventory screens: the frame (background, border, currencies, the item
// panel, the detail and close buttons and a full-screen tap-or-drag surface), the backpack grid under a camera of
// its own with the rubbish cell, the containers for the carried item, the detail panel and the message box, the
// geometry from screen points to cells, and picking up and dropping items. Each screen derives from it and is
// the event handler of every container the base builds for it.
//
// Items are the profile's own records: the base places their icon controls and moves them between containers.
// Slots and containers are read from the profile's lists when a screen opens, never trusted from the items.

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/core/items/game_items_node.h"
#include "game/screens2d/ids.h"
#include "game/screens2d/ui_manager_extra.h"
#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/container.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

namespace s2d {
std::shared_ptr<UIImage> IconOf(const GameItemsNode& item);
std::shared_ptr<UIImage> RuneOf(const GameItemsNode& item);
std::shared_ptr<UIText> CountOf(const GameItemsNode& item);
/// Shows the whole of an item icon's picture at the cell size the screens lay out (32 design pixels), whatever
/// the size the picture was painted at.
void FitIcon(UIImage& icon);
/// Makes the rune icon again when the item has a rune kind 0 to 3 and its icon is missing or shows another rune
/// (a rune set on the 3D screens leaves the old one behind).
void RebuildRuneIcon(GameItemsNode& item);
/// Takes an item's icon and marks off the container that shows them.
template <class Manager>
void RemoveItemControls(const GameItemsNode& item, Manager& from) {
    if (auto icon = IconOf(item)) from.Remove(icon.get());
    if (auto count = CountOf(item)) from.Remove(count.get());
    if (auto rune = RuneOf(item)) from.Remove(rune.get());
}
}  // namespace s2d

class Orvek_PlayerCom;

class Orvek_UI_Common : public engine::Component, public UIHandler {
public:
    std::shared_ptr<engine::Material> uiMatCommon, uiMatCommon2;
    UIManager* uiManagerBase = nullptr;
    Orvek_UIManagerExtra* uiSubManagerPackage = nullptr;
    UIRect uiPackageRect{236, 80, 230, 180};  // design units
    std::vector<std::shared_ptr<UIImage>> uiPackageFrameImages;
    std::vector<UIRect> uiPackageFrameRects;  // canvas pixels, the package container's space
    std::shared_ptr<UIImage> uiPackageItemSelectedFrame;
    float uiPackageCameraX = 350;
    float uiPackageCameraYMax = -90;
    float uiPackageCameraYMin = -90;
    int toPackageIndex = -1;
    bool packageLock = false;
    bool onlyWeaponVisible = false;
    std::shared_ptr<UIImage> uiPackageRubbishFrame;
    UIRect uiPackageRubbishFrameRect{408, -180, 54, 54};
    UIRect uiPackageRubbishUVRect{0, 106, 64, 64};
    UIRect uiPackageRubbishUVRect_d{64, 106, 64, 64};
    Orvek_UIManagerExtra* uiMovingManager = nullptr;
    ItemRef uiMovingNode;
    int uiState = 0;
    glm::vec2 uiTouchPoint{0};
    std::shared_ptr<UIText> uiFontGold, uiFontDiamond;
    std::array<std::shared_ptr<UIText>, 5> uiFontItemIllumination;
    std::array<std::shared_ptr<UIImage>, 4> uiImageItemIllumination;
    std::shared_ptr<UIClickButton> uiIlluminationDetailBtn;
    std::shared_ptr<UIImage> uiIlluminationDetailBtnFrame;
    std::shared_ptr<UIText> uiIlluminationDetailSkillLvTxt;
    UIManager* uiSubManagerDetail = nullptr;
    UIManager* uiSubManagerDialog = nullptr;
    DialogCategory dialogCategory = DialogCategory::None;

    /// True when xMin < x < xMax and yMin < y < yMax.
    static bool PointInRect(glm::vec2 point, const UIRect& rect);
    /// The rect grown by edgeAdd on every side; false when it would have no area.
    static bool PointInRect(glm::vec2 point, const UIRect& rect, float edgeAdd);
    /// A design-unit rect in canvas pixels.
    static UIRect Px(const UIRect& design);

    void AddBaseManager(UIHandler* handler, bool needLeftMidBar, bool needRightMidBar);
    /// The close button: saves the sections the screen changed, in the order given, and unloads everything
    /// tagged "tagUI", the screen with it. Answers the hero's controller in the world, for the screens that
    /// refresh him afterwards, or none where no hero stands.
    Orvek_PlayerCom* QuitAndSave(std::initializer_list<const char*> sections);
    void AddPackageManager(UIHandler* handler);
    void InitPackageArea();
    void AddRubbish();
    void AddMovingItemManager(UIHandler* handler);
    void AddDetailManager(UIHandler* handler);
    void AddDialogManager(UIHandler* handler);

    int ScreenPointToPackageIndex(glm::vec2 posCur) const;
    int ScreenPointToRubbishIndex(glm::vec2 posCur) const;
    bool GetItemFromPackage(glm::vec2 point);
    void SetIllumination(const GameItemsNode* curNode);
    void PutDownToPackUp(int packageIndex);
    void PutBackToPackage();
    void PutDownToRubbish();
    void PutDownToSell();
    void PutDownToBuy();

    void SetDetailBackground(float h);
    void SetDetailSkill(const GameItemsNode& curNode);
    void SetDetailSpecialEquip(const std::string& desc);
    void SetDetailSuitEquip(const std::string& suitName, const std::array<std::string, 5>& suitPartsName,
                            const std::array<std::string, 5>& suitPartsAttribute);

protected:
    void OnCreate() override;

    /// Offers this frame's touches to the detail panel (when asked and shown), the message box and the frame.
    /// A finger that carries an item is followed to its end: lifted off the canvas or cancelled, the item goes
    /// back; other fingers are kept away from the frame meanwhile.
    void RouteTouches(bool withDetail);
    /// A screen point in the scrolled backpack board's own units; none when the point lies outside the backpack.
    std::optional<glm::vec2> PackagePoint(glm::vec2 screenPoint) const;
    /// Where a screen returns the item in hand when its finger is lost or the rubbish question is declined; the
    /// package by default.
    virtual void PutBackCarried();
    /// Throws the item in hand away once the rubbish question is answered yes.
    virtual void ThrowAwayCarried() { PutDownToRubbish(); }
    /// Asks whether to throw the item in hand away when the point lies on the rubbish cell; true when it asked.
    bool AskToDiscardAt(glm::vec2 point);
    /// The rubbish question's answers: No puts the item back where it came from, Yes throws it away. True when
    /// the event was a press while the question is up, answered or not.
    bool AnswerRubbishQuestion(const UIControl& control, int command);
    /// The full-screen surface of the screens that carry items: a press picks up what lies under it or starts
    /// the screen's own gesture (`PressSurface`), a move drags the item in hand or goes on with that gesture
    /// (`DragSurface`), and the release puts the item down (`PutItemDown`).
    void HandleSurface(int command, float wparam, float lparam);
    /// True when the press picked an item up; otherwise it may set `uiState` to the gesture it starts.
    virtual bool PressSurface(glm::vec2 /*point*/) { return false; }
    virtual void DragSurface(float /*dx*/, float /*dy*/) {}
    virtual void PutItemDown() {}
    /// Scrolls a list's camera by a finger's move within its limits; x and the limits are design units.
    static void ScrollList(Orvek_UIManagerExtra* list, float x, float yMin, float yMax, float dy);
    /// The events every screen answers alike: the detail panel's buttons. True when the event was one of them.
    bool HandleDetailEvent(int id, int command);
    /// The touch surface's Begin: hides the package highlight, clears the panel, resets the state.
    void BeginPress();
    /// The carried icon and its marks follow a move.
    void DragCarried(float dx, float dy);
    void CloseDialog();
    void OpenDialog(DialogCategory category, const std::string& text, bool bOK);
    void EmptyHand();
    /// The end of every put-down: the item's marks lit, its sound, and the hand emptied.
    void EndPutDown(const GameItemsNode& item);
    /// Places an item's icon and marks on a cell rect and adds them to a container; `runeNeedsCharge` leaves the
    /// rune icon off when its charges are spent.
    static void PlaceItemWith(GameItemsNode& item, const UIRect& cell, bool runeNeedsCharge,
                              const std::function<void(std::shared_ptr<UIControl>)>& add);
    template <class Manager>
    static void PlaceItem(GameItemsNode& item, const UIRect& cell, bool runeNeedsCharge, Manager& to) {
        PlaceItemWith(item, cell, runeNeedsCharge, [&to](std::shared_ptr<UIControl> c) { to.Add(std::move(c)); });
    }
    void PlaceInPackage(GameItemsNode& item, int slot, bool runeNeedsCharge);
    void RemoveFromPackage(GameItemsNode& item);
    /// Moves an item's icon and marks to the carried-item container, centred on the point, enlarged.
    void Carry(GameItemsNode& item, glm::vec2 point, UIContainer* from);
    void ShowPackageHighlight(int slot);
    /// A screen's own grid beside the backpack (the hero's worn slots, the storage): its list, and how an item is
    /// shown in one of its slots and taken off it.
    struct Grid {
        ItemList& list;
        std::function<void(GameItemsNode&, int)> place;
        std::function<void(GameItemsNode&)> remove;
    };
    /// Puts the carried item down in slot `to` of the grid, from the backpack or from another slot of the grid;
    /// an item already there goes where the carried one came from. Dropped on its own slot, it goes back.
    void MoveCarriedInto(const Grid& grid, int to);
    /// Puts the carried item, taken from the grid, down in backpack slot `to`; an item there goes into the grid
    /// slot the carried one left.
    void MoveCarriedToPackage(const Grid& grid, int to);
    /// Puts the carried item back in the slot it was taken from, the backpack's or the grid's.
    void PutBackIn(const Grid& grid);
    void SetRubbishCarrying(bool carrying);
    /// The package slot an item of the package list sits in, or -1 (found by identity).
    static int SlotOf(const ItemList& list, const GameItemsNode& item);

    int carryFinger = -1;
};

/// Removes a control from either kind of container.
void RemoveFrom(UIContainer* container, const UIControl* control);
