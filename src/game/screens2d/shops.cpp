/*
 * Runs the armour shop and the item shop on one shared base: goods read from XML are shown in a
 * scrolling area beside the package, and items are carried between the two to buy or sell. The two
 * subclasses set the geometry and supply the layout, the hit test and the selection frame. A press
 * puts an item in uiMovingNode, and PutItemDown decides by the place of release what becomes of
 * it. Where a question is asked, the item stays in hand until HandleEvent gets the answer. The
 * stock itself belongs to Orvek_PlayerPref, not to the screen.
 */
#include "game/screens2d/shops.h"

#include <charconv>
#include <pugixml.hpp>

#include "engine/assets/log.h"
#include "engine/scene/object.h"
#include "engine/scene/random.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/helpers/utils.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/screens2d/kit2d.h"
#include "game/screens2d/storage.h"

ENGINE_COMPONENT(Orvek_UI_Shop_Armor);
ENGINE_COMPONENT(Orvek_UI_Shop_Item);

namespace {
// A missing attribute reads as 0, here and in Int, so an element may leave out the stats it lacks.
float Num(const pugi::xml_node& n, const char* name) { return n.attribute(name).as_float(0); }
int Int(const pugi::xml_node& n, const char* name) { return n.attribute(name).as_int(0); }
}  // namespace

void Orvek_UI_Shop::Describe(engine::Schema& s) { s.Field("shopXml", shopXml); }

// Const covers only the screen: the list returned is the shared stock, and changes to it stay
// after the screen is gone.
ItemList& Orvek_UI_Shop::Goods() const {
    return armour ? Orvek_PlayerPref::armorShopItemList : Orvek_PlayerPref::itemShopItemList;
}

// Gives the goods the keys 0, 1, 2 and so on without gaps, since k rises only when an item was
// made: if the second of three elements yields none, the third gets key 1. InitArea uses these
// keys as places on the shelf.
void Orvek_UI_Shop::FillGoods(const pugi::xml_node& shop, bool armour, ItemList& into) {
    int k = 0;
    for (pugi::xml_node e = shop.first_child(); e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element) continue;
        const std::string serial = e.attribute("serial").as_string();
        // Armour names its stone outright, while other goods build the name from a number:
        // number="3" gives "stone_blood_lv3_M".
        const std::string stone = armour ? e.attribute("stone").as_string()
                                         : "stone_blood_lv" + std::string(e.attribute("number").as_string()) + "_M";
        ItemRef item = Orvek_PlayerPref::CreateAnItem(serial, stone);
        if (!item) continue;
        // Zero or more means a price in crystals, and a missing attribute also reads as 0. Goods
        // sold for gold therefore need a negative diamond value in the XML.
        item->diamond = Int(e, "diamond");
        item->gold = Int(e, "gold");
        item->name = e.attribute("name").as_string();
        item->lv = Int(e, "lv");
        // The test holds only for a serial that begins with "bottle_". For those the hp attribute
        // goes to bloodHP instead of the item's hp.
        if (!armour && serial.rfind("bottle_", 0) == 0)
            item->bloodHP = Num(e, "hp");
        else
            item->hp = Num(e, "hp");
        if (armour) {
            item->dp = Num(e, "dp"), item->stg = Num(e, "stg"), item->agi = Num(e, "agi"), item->ntl = Num(e, "ntl");
            item->fd = Num(e, "fd"), item->id = Num(e, "id"), item->ld = Num(e, "ld"), item->pd = Num(e, "pd");
            const std::string ap = e.attribute("ap").as_string();
            // "12 18" gives apMin 12 and apMax 18; without a space both stay as CreateAnItem left
            // them. Each half must begin with a number, as std::stof throws otherwise.
            if (auto gap = ap.find(' '); gap != std::string::npos) {
                item->apMin = std::stof(ap.substr(0, gap));
                item->apMax = std::stof(ap.substr(gap + 1));
            }
            const std::string skill = e.attribute("skill").as_string();
            // The form is a name without spaces, then a range: "Fire 2_4" gives the skill Fire and
            // the bounds 2 and 4. Without an underscore the bounds stay 1 and 2.
            if (auto gap = skill.find(' '); !skill.empty() && gap != std::string::npos) {
                item->skillName = skill.substr(0, gap);
                const std::string range = skill.substr(gap + 1);
                const auto cut = range.find('_');
                int lo = 1, hi = 2;
                if (cut != std::string::npos) {
                    std::from_chars(range.data(), range.data() + cut, lo);
                    std::from_chars(range.data() + cut + 1, range.data() + range.size(), hi);
                }
                // Drawn once, when the stock is filled, so the level stays with the item as long
                // as the stock is kept. Bounds that are equal or reversed give the lower one
                // without a draw: "3_3" is 3.
                item->skillLevel = hi > lo ? engine::Random::Range(lo, hi) : lo;
                Orvek_PlayerPref::SetSkillDescription(*item);
            }
        }
        item->currentStatus = armour ? EquipmentStoreStatus::Armor : EquipmentStoreStatus::Item;
        item->currentIndex = k;
        item->currentCenter = {0, 0};
        into[k++] = item;
    }
}

