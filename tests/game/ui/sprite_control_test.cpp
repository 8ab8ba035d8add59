// Quads, clipped quads and the control base.

#include <numbers>

#include "game/ui/legacy/control.h"
#include "ui_fixture.h"

TEST(Sprite, CornersFollowSizeScaleAndRotation) {
    Sprite s;
    s.SetPosition({100, 100});
    for (auto& v : s.Vertices()) ExpectCorner(v, 100, 100);  // no size yet: a point
    s.SetSize({20, 10});
    s.SetRotation(std::numbers::pi_v<float> / 2);
    // Corners run top left, top right, bottom right, bottom left. Corner 0 starts at (-10, 5) from
    // the centre; a quarter turn anticlockwise takes (x, y) to (-y, x), giving (-5, -10) and so
    // (95, 90).
    ExpectCorner(s.Vertices()[0], 95, 90);
    ExpectCorner(s.Vertices()[1], 95, 110);
    s.SetRotation(0);
    s.SetScale({2, 2});
    ExpectCorner(s.Vertices()[0], 80, 110);
    ExpectCorner(s.Vertices()[2], 120, 90);
}

TEST(Sprite, TextureCoordinatesCountFromTheTopAndFlip) {
    Sprite s;
    s.SetMaterial(TestMaterial(256, 256));
    s.SetTextureRect({0, 0, 64, 32});
    const auto uv = s.UV();
    // V is 1 at the top of the sheet, so the rect's lower edge is 1 - 32/256 = 0.875 and its right
    // edge 64/256 = 0.25.
    ExpectCorner(uv[0], 0, 1);
    ExpectCorner(uv[1], 0.25f, 1);
    ExpectCorner(uv[2], 0.25f, 0.875f);
    ExpectCorner(uv[3], 0, 0.875f);
    s.SetFlipX(true);
    ExpectCorner(s.UV()[0], 0.25f, 1);
    s.SetFlipX(false);
    s.SetFlipY(true);
    ExpectCorner(s.UV()[0], 0, 0.875f);
}

TEST(Sprite, LayerOutsideTheSixteenIsIgnored) {
    Sprite s;
    s.SetLayer(15);
    s.SetLayer(16);
    s.SetLayer(-1);
    EXPECT_EQ(s.Layer(), 15);
}

TEST(UISprite, ClipCutsCornersAndTexture) {
    UISprite s;
    s.SetMaterial(TestMaterial(128, 128));
    s.SetTextureRect({0, 0, 40, 40});
    s.SetSize({40, 40});
    s.SetPosition({100, 100});
    s.SetClip({0, 0, 100, 200});
    // The quad spans 80 to 120 on both axes and the clip ends at x = 100. Half the width is left,
    // so U stops at 20/128 = 0.15625, while V still reaches 1 - 40/128 = 0.6875.
    ExpectCorner(s.Vertices()[0], 80, 120);
    ExpectCorner(s.Vertices()[2], 100, 80);
    ExpectCorner(s.UV()[0], 0, 1);
    ExpectCorner(s.UV()[2], 0.15625f, 0.6875f);

    s.SetClip({200, 0, 50, 50});  // misses the quad
    for (auto& v : s.Vertices()) ExpectCorner(v, -1, -1);
    for (auto& v : s.UV()) ExpectCorner(v, 0, 0);
}

TEST(UISprite, ClippedQuadSnapsItsCornerAndIgnoresScale) {
    UISprite s;
    s.SetMaterial(TestMaterial());
    s.SetSize({5, 5});
    s.SetPosition({10.7f, 20.2f});
    s.SetScale({2, 2});
    s.SetClip({0, 0, 1000, 1000});
    // The lower left corner is 10.7 - 2.5 = 8.2 and 20.2 - 2.5 = 17.7, cut down to 8 and 17; the
    // opposite corner then lies a full unscaled 5 away.
    ExpectCorner(s.Vertices()[3], 8, 17);
    ExpectCorner(s.Vertices()[1], 13, 22);
    s.ClearClip();
    ExpectCorner(s.Vertices()[3], 5.7f, 15.2f);  // unclipped: twice as large
}

TEST(UIControl, HitTestIsHalfOpenAndHonoursTheClip) {
    UIControl c;
    c.SetRect({10, 10, 20, 20});
    EXPECT_TRUE(c.PtInRect({10, 10}));
    EXPECT_FALSE(c.PtInRect({30, 15}));
    EXPECT_FALSE(c.PtInRect({15, 30}));
    c.SetClip({10, 10, 5, 20});
    EXPECT_FALSE(c.PtInRect({20, 15}));
    c.ClearClip();
    EXPECT_TRUE(c.PtInRect({20, 15}));
}

TEST(UIControlVisible, ClipYKeepsTheLowerPart) {
    UIControlVisible c;
    c.ClearClip();  // no sprites: only the flag
    c.CreateSprite(1);
    c.SetRect({0, 0, 100, 80});
    c.SetClipY(0.5f);
    EXPECT_EQ(c.ClipRect(), (UIRect{0, 0, 100, 40}));
    EXPECT_TRUE(c.m_Sprite[0]->Clipped());
    c.SetClipX(0.25f);
    // SetClipX replaces the earlier vertical cut, so the height is back to 80.
    EXPECT_EQ(c.ClipRect(), (UIRect{0, 0, 25, 80}));
}

TEST(UIControl, OutlivesItsContainerSafely) {
    struct Reporter : UIControl {
        void Fire() { Send(7); }
    } control;
    {
        RecordingContainer container;
        control.SetParent(&container);
        control.Fire();
        EXPECT_EQ(container.events.size(), 1u);
    }
    // The container ended with the inner block and the control no longer points at it.
    EXPECT_EQ(control.Parent(), nullptr);
    control.Fire();  // into nothing
}
