// The mesh toolkit: the virtual-screen table, input down the tree and events up it, buttons, gestures, the
// kinetic scroll, sprite and text meshes.

#include <numbers>

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/world.h"
#include "game/ui/rui/rui_assets.h"
#include "game/ui/rui/rui_gestures.h"
#include "game/ui/rui/rui_mesh.h"
#include "game/ui/rui/rui_root.h"
#include "ui_fixture.h"

namespace {

// Drives the mesh UI components straight from test code and checks what they report, where they
// end up and which vertices they build. In the input tests a touch made by In goes into
// HandleInput, either on the Listener at the top of the tree or on one control; events climb back
// up and are stored as Heard records, compared exactly. Scrolls and fades also need Step calls to
// move on. The mesh tests first register frames and a font in shared managers, then set fields and
// call UpdateMesh before reading the mesh.
struct Heard {
    RUIControl* control;
    int event;
    float w, l;
    bool operator==(const Heard&) const = default;
};

// A container that writes down what climbs through it.
class Listener : public RUIContainer {
public:
    std::vector<Heard> heard;
    // Records before passing on, so the list keeps arrival order whatever the base class does
    // next. The pointer d is forwarded but not kept.
    void HandleEvent(RUIControl* c, int e, float w, float l, void* d) override {
        heard.push_back({c, e, w, l});
        RUIContainer::HandleEvent(c, e, w, l, d);
    }
    std::vector<int> Events() const {
        std::vector<int> out;
        for (auto& h : heard) out.push_back(h.event);
        return out;
    }
};

RUIInput In(RUIInputType type, float x, float y, int finger = 1) { return {finger, type, {x, y}}; }
constexpr auto B = RUIInputType::Began, M = RUIInputType::Moved, E = RUIInputType::Ended;

class RuiTest : public ::testing::Test {
protected:
    // Hangs the new object under top when parent is null. The size reaches only types derived from
    // RUIControlImpl; for others it is dropped at compile time, since they need not have such a
    // field.
    template <class C>
    C* Add(const char* name, glm::vec3 at, glm::vec2 size, engine::Object* parent = nullptr) {
        engine::Object* o = world.CreateObject(name, parent ? parent : &top->Object());
        o->SetPosition(at);
        C* c = o->AddComponent<C>();
        if constexpr (std::is_base_of_v<RUIControlImpl, C>) c->size = size;
        return c;
    }
    // Must stay above top: members initialise in declaration order, and top's initialiser creates
    // its object in this world.
    engine::World world;
    Listener* top = world.CreateObject("top")->AddComponent<Listener>();
};

}  // namespace

TEST(RUICamera, VirtualScreenFollowsTheAspectRatio) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 virtualScreen;
    };
    // Screens are landscape pixels, while the virtual size comes back portrait. A ratio of 2.0
    // (2000x1000) still maps to 640x1136, as 1.7 does; 1950x900, about 2.17, moves on to 750x1624.
    const Case cases[] = {{{2000, 1000}, {640, 1136}}, {{1700, 1000}, {640, 1136}}, {{1450, 1000}, {640, 960}},
                          {{1024, 768}, {768, 1024}},  {{1136, 640}, {640, 1136}},  {{1950, 900}, {750, 1624}}};
    for (const Case& c : cases) {
        float w = 0, h = 0;
        bool hd = false;
        RUICamera::GetScreenInfo(c.screen, w, h, hd);
        EXPECT_EQ(glm::vec2(w, h), c.virtualScreen) << c.screen.x << "x" << c.screen.y;
        EXPECT_TRUE(hd);
    }
}

TEST(RUI, RootSnapsAndSizesItsCamera) {
    engine::Input::SetScreenSize({1136, 640});
    engine::World world;
    engine::Object* o = world.CreateObject("root");
    // Snapping drops the fraction toward zero: -2.5 becomes -2, where rounding down would give -3.
    o->SetPosition({-2.5f, 7.9f, 0});
    RUI* root = o->AddComponent<RUI>();
    root->landscape = false;
    root->layer = 12;
    world.Step();
    EXPECT_EQ(o->Position(), glm::vec3(-2, 7, 0));
    engine::Camera* camera = root->Camera()->Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->aspect, 640.0f / 1136, 1e-6f);
    // A quarter of the virtual height: 1136 / 4 = 284.
    EXPECT_EQ(camera->orthographicSize, 284);
    EXPECT_EQ(camera->nearClipPlane, -128);
    EXPECT_EQ(camera->clearFlags, engine::CameraClear::Nothing);
    EXPECT_EQ(camera->cullingMask, 1u << 12);
}

