/*
 * Builds the passive-skill screen once, then keeps its controls in step with the profile as points
 * are spent and refunded. The levels and point counters live in Orvek_PlayerPref; the screen
 * itself holds only the controls and the selected index. One index ties together a skill's node,
 * its place, its icon, button and level text, and its button id. Touches arrive in HandleEvent,
 * which selects a skill, calls Learn or Reset, or saves and leaves. OnStart has to fill the
 * control arrays before the other methods use them.
 */
#include "game/screens2d/passive_skill.h"

#include "engine/assets/log.h"
#include "engine/scene/object.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/world/level_manager.h"
#include "game/hero/controller/player_com.h"
#include "game/screens2d/kit2d.h"

ENGINE_COMPONENT(Orvek_UI_PassiveSkill);

namespace {
using P = Orvek_PlayerPref;
// Places of the icons in design units, in the order of the profile's nodes; y grows upward.
const glm::vec2 kSkillAt[11] = {{30, 196},  {30, 134},  {110, 204}, {110, 120}, {174, 204}, {174, 120},
                                {260, 196}, {260, 134}, {348, 204}, {348, 120}, {402, 160}};
// The smaller of the declared count and the nodes really present, so a loop up to it never reads
// past the nodes. With no nodes loaded it is 0 and no skill is built.
int Count() { return std::min<int>(P::passiveSkillCount, static_cast<int>(P::passiveSkillNodes.size())); }
}  // namespace

bool Orvek_UI_PassiveSkill::Unlocked(int i) const {
    // Compares the points spent on all skills together, not this skill's own level: a node that
    // needs 5 opens with the fifth point, wherever the five went.
    return P::passiveSkillPointUsed >= P::passiveSkillNodes[static_cast<size_t>(i)].needAddedPoints;
}

void Orvek_UI_PassiveSkill::SetIcon(int i) {
    const PassiveSkillNode& node = P::passiveSkillNodes[static_cast<size_t>(i)];
    // A skill without a level uses the "_d" picture. The name therefore changes only between level
    // 0 and 1, and later levels need no new icon.
    const std::string name = "UI/Icons/PassiveSkill/" + node.name + (node.lv < 1 ? "_d_M" : "_M");
    uiPassiveSkillIcons[static_cast<size_t>(i)]->SetTexture(s2d::Mat(name), s2d::R(0, 0, 32, 32));
}

void Orvek_UI_PassiveSkill::ShowLevel(int i) {
    const PassiveSkillNode& node = P::passiveSkillNodes[static_cast<size_t>(i)];
    // A locked skill shows no figures at all; an open one reads like "2/5".
    uiPassiveSkillLevelTxts[static_cast<size_t>(i)]->SetText(
        Unlocked(i) ? std::to_string(node.lv) + "/" + std::to_string(node.lvMax) : "");
}

