/*
 * Lets the player pick a skill on a board, spend points on it and buy the spent points back.
 * StartStep writes the texts and makes the first selection; from then on OnUpdate casts touches
 * into the scene and hands the hit name to OnTouch, which selects, learns, asks about a reset or
 * closes. The skill nodes and point counters live in Orvek_PlayerPref, so the screen itself keeps
 * little more than the selection, the touch mode and the dialog flag. A change to the nodes must
 * be followed by the matching Renew calls and by ResetAbility. While bInDialogBox is set, touches
 * are left to the dialog.
 */
#include "game/screens/inventory/passive_skill.h"

#include "engine/assets/log.h"
#include "engine/render/renderable.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/profile/player_pref.h"
#include "game/core/save/data_collection.h"
#include "game/core/save/game_data.h"
#include "game/core/system/orvek_sys.h"
#include "game/hero/controller/player_com.h"
#include "game/screens/flow/dialog_confirm.h"
#include "game/screens/inventory/item_screen.h"

ENGINE_COMPONENT(Orvek_UI_V_PassiveSkill);

using P = Orvek_PlayerPref;

namespace {
constexpr const char* kFont = "OrvekFont_C_UI";
constexpr glm::vec3 kFlat{270, 0, 0};
// Between the description's lines, a little more than a cell, so that a wrapped line's descenders clear the next.
constexpr float kDescLinePitch = 0.4f;
constexpr float kDescCell = 0.35f;
// The name heads the panel a size larger, wrapped as its description is, so that the longest ("Blunt Weapon
// Proficiency:") still fits the panel's width.
constexpr float kNameCell = 0.4f;
constexpr float kNameLinePitch = 0.45f;
}  // namespace

// The strings are the registered keys, not the member names, so a member can be renamed in C++ as
// long as its string stays the same.
void Orvek_UI_V_PassiveSkill::Describe(engine::Schema& s) {
    s.Field("cmr", cmr);
    s.Field("exitButtonObj", exitButtonObj);
    s.Field("levelTextObj", levelTextObj);
    s.Field("pointsTextObj", pointsTextObj);
    s.Field("selectIconTrs", selectIconTrs);
    s.Field("iconsTrs", iconsTrs);
    s.Field("coversTrs", coversTrs);
    s.Field("coversMat", coversMat);
    s.Field("textLvObj", textLvObj);
    s.Field("skillNameObj", skillNameObj);
    s.Field("skillDescObj", skillDescObj);
    s.Field("toPassiveSkillIndex", toPassiveSkillIndex);
    s.Field("descLineLength", descLineLength);
    s.Event("StartStep", &Orvek_UI_V_PassiveSkill::StartStep);
    s.Event("RenewPassiveSkillLevel", &Orvek_UI_V_PassiveSkill::RenewPassiveSkillLevel);
    s.Event("RenewPassiveSkillUnlock", &Orvek_UI_V_PassiveSkill::RenewPassiveSkillUnlock);
}

// StartStep reads the level, the points and the nodes, so the player data has to be initialised by
// now; the flag keeps data set up earlier from being initialised again.
void Orvek_UI_V_PassiveSkill::OnCreate() {
    if (!P::tempInited) P::InitOrvek_PlayerPref();
}

// Reached both from OnStart and as a named event, so startDone turns a second call into nothing.
// OnUpdate also waits for the flag.
void Orvek_UI_V_PassiveSkill::StartStep() {
    if (startDone) return;
    startDone = true;
    Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Open);
    CheckCamera();
    flow::SetClipSpeed(exitButtonObj.Get(), "Anim_button", flow::RealSpeed());
    flow::WriteText(levelTextObj.Get(), kFont, "Level: " + std::to_string(P::lv), 0, 0.5f, kFlat, 0);
    WritePoints("Points: ");
    // The labels are blanked first because RenewPassiveSkillLevel fills only those that have a
    // node; a spare label then shows nothing.
    for (auto& h : textLvObj) flow::WriteText(h.Get(), kFont, "", 0, 0.3f, kFlat, 1);
    Choose(toPassiveSkillIndex);
    RenewPassiveSkillUnlock();
    RenewPassiveSkillLevel();
}

// The prefix is joined to the number as it stands, so a space between them has to be part of it.
void Orvek_UI_V_PassiveSkill::WritePoints(const std::string& prefix) {
    flow::WriteText(pointsTextObj.Get(), kFont, prefix + std::to_string(P::passiveSkillPoint), 0, 0.5f, kFlat, 0);
}