void Orvek_UI_Shop::OnStart() {
    pugi::xml_document doc;
    // Without the XML the document stays empty and the shop node below is null. The screen still
    // opens, with whatever goods the stock already holds.
    if (!shopXml) {
        engine::log::Error("Miss shop xml!!");
    } else {
        doc.load_string(Utils::TableText(shopXml.get()).c_str());
    }
    const pugi::xml_node shop = doc.document_element().child(Element());
    AddBaseManager(this, true, true);
    AddPackageManager(this);
    AddMovingItemManager(this);
    AddDetailManager(this);
    AddDialogManager(this);
    uiManagerBase->Add(s2d::Image(s2d::Mat(Atlas()), {0, 264, 240, 42}, {0, 0, 172, 32}));
    engine::Object* o = GetWorld().CreateObject(armour ? "UI_ArmorItemArmor" : "UI_ItemItem");
    o->SetTag("tagUI");
    uiSubManagerShop = o->AddComponent<Orvek_UIManagerExtra>();
    uiSubManagerShop->SetParameter(9, 2, false);
    uiSubManagerShop->SetUIHandler(this);
    const float s = s2d::Size();
    uiSubManagerShop->CameraLocalPosition = {shopCameraX * s, shopCameraYMax * s, 0};
    uiSubManagerShop->CameraSize = (armour ? 116 : 110) * s;
    uiSubManagerShop->CameraRect = {shopRect.x / 480, shopRect.y / 320, shopRect.width / 480, shopRect.height / 320};
    // A stock that already holds goods is kept, with the skill levels drawn for it. The filling
    // has to come before InitArea, which draws what the list holds at that moment.
    if (Goods().empty() && shop) FillGoods(shop, armour, Goods());
    InitArea();
}

// Without a camera this answers with the top position, so hit tests treat the list as not
// scrolled.
float Orvek_UI_Shop::CameraY() const {
    engine::Object* cam = uiSubManagerShop ? uiSubManagerShop->CameraObject() : nullptr;
    return cam ? cam->LocalPosition().y : shopCameraYMax * s2d::Size();
}

