// Font metrics, wrapping, layout, alignment and clipping of the text control.

#include "game/ui/legacy/text.h"
#include "ui_fixture.h"

namespace {

// Cells 16 x 16 on a 256-wide sheet, every advance `advance`, x offset `offset`.
std::shared_ptr<Font> MakeFont(float advance, int offset) {
    std::string widths;
    // One width for each of the 95 characters from blank (32) to '~' (126), with a single blank
    // between them, as Parse refuses a doubled one.
    for (int c = 32; c < 127; ++c) widths += (widths.empty() ? "" : " ") + std::to_string(advance);
    auto f = Font::Parse("256 256 16 16 " + std::to_string(offset) + " 0\r\n" + widths + "\n");
    EXPECT_TRUE(f.has_value());
    auto font = std::make_shared<Font>(*f);
    font->_Material = TestMaterial();
    return font;
}

UIText Text(std::shared_ptr<Font> font, UIRect rect, float spacing = 1) {
    UIText t;
    t.SetFontRef(std::move(font));
    t.SetCharacterSpacing(spacing);
    t.SetRect(rect);
    return t;
}

}  // namespace

TEST(Font, MetricsTextIsReadOrRefused) {
    // The first five numbers are sheet size, cell size and x offset; a seventh, here 99, does no
    // harm.
    auto f = Font::Parse("512 256 32 32 1 0 99\n10 11.5\r\n");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->TextureWidth(), 512);
    EXPECT_EQ(f->CellHeight(), 32);
    // '!' gets the x offset on both sides: 11.5 + 2 * 1 = 13.5. Blanks keep their bare 10 in the
    // sum below.
    EXPECT_FLOAT_EQ(f->getCharWidth('!'), 13.5f);
    EXPECT_FLOAT_EQ(f->GetTextWidth("  !", 2), 10 + 2 + 10 + 2 + 13.5f + 4);
    // In turn: an offset missing, no line of widths, a cell width of zero, and two blanks between
    // widths.
    for (const char* bad :
         {"512 256 32 32 1\n10", "512 256 32 32 1 0", "512 256 0 32 1 0\n10", "512 256 32 32 1 0\n10  11"})
        EXPECT_FALSE(Font::Parse(bad)) << bad;
}

TEST(UIText, GlyphsSitInLineSlotsAndAlign) {
    UIText t = Text(MakeFont(10, 1), {100, 200, 300, 50});
    t.SetAutoLine(false);  // a wrapped line would end in a blank glyph
    t.SetText("AB");
    ASSERT_EQ(t.m_Sprite.size(), 2u);
    // The line slot is 17 high, one more than the cell, and hangs from the rect's top at 200 + 50
    // = 250. The cell's centre is therefore 250 - 17 + 8 + 0.5 = 241.5.
    EXPECT_FLOAT_EQ(t.m_Sprite[0]->Position().y, 241.5f);
    EXPECT_FLOAT_EQ(t.m_Sprite[0]->Position().x, 108);
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Position().x, 121);
    // 'B' is 66, which is cell 34 counting from blank as 0; with 16 cells to a row that is row 2,
    // column 2.
    EXPECT_EQ(t.m_Sprite[1]->TextureRect(), (UIRect{32, 32, 16, 16}));
    t.SetAlignStyle(UIText::enAlignStyle::center);
    t.SetColor({1, 1, 1, 1});
    // The text is 12 + 1 + 12 = 25 wide, with no spacing after the last glyph, so 275 is left
    // over: centring shifts it by 137.5 and aligning right by all 275.
    EXPECT_FLOAT_EQ(t.m_Sprite[0]->Position().x, 245.5f);
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Position().x, 258.5f);
    t.SetAlignStyle(UIText::enAlignStyle::right);
    t.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Position().x, 121 + 275);
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Color().w, 0.5f);
}

