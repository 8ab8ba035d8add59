#pragma once
// The 2D passive-skill screen: eleven skills as icons, each unlocked once enough points have been spent in all,
// learned a level at a time for one point, and a free reset that refunds every point. It uses the base's message
// box container and event protocol only; the frame is its own.

#include "game/screens2d/common.h"

class Orvek_UI_PassiveSkill : public Orvek_UI_Common {
public:
    std::shared_ptr<engine::Material> uiMatPassiveSkill;
    std::shared_ptr<UIText> uiSkillPointTxt;
    std::array<std::shared_ptr<UIImage>, 11> uiPassiveSkillIcons;
    std::array<std::shared_ptr<UISelectButton>, 11> uiPassiveSkillBtns;
    std::array<std::shared_ptr<UIText>, 11> uiPassiveSkillLevelTxts;
    int skillSelectedIndex = -1;
    std::shared_ptr<UIText> uiSkillTitle;
    std::shared_ptr<UIText> uiSkillDescription;

    void HandleEvent(UIControl* control, int command, float wparam, float lparam) override;

private:
    void OnStart() override;
    void OnUpdate() override { RouteTouches(false); }
    void SetIcon(int i);
    void ShowLevel(int i);
    bool Unlocked(int i) const;
    void Learn();
    void Reset();
};
