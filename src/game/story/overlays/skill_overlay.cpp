/*
 * Walks the player through learning and resetting the first skill, with four steps that each
 * install their own update function through SwitchStep. A step moves on only from its own touch
 * handling or, for the reset, from the dialog's Yes. The learn step records in pointTaken whether
 * a point was really paid, and the reset callback relies on it to restore the same count.
 */
#include "game/story/overlays/skill_overlay.h"

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/screens/flow/ray_screen.h"

ENGINE_COMPONENT(Orvek_TutorUI_PassiveSkill);

using P = Orvek_PlayerPref;

namespace {
// Indexed by STEP, so the order here must follow the enum.
const Orvek_TutorUI_Base::Tip kTips[] = {
    {"Tap the skill you want to learn.", {-158, 0, 0}, std::nullopt, std::nullopt},
    {"Tap Learn to acquire it.", {45, 87, 0}, std::nullopt, std::nullopt},
    // Right of the level and points, which it would hide further left; the arrow still points at Reset.
    {"Tap Reset to choose your skills differently.", {-48, 88, 0}, glm::vec3{165, 8, 2}, 150.f},
    // Below Reset and right of the skill tree, clear of the title board; the arrow points up at the close button.
    {"Come back at level 3!", {153, 67, 0}, glm::vec3{35, 33, 2}, std::nullopt},
};
}  // namespace

void Orvek_TutorUI_PassiveSkill::Describe(engine::Schema& s) {
    s.Field("passiveSkill", passiveSkill);
    s.Field("tutorTips", tutorTips);
}

void Orvek_TutorUI_PassiveSkill::OnStart() {
    modal = false;
    RunScreenStart();
    SwitchStep(CLICK);
}

void Orvek_TutorUI_PassiveSkill::SwitchStep(int step) {
    curStep = step;
    // An out-of-range step is recorded in curStep, but the tip and the running update stay those
    // of the step before.
    if (step < CLICK || step > CLOSE) return;
    ShowTip(kTips[step]);
    switch (step) {
        case CLICK:
            curUpdate = [this] { ClickStepUpdate(); };
            break;
        case LEARN:
            curUpdate = [this] { LearnStepUpdate(); };
            break;
        case RESET:
            curUpdate = [this] { ResetStepUpdate(); };
            break;
        default:
            curUpdate = [this] { CloseStepUpdate(); };
            break;
    }
}

void Orvek_TutorUI_PassiveSkill::ClickStepUpdate() {
    Orvek_UI_V_PassiveSkill* screen = passiveSkill.Get();
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != 0) continue;
        auto hit = Cast(t);
        if (hit && hit->name == "SM_MINIMAP_CM_Frame_01" && screen) {
            if (Orvek_S_AudioManager::bSound()) Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
            screen->Choose(0);
            SwitchStep(LEARN);
        }
        // Only the first new press of a frame is looked at, whether or not it hit the skill; a
        // miss leaves the step waiting.
        return;
    }
}

bool Orvek_TutorUI_PassiveSkill::Button(const char* name, const char* clip) {
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase != 0 && t.phase != 3) continue;
        auto hit = Cast(t);
        // Touches elsewhere are passed over, so a second finger off the button does not block it.
        if (!hit || hit->name != name) continue;
        if (t.phase == 0) {
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click, hit->object);
            flow::PlayClip(hit->object, clip);
            pressedBtn = hit->object;
            continue;
        }
        // The press was stored in an earlier pass, and OnUpdate clears it only after this step, so
        // a release that slid in from another object gives false.
        return hit->object == pressedBtn.Get();
    }
    return false;
}

void Orvek_TutorUI_PassiveSkill::PointsText(const std::string& prefix) {
    if (Orvek_UI_V_PassiveSkill* screen = passiveSkill.Get()) screen->WritePoints(prefix);
}

void Orvek_TutorUI_PassiveSkill::LearnStepUpdate() {
    if (!Button("SM_MINIMAP_SHOP_SKILL_Learn", "button")) return;
    Orvek_UI_V_PassiveSkill* screen = passiveSkill.Get();
    // The level is written before the message goes out, so that whatever answers it finds the new
    // value.
    P::passiveSkillNodes[0].lv = 1;
    if (screen) screen->Object().SendMessage("RenewPassiveSkillLevel");
    // A hero who has no point yet learns the skill all the same, for the lesson, but gives no point he lacks:
    // the count never reads below zero, and the reset gives back only what the learn took.
    pointTaken = P::passiveSkillPoint > 0;
    // With 2 points the count goes to 1 and the reset brings back 2; with 0 it stays 0 throughout.
    // The used count rises by one in both cases, and the reset lowers it by one in both.
    if (pointTaken) P::passiveSkillPoint -= 1;
    PointsText("Points:");
    P::passiveSkillPointUsed += 1;
    if (screen) screen->Object().SendMessage("RenewPassiveSkillUnlock");
    P::ResetAbility();
    SwitchStep(RESET);
}

void Orvek_TutorUI_PassiveSkill::ResetStepUpdate() {
    // While the question is open, touches must not reach the Reset button and ask again.
    if (modal) return;
    if (!Button("SM_MINIMAP_SHOP_SKILL_Reset", "button")) return;
    AskYesOnly("Reset your skill points?", -1, 0, [this] { ResetSkillYesCallback(); });
}

void Orvek_TutorUI_PassiveSkill::ResetSkillYesCallback() {
    // Lowers the flag that AskYesOnly raised. If no dialog could be opened, this runs directly
    // inside that call and the flag is already down.
    modal = false;
    Orvek_UI_V_PassiveSkill* screen = passiveSkill.Get();
    P::passiveSkillNodes[0].lv = 0;
    if (screen) screen->Object().SendMessage("RenewPassiveSkillLevel");
    if (pointTaken) P::passiveSkillPoint += 1;
    // Forgotten once repaid, so the same point cannot be given back twice.
    pointTaken = false;
    PointsText("Points: ");
    P::passiveSkillPointUsed -= 1;
    if (screen) screen->Object().SendMessage("RenewPassiveSkillUnlock");
    P::ResetAbility();
    SwitchStep(CLOSE);
}

void Orvek_TutorUI_PassiveSkill::OnClose() {
    // The callback is static, shared by all instances, and may be empty. It runs before End takes
    // the root away.
    if (closeCallback) closeCallback();
}
