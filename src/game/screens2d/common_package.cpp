// The backpack grid of the 2D screens: its cells, the items in them, the rubbish cell, the geometry from screen
// points to cells, picking up and the drops.

#include <cmath>

#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens2d/common.h"
#include "game/screens2d/kit2d.h"
#include "game/ui/legacy/item_icons.h"

namespace s2d {

// Draws the backpack as a grid of square cells and moves items between it, other grids, the
// rubbish cell and the shop. A press goes through PackagePoint to a slot, GetItemFromPackage sets
// uiMovingNode, Carry shifts the item's controls into uiMovingManager, and a drop method ends the
// trip. The lists in Orvek_PlayerPref are the record: a carried item stays in its list, so putting
// it back means redrawing it. AddPackageManager has to run first, because slots are checked
// against uiPackageFrameRects, which it fills.
std::shared_ptr<UIImage> IconOf(const GameItemsNode& item) {
    return std::dynamic_pointer_cast<UIImage>(LegacyItemIcon::Of(item.image2D));
}
std::shared_ptr<UIImage> RuneOf(const GameItemsNode& item) {
    return std::dynamic_pointer_cast<UIImage>(LegacyItemIcon::Of(item.stoneImage2D));
}
std::shared_ptr<UIText> CountOf(const GameItemsNode& item) {
    return std::dynamic_pointer_cast<UIText>(LegacyItemIcon::Of(item.itemNumberText2D));
}

// Shows the whole picture, whatever its size, in a square of 32 units a side. Without a material
// there is nothing to measure, so the icon stays as it is.
void FitIcon(UIImage& icon) {
    const auto& material = icon.m_Sprite[0]->Material();
    if (!material) return;
    const glm::vec2 picture = MainTextureSize(material.get());
    const float cell = 32 * Size();
    icon.SetTexture(UIRect{0, 0, picture.x, picture.y});
    icon.SetTextureSize({cell, cell});
}

// Does nothing for an index outside 0 to 3, such as the 11 of a stack. A new control replaces the
// old one in the item but not in a container, so a caller that has the old one on show removes it
// first and fetches RuneOf again afterwards.
void RebuildRuneIcon(GameItemsNode& item) {
    if (item.stoneIndex < 0 || item.stoneIndex > 3) return;
    for (const ItemIconRequest& request : ItemIcons::RequestsFor(item)) {
        if (request.kind != ItemIconRequest::Kind::RuneIcon) continue;
        auto rune = RuneOf(item);
        auto wanted = MatExact(request.material);
        if (rune && rune->m_Sprite[0]->Material() == wanted) return;
        item.stoneImage2D = LegacyItemIcon::Make(request);
    }
}

}  // namespace s2d

// Compares addresses, not contents, so two items with the same serial are told apart. Gives -1
// when the item is not in the list.
int Orvek_UI_Common::SlotOf(const ItemList& list, const GameItemsNode& item) {
    for (const auto& [slot, it] : list)
        if (it.get() == &item) return slot;
    return -1;
}

// Hands the controls to add, which lets one layout serve different containers. The icon fills the
// cell; a stack gets its count along the bottom 35 percent, another item its rune in the lower
// left quarter. With runeNeedsCharge a rune without charge is left out.
void Orvek_UI_Common::PlaceItemWith(GameItemsNode& item, const UIRect& cell, bool runeNeedsCharge,
                                    const std::function<void(std::shared_ptr<UIControl>)>& add) {
    item.currentCenter = cell.center();
    if (auto icon = s2d::IconOf(item)) {
        s2d::FitIcon(*icon);
        icon->SetScale(1);
        icon->SetRect(cell);
        add(icon);
    }
    if (item.stoneIndex == 11) {
        if (auto count = s2d::CountOf(item)) {
            s2d::UseFont(*count, "Fonts/OrvekFont01");
            // In a stack stoneLevel is the number of pieces, and a single piece shows no number.
            count->SetText(item.stoneLevel > 1 ? std::to_string(item.stoneLevel) : "");
            count->SetRect({cell.x, cell.y, cell.width, cell.height * 0.35f});
            add(count);
        }
    } else if (item.stoneIndex >= 0 && (!runeNeedsCharge || item.stoneUsageCur > 0)) {
        s2d::RebuildRuneIcon(item);
        if (auto rune = s2d::RuneOf(item)) {
            rune->SetRect({cell.x, cell.y, cell.width / 2, cell.height / 2});
            add(rune);
        }
    }
}