// UpdateInput works from the state the previous call left behind, so the order of these calls
// matters: an unchanged button and position give an empty list. The last call releases the button,
// leaving no press held for a later test.
TEST(RUIInputManagerWindows, OneBeganThenNothingUntilTheMouseMoves) {
    RUIInputManagerWindows::UpdateInput(true, {5, 5});
    ASSERT_EQ(RUIInputManagerWindows::GetInput().size(), 1u);
    EXPECT_EQ(RUIInputManagerWindows::GetInput()[0].inputType, RUIInputType::Began);
    RUIInputManagerWindows::UpdateInput(true, {5, 5});
    EXPECT_TRUE(RUIInputManagerWindows::GetInput().empty());
    RUIInputManagerWindows::UpdateInput(false, {9, 9});
    EXPECT_EQ(RUIInputManagerWindows::GetInput()[0].inputType, RUIInputType::Ended);
    EXPECT_EQ(RUIInputManagerWindows::GetInput()[0].position, glm::vec2(9, 9));
}

TEST_F(RuiTest, NearestControlTakesThePressAndEdgesAreHalfOpen) {
    auto* far = Add<RUIButtonClick>("far", {0, 0, 5}, {10, 10});
    auto* near = Add<RUIButtonClick>("near", {0, 0, 2}, {10, 10});
    EXPECT_TRUE(top->HandleInput(In(B, 0, 0)));
    EXPECT_TRUE(near->pressed);
    EXPECT_FALSE(far->pressed);
    // New finger ids keep these presses apart from finger 1, which is still down. A size of 10
    // around 0 covers -5 <= x < 5, so 5 misses while -5 hits.
    EXPECT_FALSE(top->HandleInput(In(B, 5, 0, 2)));  // the right edge is outside
    EXPECT_TRUE(top->HandleInput(In(B, -5, -5, 3)));
}

TEST_F(RuiTest, ClickSequencesAndDisabledPassThrough) {
    auto* button = Add<RUIButtonClick>("b", {0, 0, 0}, {10, 10});
    top->HandleInput(In(B, 0, 0));
    // Sliding off the button sends CommandUp and sliding back sends CommandDown again, so the
    // release at x 1 still counts as a click.
    top->HandleInput(In(M, 50, 0));
    top->HandleInput(In(M, 1, 0));
    top->HandleInput(In(E, 1, 0));
    using C = RUIButtonClick;
    EXPECT_EQ(top->Events(),
              (std::vector<int>{C::CommandDown, C::CommandUp, C::CommandDown, C::CommandUp, C::CommandClick}));
    top->heard.clear();
    top->HandleInput(In(B, 0, 0));
    top->HandleInput(In(M, 50, 0));
    // Leaving has already sent one CommandUp; releasing outside sends a second and no click.
    top->HandleInput(In(E, 50, 0));
    EXPECT_EQ(top->Events(), (std::vector<int>{C::CommandDown, C::CommandUp, C::CommandUp}));

    button->SetDisabled(true);
    auto* block = Add<RUIBlock>("block", {0, 0, 1}, {10, 10});
    EXPECT_TRUE(top->HandleInput(In(B, 0, 0)));  // the block behind takes it
    block->Object().SetActive(false);
    EXPECT_FALSE(top->HandleInput(In(B, 0, 0)));
}

