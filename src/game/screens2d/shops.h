#pragma once
// The 2D armour and item shops: goods from the shop table in a scrolling list (rows of icon, name, level and
// price) or grid (icons) in the left half, beside the base's backpack. Goods dragged onto an empty backpack cell
// are bought after a question, in the premium currency when their premium price is 0 or more and in gold
// otherwise; a backpack item dragged onto the list is sold for an eighth of its gold price. Closing saves the
// currencies and the backpack.

#include "engine/assets/resources.h"
#include "game/screens2d/common.h"

namespace pugi {
class xml_node;
}

/// What the two shops share; each shop fixes its kind.
class Orvek_UI_Shop : public Orvek_UI_Common {
public:
    std::shared_ptr<engine::TextAsset> shopXml;
    UIRect shopRect;  // design units
    Orvek_UIManagerExtra* uiSubManagerShop = nullptr;
    std::shared_ptr<UIImage> uiShopItemSelectedFrame;
    float shopCameraX = 0, shopCameraYMin = 0, shopCameraYMax = 0;  // design units

    void Describe(engine::Schema& schema) override;
    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;
    /// Reads the goods of a shop element into a list, index k for the k-th entry.
    static void FillGoods(const pugi::xml_node& shop, bool armour, ItemList& into);
    void PutItemDown() override;
    bool armour = false;

protected:
    void OnStart() override;
    void OnUpdate() override { RouteTouches(true); }
    void PutBackCarried() override;
    bool PressSurface(glm::vec2 point) override;
    void DragSurface(float dx, float dy) override;
    virtual void InitArea() = 0;
    virtual int GoodsAt(glm::vec2 point, bool isPicking) const = 0;
    virtual UIRect GoodsFrame(int index) const = 0;
    virtual const char* Element() const = 0;
    virtual const char* Atlas() const = 0;
    ItemList& Goods() const;
    bool GetItemFromShop(glm::vec2 point);
    float CameraY() const;
};

class Orvek_UI_Shop_Armor : public Orvek_UI_Shop {
public:
    std::vector<UIRect> uiArmorShopItemFrameRects, uiArmorShopIconFrameRects;  // canvas pixels
    Orvek_UI_Shop_Armor();
    int ScreenPointToArmorIndex(glm::vec2 posCur) const { return GoodsAt(posCur, true); }

protected:
    void InitArea() override;
    int GoodsAt(glm::vec2 point, bool isPicking) const override;
    UIRect GoodsFrame(int index) const override;
    const char* Element() const override { return "ArmorShop"; }
    const char* Atlas() const override { return "UI/uiArmorShop_M"; }
};

class Orvek_UI_Shop_Item : public Orvek_UI_Shop {
public:
    std::vector<UIRect> uiItemShopItemFrameRects;  // canvas pixels
    Orvek_UI_Shop_Item();
    int ScreenPointToItemShopIndex(glm::vec2 posCur, bool isPicking) const { return GoodsAt(posCur, isPicking); }

protected:
    void InitArea() override;
    int GoodsAt(glm::vec2 point, bool isPicking) const override;
    UIRect GoodsFrame(int index) const override;
    const char* Element() const override { return "ItemShop"; }
    const char* Atlas() const override { return "UI/uiItemShop_M"; }
};
