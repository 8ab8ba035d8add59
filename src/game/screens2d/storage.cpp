/*
 * Runs the chest screen around one carried item. A press picks it from a chest or backpack cell;
 * the release sends it to a cell, to the discard question or back where it came from. The chest
 * hands itself to the shared moves of the base class as a Grid, whose callbacks set an item's
 * status and draw it. OnStart works out the cell rects once, and placing and highlighting look
 * them up by slot number, so they must exist before an item is placed.
 */
#include "game/screens2d/storage.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/world/level_manager.h"
#include "game/screens2d/kit2d.h"

ENGINE_COMPONENT(Orvek_UI_Storage);

// Maps the point into a space four columns of 45 units wide, inside a border of 8, with v growing
// downward from the top edge plus the distance scrolled. At a size factor of 1, u = 100 and v = 50
// give column 2, row 1 and index 6. Picking leaves out 6 units on each side of a cell, so there v
// = 50 misses, as row 1 begins at 51; a drop accepts the full cell.
int GridCellAt(glm::vec2 p, const UIRect& design, float cameraY, float cameraYMax, int rows, bool isPicking) {
    const float s = s2d::Size();
    const UIRect rect = s2d::R(design.x, design.y, design.width, design.height);
    if (!Orvek_UI_Common::PointInRect(p, rect)) return -1;
    const float k = 180 * s / (rect.width - 16 * s);
    const float u = (p.x - (rect.x + 8 * s)) * k;
    const float v = -((p.y - rect.yMax()) - (cameraYMax - cameraY)) * k;
    const int column = static_cast<int>(u) / static_cast<int>(45 * s);
    const int row = static_cast<int>(v) / static_cast<int>(45 * s);
    // The casts round toward zero, so a point just outside the left or top edge would pass as
    // column or row 0 without the tests on u and v.
    if (u < 0 || v < 0 || column < 0 || column >= 4 || row < 0 || row >= rows) return -1;
    const float m = isPicking ? 6 : 0;
    const float c = static_cast<float>(column), r = static_cast<float>(row);
    if (u < (45 * c + m) * s || u > (45 * c + 45 - m) * s || v < (45 * r + m) * s || v > (45 * r + 45 - m) * s)
        return -1;
    return column + 4 * row;
}

void Orvek_UI_Storage::OnStart() {
    AddBaseManager(this, true, true);
    AddPackageManager(this);
    AddMovingItemManager(this);
    AddDetailManager(this);
    AddDialogManager(this);
    uiMatStorage = s2d::Mat("UI/uiStorage_M");
    uiManagerBase->Add(s2d::Image(uiMatStorage, {0, 264, 240, 42}, {0, 0, 172, 32}));
    engine::Object* o = GetWorld().CreateObject("UI_Storage");
    o->SetTag("tagUI");
    uiSubManagerStorage = o->AddComponent<Orvek_UIManagerExtra>();
    uiSubManagerStorage->SetParameter(9, 2, false);
    uiSubManagerStorage->SetUIHandler(this);
    const float s = s2d::Size();
    uiSubManagerStorage->CameraLocalPosition = {uiStorageCameraX * s, uiStorageCameraYMax * s, 0};
    uiSubManagerStorage->CameraSize = 110 * s;
    uiSubManagerStorage->CameraRect = {uiStorageRect.x / 480, uiStorageRect.y / 320, uiStorageRect.width / 480,
                                       uiStorageRect.height / 320};
    const int n = Orvek_PlayerPref::storageItemNumberRowLimit;
    for (int i = 0; i < Orvek_PlayerPref::storageItemNumber; ++i) {
        // Rows grow downward from y = 0: with four cells to a row, slot 5 gets x = 45 and y = -90.
        const UIRect cell = s2d::R(45.0f * static_cast<float>(i % n), -45.0f * static_cast<float>(i / n + 1), 45, 45);
        uiStorageItemFrameRects.push_back(cell);
        auto frame = s2d::ImagePx(uiMatCommon, cell, s2d::R(128, 224, 32, 32), {.scale = {1.41f, 1.41f}});
        uiStorageItemFrames.push_back(frame);
        uiSubManagerStorage->Add(frame);
    }
    uiStorageItemSelectedFrame =
        s2d::Image(uiMatCommon, {0, -45, 45, 45}, {160, 224, 32, 32}, {.scale = {1.41f, 1.41f}, .visible = false});
    uiSubManagerStorage->Add(uiStorageItemSelectedFrame);
    // Comes after the loop because PlaceInStorage refuses a slot without a rect; called earlier,
    // it would place nothing.
    InitStorageArea();
}

// Updates the item and its picture but not storageItemList, which the caller keeps in step. A slot
// outside the rects is ignored and the item keeps its old status.
void Orvek_UI_Storage::PlaceInStorage(GameItemsNode& item, int slot, bool runeNeedsCharge) {
    if (slot < 0 || slot >= static_cast<int>(uiStorageItemFrameRects.size())) return;
    item.currentStatus = EquipmentStoreStatus::Storage;
    item.currentIndex = slot;
    PlaceItem(item, uiStorageItemFrameRects[static_cast<size_t>(slot)], runeNeedsCharge, *uiSubManagerStorage);
}

void Orvek_UI_Storage::RemoveFromStorage(GameItemsNode& item) { s2d::RemoveItemControls(item, *uiSubManagerStorage); }

void Orvek_UI_Storage::InitStorageArea() {
    for (auto& [slot, item] : Orvek_PlayerPref::storageItemList)
        if (item) PlaceInStorage(*item, slot, true);
}