// Records container and slot in the item and draws it, but leaves packageItemList to the caller,
// who must keep the two in step. A slot outside the grid changes nothing, not even the status.
void Orvek_UI_Common::PlaceInPackage(GameItemsNode& item, int slot, bool runeNeedsCharge) {
    if (slot < 0 || slot >= static_cast<int>(uiPackageFrameRects.size())) return;
    item.currentStatus = EquipmentStoreStatus::Package;
    item.currentIndex = slot;
    PlaceItem(item, uiPackageFrameRects[static_cast<size_t>(slot)], runeNeedsCharge, *uiSubManagerPackage);
}

void Orvek_UI_Common::RemoveFromPackage(GameItemsNode& item) {
    if (!uiSubManagerPackage) return;
    s2d::RemoveItemControls(item, *uiSubManagerPackage);
}

// The cells come before the contents: InitPackageArea places items through PlaceInPackage, which
// refuses a slot until its rectangle is in uiPackageFrameRects.
void Orvek_UI_Common::AddPackageManager(UIHandler* handler) {
    engine::Object* o = GetWorld().CreateObject("UI_Package");
    o->SetTag("tagUI");
    uiSubManagerPackage = o->AddComponent<Orvek_UIManagerExtra>();
    uiSubManagerPackage->SetParameter(9, 2, false);
    uiSubManagerPackage->SetUIHandler(handler);
    const float s = s2d::Size();
    uiSubManagerPackage->CameraLocalPosition = {uiPackageCameraX * s, uiPackageCameraYMax * s, 0};
    uiSubManagerPackage->CameraSize = 87 * s;
    uiSubManagerPackage->CameraRect = {uiPackageRect.x / 480, uiPackageRect.y / 320, uiPackageRect.width / 480,
                                       uiPackageRect.height / 320};
    if (!uiMatCommon) uiMatCommon = s2d::Mat("UI/uiCommon_M");
    uiPackageFrameRects.clear();
    uiPackageFrameImages.clear();
    const int n = Orvek_PlayerPref::packageItemNumberRowLimit;
    for (int i = 0; i < Orvek_PlayerPref::packageItemNumber; ++i) {
        // Slots run row by row, and y grows upwards, so later rows lie lower. With 5 to a row,
        // slot 6 is column 1, row 1 and starts at x 284, y -90. The slot number is also the index
        // into both vectors.
        const int c = i % n, r = i / n;
        const UIRect cell =
            s2d::R(240.0f + 44.0f * static_cast<float>(c), -46.0f - 44.0f * static_cast<float>(r), 44, 44);
        uiPackageFrameRects.push_back(cell);
        auto frame = s2d::ImagePx(uiMatCommon, cell, s2d::R(128, 224, 32, 32), {.stretch = true});
        uiPackageFrameImages.push_back(frame);
        uiSubManagerPackage->Add(frame);
    }
    uiPackageItemSelectedFrame =
        s2d::Image(uiMatCommon, {240, -45, 45, 45}, {160, 224, 32, 32}, {.scale = {1.4f, 1.4f}, .visible = false});
    uiSubManagerPackage->Add(uiPackageItemSelectedFrame);
    InitPackageArea();
    AddRubbish();
}

