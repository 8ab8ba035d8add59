// The item panel under the backpack and the detail panel that its button opens.

#include <algorithm>
#include <cmath>

#include "game/core/profile/player_pref.h"
#include "game/screens2d/common.h"
#include "game/screens2d/kit2d.h"

namespace {
// Fills the item panel from one item and, for a weapon with a skill or a piece of a suit, builds
// the detail panel ahead of time. SetIllumination clears the panel, then picks a layout by the
// start of the serial. The detail methods it calls empty uiSubManagerDetail, switch its camera off
// and add background and texts, so the content waits unseen until the camera is on again. There y
// grows upwards from 88 and a text line takes 19 units.
int LineCount(const std::string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
// Rounds down, not towards zero: 12.9 gives 12, but -0.5 gives -1.
std::string Floor(float v) { return std::to_string(static_cast<int>(std::floor(v))); }
}  // namespace

// A null node just clears the panel, and a call before the panel is built does nothing. Icon i
// belongs to text i + 1, since text 0 is the title.
void Orvek_UI_Common::SetIllumination(const GameItemsNode* node) {
    if (!uiFontItemIllumination[0]) return;
    for (int i = 0; i < 4; ++i) {
        auto& icon = uiImageItemIllumination[i];
        icon->SetTexture(nullptr, s2d::R(0, 0, 16, 16));
        // Icon 2 also serves as the weapon's rune, so its scale is set anew here while the other
        // three keep theirs.
        if (i == 2) icon->SetScale();
    }
    for (auto& t : uiFontItemIllumination) t->SetText("");
    uiIlluminationDetailBtn->SetTexture(UIButtonBase::State::Normal, nullptr);
    uiIlluminationDetailBtn->SetTexture(UIButtonBase::State::Pressed, nullptr);
    uiIlluminationDetailBtn->SetEnable(false);
    uiIlluminationDetailBtnFrame->SetVisible(false);
    uiIlluminationDetailSkillLvTxt->SetText("");
    if (!node) return;
    const GameItemsNode& item = *node;
    uiFontItemIllumination[0]->SetText(item.name + " (Req Lv: " + std::to_string(item.lv) + ")");
    auto stone = [](const std::string& name) { return s2d::Mat("UI/Icons/Stone/" + name + "_M"); };
    auto setIcon = [&](int i, const std::string& name) {
        uiImageItemIllumination[i]->SetTexture(stone(name), s2d::R(0, 0, 16, 16));
    };
    auto enableDetail = [&](const std::shared_ptr<engine::Material>& mat) {
        const UIRect r = s2d::R(0, 0, 32, 32);
        uiIlluminationDetailBtn->SetTexture(UIButtonBase::State::Normal, mat, r, {r.width * 1.25f, r.height * 1.25f});
        uiIlluminationDetailBtn->SetTexture(UIButtonBase::State::Pressed, mat, r, {r.width * 1.25f, r.height * 1.25f});
        uiIlluminationDetailBtn->SetEnable(true);
        uiIlluminationDetailBtnFrame->SetVisible(true);
    };
    if (item.serial.rfind("mainhand_", 0) == 0) {
        setIcon(0, "stone_sign_attack");
        uiFontItemIllumination[1]->SetText(Floor(item.apMin) + "-" + Floor(item.apMax));
        // A spent rune is not shown, and a maximum of 0 is kept out because it divides below.
        if (item.stoneIndex >= 0 && item.stoneIndex <= 3 && item.stoneUsageCur > 0 && item.stoneUsageMax > 0) {
            auto& icon = uiImageItemIllumination[2];
            icon->SetTexture(stone("stone_" + Orvek_PlayerPref::StoneKindIndexToName(item.stoneIndex) + "_lv" +
                                   std::to_string(item.stoneLevel)),
                             s2d::R(0, 0, 32, 32));
            icon->SetScale();
            const float share = static_cast<float>(std::clamp(item.stoneUsageCur, 0, item.stoneUsageMax)) /
                                static_cast<float>(item.stoneUsageMax);
            // Rounded to the nearest percent: 2 of 3 gives 67%.
            uiFontItemIllumination[3]->SetText(std::to_string(static_cast<int>(std::lround(share * 100))) + "%");
        }
        const std::string skillIcon = Orvek_PlayerPref::GetSkillIconName(item);
        if (item.skill != OrvekSkill::None && !skillIcon.empty()) {
            enableDetail(s2d::Mat("UI/Icons/Skill/" + skillIcon));
            uiIlluminationDetailSkillLvTxt->SetText("Lv." + std::to_string(item.skillLevel));
            SetDetailSkill(item);
        }
    } else if (item.serial.rfind("bottle_", 0) == 0) {
        setIcon(0, "stone_sign_hitpoint");
        // For this one bottle bloodHP is a share, so 0.5 reads 50%; for other bottles it is a
        // plain amount.
        uiFontItemIllumination[1]->SetText(item.serial == "bottle_blood_0006" ? Floor(item.bloodHP * 100) + "%"
                                                                              : Floor(item.bloodHP));
    } else {
        // The order sets the priority, as there are four rows for nine values. With hp 120, stg
        // 0.5 and agi 3, hp takes row 0, stg is passed over as too small and agi takes row 1.
        const std::pair<float, const char*> attributes[] = {
            {item.hp, "stone_sign_hitpoint"},     {item.dp, "stone_sign_defence"},
            {item.stg, "stone_sign_strength"},    {item.agi, "stone_sign_agility"},
            {item.ntl, "stone_sign_intellect"},   {item.fd, "stone_sign_firedefence"},
            {item.id, "stone_sign_icedefence"},   {item.ld, "stone_sign_lightdefence"},
            {item.pd, "stone_sign_poisondefence"}};
        int line = 0;
        for (const auto& [value, icon] : attributes) {
            if (std::abs(value) <= 0.99f || line >= 4) continue;
            setIcon(line, icon);
            if (line == 2) uiImageItemIllumination[2]->SetScale(1);
            uiFontItemIllumination[line + 1]->SetText(s2d::Signed(value));
            ++line;
        }
        if (item.suit != SuitAtlas::None) {
            enableDetail(s2d::MatExact("UI/Equip/" + item.serial + "_M"));
            if (item.suit == SuitAtlas::Special) {
                std::string desc;
                if (Orvek_PlayerPref::SetSpecialDescription(item, desc)) SetDetailSpecialEquip(desc);
            } else {
                std::string name;
                std::array<std::string, 5> parts, lines;
                if (Orvek_PlayerPref::SetSuitDescription(item, name, parts, lines))
                    SetDetailSuitEquip(name, parts, lines);
            }
        }
    }
}

namespace {
void HideDetail(UIManager* detail) {
    detail->RemoveAll();
    if (detail->Camera()) detail->Camera()->Object().SetActive(false);
}
}  // namespace

// h is the height of the stretched middle alone. The bottom strip ends at 88 and the same strip,
// turned half round, caps the middle at 88 + h, so callers fit their texts between those two.
void Orvek_UI_Common::SetDetailBackground(float h) {
    auto mat = uiMatCommon2;
    auto& d = *uiSubManagerDetail;
    d.Add(s2d::Image(mat, {240, 80, 228, 8}, {0, 90, 228, 8}));
    d.Add(s2d::Image(mat, {240, 88, 228, h}, {0, 99, 228, 6}, {.stretch = true}));
    d.Add(s2d::Image(mat, {239.5f, 88 + h, 228, 8}, {0, 90, 228, 8}, {.rotation = s2d::kPi}));
    d.Add(s2d::Image(mat, {410, 60, 20, 30}, {228, 90, 20, 30}));
    auto block = std::make_shared<UIBlock>();
    // Covers the full canvas under an id of its own, by which a touch on it can be recognised.
    block->SetRect(s2d::R(0, 0, 480, 320));
    block->SetId(Id(Orvek_ControlId::UI_Button_DetailBlock));
    d.Add(block);
}

// Stacks cost, content and name from the bottom up with gaps of 5. For 1, 2 and 1 lines they start
// at 88, 112 and 155; the height is 19 * 4 + 10 = 86, so the name ends at 174, level with the top
// of the middle.
void Orvek_UI_Common::SetDetailSkill(const GameItemsNode& item) {
    if (!uiSubManagerDetail) return;
    HideDetail(uiSubManagerDetail);
    const int l1 = LineCount(item.skillDescription_Cost), l2 = LineCount(item.skillDescription_Content),
              l3 = LineCount(item.skillDescription_Name);
    SetDetailBackground(19.0f * static_cast<float>(l1 + l2 + l3) + 10);
    const char* font = "Fonts/EquipDesc_DetailYellow";
    auto text = [&](float y, int lines, const std::string& s) {
        uiSubManagerDetail->Add(s2d::Text(font, {250, y, 200, 19.0f * static_cast<float>(lines)}, s));
    };
    text(88, l1, item.skillDescription_Cost);
    text(93 + 19.0f * static_cast<float>(l1), l2, item.skillDescription_Content);
    text(98 + 19.0f * static_cast<float>(l1 + l2), l3, item.skillDescription_Name);
}

void Orvek_UI_Common::SetDetailSpecialEquip(const std::string& desc) {
    if (!uiSubManagerDetail) return;
    HideDetail(uiSubManagerDetail);
    const float h = 19.0f * static_cast<float>(LineCount(desc));
    SetDetailBackground(h);
    uiSubManagerDetail->Add(s2d::Text("Fonts/EquipDesc_DetailYellow", {250, 88, 200, h}, desc));
}

// A leading + marks an entry as active: it is cut off before display, selects the lit font and,
// among the names, counts as a worn part.
void Orvek_UI_Common::SetDetailSuitEquip(const std::string& suitName, const std::array<std::string, 5>& names,
                                         const std::array<std::string, 5>& attributes) {
    if (!uiSubManagerDetail) return;
    HideDetail(uiSubManagerDetail);
    std::vector<std::shared_ptr<UIText>> texts;
    auto line = [&](const std::string& entry, float y) {
        const bool lit = !entry.empty() && entry[0] == '+';
        const std::string shown = lit ? entry.substr(1) : entry;
        const float h = 19.0f * static_cast<float>(LineCount(shown));
        texts.push_back(
            s2d::Text(lit ? "Fonts/EquipDesc_DetailLight" : "Fonts/EquipDesc_Detail", {250, y, 200, h}, shown));
        return h;
    };
    float a = 0;
    // Texts are laid upwards, so counting down from 4 puts entry 0 on top; a is the height used so
    // far.
    for (int i = 4; i >= 0; --i)
        if (!attributes[i].empty()) a += line(attributes[i], 88 + a);
    a += 15;
    int worn = 0, parts = 0;
    for (int i = 4; i >= 0; --i) {
        if (names[i].empty()) continue;
        ++parts;
        if (names[i][0] == '+') ++worn;
        a += line(names[i], 88 + a);
    }
    const std::string title = suitName + " (" + std::to_string(worn) + "/" + std::to_string(parts) + ")";
    const float titleH = 19.0f * static_cast<float>(LineCount(title));
    texts.push_back(
        s2d::Text("Fonts/EquipDesc_DetailLight", {250, a + 91, 200, titleH}, title, UIText::enAlignStyle::center));
    // The background needs the final height, so the texts wait in a list and are added after it.
    // Two attributes and three names of one line each give a = 38 + 15 + 57 = 110, a title at 201
    // and a height of 132.
    SetDetailBackground(a + titleH + 3);
    for (auto& t : texts) uiSubManagerDetail->Add(t);
}
