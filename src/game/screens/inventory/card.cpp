/*
 * Draws what an item looks like on the inventory screens: its icon with stack count or rune badge,
 * the money texts, and the information card with its detail board. ShowEquipInfo is the way into
 * the card: it blanks it, looks the item up and picks a layout by the start of the serial, then
 * has one of the SetDetail methods fill the detail board, which stays hidden until ShowDetailBoard
 * opens it. Detail text is laid from the bottom up, with a running z passed from block to block
 * and finally to FinishDetail, which fits the board's background to it.
 */
#include <cmath>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/render/renderable.h"
#include "engine/scene/world.h"
#include "game/core/profile/player_pref.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/text/font3d.h"
#include "game/screens/flow/ray_screen.h"
#include "game/screens/inventory/common.h"

using C = Orvek_UI_V_Common;
using P = Orvek_PlayerPref;
using S = EquipmentStoreStatus;

namespace {

constexpr const char* kFont = "OrvekFont_C_UI";
constexpr glm::vec3 kFlat{270, 0, 0};

// Indexed by stone kind, 0 to 3, so the order is fixed: fire, ice, light, poison. Each row holds
// the badge's material, its frame colour and the colour of the level number.
const RuneColours kRunes[] = {
    {"UI/Stone/stone_fire_M", {0.384f, 0.2f, 0.2f}, {1, 0.13f, 0.13f}},
    {"UI/Stone/stone_ice_M", {0.184f, 0.282f, 0.306f}, {0.86f, 1, 1}},
    {"UI/Stone/stone_light_M", {0.271f, 0.184f, 0.306f}, {0.91f, 0.2f, 1}},
    {"UI/Stone/stone_poison_M", {0.216f, 0.369f, 0.165f}, {0.62f, 1, 0.29f}},
};

engine::Object* Child(engine::Object* o, std::string_view name) { return o ? o->Find(name) : nullptr; }

// Writes a text lying flat, the way all texts here are shown. An empty string is how the card's
// texts are blanked.
void Text(engine::Object* o, const std::string& s, float space, float cell, int align = 0, const char* font = kFont) {
    flow::WriteText(o, font, s, space, cell, kFlat, align);
}

/// A new text object under the parent, on its layer.
engine::Object* TextChild(engine::Object* parent, const char* name, glm::vec3 at, const std::string& s, float space,
                          float cell, const char* font = kFont, int align = 0) {
    engine::Object* o = parent->GetWorld().CreateObject(name, parent);
    o->SetLayer(parent->Layer());
    o->SetLocalPosition(at);
    Text(o, s, space, cell, align, font);
    return o;
}

// Cuts toward zero and does not round: 12.9 becomes "12" and -2.4 becomes "-2".
std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }
// Only a value above 0 needs a sign added, since a negative one brings its own: 3.7 gives "+3",
// -2.4 gives "-2".
std::string Signed(float v) { return (v > 0 ? "+" : "") + Whole(v); }

// Splits at line breaks and keeps empty lines, so the result has at least one entry: "a\n" gives
// "a" and an empty line, and an empty text gives one empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        size_t nl = text.find('\n', at);
        out.push_back(text.substr(at, nl == std::string::npos ? std::string::npos : nl - at));
        if (nl == std::string::npos) break;
        at = nl + 1;
    }
    return out;
}

// Empties the board before new text is laid. The loop walks a copy of the child list, because each
// detached child leaves the box's own list.
void ClearDetail(engine::Object* detail) {
    engine::Object* box = Child(detail, "SM_MINIMAP_CM_Dialogbox02");
    if (!box) return;
    auto kids = box->Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        (*it)->SetParent(nullptr, true);
        (*it)->SetActive(false);
        (*it)->Destroy();
    }
}

// The detail board's lines: their letters, with the outline, stand some 0.38 tall, so lines 0.3 apart would
// overlap; and its inside is 5.4 wide from the lines' left edge.
constexpr float kDetailCell = 0.45f, kDetailPitch = 0.42f, kDetailRoom = 5.4f;

