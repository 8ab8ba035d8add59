#pragma once
// The passive-skill screen: eleven skills learned one level per point, unlocked by the points spent so far, and a
// reset that buys every spent point back for gold. Learning recomputes the hero's stats at once; closing saves.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/screens/flow/options.h"
#include "game/screens/flow/ray_screen.h"

class Orvek_UI_V_PassiveSkill : public Orvek_RayScreen {
public:
    engine::Handle<engine::Object> exitButtonObj, levelTextObj, pointsTextObj, selectIconTrs, skillNameObj,
        skillDescObj;
    std::vector<engine::Handle<engine::Object>> iconsTrs, coversTrs, textLvObj;
    std::vector<std::shared_ptr<engine::Material>> coversMat;  // unlocked, locked
    TouchMode touchMode = TouchMode::None;
    int toPassiveSkillIndex = 0;
    bool bInDialogBox = false;
    int descLineLength = 0;  // characters a line of the name or description may hold; 0 keeps their own lines

    /// The description's lines as the panel shows them: its own lines, each wrapped between words to at most
    /// `length` characters (a longer word stands alone). A length of 0 keeps the lines as written.
    static std::vector<std::string> DescriptionLines(const std::string& description, int length);

    void Describe(engine::Schema& schema) override;
    void StartStep();
    void RenewPassiveSkillLevel();
    void RenewPassiveSkillUnlock();
    void ShowPassiveSkillDesc();
    void WritePoints(const std::string& prefix);
    /// Chooses a skill: the marker goes over its icon and its description shows.
    void Choose(int slot);
    void Learn();
    void Reset_Yes();
    void Reset_No();
    void Btn_Ok();
    void OnTouch(int phase, engine::Object* hit, const std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override { StartStep(); }
    void OnUpdate() override;

private:
    void Message(const std::string& text);
    void Close();
    bool startDone = false;
};
