#pragma once
// Two early boards with fixed placeholder content, kept for the test scene that shows them: the quest board (a
// scrolling list of four quests beside a summary with an accept stamp) and the billboard (a framed notice board
// with an empty item area). Nothing in the game opens them.

#include "game/screens2d/common.h"

class Orvek_UI_Quest : public Orvek_UI_Common {
public:
    std::shared_ptr<engine::Material> uiMatQuest;
    UIRect uiQuestRect{10, 12, 230, 240};  // design units
    Orvek_UIManagerExtra* uiSubManagerQuest = nullptr;
    std::vector<UIRect> uiQuestItemFrameRects;
    UIRect uiQuestAgreeRect{310, 30, 78, 21};
    std::shared_ptr<UIImage> uiQuestRightAccepted;
    float uiQuestCameraX = 112, uiQuestCameraYMax = -116, uiQuestCameraYMin = -217;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

private:
    void OnStart() override;
    void OnUpdate() override;
};

class Orvek_UI_Billboard : public engine::Component, public UIHandler {
public:
    std::shared_ptr<engine::Material> uiMatCommon, uiMatCommon2, uiMatEquip, uiMatQuest, uiMatQuest2;
    UIManager* uiManagerBillboard = nullptr;
    Orvek_UIManagerExtra* uiItemsManager = nullptr;
    float uiBillboardCameraXMin = 192, uiBillboardCameraY = -105;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

private:
    // Loading the profile also sets the scale of the 2D screens; a board opened first in its test scene needs it.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
};
