#pragma once
// The one modal question and message board. The caller instantiates a template, calls SetDialog in the same
// frame and sets its own modal flag, which every callback it gives clears. The dialog calls back on a release
// over its button and removes itself at the end of that frame.

#include <functional>
#include <string>

#include "game/screens/flow/ray_screen.h"

using Orvek_Delegate_Dialog = std::function<void()>;

class Orvek_UI_Dialog_Confirm : public Orvek_RayScreen {
public:
    static constexpr const char* kQuestion = "FBX/Map/PFB/MINIMAP_DIALOG_CONFIRM";
    static constexpr const char* kMessage = "FBX/Map/PFB/MINIMAP_DIALOG_CONFIRM_OK";
    static constexpr const char* kNetworkMessage = "FBX/Map/PFB/NETWORK_DLG_DISCONNECTED";

    engine::Handle<engine::Object> contentObj, goldIconObj, diamondIconObj, priceObj;
    engine::Handle<engine::Object> buttonYesObj, buttonNoObj, buttonOkObj;
    Orvek_Delegate_Dialog yesCall, noCall, okCall;

    void Describe(engine::Schema& schema) override;

    /// A question; a negative price of a kind means none of it.
    void SetDialog(const std::string& content, int price_diamond, int price_gold, Orvek_Delegate_Dialog yesBtnCall,
                   Orvek_Delegate_Dialog noBtnCall);
    void SetDialog(const std::string& content, Orvek_Delegate_Dialog okBtnCall);

    /// Instantiates a template and answers its dialog, or nullptr when the template is missing.
    static Orvek_UI_Dialog_Confirm* Open(const char* templatePath);

    /// What a finger does on a named part of the dialog.
    void OnTouchHit(int phase, const std::string& name);

private:
    bool shownPrice = false;
    bool answered = false;
    void WriteContent(const std::string& content);
    void OnStart() override;
    void OnUpdate() override;
};