TEST_F(RuiTest, SelectGroupClearsTheOthersSilentlyAndPassesTheEventUp) {
    engine::Object* groupObject = world.CreateObject("group", &top->Object());
    std::vector<RUIButtonSelect*> buttons;
    buttons.reserve(3);
    for (int i = 0; i < 3; ++i)
        buttons.push_back(Add<RUIButtonSelect>("s", {20.0f * static_cast<float>(i), 0, 0}, {10, 10}, groupObject));
    auto* group = groupObject->AddComponent<RUIButtonSelectGroup>();
    // Two buttons start out selected, so the group has more than one to clear. SetSelected itself
    // raises no event, as the single record expected below shows.
    buttons[0]->SetSelected(true);
    buttons[2]->SetSelected(true);
    group->HandleInput(In(B, 20, 0));
    group->HandleInput(In(E, 20, 0));
    EXPECT_FALSE(buttons[0]->IsSelected());
    EXPECT_TRUE(buttons[1]->IsSelected());
    EXPECT_FALSE(buttons[2]->IsSelected());
    EXPECT_EQ(top->heard, (std::vector<Heard>{{buttons[1], RUIButtonSelect::CommandSelect, 0, 0}}));
    group->HandleInput(In(B, 20, 0));
    group->HandleInput(In(E, 20, 0));  // already selected: nothing
    EXPECT_EQ(top->heard.size(), 1u);
}

TEST_F(RuiTest, SliderReportsFractionsOfItsRect) {
    auto* slider = Add<RUIButtonSlider>("knob", {0, 0, 0}, {10, 10});
    engine::Object* track = world.CreateObject("track");
    auto* rect = track->AddComponent<RUIRect>();
    rect->rect = {0, 0, 100, 0};
    // A changed rect is followed by UpdateRect before another component reads it; the mesh tests
    // keep the same order.
    rect->UpdateRect();
    slider->sliderRect = rect;
    top->HandleInput(In(B, 0, 0));
    // On a track from 0 to 100, x 25 gives 0.25, and the y of 40 is ignored. The next move, to
    // 500, is clamped: the fraction stops at 1 and the knob at x 100.
    top->HandleInput(In(M, 25, 40));
    top->HandleInput(In(M, 500, 40));
    ASSERT_EQ(top->heard.size(), 3u);
    EXPECT_EQ(top->heard[1], (Heard{slider, RUIButtonSlider::CommandSlider, 0.25f, 0}));
    EXPECT_EQ(top->heard[2].w, 1);
    EXPECT_EQ(slider->Object().Position(), glm::vec3(100, 0, 0));
}

TEST_F(RuiTest, DragLetsThePressThroughAndRotateTakesTheShortWay) {
    auto* button = Add<RUIButtonClick>("b", {0, 0, 1}, {40, 40});
    auto* move = Add<RUIMove>("m", {0, 0, 0}, {40, 40});
    EXPECT_TRUE(top->HandleInput(In(B, 0, 0)));
    EXPECT_TRUE(button->pressed);  // the drag surface in front did not consume the press
    top->HandleInput(In(M, 3, 0));
    EXPECT_EQ(top->heard.back(), (Heard{move, RUIMove::CommandMove, 3, 0}));

    auto* dial = Add<RUIRotate>("r", {200, 0, 0}, {200, 200});
    auto at = [](float degrees) {
        const float r = degrees * std::numbers::pi_v<float> / 180;
        return glm::vec2(200 + 50 * std::cos(r), 50 * std::sin(r));
    };
    // Going from 350 to 10 degrees crosses zero. The short way is +20 degrees, 20 * pi / 180 =
    // 0.349 radians; plain subtraction would report -340 degrees.
    dial->HandleInput(In(B, at(350).x, at(350).y, 4));
    dial->HandleInput(In(M, at(10).x, at(10).y, 4));
    EXPECT_NEAR(top->heard.back().w, 0.349f, 1e-3f);
}

