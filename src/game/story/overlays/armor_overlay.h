#pragma once
// A first purchase in the armour shop during the village story: the off-hand tab is opened, its first good is
// dragged into the backpack and bought, and the shop's own close button ends it.

#include "game/screens/inventory/shops.h"
#include "game/story/overlays/overlay.h"

class Orvek_TutorUI_ArmorShop : public Orvek_TutorUI_Base {
public:
    enum STEP { CLICK = 0, BUY = 1, CLOSE = 2 };
    static inline CloseCallback closeCallback;
    engine::Handle<Orvek_UI_V_ArmorShop> armorShop;
    engine::Handle<engine::Object> transPicked;
    int pickedFingerID = -1;
    int putIndex = -1;  // the backpack slot dropped on, then the one the good landed in

    void Describe(engine::Schema& schema) override;
    void SwitchStep(int step);
    void ClickStepUpdate();
    void BuyStepUpdate();
    void BuyYesCallback();

protected:
    engine::Object* ScreenCamera() const override { return armorShop.Get() ? armorShop->cmr.Get() : nullptr; }
    engine::Object* ScreenObject() const override { return armorShop.Get() ? &armorShop->Object() : nullptr; }
    void OnClose() override;
    void OnStart() override;
};
