#pragma once
// The start of both village scenes and the village HUD's shop buttons. The scene component starts the ambience,
// shows the boat and the enchanter that match the main quest's progress, and, once after the tutorial, grants and
// announces the premium-currency reward. The button container opens the armour, item and enchant shops on top of
// the village.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "game/ui/rui/rui_controls.h"

class Orvek_Scene_Village : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> environmentAudios;
    std::vector<engine::Handle<engine::Object>> boatObjs;  // 0 while main quest 3 is open, 1 once it is done
    engine::Handle<engine::Object> enchanter;              // stays once main quest 4 is done

    void Describe(engine::Schema& schema) override;
    void okBtnCall();

private:
    void OnStart() override;
    void ShowRewardDialog();
};

class Orvek_RUI_Scene_Village : public RUIContainer {
public:
    engine::Handle<engine::Object> m_ShopArmorBtn, m_ShopItemBtn, m_ShopEnchantBtn;
    engine::Handle<engine::Object> m_character;  // the hero, whose controller is stopped when a shop opens

    void Describe(engine::Schema& schema) override;
    void HandleEvent(RUIControl* control, int eventType, float wparam, float lparam, void* data) override;

protected:
    void OnStart() override;
};