// Reads onlyWeaponVisible, so a screen sets that flag before it adds the package. Filtered items
// stay in the list, just undrawn.
void Orvek_UI_Common::InitPackageArea() {
    for (auto& [slot, item] : Orvek_PlayerPref::packageItemList) {
        if (!item || slot >= Orvek_PlayerPref::packageItemNumber) continue;
        if (onlyWeaponVisible && item->itemKindIndex != 6) continue;
        // The container and slot are the list's, whatever another screen left in the item.
        item->currentStatus = EquipmentStoreStatus::Package;
        item->currentIndex = slot;
        PlaceInPackage(*item, slot, true);
        if (auto icon = s2d::IconOf(*item)) {
            auto& sprite = *icon->m_Sprite[0];
            if (!sprite.Material()) continue;
            if (Orvek_PlayerPref::lv < item->lv) {
                // Drawn under a red cover until the hero reaches the item's level.
                auto cover = sprite.Material()->Copy();
                cover->color = {1, 0.42f, 0.38f, 1};
                sprite.SetMaterial(cover);
            } else if (item->iconMat) {
                sprite.SetMaterial(item->iconMat);
            }
        }
    }
}

void Orvek_UI_Common::AddRubbish() {
    uiPackageRubbishFrame =
        s2d::Image(uiMatCommon, uiPackageRubbishFrameRect, uiPackageRubbishUVRect, {.stretch = true});
    uiSubManagerPackage->Add(uiPackageRubbishFrame);
}

void Orvek_UI_Common::SetRubbishCarrying(bool carrying) {
    if (!uiPackageRubbishFrame) return;
    const UIRect& r = carrying ? uiPackageRubbishUVRect_d : uiPackageRubbishUVRect;
    uiPackageRubbishFrame->SetTexture(s2d::R(r.x, r.y, r.width, r.height));
}

namespace {
float CameraY(Orvek_UIManagerExtra* c, float fallback) {
    engine::Object* cam = c ? c->CameraObject() : nullptr;
    return cam ? cam->LocalPosition().y : fallback;
}
}  // namespace

// Turns a screen point into the grid's own coordinates, or nothing when it is outside the panel.
// The panel's width counts as 225 units, its left edge as x 240, its top as y 0. At Size() 1 a
// point halfway across lands at 240 + 112.5 = 352.5, inside column 2, which spans 328 to 372.
std::optional<glm::vec2> Orvek_UI_Common::PackagePoint(glm::vec2 p) const {
    const UIRect rect = Px(uiPackageRect);
    if (!PointInRect(p, rect)) return std::nullopt;
    const float s = s2d::Size();
    const float k = s * 225 / rect.width;
    const float yMax = uiPackageCameraYMax * s;
    // The last term follows the scrolling: with the camera 44 units below its highest place the
    // top edge means y -44, so the same finger hits one row lower.
    return glm::vec2{(p.x - rect.x) * k + 240 * s,
                     (p.y - rect.yMax()) * k - (yMax - CameraY(uiSubManagerPackage, yMax))};
}

int Orvek_UI_Common::ScreenPointToPackageIndex(glm::vec2 p) const {
    const auto q = PackagePoint(p);
    if (!q) return -1;
    for (size_t i = 0; i < uiPackageFrameRects.size(); ++i)
        if (PointInRect(*q, uiPackageFrameRects[i], 0)) return static_cast<int>(i);
    return -1;
}

// Gives 0 for a hit and -1 for a miss. The rubbish cell lies in the grid's container, so scrolling
// counts here too.
int Orvek_UI_Common::ScreenPointToRubbishIndex(glm::vec2 p) const {
    const auto q = PackagePoint(p);
    return q && PointInRect(*q, Px(uiPackageRubbishFrameRect)) ? 0 : -1;
}

void Orvek_UI_Common::ShowPackageHighlight(int slot) {
    if (!uiPackageItemSelectedFrame || slot < 0 || slot >= static_cast<int>(uiPackageFrameRects.size())) return;
    uiPackageItemSelectedFrame->SetRect(uiPackageFrameRects[static_cast<size_t>(slot)]);
    uiPackageItemSelectedFrame->SetVisible(true);
}