// Labels and icons belong to nodes by index, and each list is bounded on its own, so a scene with
// fewer of either than there are nodes is simply filled as far as it goes. A node at level 2 of 5
// reads "2/5".
void Orvek_UI_V_PassiveSkill::RenewPassiveSkillLevel() {
    for (size_t i = 0; i < P::passiveSkillNodes.size(); ++i) {
        const PassiveSkillNode& n = P::passiveSkillNodes[i];
        if (i < textLvObj.size())
            flow::WriteText(textLvObj[i].Get(), kFont, std::to_string(n.lv) + "/" + std::to_string(n.lvMax), 0, 0.3f,
                            kFlat, 1);
        if (i < iconsTrs.size())
            if (engine::Object* icon = iconsTrs[i].Get()) {
                glm::vec3 p = icon->LocalPosition();
                // An unlearned skill's icon sits 0.2 lower than a learned one. Its x and z are
                // kept, because Choose places the marker by them.
                icon->SetLocalPosition({p.x, n.lv < 1 ? -0.2f : 0.f, p.z});
            }
    }
}

// The lock depends on the points spent on the whole board, not on the node's own level: a node
// that needs 5 is locked at 4 spent and open at 5. Call this after each change of
// passiveSkillPointUsed, or the covers show the old state.
void Orvek_UI_V_PassiveSkill::RenewPassiveSkillUnlock() {
    if (coversMat.size() < 2) return;
    for (size_t i = 0; i < P::passiveSkillNodes.size() && i < coversTrs.size(); ++i) {
        engine::Object* cover = coversTrs[i].Get();
        auto* r = cover ? cover->GetComponentInChildren<engine::Renderable>(true) : nullptr;
        if (!r) continue;
        const bool locked = P::passiveSkillPointUsed < P::passiveSkillNodes[i].needAddedPoints;
        r->SetSharedMaterial(coversMat[locked ? 1 : 0]);
    }
}

void Orvek_UI_V_PassiveSkill::ShowPassiveSkillDesc() {
    if (toPassiveSkillIndex < 0 || toPassiveSkillIndex >= static_cast<int>(P::passiveSkillNodes.size())) return;
    const PassiveSkillNode& n = P::passiveSkillNodes[static_cast<size_t>(toPassiveSkillIndex)];
    // The colon is added before wrapping so that it counts towards the line length.
    // DescriptionLines returns at least one line for any text, which makes front() below valid.
    const std::vector<std::string> nameLines = DescriptionLines(n.name + ":", descLineLength);
    engine::Object* name = skillNameObj.Get();
    flow::WriteText(name, kFont, nameLines.front(), 0.03f, kNameCell, kFlat, 0);
    engine::Object* desc = skillDescObj.Get();
    if (!desc) return;
    auto kids = desc->Children();
    // The lines of the previous selection are detached and switched off before Destroy, so they
    // neither show nor count as children even if the destruction takes effect later.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        (*it)->SetParent(nullptr, true);
        (*it)->SetActive(false);
        (*it)->Destroy();
    }
    // One object per line, placed in the description's local space, where a larger z lies further
    // down. The layer is copied from the parent so that the line is treated by layer masks as its
    // parent is.
    auto line = [desc](const std::string& text, float z, float space, float cell) {
        engine::Object* o = desc->GetWorld().CreateObject("skillDescSubObj", desc);
        o->SetLayer(desc->Layer());
        o->SetLocalPosition({0, 0, z});
        flow::WriteText(o, kFont, text, space, cell, kFlat, 0);
    };
    // A name too long for one line goes on below its object, in the description's space (the name's own object
    // lies turned to the camera), and the description starts as many of the name's lines further down.
    float drop = 0;
    if (name && nameLines.size() > 1) {
        const glm::vec3 scale = desc->LocalScale();
        // Sizes and offsets of the name are converted into the description's local units. With a
        // name scale of 0.5 and a description scale of 0.25 the ratio is 2, so the pitch of 0.45
        // becomes 0.9 and the cell of 0.4 becomes 0.8. Comparing local values directly relies on
        // both objects having the same parent.
        const float ratio = name->LocalScale().z / scale.z;
        const float first = (name->LocalPosition().z - desc->LocalPosition().z) / scale.z;
        for (size_t i = 1; i < nameLines.size(); ++i)
            line(nameLines[i], first + kNameLinePitch * ratio * static_cast<float>(i), 0.03f * ratio,
                 kNameCell * ratio);
        // The first line stands in the name's own object, so a name of three lines moves the
        // description down by two pitches.
        drop = kNameLinePitch * ratio * static_cast<float>(nameLines.size() - 1);
    }
    const std::vector<std::string> lines = DescriptionLines(n.description, descLineLength);
    for (size_t i = 0; i < lines.size(); ++i)
        line(lines[i], drop + kDescLinePitch * static_cast<float>(i), 0.02f, kDescCell);
}

