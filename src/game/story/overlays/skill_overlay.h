#pragma once
// The first opening of the passive-skill screen: the first skill is chosen and learned, the points are reset
// (for nothing), and the screen's own close button ends it. The learn and the reset cancel out, so nothing is
// saved; a hero with no point yet learns without paying one.

#include "game/screens/inventory/passive_skill.h"
#include "game/story/overlays/overlay.h"

class Orvek_TutorUI_PassiveSkill : public Orvek_TutorUI_Base {
public:
    enum STEP { CLICK = 0, LEARN = 1, RESET = 2, CLOSE = 3 };
    static inline CloseCallback closeCallback;
    engine::Handle<Orvek_UI_V_PassiveSkill> passiveSkill;

    void Describe(engine::Schema& schema) override;
    void SwitchStep(int step);
    void ClickStepUpdate();
    void LearnStepUpdate();
    void ResetStepUpdate();
    void ResetSkillYesCallback();

protected:
    engine::Object* ScreenCamera() const override { return passiveSkill.Get() ? passiveSkill->cmr.Get() : nullptr; }
    engine::Object* ScreenObject() const override { return passiveSkill.Get() ? &passiveSkill->Object() : nullptr; }
    void OnClose() override;
    void OnStart() override;

private:
    bool pointTaken = false;  // the learn step took one of the profile's points, which the reset gives back
    void PointsText(const std::string& prefix);
    /// A press and release on one named button; true on the release.
    bool Button(const char* name, const char* clip);
};