// Moves the controls from their container to uiMovingManager, enlarged by 1.3 and centred on the
// point. The item's list entry, currentStatus and currentIndex stay as they are, and the drop
// methods read from them where the item came from.
void Orvek_UI_Common::Carry(GameItemsNode& item, glm::vec2 point, UIContainer* from) {
    auto icon = s2d::IconOf(item);
    if (!icon) return;
    icon->SetScale(1.3f);
    const float w = icon->Rect().width;
    const UIRect r{point.x - w / 2, point.y - w / 2, w, w};
    icon->SetRect(r);
    RemoveFrom(from, icon.get());
    uiMovingManager->Add(icon);
    if (item.stoneIndex == 11) {
        if (auto count = s2d::CountOf(item)) {
            count->SetRect({r.x, r.y, r.width, r.height * 0.35f});
            RemoveFrom(from, count.get());
            uiMovingManager->Add(count);
        }
    } else if (item.stoneIndex >= 0) {
        s2d::RebuildRuneIcon(item);
        if (auto rune = s2d::RuneOf(item)) {
            rune->SetRect({r.x, r.y, r.width / 2, r.height / 2});
            RemoveFrom(from, rune.get());
            uiMovingManager->Add(rune);
        }
    }
}

// Picks an item up or, under packageLock, merely selects a weapon and shows it in the panel.
// toPackageIndex is set even when the cell is empty and the result false. uiTouchPoint must
// already hold the press, because Carry centres the icon there and not on the argument.
bool Orvek_UI_Common::GetItemFromPackage(glm::vec2 point) {
    const int i = ScreenPointToPackageIndex(point);
    if (i < 0) return false;
    toPackageIndex = i;
    auto it = Orvek_PlayerPref::packageItemList.find(i);
    ItemRef item = it == Orvek_PlayerPref::packageItemList.end() ? nullptr : it->second;
    if (packageLock) {
        if (!item || !onlyWeaponVisible || item->itemKindIndex != 6) return false;
        ShowPackageHighlight(i);
        SetIllumination(item.get());
        return true;
    }
    if (!item) return false;
    uiMovingNode = item;
    Carry(*item, uiTouchPoint, uiSubManagerPackage);
    ShowPackageHighlight(i);
    s2d::PickUpSound(item->serial, &Object());
    return true;
}

// Redraws the item in the slot that the list still holds for it. An item from another container
// just gets its icon scale back; uiMovingNode stays set in either case.
void Orvek_UI_Common::PutBackToPackage() {
    if (!uiMovingNode) return;
    GameItemsNode& item = *uiMovingNode;
    if (auto icon = s2d::IconOf(item)) icon->SetScale(1);
    if (item.currentStatus != EquipmentStoreStatus::Package) return;
    if (uiMovingManager) {
        s2d::RemoveItemControls(item, *uiMovingManager);
    }
    const int slot = SlotOf(Orvek_PlayerPref::packageItemList, item);
    if (slot >= 0) PlaceInPackage(item, slot, false);
}

// Has four outcomes: back to its own cell, merged into a like stack, swapped with the occupant, or
// moved to an empty cell. An item that is not in the backpack list is not dropped.
void Orvek_UI_Common::PutDownToPackUp(int packageIndex) {
    if (!uiMovingNode) return;
    ItemRef carried = uiMovingNode;
    if (auto icon = s2d::IconOf(*carried)) icon->SetScale(1);
    auto& list = Orvek_PlayerPref::packageItemList;
    const int s = SlotOf(list, *carried);
    if (s < 0) return;
    auto at = list.find(packageIndex);
    ItemRef target = at == list.end() ? nullptr : at->second;
    if (target == carried) {
        PutBackToPackage();
        return;
    }
    // The controls leave the carrying container before PlaceInPackage adds them to the grid.
    if (uiMovingManager) uiMovingManager->RemoveAll();
    if (target && target->stoneIndex == 11 && carried->stoneIndex == 11 && target->serial == carried->serial) {
        // A stack of 3 dropped on a stack of 2 leaves 5 in the target cell and frees slot s.
        target->stoneLevel += carried->stoneLevel;
        if (auto count = s2d::CountOf(*target)) count->SetText(std::to_string(target->stoneLevel));
        ShowPackageHighlight(packageIndex);
        list.erase(s);
        return;
    }
    // Both slots are emptied before either is filled. Carrying slot 2 onto slot 7 leaves the old
    // occupant of 7 in 2.
    if (target) {
        RemoveFromPackage(*target);
        list.erase(packageIndex);
    }
    list.erase(s);
    if (target) {
        list[s] = target;
        PlaceInPackage(*target, s, false);
    }
    list[packageIndex] = carried;
    PlaceInPackage(*carried, packageIndex, false);
    ShowPackageHighlight(packageIndex);
}

