// The message box and the sprite-camera container.

#include "game/screens2d/dialog.h"
#include "game/screens2d/ids.h"
#include "game/screens2d/ui_manager_extra.h"
#include "screen_fixture.h"

namespace {

using engine::TouchPhase;

// Notes the id and command of each event it receives and drops the two floats. The tests count
// matching pairs, so the order of events plays no part.
struct Recorder : UIHandler {
    std::vector<std::pair<int, int>> events;  // id, command
    void HandleEvent(UIControl* c, int command, float, float) override { events.emplace_back(c->Id(), command); }
    int Count(int id, int command) const {
        return static_cast<int>(std::count(events.begin(), events.end(), std::make_pair(id, command)));
    }
};

class DialogTest : public ScreenTest {
protected:
    UIManager* Box(bool ok) {
        engine::Object* o = world.CreateObject("UI_Dialog");
        auto* m = o->AddComponent<UIManager>();
        m->SetParameter(11, 4, false);
        m->SetUIHandler(&recorder);
        Orvek_UI_S_Dialog::ShowDialog(*m, "Do you really want to buy this?\n$5", ok);
        Step();
        return m;
    }
    // Hands the touches straight to the manager in list order, without engine::Input or a world
    // step, so one call can play a whole press, slide and release.
    void Feed(UIManager* m, std::vector<UITouchInner> touches) {
        for (auto& t : touches) m->HandleInput(t);
    }
    static UITouchInner T(int phase, glm::vec2 designAt, int finger = 1) {
        UITouchInner t;
        t.fingerId = finger;
        // Design units become pixels at SIZE 2: {294, 136} arrives as {588, 272}.
        t.position = designAt * 2.0f;
        t.phase = phase;
        return t;
    }
    Recorder recorder;
};

TEST_F(DialogTest, AFingerRestingOnTheBoxSpeaksOnceAndAButtonOnlyOnItsRelease) {
    UIManager* m = Box(false);
    Feed(m, {T(0, {20, 20})});
    for (int i = 0; i < 5; ++i) Feed(m, {T(2, {20, 20})});
    Feed(m, {T(3, {20, 20})});
    EXPECT_EQ(recorder.Count(0, 0), 1);  // the block: one click for one press

    recorder.events.clear();
    Feed(m, {T(0, {294, 136}), T(1, {200, 200}), T(3, {200, 200})});  // YES pressed, slid off, lifted
    EXPECT_EQ(recorder.Count(Id(Orvek_ControlId::UI_Button_YES), 0), 0);
    // The recorder still holds the slide-off gesture, so a count of 1 means that only this release
    // spoke.
    Feed(m, {T(0, {294, 136}), T(3, {294, 136})});
    EXPECT_EQ(recorder.Count(Id(Orvek_ControlId::UI_Button_YES), 0), 1);
}

TEST_F(DialogTest, OneButtonBoxHasOnlyOK) {
    UIManager* m = Box(true);
    Feed(m, {T(0, {245, 138}), T(3, {245, 138})});
    EXPECT_EQ(recorder.Count(Id(Orvek_ControlId::UI_Button_OK), 0), 1);
    // These are the places of NO and YES in the two-button box; here they must not answer.
    Feed(m, {T(0, {185, 136}), T(3, {185, 136}), T(0, {294, 136}), T(3, {294, 136})});
    EXPECT_EQ(recorder.Count(Id(Orvek_ControlId::UI_Button_NO), 0), 0);
    EXPECT_EQ(recorder.Count(Id(Orvek_ControlId::UI_Button_YES), 0), 0);
}

// The fractions apply to a canvas of 960x640, or of 480x320 on the smallest screen, and the offset
// is then added. In the last case 0.5 * 480 = 240 and 0.25 * 320 = 80.
TEST(SpriteCameraContainer, PlacesItsViewportInsideTheCanvas) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 offset;
        UIRect fractions, pixels;
    };
    const Case cases[] = {
        {{2048, 1536}, {544, 448}, {0, 0, 1, 1}, {544, 448, 960, 640}},
        {{1136, 640}, {0, 0}, {0, 0, 1, 1}, {0, 0, 960, 640}},
        {{480, 320}, {0, 0}, {0.5f, 0.25f, 0.5f, 0.5f}, {240, 80, 240, 160}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Orvek_UIManagerExtra::PixelViewport(c.fractions, c.screen, c.offset), c.pixels) << c.screen.x;
}

}  // namespace
