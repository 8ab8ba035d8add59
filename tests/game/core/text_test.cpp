/*
 * Builds labels, quads and animated sheets in a stepped test world and checks the meshes,
 * materials and object lifetimes that result. Most text cases follow one path: MakeText attaches a
 * font component and loads its metrics, SetString rebuilds the mesh, and positions and uvs are
 * compared with numbers worked out from the small test font. Cases about motion set a board type,
 * run Steps and watch the object through a handle, which turns empty once the object is gone. The
 * last cases use the shared Orvek_GlobalFunc helpers for bubbles, boards, object trees and
 * vectors.
 */
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/helpers/global_func.h"
#include "game/core/text/font3d.h"
#include "game/core/text/image3d.h"
#include "scene_fixture.h"

namespace {

using Font = Orvek_S_Font3D;

// The test font: a 160 x 192 texture of 16 x 32 cells, ten cells per row; a character of code c is drawn
// 8 + (c mod 10) pixels wide, plus twice the cell x offset of 1.
class Text3D : public SceneTest {
protected:
    // SetFont has to come before SetString, because the widths and the material it loads are what
    // a string is laid out with. The scale of 0.1 makes one font pixel 0.1 units, so expected
    // widths are pixel counts divided by ten.
    Font* MakeText(const std::string& font = "TestFont") {
        engine::Object* obj = world.CreateObject("label");
        Font* text = obj->AddComponent<Font>();
        text->SetFont(font);
        text->_scale = 0.1f;
        return text;
    }
    // An empty mesh gives the starting value 1e9, so a string must have been set before the result
    // means anything.
    static float MinX(const engine::Mesh& m) {
        float v = 1e9f;
        for (auto& p : m.positions) v = std::min(v, p.x);
        return v;
    }
    static float MaxX(const engine::Mesh& m) {
        float v = -1e9f;
        for (auto& p : m.positions) v = std::max(v, p.x);
        return v;
    }
};

TEST_F(Text3D, ReadsTheFontMetrics) {
    Font* text = MakeText();
    EXPECT_EQ(text->_texWidth, 160);
    EXPECT_EQ(text->_cellHeight, 32);
    EXPECT_EQ(text->_cellxOffset, 1);
    // One width for each printable ASCII character, 32 to 126, so the index is the character code
    // less 32.
    ASSERT_EQ(text->_widths.size(), 95u);
    // A has code 65, and 8 + 65 mod 10 is 13; the stored width leaves out the cell offsets, which
    // are added when the glyph is laid out.
    EXPECT_EQ(text->_widths[65 - 32], 13);
    ASSERT_TRUE(text->Object().GetComponent<engine::MeshRenderer>());
}

TEST_F(Text3D, CutsEachGlyphFromItsCell) {
    Font* text = MakeText();
    ASSERT_TRUE(text->SetString("A"));  // glyph 33: column 3, row 3 from the top
    const engine::Mesh& m = *text->_mesh;
    ASSERT_EQ(m.positions.size(), 4u);
    // Column 3 starts at 3 * 16 = 48 pixels and row 3 at 3 * 32 = 96 from the top. As v counts
    // from the bottom, the top edge lies at 1 - 96/192 = 0.5.
    EXPECT_FLOAT_EQ(m.uvs[0].x, 48.0f / 160);
    EXPECT_FLOAT_EQ(m.uvs[0].y, 1 - 96.0f / 192);
    EXPECT_FLOAT_EQ(m.uvs[3].x, 48.0f / 160 + 15.0f / 160);  // drawn width 13 + 2
    EXPECT_FLOAT_EQ(m.uvs[3].y, 1 - 128.0f / 192);
    // Corners 1 and 2 are the diagonal that both triangles share; the second starts at 2 so that
    // both wind the same way.
    EXPECT_EQ(m.subMeshes[0], (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(m.colors[0], glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.colors[1], glm::vec4(1, 1, 0, 1));
}

TEST_F(Text3D, AlignmentPlacesTheOriginAtTheStartMiddleOrEnd) {
    const float w = 15 * 0.1f;  // "A": 13 + 2 pixels at 0.1 units each
    struct Case {
        Font::AlignStyle style;
        float min, max;
    };
    // Text runs toward -x, so the signs look reversed: left alignment starts at 0 and reaches
    // -1.5, while right alignment starts at 1.5 and ends at 0.
    for (const Case& c : {Case{Font::AlignStyle::center, -w / 2, w / 2}, Case{Font::AlignStyle::left, -w, 0},
                          Case{Font::AlignStyle::right, 0, w}}) {
        Font* text = MakeText();
        text->_style = c.style;
        ASSERT_TRUE(text->SetString("A"));
        EXPECT_NEAR(MinX(*text->_mesh), c.min, 1e-5);
        EXPECT_NEAR(MaxX(*text->_mesh), c.max, 1e-5);
    }
}

TEST_F(Text3D, GapsLieBetweenGlyphsOnly) {
    Font* text = MakeText();
    text->_space = 10;
    text->_style = Font::AlignStyle::center;
    ASSERT_TRUE(text->SetString("AA"));
    // Two glyphs and one gap make 40 pixels, 4 units, so the text spans -2 to 2. A gap after the
    // last glyph would make it 5 units and push the text off centre.
    const float total = (15 + 10 + 15) * 0.1f;
    EXPECT_NEAR(MinX(*text->_mesh), -total / 2, 1e-5);
    EXPECT_NEAR(MaxX(*text->_mesh), total / 2, 1e-5);
}

// HookFont is TestFont whose f throws 3 pixels of ink on over the next letter and whose d 2 back over the one before.
TEST_F(Text3D, AHookOrATailReachesOverItsNeighboursWithoutMovingThem) {
    struct Case {
        const char* text;
        float min, max;  // the quads' extent: the pen runs toward -x from half the advances' sum
        float firstUvWidth;
    };
    // f advances 10 + 2 pixels, d 8 + 2, at 0.1 units a pixel.
    for (const Case& c : {Case{"ff", -1.2f - 0.3f, 1.2f, 15.0f / 160}, Case{"d", -0.5f, 0.5f + 0.2f, 12.0f / 160}}) {
        Font* text = MakeText("HookFont");
        text->_style = Font::AlignStyle::center;
        ASSERT_TRUE(text->SetString(c.text));
        const engine::Mesh& m = *text->_mesh;
        // For ff the advances sum to 24 pixels, so the pen goes from 1.2 to -1.2 and the last hook
        // reaches 0.3 further; the first hook lies over the second letter and adds nothing. The
        // tail of d goes back behind the pen's start at 0.5, to 0.7.
        EXPECT_NEAR(MinX(m), c.min, 1e-5) << c.text;
        EXPECT_NEAR(MaxX(m), c.max, 1e-5) << c.text;
        EXPECT_NEAR(m.uvs[3].x - m.uvs[0].x, c.firstUvWidth, 1e-6) << c.text;
    }
    Font* two = MakeText("HookFont");
    two->_style = Font::AlignStyle::left;
    ASSERT_TRUE(two->SetString("fi"));  // the i starts one advance of the f on, under its hook
    // Each glyph has four corners, so position 4 is the first corner of the i. The f advances 12
    // pixels, 1.2 units, and its hook must not be added to that.
    EXPECT_NEAR(two->_mesh->positions[4].x, -1.2f, 1e-5);
    EXPECT_NEAR(two->_mesh->positions[2].x, -1.5f, 1e-5);  // the hook's end, over the i
}

TEST_F(Text3D, TheSizedFormSetsScaleGapAndRotation) {
    Font* text = MakeText();
    ASSERT_TRUE(text->SetString("Hi", 0.02f, 0.82f, {270, 0, 0}, Font::BoardType::Hold, Font::AlignStyle::left));
    // The size is the width of one cell in world units, and a cell is 16 pixels wide, so a pixel
    // is 0.82 / 16 = 0.05125 units.
    EXPECT_FLOAT_EQ(text->_scale, 0.82f / 16);
    // The gap is passed in world units but kept in font pixels, here 0.02 / 0.05125, about 0.39,
    // so it depends on the scale being set first.
    EXPECT_FLOAT_EQ(text->_space, 0.02f / text->_scale);
    EXPECT_EQ(text->_type, Font::BoardType::Hold);
    EXPECT_NEAR(text->Object().LocalEulerAngles().x, 270, 1e-3);
}

TEST_F(Text3D, UnknownCharactersLeaveTheTextAsItWas) {
    Font* text = MakeText();
    ASSERT_TRUE(text->SetString("ok"));
    const size_t before = text->_mesh->positions.size();
    text->Object().SetLocalEulerAngles({0, 0, 0});
    // The two bytes of the last letter lie above 126 and have no glyph. The call also asks for 90
    // degrees, so an angle still at 0 shows that the string is checked before anything is applied.
    EXPECT_FALSE(text->SetString("caf\xC3\xA9", 0, 1, {90, 0, 0}, Font::BoardType::Hold));
    EXPECT_EQ(text->_mesh->positions.size(), before);
    EXPECT_NEAR(text->Object().LocalEulerAngles().x, 0, 1e-3);
    // An empty string is valid, unlike an unknown character: it succeeds and clears the mesh.
    EXPECT_TRUE(text->SetString(""));
    EXPECT_TRUE(text->_mesh->positions.empty());
    EXPECT_TRUE(text->SetString("back"));
    EXPECT_EQ(text->_mesh->positions.size(), 16u);
}

TEST_F(Text3D, FontsWithoutMetricsOrMaterialShowNothing) {
    Font* bare = MakeText("NoMetrics");
    EXPECT_TRUE(bare->_widths.empty());
    // Without widths there is nothing to lay out, so SetString refuses; SetFont itself only leaves
    // the fields empty.
    EXPECT_FALSE(bare->SetString("x"));
    Font* missing = MakeText("Nothing");
    EXPECT_FALSE(missing->_mat);
    EXPECT_FALSE(missing->SetString("x"));
}

TEST_F(Text3D, RisingNumbersFadeAndGo) {
    Font* text = MakeText();
    text->SetString("12");
    text->_type = Font::BoardType::HitNumberRaise;
    engine::Object* obj = &text->Object();
    // The object removes itself later, so its end is checked through the handle; the raw pointers
    // must not be used after that.
    engine::Handle<engine::Object> handle(obj);
    Steps(31);  // 0.5 s of updates after the first step starts it
    auto* renderer = obj->GetComponent<engine::MeshRenderer>();
    EXPECT_NEAR(renderer->GetMaterial(0)->color.w, 0.5, 0.05);
    EXPECT_NEAR(obj->Position().y, 0.4, 0.02);
    // The fade is read from the renderer's own material through GetMaterial, while the shared one
    // must still carry the name of the font's material.
    EXPECT_EQ(renderer->SharedMaterial()->name, text->_mat->name);
    Steps(95);
    EXPECT_FALSE(handle);
}

TEST_F(Text3D, JumpingNumbersFlyAnArcAndGo) {
    Font* text = MakeText();
    text->SetString("7");
    text->_type = Font::BoardType::HitNumberJump;
    engine::Handle<engine::Object> handle(&text->Object());
    Steps(31);
    EXPECT_NEAR(text->Object().Position().y, 1, 0.1);
    // The number may fly to either side, so only the distance is compared.
    EXPECT_NEAR(std::abs(text->Object().Position().x), 0.25, 0.02);
    Steps(35);
    EXPECT_FALSE(handle);
}

TEST_F(Text3D, HeldTextStays) {
    Font* text = MakeText();
    text->SetString("stay");
    text->_type = Font::BoardType::Hold;
    // Far more steps than the 126 and 66 after which the rising and the jumping numbers are gone.
    Steps(200);
    EXPECT_EQ(text->Object().Position(), glm::vec3(0));
}

TEST_F(Text3D, AQuadCutFromAnAtlas) {
    engine::Object* obj = world.CreateObject("rune");
    auto* image = obj->AddComponent<Orvek_S_Image3D>();
    image->AddImage(nullptr, OrvekRect{0.25f, 0.5f, 0.25f, 0.25f}, glm::vec2(1.3f, 1.3f));
    const engine::Mesh& m = *obj->GetComponent<engine::MeshRenderer>()->mesh;
    ASSERT_EQ(m.uvs.size(), 4u);
    // The rectangle is in uv units and its y is the lower edge, so the upper corners have v = 0.5
    // + 0.25. Corners go top, bottom on one side, then top, bottom on the other.
    EXPECT_EQ(m.uvs[0], glm::vec2(0.25f, 0.75f));
    EXPECT_EQ(m.uvs[1], glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(m.uvs[2], glm::vec2(0.5f, 0.75f));
    EXPECT_EQ(m.uvs[3], glm::vec2(0.5f, 0.5f));
    // The quad is centred on its object, so a size of 1.3 puts the first corner at 0.65.
    EXPECT_EQ(m.positions[0], glm::vec3(0.65f, 0.65f, 0));
    // This overload takes the corners themselves; one corner is too few for a quad, and the log
    // must hold an error afterwards.
    image->AddImage(nullptr, OrvekRect{}, std::vector<glm::vec3>{{0, 0, 0}});
    EXPECT_FALSE(engine::log::Errors().empty());
}

TEST_F(Text3D, SheetAnimationStepsThroughItsCells) {
    struct Case {
        int u, v;
        std::vector<int> holds;
        std::vector<glm::vec2> offsets;  // frame by frame after the start
    };
    // Cells run along a row, then from the top row down; as v counts from the bottom, four rows
    // start at 0.75 and fall by 0.25. Holds count steps: four cells of two steps make a cycle of
    // eight, so the ninth step shows the first cell again.
    const Case cases[] = {
        {4,
         1,
         {2, 2, 2, 2},
         {{0, 0}, {0, 0}, {0.25f, 0}, {0.25f, 0}, {0.5f, 0}, {0.5f, 0}, {0.75f, 0}, {0.75f, 0}, {0, 0}}},
        {1, 4, {1, 1, 1, 1}, {{0, 0.75f}, {0, 0.5f}, {0, 0.25f}, {0, 0}, {0, 0.75f}}},
        {2, 2, {1, 1, 1, 1}, {{0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0}}},
    };
    for (const Case& c : cases) {
        engine::Object* obj = world.CreateObject("sheet");
        auto* renderer = obj->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>("Sheet_M", "Unlit"));
        auto* anim = obj->AddComponent<UVAnimation>();
        // Without loop the object would remove itself after one cycle, and the checks below would
        // read a renderer that is gone.
        anim->loop = true;
        anim->uCount = c.u;
        anim->vCount = c.v;
        anim->frameList = c.holds;
        for (size_t f = 0; f < c.offsets.size(); ++f) {
            world.Step();
            EXPECT_NEAR(renderer->GetMaterial(0)->textureOffset.x, c.offsets[f].x, 1e-5)
                << c.u << "x" << c.v << " " << f;
            EXPECT_NEAR(renderer->GetMaterial(0)->textureOffset.y, c.offsets[f].y, 1e-5)
                << c.u << "x" << c.v << " " << f;
        }
        EXPECT_EQ(renderer->GetMaterial(0)->textureScale, glm::vec2(1.0f / c.u, 1.0f / c.v));
        obj->Destroy();
        world.Step();
    }
}

TEST_F(Text3D, AOneCycleSheetRemovesItself) {
    engine::Object* obj = world.CreateObject("puff");
    obj->AddComponent<engine::MeshRenderer>();
    auto* anim = obj->AddComponent<UVAnimation>();
    anim->uCount = 2;
    anim->frameList = {1, 1};
    engine::Handle<engine::Object> handle(obj);
    // Two cells of one step each make a cycle of two steps; by the third the object is gone.
    Steps(3);
    EXPECT_FALSE(handle);
}

TEST_F(Text3D, ASpeechBubbleHoldsUpToThreeLines) {
    engine::Object* goblin = world.CreateObject("Goblin");
    std::vector<std::string> lines{"Grr!", "Mine!", "Go away!", "Four", "Five"};
    // The bubble lasts 4000 milliseconds. The last two numbers are the z of the first line and the
    // distance to the next, so the second line lies at -1.2 + 0.6 = -0.6.
    Orvek_GlobalFunc::Instance().ShowDialog(goblin, &lines, 4000, -1.2f, 0.6f);
    ASSERT_EQ(goblin->ChildCount(), 1);
    engine::Object* box = goblin->Child(0)->Find("DIALOGBOX");
    ASSERT_TRUE(box);
    ASSERT_EQ(box->ChildCount(), 3);
    EXPECT_EQ(box->Child(2)->Name(), "objText2");
    EXPECT_NEAR(box->Child(1)->LocalPosition().z, -0.6, 1e-5);
    EXPECT_EQ(box->Child(0)->LocalPosition().x, 2.3f);
    engine::Handle<engine::Object> bubble(goblin->Child(0));
    // Counted once the bubble is up, so only errors from its life and removal can fail the test.
    const auto errors = engine::log::Errors().size();
    for (int i = 0; i < 60 * 4 + 5; ++i) world.Step();
    EXPECT_FALSE(bubble);
    EXPECT_EQ(engine::log::Errors().size(), errors);
}

TEST_F(Text3D, TextLinesOnABoardFollowTheTable) {
    struct Case {
        int count;
        std::vector<float> z;
    };
    // Start and spacing both change with the count, so one formula does not give the rows: two
    // lines go 0.3 apart toward -z, three go 0.6 apart toward +z.
    for (const Case& c : {Case{1, {-1.4f}}, Case{2, {-1.3f, -1.6f}}, Case{3, {-1.2f, -0.6f, 0.0f}}}) {
        engine::Object* board = world.CreateObject("board");
        std::vector<std::string> lines(static_cast<size_t>(c.count), "Line");
        Orvek_GlobalFunc::Instance().ShowText(board, &lines, 2);
        ASSERT_EQ(board->ChildCount(), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_NEAR(board->Child(i)->LocalPosition().z, c.z[static_cast<size_t>(i)], 1e-5);
    }
}

TEST_F(Text3D, HidingATreeHidesEveryObjectInIt) {
    engine::Object* root = world.CreateObject("panel");
    engine::Object* child = world.CreateObject("button", root);
    engine::Object* grandchild = world.CreateObject("label", child);
    Orvek_GlobalFunc::Instance().DeactivateObj(root, false, true);
    // ActiveSelf is the object's own flag, so the call must have reached each level and not only
    // the root.
    EXPECT_FALSE(grandchild->ActiveSelf());
    // The last argument chooses whether the children follow; without it the child keeps the flag
    // it was given before.
    Orvek_GlobalFunc::Instance().DeactivateObj(root, true, false);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(Orvek_GlobalFunc::Instance().SetLayer(root, 6, true), 0);
    EXPECT_EQ(grandchild->Layer(), 6);
}

TEST(Helpers, FastDistanceAndVectors) {
    auto& g = Orvek_GlobalFunc::Instance();
    EXPECT_EQ(g.FastDistance3D({0, 0, 0}, {3, 4, 0}), 5);
    // Distances come back in whole units, so points less than one unit apart can count as being in
    // the same place.
    EXPECT_EQ(g.FastDistance3D({0, 0, 0}, {0.9f, 0, 0}), 0);
    // Spaces and parts after the third are ignored. An empty text is a zero vector, but fewer than
    // three parts or a part that is no number gives no value at all.
    EXPECT_EQ(g.StringToVector3(" 1, 2 ,3 , 4").value(), glm::vec3(1, 2, 3));
    EXPECT_EQ(g.StringToVector3("").value(), glm::vec3(0));
    EXPECT_FALSE(g.StringToVector3("1,2"));
    EXPECT_FALSE(g.StringToVector3("1,x,3"));
    std::vector<float> two{1, 2};
    EXPECT_EQ(g.FloatArrayToVector3(&two), glm::vec3(0));
    EXPECT_EQ(g.SetLayer(nullptr, 3, true), -1);
}

}  // namespace