/// The lines of a text as the board shows them: each written line, broken again between words where it would run
/// past the board's edge.
std::vector<std::string> Wrapped(engine::Object* box, const std::string& text, const char* font) {
    // A throwaway text object used as a ruler. It has the font, spacing and size LayLines uses, so
    // the widths measured are those of the lines shown later.
    engine::Object* probe = TextChild(box, "detailProbe", {0, 0, 0}, "", 0.02f, kDetailCell, font);
    auto* face = probe->GetComponent<Orvek_S_Font3D>();
    auto fits = [&](const std::string& line) {
        Text(probe, line, 0.02f, kDetailCell, 0, font);
        // Without a font component there is no width to measure, and every line counts as fitting.
        return !face || face->Width() <= kDetailRoom;
    };
    std::vector<std::string> out;
    for (const std::string& line : Lines(text)) {
        if (fits(line)) {
            out.push_back(line);
            continue;
        }
        std::string shown;
        // Collects words until the next one would pass the edge. For "a bc" the first word ends at
        // 1 and the search goes on at 2; the second ends at the line's size, 4, so the position
        // becomes 5 and the loop stops.
        for (size_t at = 0; at <= line.size();) {
            size_t space = line.find(' ', at);
            if (space == std::string::npos) space = line.size();
            const std::string word = line.substr(at, space - at);
            at = space + 1;
            // Repeated spaces give empty words, which are dropped, so a rewrapped line has single
            // spaces. A line that fits whole keeps its spacing.
            if (word.empty()) continue;
            // A word wider than the board is not cut. With nothing collected yet it is taken
            // without a test and ends up on a line of its own.
            if (!shown.empty() && !fits(shown + " " + word)) {
                out.push_back(shown);
                shown = word;
            } else {
                shown = shown.empty() ? word : shown + " " + word;
            }
        }
        out.push_back(shown);
    }
    probe->SetParent(nullptr, true);
    probe->SetActive(false);
    probe->Destroy();
    return out;
}

/// The board's title, set smaller where it would run past the board's edge.
void LayTitle(engine::Object* box, const std::string& title, float z, const char* font = kFont) {
    constexpr float kCell = 0.6f;
    engine::Object* line = TextChild(box, "detailObj", {2.2f, 0.1f, z}, title, 0.02f, kCell, font);
    auto* face = line->GetComponent<Orvek_S_Font3D>();
    if (face && face->Width() > kDetailRoom) {
        // Letter size and spacing shrink by the same factor, so the width shrinks with them. A
        // title 6.0 wide gives 0.9, hence a size of 0.54 and a spacing of 0.018.
        const float shrink = kDetailRoom / face->Width();
        Text(line, title, 0.02f * shrink, kCell * shrink, 0, font);
    }
}

/// Lays the lines of a text from its last to its first, each a line's pitch above the one before.
void LayLines(engine::Object* box, const std::string& text, float& z, const char* font = kFont) {
    auto lines = Wrapped(box, text, font);
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        // Smaller z is higher on the board, and the step comes before the line is placed. Three
        // lines starting from 0.2 land at -0.22, -0.64 and -1.06; z stays at the top one, where
        // the caller goes on.
        z -= kDetailPitch;
        TextChild(box, "detailObj", {2.2f, 0.1f, z}, *it, 0.02f, kDetailCell, font);
    }
}

// Takes the z where the text ended at the top, so it has to be called last. The middle piece is
// stretched to reach that height and the end piece is moved there: z -3 gives a stretch of 10.
void FinishDetail(engine::Object* detail, float z) {
    if (engine::Object* mid = Child(detail, "SM_MINIMAP_CM_Dialogbox03")) {
        glm::vec3 s = mid->LocalScale();
        mid->SetLocalScale({s.x, s.y, z / -0.3f});
    }
    if (engine::Object* end = Child(detail, "SM_MINIMAP_CM_Dialogbox04")) {
        glm::vec3 p = end->LocalPosition();
        end->SetLocalPosition({p.x, p.y, z});
    }
}