// With a length of 10, "fire damage up" becomes "fire" and "damage up": "fire damage" would take
// 11. Lengths are counted in bytes, as std::string::size does.
std::vector<std::string> Orvek_UI_V_PassiveSkill::DescriptionLines(const std::string& description, int length) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t nl = description.find('\n', at);
        const std::string line = description.substr(at, nl == std::string::npos ? std::string::npos : nl - at);
        // A line that fits is kept exactly as written, repeated spaces included; only a line that
        // has to be wrapped is taken apart into words and joined again with single spaces.
        if (length <= 0 || static_cast<int>(line.size()) <= length) {
            out.push_back(line);
        } else {
            std::string current;
            size_t from = 0;
            while (from < line.size()) {
                size_t to = line.find(' ', from);
                if (to == std::string::npos) to = line.size();
                const std::string word = line.substr(from, to - from);
                from = to + 1;
                if (word.empty()) continue;
                // The 1 is the joining space. An empty current accepts a word of any length, so an
                // overlong word gets its own line and the loop still moves on.
                if (!current.empty() && static_cast<int>(current.size() + 1 + word.size()) > length) {
                    out.push_back(current);
                    current.clear();
                }
                current += (current.empty() ? "" : " ") + word;
            }
            out.push_back(current);
        }
        if (nl == std::string::npos) break;
        // A text that ends in a newline leaves at equal to its size, which substr allows, so the
        // result ends with an empty line.
        at = nl + 1;
    }
    return out;
}

// Does not test whether the skill is unlocked; OnTouch does that before calling. A slot without an
// icon entry leaves the old selection in place.
void Orvek_UI_V_PassiveSkill::Choose(int slot) {
    if (slot < 0 || slot >= static_cast<int>(iconsTrs.size())) return;
    toPassiveSkillIndex = slot;
    if (engine::Object* marker = selectIconTrs.Get())
        if (engine::Object* icon = iconsTrs[static_cast<size_t>(slot)].Get()) {
            glm::vec3 p = icon->LocalPosition();
            marker->SetLocalPosition({p.x, 0.2f, p.z});
        }
    ShowPassiveSkillDesc();
}

void Orvek_UI_V_PassiveSkill::Message(const std::string& text) {
    // The dialog's callback holds a handle instead of this, so an answer that arrives after the
    // screen is gone finds null and does nothing.
    engine::Handle<Orvek_UI_V_PassiveSkill> self(this);
    if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kMessage)) {
        dlg->SetDialog(text, [self] {
            if (auto* s = self.Get()) s->Btn_Ok();
        });
        // Set only when the dialog really opened. Btn_Ok clears it, and with no dialog to call
        // that, OnUpdate would ignore touches from here on.
        bInDialogBox = true;
    }
}

// Each level costs one point, moved from passiveSkillPoint to passiveSkillPointUsed, so their sum
// stays the same and Reset_Yes can give everything back. The level limit is tested first, so a
// full skill says so even when no points are left.
void Orvek_UI_V_PassiveSkill::Learn() {
    if (toPassiveSkillIndex < 0 || toPassiveSkillIndex >= static_cast<int>(P::passiveSkillNodes.size())) return;
    PassiveSkillNode& n = P::passiveSkillNodes[static_cast<size_t>(toPassiveSkillIndex)];
    if (n.lv >= n.lvMax) return Message("Already at its max level.");
    if (P::passiveSkillPoint <= 0) return Message("Insufficient skill points.");
    n.lv += 1;
    RenewPassiveSkillLevel();
    P::passiveSkillPoint -= 1;
    WritePoints("Points:");
    P::passiveSkillPointUsed += 1;
    // Runs after the spent total has risen, since this point may be the one that opens further
    // skills.
    RenewPassiveSkillUnlock();
    P::ResetAbility();
}

void Orvek_UI_V_PassiveSkill::Reset_Yes() {
    engine::log::Warning("Reset_Yes");
    // Cleared before the gold test, because Message raises the flag again for its own dialog;
    // clearing it later would let touches through beneath that one.
    bInDialogBox = false;
    if (P::gold() < P::passiveSkillResetPrice) return Message("Insufficient Gold.");
    P::gold(P::gold() - P::passiveSkillResetPrice);
    Orvek_DataCollection::Instance().dailyGDLost += P::passiveSkillResetPrice;
    for (auto& n : P::passiveSkillNodes) n.lv = 0;
    RenewPassiveSkillLevel();
    // Has to come before the spent total is zeroed: 2 free and 7 spent become 9 free and 0 spent.
    P::passiveSkillPoint += P::passiveSkillPointUsed;
    WritePoints("Points:");
    P::passiveSkillPointUsed = 0;
    RenewPassiveSkillUnlock();
    P::ResetAbility();
    // The old selection may be locked again now that nothing is spent, so the selection goes back
    // to the first slot.
    Choose(0);
}

