#pragma once
// The item shop and the armour shop: goods are dragged from the shop into the backpack to buy them, backpack
// items onto the shop to sell them. The shops keep their own goods; a purchase puts a copy in the backpack.
// Closing saves the money and the backpack.

#include <memory>

#include "engine/assets/resources.h"
#include "game/screens/inventory/item_screen.h"

/// What the two shops share: the table, the sale and the questions.
class Orvek_UI_V_Shop : public Orvek_UI_V_ItemScreen {
public:
    std::shared_ptr<engine::TextAsset> shopXml;
    float zMin = -3.7f, zMax = 0;  // scroll limits of the list board's local z
    float zLast = 0;

    /// Buys the dragged goods into the backpack frame of the drop, when the money is still there and so is room.
    void Buy_Yes();
    void Buy_No();
    void Sell_Yes();
    void Sell_No();

protected:
    void DescribeShop(engine::Schema& s);
    /// The table's list element of this name, parsed from the shop table; empty when missing or malformed.
    pugi::xml_node TableList(const char* element);
    /// Whether the player holds the price: crystals for a premium item, gold otherwise (a price below zero is
    /// free). When not, a message says which is short.
    bool CanPay(const GameItemsNode& node);
    /// A backpack item dropped on the backpack frame `slot` moves there.
    void MoveInPackage(engine::Object* frame, int slot);
    /// A drag released over the shop's goods: a backpack item is offered for sale, a copy of the goods goes.
    void DropOnGoods();
    void AskSell();
    void CloseShop();
    /// What a purchase does to the item before it goes into the backpack, and what is reported after.
    virtual void BeforeBuying(GameItemsNode&) {}
    virtual void Bought(const GameItemsNode& node) = 0;
    pugi::xml_document table;
};

class Orvek_UI_V_ItemShop : public Orvek_UI_V_Shop {
public:
    engine::Handle<engine::Object> storageNodeTrs;
    ObjectList storageFramesTrs;  // the 28 frames of the shop's goods

    void Describe(engine::Schema& schema) override;

protected:
    void OnCreate() override;
    void StartBefore() override;
    void StartAfter() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void BeforeBuying(GameItemsNode& node) override;
    void Bought(const GameItemsNode& node) override;
};

class Orvek_UI_V_ArmorShop : public Orvek_UI_V_Shop {
public:
    engine::Handle<engine::Object> armorItemObj, selectFrameBarObj, armorShopNodeTrs;
    ObjectList armorColumnTrs;  // the five tabs in column order
    EquipmentStoreStatus currentShowedStatus = EquipmentStoreStatus::Armor_Sword;

    void Describe(engine::Schema& schema) override;
    void ShowColumn(int index);
    void ShowColumnItemsFromList(const ItemList& dict, engine::Object* barObj);
    /// The bar of a key of the shown column.
    engine::Object* Bar(int key) const;

protected:
    void OnCreate() override;
    void StartBefore() override;
    void StartAfter() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void Bought(const GameItemsNode& node) override;
};