// A missing material is logged and the object keeps the one it has, so a wrong path shows as an
// old picture on the card.
void SetMaterialPath(engine::Object* o, const std::string& path) {
    if (!o) return;
    auto* r = o->GetComponentInChildren<engine::Renderable>(true);
    if (!r) return;
    if (engine::Resources::Exists<engine::Material>(path))
        r->SetSharedMaterial(engine::Resources::Load<engine::Material>(path));
    else
        engine::log::Warning("no material {}", path);
}

}  // namespace

// The answer is null for a kind outside the table, such as -1 or the 11 of stackable potions, so a
// caller must test it or check the range first.
const RuneColours* RuneColoursOf(int stoneKind) {
    return stoneKind >= 0 && stoneKind < 4 ? &kRunes[stoneKind] : nullptr;
}

// Clones the template into the frame and names the clone after the item's serial. Without a
// template or frame nothing is made and the answer is null.
engine::Object* C::MakeIcon(engine::Object* initIconObj, engine::Object* enchantObj, engine::Object* frame,
                            const GameItemsNode& node) {
    if (!initIconObj || !frame) return nullptr;
    engine::Object* icon = initIconObj->GetWorld().Clone(*initIconObj, frame);
    icon->SetName(node.serial);
    icon->SetActive(true);
    if (auto* r = icon->GetComponentInChildren<engine::Renderable>(true)) {
        if (P::lv < node.lv && node.iconMat) {
            // Too high a level for the hero yet: the picture under a red cover.
            auto cover = node.iconMat->Copy();
            // The colour goes on a copy because iconMat is shared: set on the original, it would
            // also turn the item red on its shop bar.
            cover->color = {1, 0, 0, 0.7f};
            r->SetSharedMaterial(cover);
        } else if (node.iconMat) {
            r->SetSharedMaterial(node.iconMat);
        }
    }
    IconPut(icon);
    // The stack test must come first. A stackable item has stone index 11, which would also pass
    // the test for 0 and above, and its stoneLevel is a count of pieces and not a rune's level.
    if (Stackable(node))
        ShowAdditiveNumber(icon, node.stoneLevel);
    else if (node.stoneIndex >= 0)
        ShowEnchantLevel(icon, enchantObj, node.stoneIndex, node.stoneLevel);
    return icon;
}

void C::InitAllIcons(engine::Object* initIconObj, engine::Object* enchantObj, const ObjectList& frames,
                     const ItemList& list, bool bEnchantCover) {
    for (const auto& [slot, node] : list) {
        if (!node) continue;
        // With bEnchantCover only main-hand weapons get an icon; the other items of the list are
        // passed over.
        if (bEnchantCover && !node->serial.starts_with("mainhand_")) continue;
        // The list's key is the index of the frame, so a key without a frame is skipped.
        if (slot < 0 || slot >= static_cast<int>(frames.size())) continue;
        MakeIcon(initIconObj, enchantObj, frames[slot].Get(), *node);
    }
}

void C::ShowAdditiveNumber(engine::Object* icon, int number) {
    if (!icon) return;
    // The old number goes before the test below, so a stack that falls from 2 to 1 loses its
    // label.
    if (engine::Object* old = icon->Find("additiveNumberObj")) {
        old->SetParent(nullptr, true);
        old->SetActive(false);
        old->Destroy();
    }
    if (number < 2) return;
    TextChild(icon, "additiveNumberObj", {-0.28f, 0.01f, 0.32f}, std::to_string(number), 0, 0.48f);
}

