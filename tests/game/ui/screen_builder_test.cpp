// Control animations and screens built from a description document.

#include <numbers>

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/screen_builder.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"
#include "ui_fixture.h"

namespace {

// Builds screens from small XML strings and checks the controls, touch events and animations that
// come out. BuilderTest::Build makes a new Screen and feeds it the document; tests then look
// controls up by name, send touches through the manager or step animations by hand. The Screen
// collects control events and the names of finished animations in two lists, which the tests
// compare. A test has to call Build before Get or Run, since both go through the current screen
// pointer.
class Screen : public UIHelper {
public:
    std::vector<std::string> finished;
    std::vector<Event> events;
    void OnHandleEvent(UIControl* c, int command, float w, float l) override { events.push_back({c, command, w, l}); }
    void OnAnimationFinished(const std::string& name) override { finished.push_back(name); }
};

class BuilderTest : public ::testing::Test {
protected:
    // Wraps body in the root element and keeps the parser's verdict in built. Another call in the
    // same test adds a further screen to the same world and repoints screen, so control pointers
    // obtained earlier belong to the previous one.
    Screen* Build(const std::string& body) {
        engine::Input::SetScreenSize({1136, 640});
        screen = world.CreateObject("screen")->AddComponent<Screen>();
        screen->m_ui_material_path = "UI/";
        built = screen->Build("<Screen>" + body + "</Screen>");
        return screen;
    }
    // Gives null both when the name is unknown and when the control has another type. The pointer
    // is borrowed and must not be deleted.
    template <class C>
    C* Get(const std::string& name) {
        return dynamic_cast<C*>(screen->GetControl(name).get());
    }
    // Frames of a sixtieth of a second until `seconds` have passed.
    void Run(float seconds) {
        // Rounding matters: a product such as seconds * 60 may fall just under a whole number, and
        // a bare cast would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::round(seconds * 60)); ++i) screen->StepAnimations(1.0f / 60);
    }
    engine::World world;
    Screen* screen = nullptr;
    bool built = false;
};

const char* kButton =
    R"(<UIElem><UIButton type="click" name="ok" rect=" 10, 20, 50, 30" adjustrect="1,2,3,4" alpha="0"/></UIElem>)";

}  // namespace

TEST_F(BuilderTest, RectanglesAreDoubledThenAdjusted) {
    Build(kButton);
    ASSERT_TRUE(built);
    auto* ok = Get<UIClickButton>("ok");
    ASSERT_NE(ok, nullptr);
    // Doubling turns 10,20,50,30 into 20,40,100,60; the adjustment 1,2,3,4 is then added
    // undoubled. The sprite sits at the centre: 21 + 103 / 2 = 72.5 and 42 + 64 / 2 = 74.
    EXPECT_EQ(ok->Rect(), (UIRect{21, 42, 103, 64}));
    EXPECT_EQ(ok->m_Sprite[1]->Position(), glm::vec2(72.5f, 74));
    EXPECT_EQ(ok->GetAlpha(), 1);  // one character: ignored on a button
    EXPECT_EQ(screen->Manager()->Controls().size(), 1u);
}

TEST_F(BuilderTest, IdsCountEveryNodeButUnknownButtons) {
    Build(R"(<UIElem><!-- heading --><UIImage name="pic" rect="0,0,10,10" alpha="0" visible="True"/>
             <UIButton type="toggle" name="odd" rect="0,0,1,1"/><UIText name="label" rect="0,0,50,10"
             align="center" enable="false">
                 Two
               lines</UIText></UIElem>)");
    ASSERT_TRUE(built);
    // The XML comment uses up id 0, so pic gets 1. The toggle button is not a known type and uses
    // no id, which leaves 2 for label and -1 for odd.
    EXPECT_EQ(screen->GetControlId("pic"), 1);
    EXPECT_EQ(screen->GetControlId("label"), 2);
    EXPECT_EQ(screen->GetControlId("odd"), -1);
    auto* pic = Get<UIImage>("pic");
    EXPECT_EQ(pic->GetAlpha(), 0);
    // The document says True with a capital, which does not count as true.
    EXPECT_FALSE(pic->Visible());
    auto* label = Get<UIText>("label");
    // Whitespace before the first word is trimmed, but the line break and indentation inside the
    // text survive.
    EXPECT_EQ(label->GetText(), "Two\n               lines");
    EXPECT_FALSE(label->Enable());
    EXPECT_EQ(label->AlignStyle(), UIText::enAlignStyle::center);
}

TEST_F(BuilderTest, StopsAtTheFirstBadValueKeepingWhatCameBefore) {
    // The faults in turn: a rect of three numbers, a repeated name, an unknown alignment, a letter
    // where a number belongs, and an animation with neither control_id nor time. Block a comes
    // first in the documents, so exactly one control remains.
    const char* bad[] = {
        R"(<UIElem><UIBlock name="a" rect="0,0,1,1"/><UIBlock name="b" rect="0,0,1"/></UIElem>)",
        R"(<UIElem><UIBlock name="a" rect="0,0,1,1"/><UIBlock name="a" rect="0,0,1,1"/></UIElem>)",
        R"(<UIElem><UIBlock name="a" rect="0,0,1,1"/><UIText name="b" rect="0,0,1,1" align="middle"/></UIElem>)",
        R"(<UIElem><UIBlock name="a" rect="0,0,1,1"/><UIMove name="b" rect="0,x,1,1"/></UIElem>)",
        R"(<UIElem><UIBlock name="a" rect="0,0,1,1"/></UIElem><UIAnimation><Animation name="n"><Alpha range="1"/></Animation></UIAnimation>)",
    };
    for (const char* doc : bad) {
        Build(doc);
        EXPECT_FALSE(built) << doc;
        EXPECT_EQ(screen->Manager()->Controls().size(), 1u) << doc;
    }
}

