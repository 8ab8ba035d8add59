#include "game/story/tutorial/ui_tutor.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/log.h"
#include "engine/input/touch.h"
#include "game/core/helpers/global_func.h"
#include "game/core/system/orvek_sys.h"
#include "game/screens/flow/ray_screen.h"
#include "game/story/tutorial/entry.h"
#include "game/ui/touch/iphone_input_mgr.h"

namespace {

// The HUD's board: 100 logical pixels a unit, x toward the screen's left, z toward its bottom, half height 3.2.
constexpr float kHalfHeight = 3.2f;
constexpr float kBoxHalfWidth = 2.1f, kBoxHalfHeight = 0.5f;
constexpr float kArrowGap = 0.95f;  // from the control's centre to the arrow's middle
constexpr float kBoxGap = 1.0f;     // from the arrow's middle to the box's edge
// Letters as large as the box takes the longest tip's half line at, so that a tip reads at a glance.
constexpr float kTipCell = 0.32f;
// A tip that any touch moves on says so on a small line under its words.
constexpr float kCueCell = 0.19f;

/// Where a tip points: a control of the HUD, given as the HUD lays it out from its half width, and the side of the
/// control the arrow comes from (screen right and down are positive; the board's x runs the other way).
struct TipPlace {
    float side;   // +1: from the screen's left edge, -1: from its right edge
    float inset;  // units in from that edge
    float z;      // board depth of the control's centre
    glm::vec2 from;
};

struct TipRow {
    const char* text;
    TipPlace place;
    bool untilSkipped;
    bool breakAfter;
};

// The controls' places follow the HUD's own layout.
const TipRow kTips[] = {
    {"Use the joystick to move.", {+1, 1.55f, 1.65f, {1, -0.25f}}, false, true},
    {"Tap here to view your inventory.", {-1, 1.75f, -2.55f, {0, 1}}, true, true},
    // From the left, so that the box stays below the hero, who stands in the middle of the screen.
    {"Attack", {-1, 1.2f, 1.9f, {-1, -0.4f}}, false, true},
    {"Weapon Skill", {-1, 2.65f, 2.35f, {-1, -0.2f}}, false, false},
    {"Potions", {-1, 2.55f, 1.05f, {-1, 0}}, false, false},
    {"Switch Weapons", {-1, 0.85f, 0.55f, {-0.3f, -1}}, false, false},
    {"HP", {+1, 3.12f, -2.68f, {0, 1}}, false, false},
    {"EXP", {+1, 3.12f, -2.43f, {0, 1}}, false, false},
    {"Skills use mana. Hit enemies to restore it!", {+1, 0.8f, -2.4f, {0.45f, 0.9f}}, false, true},
    // From below and to the right, which keeps the box right of the hero on the narrower screen too.
    {"You have 1 skill point. View skills here.", {-1, 2.85f, -2.55f, {0.5f, 1}}, true, true},
    // From the left and above, so that the box stands over the hero's head.
    {"Tap here to collect loot!", {-1, 2.2f, -0.45f, {-1, -0.6f}}, false, true},
};

/// Screen direction (right, down) to the board's (x, z).
glm::vec3 Board(glm::vec2 screen) { return {-screen.x, 0, screen.y}; }

Orvek_UITutor::DATAS Place(const TipRow& row, float halfWidth) {
    const TipPlace& p = row.place;
    const glm::vec2 from = glm::normalize(p.from);
    const glm::vec3 control{p.side * (halfWidth - p.inset), 0, p.z};
    Orvek_UITutor::DATAS d;
    d.eType = Orvek_UITutor::DATAS::NORMAL;
    d.strText = row.text;
    d.fTime = row.untilSkipped ? Orvek_UITutor::kUntilSkipped : 0;
    d.v3ArrowPos = control + Board(from) * kArrowGap + glm::vec3(0, 0.3f, 0);
    // The arrow's picture points along its local -z: turn it about the board's normal toward the control.
    const glm::vec3 toward = -Board(from);
    d.sArrowRot = glm::angleAxis(std::atan2(-toward.x, -toward.z), glm::vec3(0, 1, 0));
    // The box lies beyond the arrow, its nearer edge a gap away, kept inside the screen.
    glm::vec3 box = d.v3ArrowPos + Board(from) * kBoxGap;
    box.x += -from.x * kBoxHalfWidth;
    box.z += from.y * kBoxHalfHeight;
    box.x = std::clamp(box.x, -(halfWidth - kBoxHalfWidth - 0.1f), halfWidth - kBoxHalfWidth - 0.1f);
    box.z = std::clamp(box.z, -(kHalfHeight - kBoxHalfHeight - 0.1f), kHalfHeight - kBoxHalfHeight - 0.1f);
    box.y = 0.25f;
    d.v3TextPos = box;
    return d;
}

/// Splits a long tip into two lines at the space nearest its middle.
std::vector<std::string> Lines(const std::string& text) {
    if (text.size() <= 24) return {text};
    size_t best = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == ' ' &&
            (best == std::string::npos || std::abs(static_cast<long>(i) - static_cast<long>(text.size() / 2)) <
                                              std::abs(static_cast<long>(best) - static_cast<long>(text.size() / 2))))
            best = i;
    if (best == std::string::npos) return {text};
    return {text.substr(0, best), text.substr(best + 1)};
}

}  // namespace