void Orvek_UI_PassiveSkill::OnStart() {
    AddDialogManager(this);
    // A material that was set beforehand is kept.
    if (!uiMatPassiveSkill) uiMatPassiveSkill = s2d::Mat("UI/uiPassiveSkill_M");
    engine::Object* o = GetWorld().CreateObject("UI_Manager_Base");
    o->SetTag("tagUI");
    uiManagerBase = o->AddComponent<UIManager>();
    uiManagerBase->SetParameter(8, 2, false);
    // Makes this screen the receiver of the manager's control events, which come in through
    // HandleEvent.
    uiManagerBase->SetUIHandler(this);
    UIManager& m = *uiManagerBase;
    const auto& a = uiMatPassiveSkill;
    using s2d::Image;
    using s2d::kPi;
    const UIRect edge{0, 0, 256, 10}, corner{216, 54, 26, 26}, joint{172, 54, 44, 32};
    const s2d::Look deco{.touches = true};
    m.Add(Image(a, {0, 0, 480, 320}, {0, 54, 128, 64}, {.stretch = true, .touches = true}));
    m.Add(Image(a, {0, 266, 480, 44}, {0, 10, 256, 44}, {.stretch = true, .touches = true}));
    m.Add(Image(a, {0, 309, 480, 10}, edge, {.stretch = true, .touches = true}));
    // The side edges are the same flat strip given a quarter turn about its middle: x -154 plus
    // half of 320 puts the middle at 6, so it stands upright along the left border.
    m.Add(Image(a, {-154, 160, 320, 10}, edge, {.stretch = true, .rotation = kPi / 2, .touches = true}));
    m.Add(Image(a, {314, 160, 320, 10}, edge, {.stretch = true, .rotation = 3 * kPi / 2, .touches = true}));
    m.Add(Image(a, {0, 1, 480, 10}, edge, {.stretch = true, .touches = true}));
    m.Add(Image(a, {0, 262, 480, 11}, edge, {.stretch = true, .touches = true}));
    m.Add(Image(a, {0, 76, 480, 11}, edge, {.stretch = true, .touches = true}));
    m.Add(Image(a, {0, 294, 26, 26}, corner, deco));
    m.Add(Image(a, {454, 294, 26, 26}, corner, {.rotation = 3 * kPi / 2, .touches = true}));
    m.Add(Image(a, {0, 0, 26, 26}, corner, {.rotation = kPi / 2, .touches = true}));
    m.Add(Image(a, {454, 0, 26, 26}, corner, {.rotation = kPi, .touches = true}));
    m.Add(Image(a, {-6, 246, 44, 44}, joint, {.rotation = kPi / 2, .touches = true}));
    m.Add(Image(a, {442, 246, 44, 44}, joint, {.rotation = 3 * kPi / 2, .touches = true}));
    m.Add(Image(a, {-6, 60, 44, 44}, joint, {.rotation = kPi / 2, .touches = true}));
    m.Add(Image(a, {442, 60, 44, 44}, joint, {.rotation = 3 * kPi / 2, .touches = true}));
    m.Add(Image(a, {30, 285, 42, 15}, {134, 142, 42, 15}, deco));
    // A text hangs from the top of its box: the figures' boxes stand lower than their labels, so that both share
    // a line.
    m.Add(s2d::Text("Fonts/OrvekFont03", {75, 281, 50, 18}, std::to_string(P::lv)));
    m.Add(Image(a, {120, 285, 52, 15}, {178, 138, 52, 13}, deco));
    uiSkillPointTxt = s2d::Text("Fonts/OrvekFont03", {175, 281, 50, 18}, std::to_string(P::passiveSkillPoint));
    m.Add(uiSkillPointTxt);
    m.Add(s2d::Button(a, {230, 272, 67, 33}, {0, 118, 67, 33}, {67, 118, 67, 33},
                      Id(Orvek_ControlId::UI_Button_PassiveSkill_Learn)));
    m.Add(s2d::Button(a, {320, 272, 67, 33}, {0, 151, 67, 33}, {67, 151, 67, 33},
                      Id(Orvek_ControlId::UI_Button_PassiveSkill_Reset)));
    uiSkillTitle = s2d::Text("Fonts/OrvekFont02", {18, 58, 460, 18}, "");
    m.Add(uiSkillTitle);
    uiSkillDescription = s2d::Text("Fonts/OrvekFont01", {18, 12, 460, 44}, "");
    m.Add(uiSkillDescription);
    for (int i = 0; i < Count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        const UIRect r = s2d::R(kSkillAt[k].x, kSkillAt[k].y, 44, 44);
        // The rect is already in canvas pixels, hence ImagePx; the 4 is in canvas pixels too and
        // does not grow with SIZE. The image starts without a material, and SetIcon just below
        // supplies it, so the array slot must be filled first.
        uiPassiveSkillIcons[k] =
            s2d::ImagePx(nullptr, {r.x, r.y + 4, r.width - 4, r.height - 4}, s2d::R(0, 0, 32, 32), {.touches = true});
        SetIcon(i);
        m.Add(uiPassiveSkillIcons[k]);
        auto b = std::make_shared<UISelectButton>();
        b->SetTexture(UIButtonBase::State::Normal, a, s2d::R(134, 98, 44, 44));
        b->SetTexture(UIButtonBase::State::Pressed, a, s2d::R(178, 86, 52, 52));
        b->SetTexture(UIButtonBase::State::Disabled, a, s2d::R(128, 54, 44, 44));
        b->SetRect(r);
        // HandleEvent gets the index back by subtracting the same base, so skill 3 carries id 29.
        b->SetId(Id(Orvek_ControlId::UI_Button_PassiveSkill_Icon0) + i);
        // A locked skill starts disabled; Learn enables it once enough points are spent.
        b->SetEnable(Unlocked(i));
        uiPassiveSkillBtns[k] = b;
        m.Add(b);
        uiPassiveSkillLevelTxts[k] = s2d::Text("Fonts/OrvekFont03", {kSkillAt[k].x + 2, kSkillAt[k].y - 12, 44, 18}, "",
                                               UIText::enAlignStyle::center);
        ShowLevel(i);
        m.Add(uiPassiveSkillLevelTxts[k]);
    }
    m.Add(s2d::Button(a, {430, 278, 29, 29}, {134, 157, 29, 29}, {163, 157, 29, 29},
                      Id(Orvek_ControlId::UI_Button_Quit)));
}

