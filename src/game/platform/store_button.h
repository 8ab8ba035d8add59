#pragma once
// A button that links to the game's page in an application store. It stays hidden until a small remote JSON
// document has told it the store addresses; a screen's scene data places it, and no game code calls it.

#include <string>

#include "engine/scene/component.h"

class QuorvelAdButton : public engine::Component {
public:
    struct URLConfigNode {
        std::string apple, google, taptap;
    };

    std::string taptapKeyword;  // ending of the application id of the TapTap build; empty for none
    std::string confUrl;        // the store-link document; empty takes the setting, an empty setting means off
    engine::Handle<engine::Object> uiButton;  // the button shown to the player
    URLConfigNode URLConfig;

    void Describe(engine::Schema& schema) override;
    /// The button's press: reaches _OnClick only once the document has been read.
    void Click();
    void _OnClick();

private:
    void OnStart() override;
    engine::Routine Fetch(std::string url);
    void ShowButton(bool shown);

    bool bClickBound = false;
};
