#pragma once
// The first opening of the hero sheet: the weapon in the first backpack slot is dragged onto the hero or a weapon
// frame, ten tips walk through the attributes, and the sheet's own close button ends it.

#include <array>

#include "game/screens/inventory/equip.h"
#include "game/story/overlays/overlay.h"

class Orvek_TutorUI_Equip : public Orvek_TutorUI_Base {
public:
    enum STEP { EQUIP = 0, PANEL = 1, CLOSE = 2 };
    static constexpr int MAX_INFO_COUNT = 10;
    struct PANEL_STEP_INFO {
        const char* textContent;
        glm::vec3 tutorTipsPos, arrowPos, arrowRot;
    };

    static inline CloseCallback closeCallback;
    engine::Handle<Orvek_UI_V_Equip> equip;
    std::array<PANEL_STEP_INFO, MAX_INFO_COUNT> arrPanelStepInfos{};
    int curInfoIndex = 0;
    engine::Handle<engine::Object> transPicked;
    int pickedFingerID = -1;

    void Describe(engine::Schema& schema) override;
    void SwitchStep(int step);
    void InitPanelStepInfos();
    void UpdatePanelStepInfo();
    void EquipStepUpdate();
    void PanelStepUpdate();

protected:
    engine::Object* ScreenCamera() const override { return equip.Get() ? equip->cmr.Get() : nullptr; }
    engine::Object* ScreenObject() const override { return equip.Get() ? &equip->Object() : nullptr; }
    void OnClose() override;
    void OnStart() override;
};
