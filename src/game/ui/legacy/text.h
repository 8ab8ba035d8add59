#pragma once
// Fixed-cell bitmap fonts and the text control. A font is a material whose texture holds the glyphs in a grid of
// equal cells plus a metrics text ("_cfg"): line 1 the texture and cell sizes and offsets, line 2 the advance width
// of every character from the blank on, and an optional line 3 the pixels of a glyph's ink that reach back over the
// letter before it (line 4, what reaches on over the next letter, needs nothing here: a character draws its whole
// cell). The text control lays a string out into one quad per character.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/legacy/control.h"

class Font {
public:
    std::shared_ptr<engine::Material> _Material;
    std::vector<float> _widths;
    std::vector<float> _overhangLeft;  // pixels; empty when no glyph has any

    /// Reads a metrics text; nullopt when line 1 lacks its six numbers, line 2 is missing or a token is no number.
    static std::optional<Font> Parse(std::string_view metrics);

    const std::shared_ptr<engine::Material>& getTexture() const { return _Material; }
    /// Has metrics (and a cell) for the character.
    bool HasChar(unsigned char c) const { return c >= 32 && static_cast<size_t>(c - 32) < _widths.size(); }
    float getCharWidth(char c) const;
    float GetTextWidth(std::string_view text) const;
    float GetTextWidth(std::string_view text, float characterSpacing) const;

    int TextureWidth() const { return _texWidth; }
    int TextureHeight() const { return _texHeight; }
    int CellWidth() const { return _cellWidth; }
    int CellHeight() const { return _cellHeight; }
    int OffsetX() const { return _cellxOffset; }
    int OffsetY() const { return _cellyOffset; }
    void SetTextureWidth(int v) { _texWidth = v; }
    void SetTextureHeight(int v) { _texHeight = v; }
    void SetCellWidth(int v) { _cellWidth = v; }
    void SetCellHeight(int v) { _cellHeight = v; }
    void SetOffsetX(int v) { _cellxOffset = v; }
    void SetOffsetY(int v) { _cellyOffset = v; }

private:
    int _texWidth = 0, _texHeight = 0, _cellWidth = 0, _cellHeight = 0, _cellxOffset = 0, _cellyOffset = 0;
};

/// The process-wide cache of fonts by name. A failed load is not remembered.
class mgrFont {
public:
    static mgrFont& Instance();
    /// "Fonts/EquipDesc_Detail" loads "<name>_M" and "<name>_cfg"; null when either is missing or unreadable.
    std::shared_ptr<Font> getFont(const std::string& fontName);
    /// For tests and tools: a font made in memory under a name.
    void Put(const std::string& fontName, std::shared_ptr<Font> font) { _fonts[fontName] = std::move(font); }

private:
    std::map<std::string, std::shared_ptr<Font>> _fonts;
};

class UIText : public UIControlVisible {
public:
    enum class enAlignStyle { left = 0, center = 1, right = 2 };

    void Set(const std::string& font, const std::string& text, const glm::vec4& color);
    void SetFont(const std::string& name);
    void SetText(const std::string& text);
    const std::string& GetText() const { return m_Text; }
    void SetColor(const glm::vec4& color);
    const glm::vec4& GetColor() const { return m_Color; }
    void SetAlpha(float alpha);
    float GetAlpha() const { return m_Color.w; }
    /// Stores the rectangle, rebuilds and clips the glyphs to it from then on.
    void SetRect(const UIRect& rect);

    const std::shared_ptr<Font>& GetFont() const { return m_Font; }
    void SetFontRef(std::shared_ptr<Font> font) { m_Font = std::move(font); }  // no rebuild
    float CharacterSpacing() const { return m_CharacterSpacing; }
    void SetCharacterSpacing(float v) { m_CharacterSpacing = v; }
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float v) { m_LineSpacing = v; }
    enAlignStyle AlignStyle() const { return m_AlignStyle; }
    void SetAlignStyle(enAlignStyle v) { m_AlignStyle = v; }
    bool AutoLine() const { return m_bIsAutoLine; }
    void SetAutoLine(bool v) { m_bIsAutoLine = v; }

    void Draw() override;

    /// The lines a text breaks into under the current font, rectangle and settings.
    std::vector<std::string> Lines() const;
    void UpdateText();

private:
    std::string m_Text;
    std::shared_ptr<Font> m_Font;
    float m_LineSpacing = 1;
    float m_CharacterSpacing = 1;
    glm::vec4 m_Color{0, 0, 0, 1};
    bool m_bIsAutoLine = true;
    enAlignStyle m_AlignStyle = enAlignStyle::left;
};
