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

    void Buy_No();
    void Sell_Yes();
    void Sell_No();

protected:
    void DescribeShop(engine::Schema& s);
    /// The table's list element of this name, parsed from the shop table; empty when missing or malformed.
    pugi::xml_node TableList(const char* element);
    void AskSell();
    void CloseShop();
    pugi::xml_document table;
};

class Orvek_UI_V_ItemShop : public Orvek_UI_V_Shop {
public:
    engine::Handle<engine::Object> storageNodeTrs;
    ObjectList storageFramesTrs;  // the 28 frames of the shop's goods

    void Describe(engine::Schema& schema) override;
    void Buy_Yes();

protected:
    void OnCreate() override;
    void StartBefore() override;
    void StartAfter() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
};

class Orvek_UI_V_ArmorShop : public Orvek_UI_V_Shop {
public:
    engine::Handle<engine::Object> armorItemObj, selectFrameBarObj, armorShopNodeTrs;
    ObjectList armorColumnTrs;  // the five tabs in column order
    EquipmentStoreStatus currentShowedStatus = EquipmentStoreStatus::Armor_Sword;

    void Describe(engine::Schema& schema) override;
    void ShowColumn(int index);
    void ShowColumnItemsFromList(const ItemList& dict, engine::Object* barObj);
    void Buy_Yes();
    /// The bar of a key of the shown column.
    engine::Object* Bar(int key) const;

protected:
    void OnCreate() override;
    void StartBefore() override;
    void StartAfter() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
};