TEST_F(RuiTest, PinchReportsDistanceChanges) {
    auto* zoom = Add<RUIZoom>("z", {0, 0, 0}, {400, 400});
    // One finger is no pinch: the touch is not consumed and nothing is reported until a second
    // finger lands.
    EXPECT_FALSE(zoom->HandleInput(In(B, 0, 0, 1)));
    EXPECT_TRUE(top->heard.empty());
    zoom->HandleInput(In(B, 50, 0, 2));
    zoom->HandleInput(In(M, 60, 0, 2));
    // Finger 1 lifts although finger 2 did the moving; losing either one of the pair is enough to
    // end the pinch. The zoom event carries 60 - 50 = 10.
    EXPECT_TRUE(zoom->HandleInput(In(E, 60, 0, 1)));
    EXPECT_EQ(top->Events(), (std::vector<int>{RUIZoom::CommandBegin, RUIZoom::CommandZoom, RUIZoom::CommandEnd}));
    EXPECT_EQ(top->heard[1].w, 10);
}

TEST_F(RuiTest, ScrollPicksItsPageByTheFlick) {
    struct Case {
        float speed, target;
    };
    // From -140, page 0 is 140 away and page -300 is 160 away, so the slow flick at -40 settles on
    // the nearer page 0. At -60 the flick outweighs distance and goes on to -300.
    for (const Case c : {Case{-60, -300}, Case{-40, 0}, Case{60, 0}}) {
        auto* scroll = Add<RUIScroll>("s", {0, 0, 0}, {100, 100});
        scroll->pageX = {-600, -300, 0};
        scroll->borderXMin = -700;
        scroll->rangeXMin = -600;
        scroll->position = {-140, 0};
        scroll->SetSpeed({c.speed, 0});
        scroll->StartScroll();
        // The cap of 600 steps, ten seconds, turns a scroll that never settles into a failed check
        // instead of a hang.
        for (int i = 0; i < 600 && scroll->Scrolling(); ++i) scroll->Step(1.0f / 60);
        EXPECT_FALSE(scroll->Scrolling()) << c.speed;
        EXPECT_EQ(scroll->position.x, c.target) << c.speed;
    }
}

TEST_F(RuiTest, ReleasedOverscrollSpringsBackAndEnds) {
    engine::Object* content = world.CreateObject("content");
    auto* scroll = Add<RUIScroll>("s", {0, 0, 0}, {400, 400});
    scroll->scrollObject = content;
    // The content may rest anywhere from -200 to 0. The wider border leaves room to drag past
    // that, as to 40 below.
    scroll->rangeXMin = -200;
    scroll->rangeXMax = 0;
    scroll->borderXMin = -300;
    scroll->borderXMax = 100;
    scroll->HandleInput(In(B, 0, 0));
    scroll->HandleInput(In(M, 20, 0));   // past the threshold: the drag begins
    scroll->HandleInput(In(M, 100, 0));  // beyond the range: a quarter of the movement
    // The first 20 count in full because that move started at 0, inside the range; the next 80 are
    // quartered, giving 20 + 20 = 40.
    EXPECT_FLOAT_EQ(scroll->position.x, 20 + 80 * 0.25f);
    scroll->HandleInput(In(E, 100, 0));
    for (int i = 0; i < 60 * 20 && scroll->Scrolling(); ++i) scroll->Step(1.0f / 60);
    EXPECT_FALSE(scroll->Scrolling());
    EXPECT_EQ(scroll->position.x, 0);
    EXPECT_EQ(top->heard.back().event, RUIScroll::CommandEnd);
    EXPECT_EQ(content->LocalPosition().x, 0);

    top->heard.clear();
    // The content ends at -50: its fraction is dropped toward zero, where rounding down would give
    // -51.
    scroll->position = {-50.7f, 0};
    scroll->HandleInput(In(B, 0, 0));
    scroll->HandleInput(In(E, 0, 0));  // a tap at rest: one move, then the end
    scroll->Step(1.0f / 60);
    EXPECT_EQ(top->Events(), (std::vector<int>{RUIScroll::CommandMove, RUIScroll::CommandEnd}));
    EXPECT_EQ(content->LocalPosition().x, -50);
}

TEST_F(RuiTest, FadeSwallowsTouchesWhileItRuns) {
    auto* fade = Add<RUIFade>("f", {0, 0, 0}, {100, 100});
    EXPECT_FALSE(fade->HandleInput(In(B, 0, 0)));
    fade->FadeIn();
    EXPECT_TRUE(fade->HandleInput(In(B, 0, 0)));
    for (int i = 0; i < 8; ++i) fade->Step(0.05f);
    EXPECT_EQ(fade->GetState(), RUIFade::State::Idle);
}