TEST(UIText, AGlyphWhoseInkReachesBackIsDrawnThatMuchEarlier) {
    std::string widths, back;
    for (int c = 32; c < 127; ++c) {
        widths += (widths.empty() ? "" : " ") + std::string("10");
        back += (back.empty() ? "" : " ") + std::string(c == 'j' ? "3" : "0");
    }
    // The line after the widths, which a font may lack, tells for each character how far its ink
    // reaches back, in the same order as the widths.
    auto f = Font::Parse("256 256 16 16 1 0\n" + widths + "\n" + back + "\n0\n");
    ASSERT_TRUE(f);
    auto font = std::make_shared<Font>(*f);
    font->_Material = TestMaterial();
    UIText t = Text(font, {100, 200, 300, 50});
    t.SetAutoLine(false);
    t.SetText("ij");
    ASSERT_EQ(t.m_Sprite.size(), 2u);
    EXPECT_FLOAT_EQ(t.m_Sprite[0]->Position().x, 108);
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Position().x, 121 - 3);
    EXPECT_FALSE(Font::Parse("256 256 16 16 1 0\n10\nten\n"));
}

TEST(UIText, WrapsKeepingTrailingAndLeadingBlanks) {
    auto font = MakeFont(8, 0);
    struct Case {
        const char* text;
        bool autoLine;
        std::vector<std::string> lines;
    };
    // Each character is 8 wide, so "AB CD" fills the 40 exactly and its trailing blank may
    // overhang. With wrapping on, every line ends in a blank, even an empty one, and a word wider
    // than the rect stays whole on its own line.
    const Case cases[] = {
        {"AB CD EF", true, {"AB CD ", "EF "}},
        {"A\n\nB", true, {"A ", " ", "B "}},
        {"x\n  y", true, {"x ", "  y "}},
        {"A\n\nB", false, {"A", "", "B"}},
        {"TOOLONGWORD x", true, {"TOOLONGWORD ", "x "}},
    };
    for (const Case& c : cases) {
        UIText t = Text(font, {0, 0, 40, 100}, 0);
        t.SetAutoLine(c.autoLine);
        t.SetText(c.text);
        EXPECT_EQ(t.Lines(), c.lines) << c.text;
    }
}

TEST(UIText, EmptyLinesKeepTheirSlotAndTheRectClips) {
    UIText t = Text(MakeFont(8, 0), {0, 0, 40, 40}, 0);
    t.SetAutoLine(false);
    t.SetText("A\n\nB");
    ASSERT_EQ(t.m_Sprite.size(), 2u);
    // Line slots are 17 high from the top; B is in the third, which runs past the bottom and is cut.
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Position().y, 40 - 17 * 3 + 8 + 0.5f);
    EXPECT_TRUE(t.m_Sprite[1]->Clipped());
    // B's centre is at -2.5, so its cell would reach from -10.5 to 5.5; the clip lifts the lower
    // edge to the rect's bottom, 0.
    EXPECT_FLOAT_EQ(t.m_Sprite[1]->Vertices()[3].y, 0);
}

TEST(UIText, UnchangedTextKeepsItsQuadsAndNoFontDrawsNothing) {
    UIText t = Text(MakeFont(8, 0), {0, 0, 100, 40});
    t.SetText("hi");
    UISprite* first = t.m_Sprite[0].get();
    t.SetText("hi");
    EXPECT_EQ(t.m_Sprite[0].get(), first);
    t.SetText("a\rb");  // a character the font lacks is left out; the wrapped line's blank is drawn
    EXPECT_EQ(t.m_Sprite.size(), 3u);
    UIText none;
    none.SetText("hello");
    EXPECT_TRUE(none.m_Sprite.empty());
    EXPECT_FALSE(t.HandleInput(T(kBegan, 5, 5)));
}

TEST(mgrFont, MissingFontIsNoneAndNotRemembered) {
    EXPECT_EQ(mgrFont::Instance().getFont("Fonts/NoSuchFont"), nullptr);
    auto font = MakeFont(8, 0);
    mgrFont::Instance().Put("Fonts/Made", font);
    EXPECT_EQ(mgrFont::Instance().getFont("Fonts/Made"), font);
}