// Puts a clone in hand, so the goods stay on the shelf while they are carried. False means that no
// goods lie under the point, and the caller may try the package.
bool Orvek_UI_Shop::GetItemFromShop(glm::vec2 point) {
    const int k = GoodsAt(point, true);
    if (k < 0) return false;
    auto it = Goods().find(k);
    if (it == Goods().end() || !it->second) return false;
    uiMovingNode = it->second->Clone();
    GameItemsNode& copy = *uiMovingNode;
    // PutItemDown tells goods from package items by this status, so the clone must carry that of
    // the goods it was made from.
    copy.currentStatus = it->second->currentStatus;
    copy.currentIndex = k;
    auto icon = s2d::IconOf(copy);
    // An item without an icon is still carried, only unseen.
    if (icon) {
        s2d::FitIcon(*icon);
        icon->SetScale(1.3f);
        // The width comes from the icon on the shelf, or is 44 design units if it has none. The
        // square is centred on the finger: width 60 at (100, 200) starts at (70, 170).
        const float w = s2d::IconOf(*it->second) ? s2d::IconOf(*it->second)->Rect().width : 44 * s2d::Size();
        icon->SetRect({point.x - w / 2, point.y - w / 2, w, w});
        uiMovingManager->Add(icon);
        const UIRect r = icon->Rect();
        // For this index stoneLevel is written out as a count: 3 shows "3", while 1 leaves the
        // text empty.
        if (copy.stoneIndex == 11) {
            if (auto count = s2d::CountOf(copy)) {
                s2d::UseFont(*count, "Fonts/OrvekFont01");
                count->SetText(copy.stoneLevel > 1 ? std::to_string(copy.stoneLevel) : "");
                count->SetRect({r.x, r.y, r.width, 0.35f * r.width});
                uiMovingManager->Add(count);
            }
        } else if (copy.stoneIndex >= 0) {
            if (auto rune = s2d::RuneOf(copy)) {
                rune->SetRect({r.x, r.y, r.width / 2, r.width / 2});
                uiMovingManager->Add(rune);
            }
        }
    }
    uiShopItemSelectedFrame->SetRect(GoodsFrame(k));
    uiShopItemSelectedFrame->SetVisible(true);
    return true;
}

// Goods in hand are only a clone, so they need no return; an item from the package does.
void Orvek_UI_Shop::PutBackCarried() {
    if (uiMovingNode && uiMovingNode->currentStatus == EquipmentStoreStatus::Package) PutBackToPackage();
}

// Branches that ask a question return at once and leave the item in hand for HandleEvent to
// settle. The others, a mere notice included, run on to EndPutDown.
void Orvek_UI_Shop::PutItemDown() {
    if (armour) SetRubbishCarrying(false);
    if (!uiMovingNode) return;
    // A second reference, so that the item can still be passed to EndPutDown if a call in between
    // lets go of uiMovingNode.
    ItemRef item = uiMovingNode;
    const int p = ScreenPointToPackageIndex(uiTouchPoint);
    toPackageIndex = p;
    const bool goods =
        item->currentStatus == EquipmentStoreStatus::Armor || item->currentStatus == EquipmentStoreStatus::Item;
    // Only package items can be sold here. Goods dropped back on the shop fall through to
    // EndPutDown, and nothing is bought.
    if (PointInRect(uiTouchPoint, Px(shopRect))) {
        if (item->currentStatus == EquipmentStoreStatus::Package) {
            // The cast drops the fraction: at a rate of 0.5, an item worth 15 would bring 7. In
            // the dialog texts "@" stands before gold and "$" before crystals.
            const int pay = static_cast<int>(static_cast<float>(item->gold) * Orvek_Sys::rateOnSale);
            OpenDialog(DialogCategory::NY_Sell, "Do you really want to sell this?\n@" + std::to_string(pay), false);
            return;
        }
    } else if (p < 0) {
        if (armour && !goods && AskToDiscardAt(uiTouchPoint)) return;
        PutBackToPackage();
    } else if (!goods) {
        PutDownToPackUp(p);
    } else if (Orvek_PlayerPref::packageItemList.contains(p)) {
        // The very cell under the finger must be empty for a purchase; a free cell elsewhere does
        // not count.
        OpenDialog(DialogCategory::OK_NoSpace, "Inventory full.", true);
    } else if (item->diamond >= 0) {
        // A crystal price goes before gold: diamond 5 with gold 300 asks for 5 crystals, while
        // diamond -1 with gold 300 asks for 300 gold.
        if (Orvek_PlayerPref::diamond() >= item->diamond) {
            OpenDialog(DialogCategory::NY_Buy, "Do you really want to buy this?\n$" + std::to_string(item->diamond),
                       false);
            return;
        }
        OpenDialog(DialogCategory::OK_NoDiamond, "Insufficient rCrystals.", true);
    } else if (!armour || item->gold >= 0) {
        // In the item shop a negative gold price is shown as 0. Armour with both prices negative
        // never gets here and ends without a question.
        if (Orvek_PlayerPref::gold() >= item->gold) {
            OpenDialog(DialogCategory::NY_Buy,
                       "Do you really want to buy this?\n@" + std::to_string(std::max(0, item->gold)), false);
            return;
        }
        OpenDialog(DialogCategory::OK_NoGold, "Insufficient Gold.", true);
    }
    EndPutDown(*item);
}

