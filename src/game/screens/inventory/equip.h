#pragma once
// The hero sheet: the backpack beside ten equipment frames round a turning model of the hero, the hero's level,
// experience and attributes, the information card, the rubbish can and the way to the exchange. Every move
// changes the profile at once; closing saves it and dresses the hero in the world again.

#include "game/screens/inventory/item_screen.h"

class Orvek_UI_V_Equip : public Orvek_UI_V_ItemScreen {
public:
    engine::Handle<engine::Object> characterRotTrs, characterObj, skillDescButtonObj, equipLvObj, equipExpObj;
    ObjectList equipFramesTrs, equipAttributeTextObj;
    float xLast = 0;  // the ray's x at the last step of a turn of the model

    void Describe(engine::Schema& schema) override;
    void RenewAttributes();
    /// The model on the turntable.
    engine::Object* Model() const;
    void PutOn(int slot);
    void TakeOff(int slot);
    void Btn_Ok_InventoryFull();

protected:
    void OnCreate() override;
    void StartBefore() override;
    void StartAfter() override;
    void OnPress(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void OnMove(glm::vec3 origin) override;
    void OnRelease(engine::Object* hit, const std::string& name, glm::vec3 origin) override;
    void BeforePutBack() override;

private:
    void DropOnPackage(engine::Object* frame, int slot);
    void PutDownToEquip();
    void RefreshSuitLines(const GameItemsNode& node);
    void Close();
};
