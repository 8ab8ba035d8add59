#pragma once
// The currency exchange: rCrystals become gold at a rate that grows with the hero's level. It opens over the
// hero sheet or a shop, which ignore touches while it is up. The amount is 10 (or the whole balance, when less)
// unless the player types another on the text keyboard; each exchange is saved at once.

#include "game/screens/flow/options.h"
#include "game/screens/flow/ray_screen.h"

class Orvek_UI_V_IAP : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> exitButtonObj, treasureDiamondObj, treasureGoldObj, frameToMoveObj,
        exchange_diamondObj, exchange_goldObj, keyboardLineObj;
    std::vector<engine::Handle<engine::Object>> exchange_DescObj;
    TouchMode touchMode = TouchMode::None;
    bool bInDialogBox = false;
    int exchange_diamondCount = 0;
    int exchange_goldCount = 0;
    int exchangeRate = 1;  // gold per rCrystal, taken when the screen starts
    bool keyboardOpened = false;
    int typedAmount = -1;  // the last amount typed; -1 for none

    void Describe(engine::Schema& schema) override;
    void ExchangeDiamondToGold(int diamondCount);
    /// The amount a typed text asks for: the number when it is all digits and fits, else the whole balance.
    static int TypedAmount(const std::string& text);
    void Exchange();
    void Btn_Ok();
    void OnTouch(int phase, engine::Object* hit, const std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Saves every section at once, so that what the screen beneath changed is saved with the money.
    static void SaveAll();
    void Close();
    bool closed = false;
};