// The order of the checks matters: answers to dialogs are taken first, and only with no dialog
// open do the quit button, the details and the surface get their turn.
void Orvek_UI_Shop::HandleEvent(UIControl* control, int command, float wparam, float lparam) {
    if (!control) return;
    const int id = control->Id();
    const bool fromDialog = control->Parent() == uiSubManagerDialog;
    const bool no = id == Id(Orvek_ControlId::UI_Button_NO), yes = id == Id(Orvek_ControlId::UI_Button_YES);
    if (AnswerRubbishQuestion(*control, command)) return;
    if (command == 0 && id == Id(Orvek_ControlId::UI_Button_OK)) {
        s2d::ClickSound(&Object());
        CloseDialog();
        return;
    }
    // While the question is open, every click ends in this block. One that is neither Yes nor No
    // leaves the question and the carried item as they are.
    if (command == 0 && dialogCategory == DialogCategory::NY_Buy) {
        if (fromDialog) s2d::ClickSound(&Object());
        if (!no && !yes) return;
        CloseDialog();
        if (yes) {
            uiShopItemSelectedFrame->SetVisible(false);
            PutDownToBuy();
        }
        // Runs after either answer, and before EmptyHand because it still needs the carried item.
        SetIllumination(uiMovingNode.get());
        EmptyHand();
        return;
    }
    if (command == 0 && dialogCategory == DialogCategory::NY_Sell) {
        if (fromDialog) s2d::ClickSound(&Object());
        if (!no && !yes) return;
        CloseDialog();
        if (no) {
            // Unlike a refused purchase, a refused sale has to return the item to the package
            // before the hand is emptied.
            PutBackToPackage();
            SetIllumination(uiMovingNode.get());
        } else {
            if (armour) SetIllumination(uiMovingNode.get());
            PutDownToSell();
        }
        EmptyHand();
        return;
    }
    // Holds back everything else while a dialog is up, so nobody can quit or pick up another item
    // with a question pending.
    if (dialogCategory != DialogCategory::None) return;
    if (id == Id(Orvek_ControlId::UI_Button_Quit) && command == 0) {
        QuitAndSave({"PlayerBase", "Package"});
        return;
    }
    if (HandleDetailEvent(id, command)) return;
    if (id == Id(Orvek_ControlId::UI_Move_Whole)) HandleSurface(command, wparam, lparam);
}

// True means an item is now in hand. Otherwise uiState records where the press began: 1 for the
// shop, 2 for the package.
bool Orvek_UI_Shop::PressSurface(glm::vec2 point) {
    // Hidden before the pick-up, since GetItemFromShop shows the frame again around the goods it
    // takes.
    uiShopItemSelectedFrame->SetVisible(false);
    if (GetItemFromShop(point) || GetItemFromPackage(point)) {
        if (armour) SetRubbishCarrying(true);
        return true;
    }
    if (PointInRect(point, Px(shopRect)))
        uiState = 1;
    else if (PointInRect(point, Px(uiPackageRect)))
        uiState = 2;
    return false;
}

void Orvek_UI_Shop::DragSurface(float /*dx*/, float dy) {
    // Only a drag that began on the shop scrolls here; state 2 does nothing in this method.
    if (uiState == 1) ScrollList(uiSubManagerShop, shopCameraX, shopCameraYMin, shopCameraYMax, dy);
}

// The armour shop: rows of icon, name, level and price.

Orvek_UI_Shop_Armor::Orvek_UI_Shop_Armor() {
    // OnStart picks the stock, the XML format and the camera size by this flag, so it is set in
    // the constructor.
    armour = true;
    shopRect = {10, 12, 215, 240};
    shopCameraX = 114;
    // The lower limit is only a start value; InitArea works it out from the number of rows.
    shopCameraYMax = shopCameraYMin = -114;
}

