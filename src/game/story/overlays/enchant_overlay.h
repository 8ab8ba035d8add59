#pragma once
// The first visit to the enchanter: the gift sword in the first backpack slot is chosen, a rune is dragged onto
// it for nothing, the roll runs its three seconds, and the screen's own close button ends it.

#include "game/screens/inventory/enchant.h"
#include "game/story/overlays/overlay.h"

class Orvek_TutorUI_Enchant : public Orvek_TutorUI_Base {
public:
    enum STEP { CLICK = 0, ENCHANT = 1, CLOSE = 2 };
    engine::Handle<Orvek_UI_V_Enchant> enchant;
    engine::Handle<engine::Object> transPicked;
    int pickedFingerID = -1;
    int price = 0;
    int kind = -1;  // 0 fire, 1 ice, 2 light, 3 poison
    int level = 0;
    float successRate = 0;
    float time = 0;  // seconds left of the roll

    void Describe(engine::Schema& schema) override;
    void SwitchStep(int step);
    void ClickStepUpdate();
    void EnchantStepUpdate();
    void LockCurrentEnchantInfo(int stoneIndex, int stoneLevel);
    void EnchantYesCallback();
    void OKCallback();
    /// The roll's outcome for a draw in [0, 1].
    void Finish(float draw);

protected:
    engine::Object* ScreenCamera() const override { return enchant.Get() ? enchant->cmr.Get() : nullptr; }
    engine::Object* ScreenObject() const override { return enchant.Get() ? &enchant->Object() : nullptr; }
    void OnClose() override;
    bool DestroyRootAtEnd() const override { return true; }
    void OnStart() override;
};