// Drops the carried item into another grid, where it changes places with an occupant.
// currentStatus picks the source list, and the item has to be in that list for k to be a real
// slot. From backpack slot 5 onto grid slot 2, the occupant of 2 ends up in backpack slot 5.
void Orvek_UI_Common::MoveCarriedInto(const Grid& grid, int to) {
    ItemRef carried = uiMovingNode;
    if (!carried) return;
    if (auto icon = s2d::IconOf(*carried)) icon->SetScale(1);
    auto& pack = Orvek_PlayerPref::packageItemList;
    auto at = grid.list.find(to);
    ItemRef there = at == grid.list.end() ? nullptr : at->second;
    const bool fromPackage = carried->currentStatus == EquipmentStoreStatus::Package;
    if (!fromPackage && there == carried) {
        PutBackCarried();
        return;
    }
    if (uiMovingManager) uiMovingManager->RemoveAll();
    auto& from = fromPackage ? pack : grid.list;
    const int k = SlotOf(from, *carried);
    from.erase(k);
    if (there) {
        grid.remove(*there);
        grid.list.erase(to);
        from[k] = there;
        if (fromPackage)
            PlaceInPackage(*there, k, false);
        else
            grid.place(*there, k);
    }
    if (fromPackage && uiPackageItemSelectedFrame) uiPackageItemSelectedFrame->SetVisible(false);
    grid.list[to] = carried;
    grid.place(*carried, to);
}

// The reverse of MoveCarriedInto: the item must be in grid.list, and a backpack occupant takes
// over its slot k there.
void Orvek_UI_Common::MoveCarriedToPackage(const Grid& grid, int to) {
    ItemRef carried = uiMovingNode;
    if (!carried) return;
    if (auto icon = s2d::IconOf(*carried)) icon->SetScale(1);
    auto& pack = Orvek_PlayerPref::packageItemList;
    auto at = pack.find(to);
    ItemRef there = at == pack.end() ? nullptr : at->second;
    if (uiMovingManager) uiMovingManager->RemoveAll();
    const int k = SlotOf(grid.list, *carried);
    grid.list.erase(k);
    if (there) {
        RemoveFromPackage(*there);
        pack.erase(to);
        grid.list[k] = there;
        grid.place(*there, k);
    }
    pack[to] = carried;
    PlaceInPackage(*carried, to, false);
    ShowPackageHighlight(to);
}

void Orvek_UI_Common::PutBackIn(const Grid& grid) {
    ItemRef carried = uiMovingNode;
    if (!carried) return;
    if (auto icon = s2d::IconOf(*carried)) icon->SetScale(1);
    if (carried->currentStatus == EquipmentStoreStatus::Package) {
        PutBackToPackage();
        return;
    }
    if (uiMovingManager) uiMovingManager->RemoveAll();
    const int k = SlotOf(grid.list, *carried);
    if (k >= 0) grid.place(*carried, k);
}

// Deletes the item from the list that its currentStatus names. uiMovingNode keeps it alive while
// the list lets go, so EmptyHand comes last.
void Orvek_UI_Common::PutDownToRubbish() {
    SetIllumination(nullptr);
    if (uiMovingNode) {
        GameItemsNode& item = *uiMovingNode;
        auto erase = [&](ItemList& list) {
            const int slot = SlotOf(list, item);
            if (slot >= 0) list.erase(slot);
        };
        switch (item.currentStatus) {
            case EquipmentStoreStatus::Equip:
                erase(Orvek_PlayerPref::equipmentItemList);
                break;
            case EquipmentStoreStatus::Package:
                erase(Orvek_PlayerPref::packageItemList);
                if (uiPackageItemSelectedFrame) uiPackageItemSelectedFrame->SetVisible(false);
                break;
            case EquipmentStoreStatus::Storage:
                erase(Orvek_PlayerPref::storageItemList);
                break;
            default:
                break;
        }
    }
    EmptyHand();
}