void Orvek_UI_Shop_Armor::InitArea() {
    const float s = s2d::Size();
    const int count = static_cast<int>(Goods().size());
    // At least five rows are drawn, so a small stock leaves empty frames instead of a gap. At
    // scale 1, five rows put the camera's lower limit at 120 - 275 - 5 = -160, and eight rows at
    // -325.
    const int n = std::max(count, 5);
    // In design units, as the camera's other limits; the last 5 pixels of the formula are canvas pixels.
    shopCameraYMin = ((120 - 55 * static_cast<float>(n)) * s - 5) / s;
    auto mat = s2d::Mat(Atlas());
    for (int i = 0; i < n; ++i) {
        // The list hangs down from 0: row 0 spans -55 to 0, row 1 -110 to -55. The rects are
        // stored in pixels, in key order, for GoodsAt and GoodsFrame.
        const float y = -55 * static_cast<float>(i + 1);
        uiArmorShopItemFrameRects.push_back(s2d::R(10, y, 207, 55));
        uiArmorShopIconFrameRects.push_back(s2d::R(25, y, 55, 55));
        uiSubManagerShop->Add(s2d::ImagePx(mat, uiArmorShopItemFrameRects.back(), s2d::R(0, 32, 207, 55)));
    }
    uiShopItemSelectedFrame = s2d::Image(mat, {10, -55, 207, 55}, {0, 87, 207, 55}, {.visible = false});
    uiSubManagerShop->Add(uiShopItemSelectedFrame);
    for (auto& [k, item] : Goods()) {
        // Keys from FillGoods fit the rows, but a list with gaps can hold a key beyond them, which
        // must not index the rects.
        if (k < 0 || k >= n) continue;
        const UIRect r = uiArmorShopIconFrameRects[static_cast<size_t>(k)];
        item->currentCenter = r.center();
        if (auto icon = s2d::IconOf(*item)) {
            s2d::FitIcon(*icon);
            icon->SetScale(1);
            icon->SetRect(r);
            uiSubManagerShop->Add(icon);
        }
        if (item->stoneIndex >= 0 && item->stoneIndex != 11) {
            s2d::RebuildRuneIcon(*item);
            if (auto rune = s2d::RuneOf(*item)) {
                rune->SetRect({r.x, r.y, r.width / 2, r.height / 2});
                uiSubManagerShop->Add(rune);
            }
        }
    }
    // Each pass marks the goods of one currency. The test diamond >= 0 also chooses the price
    // written below and the one PutItemDown asks for, so the three must change together.
    auto sign = [&](bool diamond) {
        auto m = s2d::Mat(diamond ? "UI/Icons/Stone/stone_sign_diamond_M" : "UI/Icons/Stone/stone_sign_gold_M");
        for (auto& [k, item] : Goods()) {
            if (k < 0 || k >= n || (item->diamond >= 0) != diamond) continue;
            const float cy = uiArmorShopIconFrameRects[static_cast<size_t>(k)].center().y;
            uiSubManagerShop->Add(s2d::ImagePx(m, {120 * s, cy - 16 * s, 20 * s, 16 * s}, s2d::R(0, 0, 16, 16)));
        }
    };
    sign(true);
    sign(false);
    for (auto& [k, item] : Goods()) {
        if (k < 0 || k >= n) continue;
        // The rects are in pixels, but Text takes design units: at scale 2, the centre of row 0 is
        // -55 pixels, or -27.5 units.
        const float cy = uiArmorShopIconFrameRects[static_cast<size_t>(k)].center().y / s;
        uiSubManagerShop->Add(s2d::Text("Fonts/EquipDesc_Title", {80, cy, 120, 16}, item->name));
        uiSubManagerShop->Add(
            s2d::Text("Fonts/EquipDesc_Title", {80, cy - 16, 50, 16}, "Lv." + std::to_string(item->lv)));
        const int price = item->diamond < 0 ? item->gold : item->diamond;
        uiSubManagerShop->Add(s2d::Text("Fonts/EquipDesc_Title", {140, cy - 16, 60, 16},
                                        Orvek_Sys::NumberToStringSeparationByComma(price)));
    }
}