// Adds a new badge on each call and does not look for one already there. For an icon that has a
// badge, use BadgeOf and ColourEnchantBadge.
void C::ShowEnchantLevel(engine::Object* icon, engine::Object* enchantTemplate, int stoneKind, int stoneLevel) {
    if (!icon || !enchantTemplate) return;
    engine::Object* badge = icon->GetWorld().Clone(*enchantTemplate, icon);
    badge->SetName("enchantBadge");
    badge->SetActive(true);
    for (engine::Object* c : badge->Children()) c->SetActive(true);
    badge->SetLocalPosition({0.28f, 0.03f, 0.28f});
    badge->SetLocalScale(glm::vec3(1));
    ColourEnchantBadge(badge, stoneKind, stoneLevel);
}

void C::ColourEnchantBadge(engine::Object* badge, int stoneKind, int stoneLevel) {
    if (!badge) return;
    const RuneColours* colours = RuneColoursOf(stoneKind);
    // A kind outside the table leaves the badge's material and frame as they are, and its level is
    // written in white.
    if (colours) {
        SetMaterialPath(badge, colours->material);
        if (engine::Object* kuang = badge->Find("SM_MINIMAP_CM_kuang"))
            if (auto* r = kuang->GetComponentInChildren<engine::Renderable>(true))
                if (auto* m = r->GetMaterial()) m->color = glm::vec4(colours->frame, 1);
    }
    // The level object is made once and found by name afterwards, so colouring a badge again
    // rewrites its number and does not lay a second one over it.
    engine::Object* level = badge->Find("enchantLevelObj");
    if (!level) {
        level = badge->GetWorld().CreateObject("enchantLevelObj", badge);
        level->SetLayer(badge->Layer());
    }
    level->SetLocalPosition({-0.34f, 0.02f, 0.06f});
    Text(level, std::to_string(stoneLevel), 0, 0.38f);
    if (auto* t = level->GetComponent<Orvek_S_Font3D>())
        t->SetColor(glm::vec4(colours ? colours->level : glm::vec3(1), 1));
}

engine::Object* C::BadgeOf(engine::Object* icon) { return icon ? icon->Find("enchantBadge") : nullptr; }

void C::SetTreasureObject(engine::Object* diamond, engine::Object* gold) {
    m_DiamondTextObj = diamond;
    m_GoldTextObj = gold;
}

// The amounts are read from the profile at the moment of the call. The texts do not follow later
// changes, so call this again after money is spent or earned.
void C::ShowTreasure(engine::Object* diamond, engine::Object* gold) {
    Text(diamond, Orvek_Sys::NumberToStringSeparationByComma(P::diamond()), 0.02f, 0.4f, 0, "OrvekFont_Gold");
    Text(gold, Orvek_Sys::NumberToStringSeparationByComma(P::gold()), 0.02f, 0.4f, 0, "OrvekFont_Gold");
}

void C::ShowTreasure() { ShowTreasure(m_DiamondTextObj.Get(), m_GoldTextObj.Get()); }

void C::ShowSkillBtn(engine::Object* skill, bool bShow) {
    if (!skill) return;
    skill->SetActive(bShow);
    for (const char* n : {"SM_MINIMAP_CM_DescBtnFrame", "SM_MINIMAP_CM_Presentation"})
        if (engine::Object* o = skill->Find(n)) o->SetActive(bShow);
    // Hiding clears the level text, but showing writes none: a caller that wants a level writes it
    // after this call.
    if (!bShow) Text(skill->Find("TextPoint_SkillLevel"), "", 0.01f, 0.3f);
}

// Switches the parts and not the detail node itself. Text can therefore be laid while the board is
// closed.
void C::ShowDetailBoard(engine::Object* detail, bool bShow) {
    if (!detail) return;
    for (const char* n : {"Cover_Desc", "SM_MINIMAP_CM_Dialogbox01", "SM_MINIMAP_CM_Dialogbox02",
                          "SM_MINIMAP_CM_Dialogbox03", "SM_MINIMAP_CM_Dialogbox04"})
        if (engine::Object* o = detail->Find(n)) o->SetActive(bShow);
}