TEST_F(BuilderTest, ControlsReportThroughTheScreen) {
    Build(kButton);
    UIManager* m = screen->Manager();
    // The point lies inside the adjusted rect, which spans 21 to 124 on x and 42 to 106 on y.
    m->HandleInput(T(kBegan, 30, 50), false);
    m->HandleInput(T(kEnded, 30, 50), false);
    ASSERT_EQ(screen->events.size(), 2u);
    EXPECT_EQ(screen->events[1].command, UIClickButton::Click);
    EXPECT_EQ(screen->events[1].control->Id(), screen->GetControlId("ok"));
}

TEST_F(BuilderTest, TranslateRunsRestoresAndReverses) {
    struct Case {
        const char* flags;
        std::vector<float> xs;  // x after steps 2, 5, 6, 11 and 12 of an eighth of a second
        int notices;
    };
    // Position and offset are both doubled, so x runs from 100 to 140 and stands at 120 after 0.25
    // of 0.5 seconds. With restore alone it still shows 140 at step 5 and is back at 100 by step
    // 6; with reverse it travels back instead. The looping case reports no finish.
    const Case cases[] = {
        {"", {120, 140, 140, 140, 140}, 1},
        {R"(restore="true")", {120, 140, 100, 100, 100}, 1},
        {R"(restore="true" reverse="true")", {120, 140, 140, 100, 100}, 1},
        {R"(loop="true" reverse="true")", {120, 140, 140, 100, 100}, 0},
    };
    for (const Case& c : cases) {
        Build(std::string(R"(<UIElem><UIButton type="push" name="b" rect="50,100,20,20"/></UIElem>
            <UIAnimation><Animation name="slide" control_id=" b "><Translate time="0.5" offset="20,0" )") +
              c.flags + "/></Animation></UIAnimation>");
        ASSERT_TRUE(built);
        auto* b = Get<UIPushButton>("b");
        screen->StartAnimation("slide");
        std::vector<float> xs;
        for (int step = 1; step <= 12; ++step) {
            // An eighth has an exact binary form, so the summed time reaches 0.5 without rounding
            // error.
            screen->StepAnimations(0.125f);
            if (step == 2 || step == 5 || step == 6 || step == 11 || step == 12) xs.push_back(b->Rect().x);
        }
        for (size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], c.xs[i]) << c.flags << " step " << i;
        EXPECT_EQ(static_cast<int>(screen->finished.size()), c.notices) << c.flags;
    }
}

TEST_F(BuilderTest, AlphaScaleRotateAndStop) {
    Build(R"(<UIElem><UIImage name="i" rect="0,0,10,10"/><UIButton type="click" name="b" rect="0,0,10,10"/></UIElem>
        <UIAnimation><Animation name="fade" control_id="i"><Alpha time="0.5" range="-1" restore="true"/></Animation>
        <Animation name="grow" control_id="i,b"><Scale time="0.5" range="0.5"/><Rotate time="1" angle="90"/></Animation>
        </UIAnimation>)");
    ASSERT_TRUE(built);
    auto* image = Get<UIImage>("i");
    auto* button = Get<UIClickButton>("b");
    screen->StartAnimation("fade");
    Run(0.25f);
    // Half of a fade from 1 to 0. The tolerance allows for one frame, which changes alpha by about
    // 0.033.
    EXPECT_NEAR(image->GetAlpha(), 0.5f, 0.05f);
    Run(0.3f);
    EXPECT_NEAR(image->GetAlpha(), 1, 1e-5f);  // restored in the finishing frame
    screen->StartAnimation("grow");
    Run(0.6f);
    EXPECT_NEAR(image->GetScale(0).x, 1.5f, 1e-4f);
    EXPECT_EQ(button->GetScale(0).x, 1);                            // buttons take no scale
    EXPECT_EQ(screen->finished, std::vector<std::string>{"fade"});  // the longer rotation still runs
    // Brings the total to 1.05 seconds, just past the one-second rotation; 90 degrees in the
    // document becomes pi / 2.
    Run(0.45f);
    EXPECT_NEAR(button->GetRotate(), std::numbers::pi_v<float> / 2, 1e-4f);
    Run(0.05f);
    EXPECT_EQ(screen->finished, (std::vector<std::string>{"fade", "grow"}));

    screen->StartAnimation("fade");
    Run(0.25f);
    screen->StopAnimation("fade");
    const float held = image->GetAlpha();
    Run(1);
    // Stopping freezes the alpha where it was: restore="true" is not applied, and no finish is
    // reported.
    EXPECT_EQ(image->GetAlpha(), held);
    EXPECT_EQ(screen->finished.size(), 2u);
}