int Orvek_UI_Shop_Armor::GoodsAt(glm::vec2 p, bool) const {
    const UIRect rect = Px(shopRect);
    if (!PointInRect(p, rect)) return -1;
    // Turns the screen point into list coordinates, from the shop's top edge and the distance
    // scrolled. At scale 1 the top is 252, so a touch at y 230 gives -22, in row 0; with the
    // camera moved from -114 to -169 it gives -77, in row 1.
    const glm::vec2 q{p.x, p.y - rect.yMax() - (shopCameraYMax * s2d::Size() - CameraY())};
    // Only the icons pick up goods. A press on a name or price finds nothing and can start a
    // scroll instead.
    for (size_t i = 0; i < uiArmorShopIconFrameRects.size(); ++i)
        if (PointInRect(q, uiArmorShopIconFrameRects[i], 0)) return static_cast<int>(i);
    return -1;
}

UIRect Orvek_UI_Shop_Armor::GoodsFrame(int index) const {
    // An index outside the list, -1 included, gives an empty rect rather than a read past the end.
    return index >= 0 && index < static_cast<int>(uiArmorShopItemFrameRects.size())
               ? uiArmorShopItemFrameRects[static_cast<size_t>(index)]
               : UIRect{};
}

// The item shop: a grid of icons.

Orvek_UI_Shop_Item::Orvek_UI_Shop_Item() {
    armour = false;
    shopRect = {15, 15, 200, 230};
    shopCameraX = 90;
    shopCameraYMax = -110;
    // Fixed, unlike in the armour shop, because the grid has the same number of cells whatever the
    // stock holds.
    shopCameraYMin = -204;
}

void Orvek_UI_Shop_Item::InitArea() {
    const int cells = Orvek_PlayerPref::itemShopItemNumber, perRow = Orvek_PlayerPref::itemShopItemNumberRowLimit;
    for (int i = 0; i < cells; ++i) {
        // Cells fill from left to right and then downward: with 4 to a row, cell 5 is in column 1
        // of row 1, at x 45 and y -90. Every cell gets its frame, filled or not.
        const UIRect cell =
            s2d::R(45.0f * static_cast<float>(i % perRow), -45.0f * static_cast<float>(i / perRow + 1), 45, 45);
        uiItemShopItemFrameRects.push_back(cell);
        uiSubManagerShop->Add(s2d::ImagePx(uiMatCommon, cell, s2d::R(128, 224, 32, 32), {.scale = {1.41f, 1.41f}}));
    }
    uiShopItemSelectedFrame =
        s2d::Image(uiMatCommon, {0, -45, 45, 45}, {160, 224, 32, 32}, {.scale = {1.41f, 1.41f}, .visible = false});
    uiSubManagerShop->Add(uiShopItemSelectedFrame);
    for (auto& [k, item] : Goods()) {
        if (k < 0 || k >= cells) continue;  // the grid holds 28 goods
        PlaceItem(*item, uiItemShopItemFrameRects[static_cast<size_t>(k)], true, *uiSubManagerShop);
        // A stock kept from an earlier opening does not pass through FillGoods again, so status
        // and index are set for all goods drawn here.
        item->currentStatus = EquipmentStoreStatus::Item;
        item->currentIndex = k;
    }
}

int Orvek_UI_Shop_Item::GoodsAt(glm::vec2 p, bool isPicking) const {
    // The row count is a whole-number division, so the number of cells has to be a multiple of the
    // row length for the last row to count.
    return GridCellAt(p, shopRect, CameraY(), shopCameraYMax * s2d::Size(),
                      Orvek_PlayerPref::itemShopItemNumber / Orvek_PlayerPref::itemShopItemNumberRowLimit, isPicking);
}

UIRect Orvek_UI_Shop_Item::GoodsFrame(int index) const {
    return index >= 0 && index < static_cast<int>(uiItemShopItemFrameRects.size())
               ? uiItemShopItemFrameRects[static_cast<size_t>(index)]
               : UIRect{};
}
