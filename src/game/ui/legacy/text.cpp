/*
 * Takes fonts from metrics text to placed glyph quads. Font::Parse reads the numbers,
 * mgrFont::getFont joins them with a material and caches the result, and UIText::UpdateText asks
 * Lines for the line breaks and builds the sprites that Draw shows. The same character widths
 * drive both the breaking and the pen, so the two have to change together. Sprites are rebuilt
 * from nothing, and setters that skip UpdateText, such as SetAlignStyle or SetAutoLine, show their
 * effect only at the next rebuild.
 */
#include "game/ui/legacy/text.h"

#include <charconv>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"

namespace {

// Keeps empty parts and returns at least one: "a", two blanks and "b" give "a", "" and "b". The
// parts are views into s, so its characters must outlive them.
std::vector<std::string_view> SplitOn(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Removing the carriage return as well lets metrics with Windows line ends parse.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole token has to be a number, so "12px" is refused. The plus sign is removed by hand
// because from_chars does not accept one.
template <class T>
std::optional<T> Number(std::string_view token) {
    token = Trim(token);
    if (token.empty()) return std::nullopt;
    if (token.front() == '+') token.remove_prefix(1);
    T value{};
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Font> Font::Parse(std::string_view metrics) {
    auto lines = SplitOn(metrics, '\n');
    if (lines.size() < 2) return std::nullopt;
    auto grid = SplitOn(lines[0], ' ');
    // Tokens after the sixth are ignored.
    if (grid.size() < 6) return std::nullopt;
    int v[6];
    for (int i = 0; i < 6; ++i) {
        auto n = Number<int>(grid[static_cast<size_t>(i)]);
        if (!n) return std::nullopt;
        v[i] = *n;
    }
    Font f;
    f._texWidth = v[0];
    f._texHeight = v[1];
    f._cellWidth = v[2];
    f._cellHeight = v[3];
    f._cellxOffset = v[4];
    f._cellyOffset = v[5];
    // UpdateText divides by the cell width and then by the cells per row; these checks keep both
    // at one or more.
    if (f._cellWidth <= 0 || f._cellHeight <= 0 || f._texWidth < f._cellWidth) return std::nullopt;
    std::string_view widths = lines[1];
    if (!Trim(widths).empty())
        for (std::string_view token : SplitOn(widths, ' ')) {
            auto n = Number<float>(token);
            if (!n) return std::nullopt;
            f._widths.push_back(*n);
        }
    if (lines.size() > 2 && !Trim(lines[2]).empty())
        for (std::string_view token : SplitOn(Trim(lines[2]), ' ')) {
            auto n = Number<float>(token);
            if (!n) return std::nullopt;
            f._overhangLeft.push_back(*n);
        }
    return f;
}

float Font::getCharWidth(char c) const {
    const auto u = static_cast<unsigned char>(c);
    if (!HasChar(u)) return 0;  // no metrics: takes no room
    // The table starts at the blank, so 'A' (65) is entry 33. The offset counts on both sides:
    // width 10 and offset 2 advance by 14.
    return _widths[u - 32u] + 2.0f * static_cast<float>(_cellxOffset);
}

float Font::GetTextWidth(std::string_view text) const {
    float sum = 0;
    for (char c : text) sum += getCharWidth(c);
    return sum;
}

float Font::GetTextWidth(std::string_view text, float characterSpacing) const {
    // Spacing goes between characters only: three of width 10 with spacing 1 make 32. The test for
    // empty text keeps size() - 1 from wrapping round.
    if (text.empty()) return 0;
    return GetTextWidth(text) + characterSpacing * static_cast<float>(text.size() - 1);
}

mgrFont& mgrFont::Instance() {
    static mgrFont instance;
    return instance;
}

std::shared_ptr<Font> mgrFont::getFont(const std::string& fontName) {
    if (auto it = _fonts.find(fontName); it != _fonts.end()) return it->second;
    const std::string materialPath = fontName + "_M";
    // IsSafePath comes first, so a name it refuses is never looked up and is reported like a
    // missing material.
    auto material =
        engine::Resources::IsSafePath(materialPath) && engine::Resources::Exists<engine::Material>(materialPath)
            ? engine::Resources::Load<engine::Material>(materialPath)
            : nullptr;
    if (!material) {
        engine::log::Info("Cannot find text_matertial : {}", fontName);
        return nullptr;
    }
    const std::string metricsPath = fontName + "_cfg";
    auto metrics = engine::Resources::Exists<engine::TextAsset>(metricsPath)
                       ? engine::Resources::Load<engine::TextAsset>(metricsPath)
                       : nullptr;
    if (!metrics || metrics->Text().empty()) {
        engine::log::Info("Cannot find font text file : {}", fontName);
        return nullptr;
    }
    auto parsed = Font::Parse(metrics->Text());
    if (!parsed) {
        engine::log::Error("The font metrics of {} cannot be read", fontName);
        return nullptr;
    }
    auto font = std::make_shared<Font>(std::move(*parsed));
    font->_Material = std::move(material);
    // Stored only once material and metrics are both good; later callers with this name share the
    // same Font object.
    _fonts[fontName] = font;
    return font;
}

void UIText::Set(const std::string& font, const std::string& text, const glm::vec4& color) {
    m_Font = mgrFont::Instance().getFont(font);
    m_Text = text;
    m_Color = color;
    UpdateText();
}
void UIText::SetFont(const std::string& name) {
    m_Font = mgrFont::Instance().getFont(name);
    UpdateText();
}
void UIText::SetText(const std::string& text) {
    // Setting the same text does not rebuild, so it cannot be used to apply a changed spacing or
    // alignment; call UpdateText for that.
    if (text == m_Text) return;
    m_Text = text;
    UpdateText();
}
void UIText::SetColor(const glm::vec4& color) {
    m_Color = color;
    UpdateText();
}
void UIText::SetAlpha(float alpha) {
    m_Color.w = alpha;
    UpdateText();
}
void UIText::SetRect(const UIRect& rect) {
    m_Rect = rect;
    UpdateText();
    // The rebuild above still used the earlier clip rectangle, so the new one is set after it.
    SetClip(rect);
}

// Needs a font when automatic breaking is on, as it measures words without checking m_Font;
// UpdateText checks before calling.
std::vector<std::string> UIText::Lines() const {
    std::vector<std::string> lines;
    for (std::string_view paragraph : SplitOn(m_Text, '\n')) {
        if (!m_bIsAutoLine) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::string current;
        // a is the line's width with the next word added, n the width accepted so far. With width
        // 100, spacing 1, a blank of 5 and words of 40, 50 and 30, a is 40, then 96, then 132, so
        // the third word starts a new line.
        float a = 0, n = 0;
        for (std::string_view word : SplitOn(paragraph, ' ')) {
            const float ww = m_Font->GetTextWidth(word, m_CharacterSpacing);
            a += ww;
            if (m_Rect.width >= a) {
                current += word;
                n = a;
            } else {
                // current is empty only before a paragraph's first word, so a word too wide for
                // the rectangle gets its own line with no empty one ahead of it. Words are never
                // split.
                if (!current.empty()) lines.push_back(current);
                current = std::string(word);
                n = ww;
            }
            // Every line made here ends in a blank, which also turns an empty paragraph into a
            // line of its own and keeps its height.
            current += ' ';
            a = n + m_CharacterSpacing + m_Font->getCharWidth(' ');
        }
        if (!current.empty()) lines.push_back(current);
    }
    return lines;
}

void UIText::UpdateText() {
    // Cleared before the checks, so that losing the font or the text also removes the old glyphs.
    m_Sprite.clear();
    if (!m_Font || m_Text.empty()) return;
    const Font& f = *m_Font;
    const float step = static_cast<float>(f.CellHeight()) + m_LineSpacing;
    const int perRow = f.TextureWidth() / f.CellWidth();
    const std::vector<std::string> lines = Lines();
    for (size_t k = 0; k < lines.size(); ++k) {
        const size_t first = m_Sprite.size();
        float pen = 0;
        // Lines run down from the top edge at y + height. With y 0, height 100, cell height 20 and
        // line spacing 2, the centres lie at 89, 67 and so on.
        const float y = m_Rect.y + m_Rect.height - step * static_cast<float>(k + 1) +
                        static_cast<float>(f.CellHeight() / 2) + m_LineSpacing / 2;
        for (char ch : lines[k]) {
            const auto u = static_cast<unsigned char>(ch);
            if (!f.HasChar(u)) continue;  // characters the font lacks (a carriage return) are left out
            auto s = std::make_unique<UISprite>();
            const int cell = u - 32;
            const auto at = static_cast<size_t>(cell);
            // Shifts only this quad to the left; the pen is not affected, so the spacing of later
            // letters stays the same.
            const float back = at < f._overhangLeft.size() ? f._overhangLeft[at] : 0;
            s->SetPosition({m_Rect.x + pen - back + static_cast<float>(f.CellWidth() / 2), y});
            s->SetSize({static_cast<float>(f.CellWidth()), static_cast<float>(f.CellHeight())});
            s->SetMaterial(f._Material);
            // Cells are numbered along the rows: with 8 per row, 'A' is cell 33, in column 1 of
            // row 4.
            s->SetTextureRect({static_cast<float>((cell % perRow) * f.CellWidth()),
                               static_cast<float>((cell / perRow) * f.CellHeight()), static_cast<float>(f.CellWidth()),
                               static_cast<float>(f.CellHeight())});
            s->SetColor(m_Color);
            // New sprites know nothing of an earlier SetClip, so each rebuild has to pass it on.
            if (m_Clip) s->SetClip(m_ClipRect);
            pen += f.getCharWidth(ch) + m_CharacterSpacing;
            m_Sprite.push_back(std::move(s));
        }
        // Alignment moves the finished line as a whole: 150 wide in a rectangle of 200, it shifts
        // by 25 for center and 50 for right. A line wider than the rectangle gets a negative
        // shift.
        float move = 0;
        const float lw = f.GetTextWidth(lines[k], m_CharacterSpacing);
        if (m_AlignStyle == enAlignStyle::center) move = (m_Rect.width - lw) / 2;
        if (m_AlignStyle == enAlignStyle::right) move = m_Rect.width - lw;
        if (move != 0)
            for (size_t i = first; i < m_Sprite.size(); ++i)
                m_Sprite[i]->SetPosition(m_Sprite[i]->Position() + glm::vec2(move, 0));
    }
}

void UIText::Draw() {
    for (auto& s : m_Sprite) DrawOne(s.get());
}