namespace {
class MeshTest : public ::testing::Test {
protected:
    // The managers are singletons, so these entries outlive a test and are registered again under
    // the same names for the next one.
    void SetUp() override {
        RUITextureManager::Instance().AddFrame("f31x20", nullptr, nullptr, {31, 20}, {0, 0, 1, 1});
        RUITextureManager::Instance().AddFrame("f100x40", nullptr, nullptr, {100, 40}, {0, 1, 1, 0});
        auto font = std::make_shared<RUIFontManager::Font>();
        font->lineHeight = 20;
        // The literal holds A, B, C, a backslash and the letter t, not a tab. Glyphs are 8 wide
        // and 10 high but advance by 10, which makes ABC a line of 30.
        for (char16_t c : std::u16string(u"ABC\\t")) font->AddChar(c, {{8, 10}, {0, 0, 1, 1}, 0, 10, 0});
        RUIFontManager::Instance().AddFont("test", font);
    }
    engine::World world;
};
}  // namespace

TEST_F(MeshTest, SpriteSnapsToWholeUnitsAndFlips) {
    engine::Object* o = world.CreateObject("s");
    o->SetPosition({100.6f, 50.2f, 0});
    auto* s = o->AddComponent<RUIMeshSprite>();
    s->frameName = "f31x20";
    s->UpdateMesh();
    const auto& p = s->GetMesh()->positions;
    ASSERT_EQ(p.size(), 4u);
    // The object's x drops to 100; minus half the width, 15.5, that is 84.5, which snaps to 84.
    // Snapping the unrounded 100.6 - 15.5 = 85.1 would give 85 instead. The right edge stays 31
    // further on.
    EXPECT_NEAR(o->Position().x + p[0].x, 84, 1e-4f);
    EXPECT_NEAR(o->Position().x + p[1].x, 115, 1e-4f);
    EXPECT_NEAR(o->Position().y + p[0].y, 60, 1e-4f);
    EXPECT_NEAR(o->Position().y + p[2].y, 40, 1e-4f);
    EXPECT_EQ(s->GetMesh()->subMeshes[0], (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    s->flipX = true;
    s->UpdateMesh();
    EXPECT_EQ(s->GetMesh()->uvs[0], glm::vec2(1, 0));
}

TEST_F(MeshTest, ClipKeepsTheOverlapAndCullCutsAHole) {
    engine::Object* area = world.CreateObject("area");
    auto* rect = area->AddComponent<RUIRect>();
    rect->rect = {0, -100, 500, 200};
    rect->UpdateRect();
    auto* clip = world.CreateObject("c")->AddComponent<RUIMeshSpriteClip>();
    clip->frameName = "f100x40";
    clip->clip = rect;
    clip->UpdateMesh();
    const auto* mesh = clip->GetMesh();
    ASSERT_EQ(mesh->positions.size(), 4u);
    // The frame spans -50 to 50 and the clip area begins at 0, so the right half remains and its
    // texture starts at u 0.5.
    EXPECT_EQ(mesh->positions[0].x, 0);
    EXPECT_EQ(mesh->positions[1].x, 50);
    EXPECT_FLOAT_EQ(mesh->uvs[0].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh->uvs[1].x, 1);

    struct Case {
        glm::vec4 hole;
        size_t vertices;
    };
    // A hole inside the sprite leaves a ring cut into four quads, 16 vertices. One over the left
    // half leaves a single quad, one covering the sprite leaves nothing, and one that misses
    // leaves it whole.
    const Case cases[] = {
        {{-10, -5, 20, 10}, 16}, {{-50, -20, 50, 40}, 4}, {{-60, -30, 200, 80}, 0}, {{300, 0, 5, 5}, 4}};
    for (const Case& c : cases) {
        rect->rect = c.hole;
        rect->UpdateRect();
        auto* cull = world.CreateObject("h")->AddComponent<RUIMeshSpriteCull>();
        cull->frameName = "f100x40";
        cull->cull = rect;
        cull->UpdateMesh();
        EXPECT_EQ(cull->GetMesh()->positions.size(), c.vertices) << c.hole.x;
    }
    // The two are apart on x, so the width is held at 0 rather than 10 - 20 = -10; the overlap of
    // 5 on y is kept.
    EXPECT_EQ(RUIRect::RectIntersect({0, 0, 10, 10}, {20, 0, 5, 5}), (RUIRectF{20, 0, 0, 5}));
}

TEST(EscapeCharacterParser, OnlyBackslashNBreaksTheLine) {
    // The parser replaces the two characters backslash and n. In the last case the first of two
    // backslashes stays and the second pairs with the n. A real line break and a lone backslash at
    // the end pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"AB\\nC", "AB\nC"}, {"A\\tB", "A\\tB"}, {"end\\", "end\\"}, {"\n", "\n"}, {"\\\\n", "\\\n"}};
    for (auto [in, out] : cases) {
        std::string parsed;
        EXPECT_TRUE(EscapeCharacterParser::Instance().Parse(in, parsed));
        EXPECT_EQ(parsed, out) << in;
    }
}

TEST_F(MeshTest, TextAlignsLinesAndBlocks) {
    engine::Object* o = world.CreateObject("t");
    auto* text = o->AddComponent<RUIMeshText>();
    text->fontName = "test";
    text->text = "ABC\\nA";
    // Lays the text out afresh on each call, so field changes between calls take effect. Positions
    // are glyph centres, hence the 4 below, half of the glyph width 8.
    auto glyphs = [&] {
        std::vector<RUIMeshText::Sprite> s;
        EXPECT_TRUE(text->Layout(s));
        return s;
    };
    text->horizontalAlignment = RUIMeshText::HorizontalAlignment::CenterLine;
    auto s = glyphs();
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].position.x, 4 - 15);  // a line of 30 centred
    EXPECT_EQ(s[3].position.x, 4 - 5);   // a line of 10 centred under it
    // Center moves the block as a whole and keeps a common left edge, unlike CenterLine, which
    // centres the lines separately.
    text->horizontalAlignment = RUIMeshText::HorizontalAlignment::Center;
    s = glyphs();
    EXPECT_EQ(s[0].position.x, s[3].position.x);
    text->text = "A\\nB\\nC";
    text->lineSpacing = 4;
    text->verticalAlignment = RUIMeshText::VerticalAlignment::Bottom;
    const float top = glyphs()[0].position.y;
    text->verticalAlignment = RUIMeshText::VerticalAlignment::Top;
    // The full block height: three lines of 20 and two gaps of 4 make 68.
    EXPECT_EQ(top - glyphs()[0].position.y, 68);
    text->text = "\n";
    EXPECT_TRUE(glyphs().empty());

    text->text = "AB";
    text->UpdateMesh();
    EXPECT_EQ(text->GetMesh()->positions.size(), 8u);
    // The width is 18, not the two advances of 20: the line starts at -10 and the last glyph ends
    // at -10 + 10 + 8 = 8. The test adds no RUIRect itself; the object has one through the text
    // component.
    EXPECT_EQ(o->GetComponent<RUIRect>()->rect, glm::vec4(-10, -20, 18, 10));  // centred on x, in the top line band
}

TEST_F(MeshTest, ClippedTextCutsGlyphsAndTheirTexture) {
    engine::Object* area = world.CreateObject("area");
    auto* rect = area->AddComponent<RUIRect>();
    rect->rect = {4, -100, 100, 200};  // the left half of the first glyph is cut
    rect->UpdateRect();
    auto* text = world.CreateObject("t")->AddComponent<RUIMeshTextClip>();
    text->fontName = "test";
    text->text = "A";
    text->clip = rect;
    text->UpdateMesh();
    const auto* mesh = text->GetMesh();
    ASSERT_EQ(mesh->positions.size(), 4u);
    // The glyph spans 0 to 8, so a cut at 4 leaves 4 to 8, and u starts at 4 / 8.
    EXPECT_EQ(mesh->positions[0].x, 4);
    EXPECT_FLOAT_EQ(mesh->uvs[0].x, 0.5f);
}