void Orvek_UI_Common::PutDownToSell() {
    if (!uiMovingNode) return;
    // The cast drops the fraction: 50 gold at a rate of 0.25 pays 12.
    const int pay = static_cast<int>(static_cast<float>(uiMovingNode->gold) * Orvek_Sys::rateOnSale);
    Orvek_PlayerPref::gold(Orvek_PlayerPref::gold() + pay);
    if (uiFontGold) uiFontGold->SetText("@ " + std::to_string(Orvek_PlayerPref::gold()));
    const int slot = SlotOf(Orvek_PlayerPref::packageItemList, *uiMovingNode);
    if (slot >= 0) Orvek_PlayerPref::packageItemList.erase(slot);
    if (uiPackageItemSelectedFrame) uiPackageItemSelectedFrame->SetVisible(false);
}

// Overwrites the entry at toPackageIndex, so the caller settles beforehand that the slot is free
// and the buyer can pay.
void Orvek_UI_Common::PutDownToBuy() {
    if (!uiMovingNode) return;
    GameItemsNode& item = *uiMovingNode;
    if (auto icon = s2d::IconOf(item)) icon->SetScale(1);
    // A price below 0 is never paid out to the buyer: such goods cost nothing.
    if (item.diamond >= 0) {
        // A price of 0 still counts as a diamond price; a negative one sends the purchase to gold.
        Orvek_PlayerPref::diamond(Orvek_PlayerPref::diamond() - item.diamond);
        if (uiFontDiamond) uiFontDiamond->SetText("$ " + std::to_string(Orvek_PlayerPref::diamond()));
    } else {
        Orvek_PlayerPref::gold(Orvek_PlayerPref::gold() - std::max(0, item.gold));
        if (uiFontGold) uiFontGold->SetText("@ " + std::to_string(Orvek_PlayerPref::gold()));
    }
    if (uiMovingManager) uiMovingManager->RemoveAll();
    Orvek_PlayerPref::packageItemList[toPackageIndex] = uiMovingNode;
    PlaceInPackage(item, toPackageIndex, false);
    ShowPackageHighlight(toPackageIndex);
    s2d::PutDownSound(item.serial, &Object());
}

// Runs before a screen sorts out a new press, since it resets uiState. Text 0 is filled for any
// item on show, which makes it the test for something to clear.
void Orvek_UI_Common::BeginPress() {
    if (uiPackageItemSelectedFrame) uiPackageItemSelectedFrame->SetVisible(false);
    if (uiFontItemIllumination[0] && !uiFontItemIllumination[0]->GetText().empty()) SetIllumination(nullptr);
    uiState = 0;
}

void Orvek_UI_Common::DragCarried(float dx, float dy) {
    if (!uiMovingNode) return;
    auto icon = s2d::IconOf(*uiMovingNode);
    if (!icon) return;
    UIRect r = icon->Rect();
    r.x += dx;
    r.y += dy;
    icon->SetRect(r);
    if (uiMovingNode->stoneIndex == 11) {
        if (auto count = s2d::CountOf(*uiMovingNode)) count->SetRect({r.x, r.y, r.width, r.height * 0.35f});
    } else if (auto rune = s2d::RuneOf(*uiMovingNode)) {
        // For a square icon this is the same lower left quarter as in Carry: at width 40 and left
        // edge 100 the centre is 120, c.x is 110 and the rune starts at 100.
        const glm::vec2 c = r.center() - glm::vec2(r.width / 4, r.width / 4);
        rune->SetRect({c.x - r.width / 4, c.y - r.width / 4, r.width / 2, r.width / 2});
    }
}