Orvek_UITutor& Orvek_UITutor::GetInstance() {
    if (!m_sInstance) m_sInstance.reset(new Orvek_UITutor());
    return *m_sInstance;
}

void Orvek_UITutor::Destroy() { m_sInstance.reset(); }

Orvek_UITutor::Orvek_UITutor() { m_alDatas = BuildList(engine::Input::ScreenSize()); }

std::vector<Orvek_UITutor::DATAS> Orvek_UITutor::BuildList(glm::ivec2 screen) {
    // The HUD spans the full logical width at a fixed height, so its half width sets every control's place.
    const float halfWidth =
        screen.y > 0 ? kHalfHeight * static_cast<float>(screen.x) / static_cast<float>(screen.y) : 5.68f;
    std::vector<DATAS> list;
    for (const TipRow& row : kTips) {
        list.push_back(Place(row, halfWidth));
        if (row.breakAfter) list.push_back(DATAS{});
    }
    return list;
}

void Orvek_UITutor::Hide() {
    auto& g = Orvek_GlobalFunc::Instance();
    g.DeactivateObj(m_objArrow.Get(), false, true);
    g.DeactivateObj(m_objDlgBox.Get(), false, true);
}

bool Orvek_UITutor::Show(const DATAS& data) {
    if (data.eType == DATAS::BREAK) {
        Hide();
        Orvek_Sys::bFixed = false;
        return false;
    }
    engine::Object* arrow = m_objArrow.Get();
    engine::Object* box = m_objDlgBox.Get();
    auto& g = Orvek_GlobalFunc::Instance();
    g.DeactivateObj(arrow, true, true);
    g.DeactivateObj(box, true, true);
    box->SetLocalPosition(data.v3TextPos);
    arrow->SetLocalPosition(data.v3ArrowPos);
    arrow->SetLocalRotation(data.sArrowRot);
    m_bCue = ShowsTapCue(data);
    UpdateText(data.strText);
    m_fTime = data.fTime;
    return true;
}

bool Orvek_UITutor::ShowsTapCue(const DATAS& data) {
    return data.eType == DATAS::NORMAL && data.fTime != kUntilSkipped && data.strText.rfind("Tap ", 0) != 0;
}

void Orvek_UITutor::UpdateText(const std::string& text) {
    engine::Object* box = m_objDlgBox.Get();
    engine::Object* first = box ? box->Find("Line1") : nullptr;
    if (!first) return;
    engine::log::Info("Update");
    engine::Object* second = box->Find("Line2");
    const std::vector<std::string> lines = Lines(text);
    const bool two = lines.size() > 1 && second;
    engine::Object* cue = box->Find("Cue");
    const bool cued = m_bCue && cue;
    // One line sits in the middle of the box; two share it. The cue's line takes the box's foot, and the words
    // rise above it, two of them a little smaller.
    const float cell = two && cued ? kTipCell * 0.9f : kTipCell;
    first->SetLocalPosition({0, 0.05f, two ? (cued ? -0.29f : -0.2f) : (cued ? -0.1f : 0.0f)});
    flow::WriteText(first, "OrvekFont_C_UI", lines[0], 0.0f, cell, {-90, 0, 0}, 1);
    if (second) {
        second->SetLocalPosition({0, 0.05f, cued ? 0.0f : 0.2f});
        flow::WriteText(second, "OrvekFont_C_UI", two ? lines[1] : "", 0.0f, cell, {-90, 0, 0}, 1);
    }
    if (cue) {
        cue->SetLocalPosition({0, 0.05f, 0.31f});
        flow::WriteText(cue, "OrvekFont_C_UI", cued ? "Tap to continue" : "", 0.0f, kCueCell, {-90, 0, 0}, 1);
    }
}

void Orvek_UITutor::Play() {
    if (m_nDatasIndex >= m_alDatas.size() || !m_objArrow.Get() || !m_objDlgBox.Get()) return;
    Orvek_Entry::PlayEmptyMovie();
    m_bPlaying = Show(m_alDatas[m_nDatasIndex]);
    ++m_nDatasIndex;
}

void Orvek_UITutor::Skip() {
    Hide();
    while (m_nDatasIndex < m_alDatas.size()) {
        const DATAS& passed = m_alDatas[m_nDatasIndex++];
        if (passed.eType == DATAS::BREAK) {
            m_bPlaying = false;
            Orvek_Sys::bFixed = false;
            return;
        }
    }
}

void Orvek_UITutor::Update(float dt) {
    if (!m_bPlaying) return;
    Orvek_Sys::bFixed = true;
    m_fTime -= dt;
    if (m_fTime > 0) return;
    for (const UITouchInner& t : iPhoneInputMgr::MockTouches())
        if (t.phase == 0) {
            Play();
            return;
        }
}