void Orvek_UI_V_PassiveSkill::Reset_No() {
    engine::log::Warning("Reset_No");
    bInDialogBox = false;
}

void Orvek_UI_V_PassiveSkill::Btn_Ok() {
    engine::log::Warning("Btn_Ok");
    bInDialogBox = false;
}

void Orvek_UI_V_PassiveSkill::Close() {
    engine::log::Info("_Cancel");
    Orvek_GameData::SavePlayerData("PlayerBase");
    Orvek_GameData::SavePlayerData("PassiveSkill");
    CloseBoard();
    // Without a local hero only the bars' refresh is skipped; the pause and the NPC state below
    // are lifted either way.
    if (Orvek_PlayerCom* com = Orvek_UI_V_ItemScreen::LocalHeroCom()) {
        com->SetHP();
        com->SetMP();
    }
    Orvek_Sys::Pause(false);
    Orvek_Sys::InNPC(false);
}

// Skill frames act on the press, buttons on the release. The release is judged by the name under
// the finger at that moment, so sliding off a button onto empty space before letting go does
// nothing.
void Orvek_UI_V_PassiveSkill::OnTouch(int phase, engine::Object* hit, const std::string& name) {
    if (phase == flow::kBegan) {
        // One touchMode serves all fingers, so a second press is ignored while a button is held.
        if (touchMode != TouchMode::None) return;
        if (name == "SM_MINIMAP_CM_Cancel") {
            touchMode = TouchMode::FramePush;
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Quit);
            flow::PlayClip(hit, "Anim_button");
        } else if (name == "SM_MINIMAP_SHOP_SKILL_Learn" || name == "SM_MINIMAP_SHOP_SKILL_Reset") {
            touchMode = TouchMode::FramePush;
            Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click, hit);
            flow::PlayClip(hit, "button");
        } else if (flow::StartsWith(name, "SM_MINIMAP_CM_Frame_")) {
            const int slot = Orvek_UI_V_Common::SlotOfName(name);
            // The slot read from the name is checked before it indexes the nodes. A locked skill
            // gives neither sound nor selection.
            if (slot >= 0 && slot < static_cast<int>(P::passiveSkillNodes.size()) &&
                P::passiveSkillPointUsed >= P::passiveSkillNodes[static_cast<size_t>(slot)].needAddedPoints) {
                Orvek_S_AudioManager::SoundPlay(SoundKind::Menu_Click);
                Choose(slot);
            }
        } else if (!name.empty()) {
            engine::log::Info("{}", name);
        }
        return;
    }
    if (phase != flow::kEnded && phase != flow::kCanceled) return;
    // A cancelled touch skips the actions but still reaches the reset of touchMode at the end, so
    // the next press is accepted.
    if (touchMode == TouchMode::FramePush && phase == flow::kEnded) {
        if (flow::EndsWith(name, "_Cancel")) {
            touchMode = TouchMode::None;
            return Close();
        }
        if (flow::EndsWith(name, "_Learn")) Learn();
        if (flow::EndsWith(name, "_Reset")) {
            engine::Handle<Orvek_UI_V_PassiveSkill> self(this);
            if (auto* dlg = Orvek_UI_Dialog_Confirm::Open(Orvek_UI_Dialog_Confirm::kQuestion)) {
                dlg->SetDialog(
                    "Reset your skill points?", -1, P::passiveSkillResetPrice,
                    [self] {
                        if (auto* s = self.Get()) s->Reset_Yes();
                    },
                    [self] {
                        if (auto* s = self.Get()) s->Reset_No();
                    });
                bInDialogBox = true;
            }
        }
    }
    touchMode = TouchMode::None;
}

// Moves and resting fingers are dropped, as nothing here is dragged. A cancelled touch is passed
// on without a cast and with an empty name, only to release the touch mode.
void Orvek_UI_V_PassiveSkill::OnUpdate() {
    if (!startDone || bInDialogBox) return;
    const uint32_t mask = engine::LayerMask::GetMask({"UI1"});
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches()) {
        if (t.phase == flow::kMoved || t.phase == flow::kStationary) continue;
        auto hit = t.phase == flow::kCanceled ? std::nullopt : Cast(t, mask, 10);
        OnTouch(t.phase, hit ? hit->object : nullptr, hit ? hit->name : std::string());
        // OnTouch may just have opened a dialog, so the flags are tested again and the frame's
        // remaining touches do not act beneath it.
        if (bInDialogBox || !startDone) return;
    }
}