void Orvek_UI_PassiveSkill::Learn() {
    // The index is -1 until an icon is pressed and again after a reset. This and the next two
    // checks come before any change, so a refused attempt costs no point.
    if (skillSelectedIndex < 0 || skillSelectedIndex >= Count()) {
        engine::log::Info("Choose a skill before learning");
        return;
    }
    PassiveSkillNode& node = P::passiveSkillNodes[static_cast<size_t>(skillSelectedIndex)];
    if (node.lv >= node.lvMax) {
        engine::log::Info("{} is at its highest level", node.name);
        return;
    }
    if (P::passiveSkillPoint <= 0) {
        engine::log::Info("No skill points left");
        return;
    }
    // Has to be read before the level goes up, as it tells whether the icon must change from the
    // unlearned picture.
    const bool first = node.lv < 1;
    --P::passiveSkillPoint;
    uiSkillPointTxt->SetText(std::to_string(P::passiveSkillPoint));
    ++node.lv;
    // Each point moves from unspent to spent, so their sum stays the same and Reset can refund it.
    // The count must rise before the loop below, because Unlocked reads it.
    ++P::passiveSkillPointUsed;
    if (first) SetIcon(skillSelectedIndex);
    ShowLevel(skillSelectedIndex);
    for (int i = 0; i < Count(); ++i) {
        auto& b = uiPassiveSkillBtns[static_cast<size_t>(i)];
        // Touches only the skills this point has just opened; buttons already enabled, the
        // selected one among them, keep their state.
        if (!b->Enable() && Unlocked(i)) {
            b->SetEnable(true);
            b->Set(false);
            ShowLevel(i);
        }
    }
    P::ResetAbility();
}

void Orvek_UI_PassiveSkill::Reset() {
    // The refund must come before the spent count is cleared: with 2 unspent and 4 spent, 6 are
    // available again.
    P::passiveSkillPoint += P::passiveSkillPointUsed;
    P::passiveSkillPointUsed = 0;
    uiSkillPointTxt->SetText(std::to_string(P::passiveSkillPoint));
    for (int i = 0; i < Count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        P::passiveSkillNodes[k].lv = 0;
        SetIcon(i);
        uiPassiveSkillBtns[k]->Set(false);
        // With the spent count now at 0, only skills that need no points stay enabled.
        uiPassiveSkillBtns[k]->SetEnable(Unlocked(i));
        ShowLevel(i);
    }
    // Dropping the selection makes a following Learn ask for a choice instead of raising a skill
    // whose button no longer looks selected.
    skillSelectedIndex = -1;
    uiSkillTitle->SetText("");
    uiSkillDescription->SetText("");
    // The refunded levels must stop counting in the hero's stats at once.
    P::ResetAbility();
}

void Orvek_UI_PassiveSkill::HandleEvent(UIControl* control, int command, float, float) {
    if (!control || command != 0) return;
    const int id = control->Id();
    if (id == Id(Orvek_ControlId::UI_Button_Quit)) {
        // The call may give no hero, so his HP and MP are set only when there is one; the game
        // resumes either way.
        if (Orvek_PlayerCom* hero = QuitAndSave({"PassiveSkill", "PlayerBase"})) {
            hero->SetHP();
            hero->SetMP();
        }
        Orvek_Sys::Pause(false);
        return;
    }
    const int first = Id(Orvek_ControlId::UI_Button_PassiveSkill_Icon0);
    // The upper end follows Count(): with 8 skills the ids 26 to 33 are taken as icons.
    if (id >= first && id < first + Count()) {
        s2d::ClickSound(&Object());
        skillSelectedIndex = id - first;
        // The buttons don't release one another, so the others are cleared here to leave a single
        // skill selected.
        for (int i = 0; i < Count(); ++i)
            if (i != skillSelectedIndex) uiPassiveSkillBtns[static_cast<size_t>(i)]->Set(false);
        const PassiveSkillNode& node = P::passiveSkillNodes[static_cast<size_t>(skillSelectedIndex)];
        uiSkillTitle->SetText(node.name);
        uiSkillDescription->SetText(node.description);
        return;
    }
    if (id == Id(Orvek_ControlId::UI_Button_PassiveSkill_Learn)) {
        s2d::ClickSound(&Object());
        Learn();
    } else if (id == Id(Orvek_ControlId::UI_Button_PassiveSkill_Reset)) {
        s2d::ClickSound(&Object());
        Reset();
    }
}