int Orvek_UI_Storage::ScreenPointToStorageIndex(glm::vec2 p, bool isPicking) const {
    const float s = s2d::Size();
    engine::Object* cam = uiSubManagerStorage ? uiSubManagerStorage->CameraObject() : nullptr;
    const float yMax = uiStorageCameraYMax * s;
    // Without a camera the list counts as unscrolled, because y then equals the upper limit.
    const float y = cam ? cam->LocalPosition().y : yMax;
    return GridCellAt(p, uiStorageRect, y, yMax, Orvek_PlayerPref::storageItemNumber / 4, isPicking);
}

bool Orvek_UI_Storage::GetItemFromStorage(glm::vec2 point) {
    const int slot = ScreenPointToStorageIndex(point, true);
    if (slot < 0) return false;
    // Uses find because operator[] would add an empty entry for each free cell pressed.
    auto it = Orvek_PlayerPref::storageItemList.find(slot);
    if (it == Orvek_PlayerPref::storageItemList.end() || !it->second) return false;
    uiMovingNode = it->second;
    Carry(*uiMovingNode, point, uiSubManagerStorage);
    uiStorageItemSelectedFrame->SetRect(uiStorageItemFrameRects[static_cast<size_t>(slot)]);
    uiStorageItemSelectedFrame->SetVisible(true);
    s2d::PickUpSound(uiMovingNode->serial, &Object());
    return true;
}

void Orvek_UI_Storage::PutItemDown() {
    SetRubbishCarrying(false);
    if (!uiMovingNode) return;
    // Keeps a reference for EndPutDown, since the moves below may let go of uiMovingNode.
    ItemRef item = uiMovingNode;
    const int s = ScreenPointToStorageIndex(uiTouchPoint, false);
    const int p = ScreenPointToPackageIndex(uiTouchPoint);
    if (s >= 0) {
        PutDownToStorage(s);
    } else if (p < 0) {
        // While the question is open the item is still being carried, so EndPutDown is skipped.
        if (AskToDiscardAt(uiTouchPoint)) return;
        PutBack();
    } else {
        PutDownToPackage(p);
    }
    EndPutDown(*item);
}

Orvek_UI_Common::Grid Orvek_UI_Storage::Store() {
    return {Orvek_PlayerPref::storageItemList,
            [this](GameItemsNode& item, int slot) { PlaceInStorage(item, slot, false); },
            [this](GameItemsNode& item) { RemoveFromStorage(item); }};
}

void Orvek_UI_Storage::PutDownToStorage(int s) {
    ItemRef h = uiMovingNode;
    if (!h) return;
    // Worked out before the move, which can change both the status and the list. On its own slot
    // the item needs no new highlight, as picking it up already put the frame there. The contains
    // test keeps operator[] from adding an entry.
    const bool own = h->currentStatus == EquipmentStoreStatus::Storage &&
                     Orvek_PlayerPref::storageItemList.contains(s) && Orvek_PlayerPref::storageItemList[s] == h;
    MoveCarriedInto(Store(), s);
    if (own) return;
    uiStorageItemSelectedFrame->SetRect(uiStorageItemFrameRects[static_cast<size_t>(s)]);
    uiStorageItemSelectedFrame->SetVisible(true);
}

void Orvek_UI_Storage::PutDownToPackage(int p) {
    ItemRef h = uiMovingNode;
    if (!h) return;
    // An item that came from the backpack never left that grid, so it takes the backpack's own
    // move and the chest is not involved.
    if (h->currentStatus == EquipmentStoreStatus::Package) {
        if (auto icon = s2d::IconOf(*h)) icon->SetScale(1);
        PutDownToPackUp(p);
        return;
    }
    MoveCarriedToPackage(Store(), p);
    uiStorageItemSelectedFrame->SetVisible(false);
}

void Orvek_UI_Storage::PutBack() { PutBackIn(Store()); }

void Orvek_UI_Storage::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    if (!control) return;
    const int id = control->Id();
    if (AnswerRubbishQuestion(*control, command)) return;
    if (id == Id(Orvek_ControlId::UI_Button_Quit) && command == 0) {
        QuitAndSave({"Storage", "Package"});
        return;
    }
    if (HandleDetailEvent(id, command)) return;
    if (id == Id(Orvek_ControlId::UI_Move_Whole)) HandleSurface(command, wparam, lparam);
}

bool Orvek_UI_Storage::PressSurface(glm::vec2 point) {
    uiStorageItemSelectedFrame->SetVisible(false);
    // The chest is tried first and the backpack only if that finds nothing, so one press lifts at
    // most one item. A press on an empty spot notes the area in uiState, and DragSurface scrolls
    // for area 1 alone.
    if (GetItemFromStorage(point) || GetItemFromPackage(point)) {
        SetRubbishCarrying(true);
        return true;
    }
    if (PointInRect(point, Px(uiStorageRect)))
        uiState = 1;
    else if (PointInRect(point, Px(uiPackageRect)))
        uiState = 2;
    return false;
}

void Orvek_UI_Storage::DragSurface(float /*dx*/, float dy) {
    if (uiState == 1) ScrollList(uiSubManagerStorage, uiStorageCameraX, uiStorageCameraYMin, uiStorageCameraYMax, dy);
}

void Orvek_UI_Storage::ThrowAwayCarried() {
    uiStorageItemSelectedFrame->SetVisible(false);
    PutDownToRubbish();
}