void C::HideCard(const Card& card) {
    Text(card.infoTitle, "", 0.02f, 0.3f);
    for (engine::Object* slot : card.infoAttributeIcons) {
        if (!slot) continue;
        slot->SetActive(false);
        if (engine::Object* shield = slot->Find("SM_MINIMAP_CM_InfoIcon_Shield")) shield->SetActive(false);
        Text(slot->Find("TextPoint_Attribute"), "", 0.01f, 0.3f);
    }
    ShowSkillBtn(card.skillIconObj, false);
}

void C::ShowEquipInfo(S status, int index, const Card& card) {
    // Blanks the card before the lookup, so an empty slot leaves an empty card and not the last
    // item's values.
    HideCard(card);
    ItemRef node = GetNodeFromList(status, index, false);
    if (!node) return;
    const GameItemsNode& n = *node;
    size_t next = 0;
    // Fills the card's attribute slots in turn. Once they are used up, further lines are dropped
    // without a message.
    auto line = [&](const char* material, const std::string& text, bool shield) {
        if (next >= card.infoAttributeIcons.size()) return;
        engine::Object* slot = card.infoAttributeIcons[next++];
        if (!slot) return;
        slot->SetActive(true);
        SetMaterialPath(slot, material);
        if (engine::Object* s = slot->Find("SM_MINIMAP_CM_InfoIcon_Shield")) s->SetActive(shield);
        Text(slot->Find("TextPoint_Attribute"), text, 0.01f, 0.3f);
    };
    std::string title = n.name + " (Req Lv: " + std::to_string(n.lv) + ")";
    if (n.serial.starts_with("mainhand_")) {
        Text(card.infoTitle, title, 0.02f, 0.3f);
        line("UI/Stone/stone_sign_attack_M", Whole(n.apMin) + "-" + Whole(n.apMax), false);
        if (n.stoneIndex >= 0 && n.stoneIndex < 4) {
            // Puts the rune in the third slot whatever came before; after the attack line the
            // second slot stays empty.
            next = 2;
            line(RuneColoursOf(n.stoneIndex)->material, "Lv. " + std::to_string(n.stoneLevel), false);
        }
        if (n.skill != OrvekSkill::None) {
            std::string icon = P::GetSkillIconName(n);
            if (icon.empty()) {
                engine::log::Error("matName is Null!!");
            } else {
                ShowSkillBtn(card.skillIconObj, true);
                Text(card.skillIconObj ? card.skillIconObj->Find("TextPoint_SkillLevel") : nullptr,
                     "Lv." + std::to_string(n.skillLevel), 0.01f, 0.3f);
                SetMaterialPath(card.skillIconObj, "UI/Skill/" + icon);
                SetDetailSkill(n, card.equipDetailNode);
            }
        }
    } else if (n.serial.starts_with("bottle_")) {
        Text(card.infoTitle, n.name, 0.02f, 0.3f);
        // For this one potion bloodHP is a share of the whole, so 0.5 is shown as "50%"; for the
        // others it is an amount and 150 is shown as "150".
        std::string value = n.serial == "bottle_blood_0006"
                                ? std::to_string(static_cast<int>(std::floor(n.bloodHP * 100))) + "%"
                                : Whole(n.bloodHP);
        line("UI/Stone/stone_sign_hitpoint_M", value, false);
    } else {
        Text(card.infoTitle, title, 0.02f, 0.3f);
        if (std::fabs(n.apMin) > 0.99f) line("UI/Stone/stone_sign_attack_M", Whole(n.apMax), false);
        // The order here is the order on the card. When an item has more values than the card has
        // slots, the rows at the end are the ones lost.
        const struct {
            float value;
            const char* material;
            bool shield;
        } rows[] = {
            {n.hp, "UI/Stone/stone_sign_hitpoint_M", false},
            {n.dp, "UI/Stone/stone_sign_defence_M", false},
            {n.stg, "UI/Stone/stone_sign_strength_M", false},
            {n.agi, "UI/Stone/stone_sign_agility_M", false},
            {n.ntl, "UI/Stone/stone_sign_intellect_M", false},
            {n.fd, "UI/Stone/stone_fire_M", true},
            {n.id, "UI/Stone/stone_ice_M", true},
            {n.ld, "UI/Stone/stone_light_M", true},
            {n.pd, "UI/Stone/stone_poison_M", true},
        };
        // Values that would be cut to 0 get no row: 0.5 is left out, while -3 is kept and shown as
        // "-3".
        for (const auto& row : rows)
            if (std::fabs(row.value) > 0.99f) line(row.material, Signed(row.value), row.shield);
        // A part of a suit borrows the skill button, with the item's own picture in place of a
        // skill's, to lead to the suit's text.
        if (n.suit != SuitAtlas::None) {
            ShowSkillBtn(card.skillIconObj, true);
            SetMaterialPath(card.skillIconObj, "UI/Equip/" + n.serial + "_M");
            if (n.suit == SuitAtlas::Special)
                SetDetailEquipSpecial(n, card.equipDetailNode);
            else
                SetDetailEquipSuit(n, card.equipDetailNode);
        }
    }
    ShowDetailBoard(card.equipDetailNode, false);
}

// Laid from the bottom: cost, content, then the name on top. With one line each, the cost lies at
// -0.22, the content at -0.84 and the name at -1.34, which stretches the middle piece to about
// 4.47.
void C::SetDetailSkill(const GameItemsNode& node, engine::Object* detail) {
    engine::Object* box = Child(detail, "SM_MINIMAP_CM_Dialogbox02");
    if (!box) return;
    ClearDetail(detail);
    float z = 0.2f;
    LayLines(box, node.skillDescription_Cost, z);
    z -= 0.2f;
    LayLines(box, node.skillDescription_Content, z);
    z -= 0.5f;
    LayTitle(box, node.skillDescription_Name, z);
    FinishDetail(detail, z);
}

std::pair<std::string, bool> C::SuitLine(const std::string& text) {
    if (!text.empty() && text[0] == '+') return {text.substr(1), true};
    return {text, false};
}

void C::SetDetailEquipSuit(const GameItemsNode& node, engine::Object* detail) {
    engine::Object* box = Child(detail, "SM_MINIMAP_CM_Dialogbox02");
    if (!box) return;
    std::string suitName;
    std::array<std::string, 5> partNames, bonuses;
    // Asked before the board is cleared, so when there is no description the board keeps what it
    // had.
    if (!P::SetSuitDescription(node, suitName, partNames, bonuses)) return;
    ClearDetail(detail);
    float z = 0.2f;
    auto lay = [&](const std::string& text) {
        // An empty entry takes no height, so a suit with fewer parts or bonuses leaves no holes.
        if (text.empty()) return;
        auto [shown, on] = SuitLine(text);
        LayLines(box, shown, z, on ? "OrvekFont_C_EquipEnable" : "OrvekFont_C_EquipDisable");
    };
    // Counting down while laying upwards puts entry 0 at the top of its block. The bonuses come
    // first and so end up below the part names.
    for (int i = 4; i >= 0; --i) lay(bonuses[i]);
    z -= 0.2f;
    for (int i = 4; i >= 0; --i) lay(partNames[i]);
    z -= 0.5f;
    LayTitle(box, suitName, z, "OrvekFont_C_EquipEnable");
    FinishDetail(detail, z);
}

// A special item has a single text and no title, so the board ends right at its first line.
void C::SetDetailEquipSpecial(const GameItemsNode& node, engine::Object* detail) {
    engine::Object* box = Child(detail, "SM_MINIMAP_CM_Dialogbox02");
    if (!box) return;
    std::string text;
    if (!P::SetSpecialDescription(node, text)) return;
    ClearDetail(detail);
    float z = 0.2f;
    LayLines(box, text, z);
    FinishDetail(detail, z);
}
