// Buttons, the image and the touch surfaces, driven by touch records as the container hands them over.

#include <numbers>

#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/surfaces.h"
#include "ui_fixture.h"

namespace {
// Reported angles are in radians from 0 upward, with 0 to the right; straight down is 3/2 of pi
// and not minus one half.
constexpr float kPi = std::numbers::pi_v<float>;

// Holds one control with a recording container as its parent, so a test can feed it touches and
// read back commands and drawn sprites without a real container. The control keeps the container's
// address, so a rig must not be copied or moved; helpers take it by reference.
template <class C>
struct Rig {
    RecordingContainer container;
    std::shared_ptr<C> control = std::make_shared<C>();
    explicit Rig(UIRect rect) {
        control->SetRect(rect);
        control->SetParent(&container);
    }
    // Passes on the control's own answer, which tells whether it took the touch or let it through
    // to others.
    bool operator()(UITouchInner t) { return control->HandleInput(t); }
};
}  // namespace

TEST(UIClickButton, LookFollowsTheFingerAndOnlyAReleaseInsideClicks) {
    Rig<UIClickButton> b({0, 0, 100, 50});
    EXPECT_TRUE(b(T(kBegan, 10, 10)));
    b(T(kMoved, 200, 10));
    // The finger is still followed outside; only the look changes, and sliding back presses the
    // button again.
    EXPECT_EQ(b.control->GetState(), UIButtonBase::State::Normal);
    b(T(kMoved, 20, 10));
    EXPECT_EQ(b.control->GetState(), UIButtonBase::State::Pressed);
    // A cancelled touch keeps the finger bound to the button, so the release after it still
    // clicks.
    b(T(kCanceled, 20, 10));  // not a release
    EXPECT_EQ(b.control->FingerId(), 1);
    b(T(kEnded, 20, 10));
    EXPECT_EQ(b.container.Commands(), (std::vector<int>{UIClickButton::Pressing, UIClickButton::Click}));

    b.container.events.clear();
    b(T(kBegan, 10, 10));
    b(T(kEnded, 300, 10));
    EXPECT_EQ(b.container.Commands(), (std::vector<int>{UIClickButton::Pressing}));

    // A second finger takes the button over; the first finger's release is refused.
    b.container.events.clear();
    b(T(kBegan, 10, 10, 1));
    b(T(kBegan, 20, 10, 2));
    EXPECT_FALSE(b(T(kEnded, 10, 10, 1)));
    // Two presses and no click, since the finger that was released no longer owned the button.
    EXPECT_EQ(b.container.Commands(), (std::vector<int>{UIClickButton::Pressing, UIClickButton::Pressing}));
}

TEST(UIPushAndSelectButtons, ToggleAndStaySelected) {
    Rig<UIPushButton> push({0, 0, 50, 50});
    auto tap = [](auto& rig) {
        rig(T(kBegan, 5, 5));
        rig(T(kEnded, 5, 5));
    };
    tap(push);
    EXPECT_TRUE(push.control->Get());
    tap(push);
    EXPECT_FALSE(push.control->Get());
    push.control->Set(true);
    // Set changes the state without an event, so this tap finds the button down and reports Up.
    tap(push);
    EXPECT_EQ(push.container.Commands(), (std::vector<int>{UIPushButton::Down, UIPushButton::Up, UIPushButton::Up}));

    Rig<UISelectButton> select({0, 0, 50, 50});
    tap(select);
    tap(select);
    // A tap never deselects: the second one above sent nothing because the button was already
    // selected. Clearing it in code lets the third tap report again.
    select.control->Set(false);
    tap(select);
    EXPECT_EQ(select.container.Commands(), (std::vector<int>{UISelectButton::Select, UISelectButton::Select}));
}

TEST(UIJoystickButton, KnobIsClampedAndReturns) {
    Rig<UIJoystickButton> stick({60, 60, 80, 80});  // centre (100, 100)
    stick.control->SetMaxDistance(80);
    stick(T(kBegan, 100, 100));
    // The finger is 200 from the centre, so the reported distance is cut to the maximum of 80.
    stick(T(kMoved, 300, 100));
    stick(T(kEnded, 300, 100));
    ASSERT_EQ(stick.container.events.size(), 3u);
    // At the exact centre there is no direction, and the angle is given as 0.
    EXPECT_EQ(stick.container.events[0].wparam, 0);
    EXPECT_EQ(stick.container.events[0].lparam, 0);
    EXPECT_EQ(stick.container.events[1].lparam, 80);
    EXPECT_EQ(stick.container.events[2].command, UIJoystickButton::Up);
    EXPECT_EQ(stick.control->m_Sprite[0]->Position(), glm::vec2(100, 100));

    Rig<UIJoystickButton> floor({60, 60, 80, 80});
    // The minimum also applies to a press on the centre: it counts as 10 at angle 0, which puts
    // the knob at x = 110.
    floor.control->SetMinDistance(10);
    floor(T(kBegan, 100, 100));
    EXPECT_EQ(floor.container.events[0].lparam, 10);
    EXPECT_EQ(floor.control->m_Sprite[1]->Position(), glm::vec2(110, 100));
    floor(T(kMoved, 100, 40));  // straight down, outside: still followed
    EXPECT_NEAR(floor.container.events[1].wparam, 3 * kPi / 2, 1e-5f);
    EXPECT_EQ(floor.container.events[1].lparam, 60);
}

// A press must start inside, but once begun the turn follows the finger anywhere. From the centre
// (50, 50) to (50, -200) is straight down, and even sprite 2, which is not the one for a pressed
// button, is turned along.
TEST(UIWheelButton, TurnsItsSpritesToTheFinger) {
    Rig<UIWheelButton> wheel({0, 0, 100, 100});
    EXPECT_FALSE(wheel(T(kBegan, 150, 50)));
    wheel(T(kBegan, 90, 50));
    wheel(T(kMoved, 50, -200));
    wheel(T(kEnded, 50, -200));
    EXPECT_EQ(wheel.container.Commands(),
              (std::vector<int>{UIWheelButton::Down, UIWheelButton::Rotate, UIWheelButton::Up}));
    EXPECT_NEAR(wheel.container.events[1].wparam, 3 * kPi / 2, 1e-5f);
    EXPECT_NEAR(wheel.control->m_Sprite[2]->Rotation(), 3 * kPi / 2, 1e-5f);
}

TEST(UIButtonBase, DrawsByEnableAndStateAndClipsItsHover) {
    Rig<UIClickButton> b({0, 0, 40, 40});
    auto m = TestMaterial();
    b.control->SetHoverSprite(m, {0, 0, 8, 8}, {5, 0});
    b.control->Draw();
    b.control->SetState(UIButtonBase::State::Pressed);
    b.control->Draw();
    b.control->SetState(UIButtonBase::State::Disabled);
    b.control->Draw();  // enabled but in the disabled state: nothing
    b.control->SetEnable(false);
    b.control->Draw();
    // One sprite for the normal look, two for the pressed one with its hover on top, none for the
    // disabled state while enabled, and one once the control itself is disabled.
    ASSERT_EQ(b.container.drawn.size(), 4u);
    EXPECT_EQ(b.container.drawn[0], b.control->m_Sprite[0].get());
    EXPECT_EQ(b.container.drawn[2], b.control->HoverSprite());
    // The centre of the rectangle, (20, 20), plus the hover's own offset of (5, 0).
    EXPECT_EQ(b.control->HoverSprite()->Position(), glm::vec2(25, 20));
    EXPECT_EQ(b.container.drawn[3], b.control->m_Sprite[2].get());

    // The type a clip is set through matters: the same call made through the base reference does
    // not reach the hover sprite, while the button's own SetClip does.
    UIControl& plain = *b.control;
    plain.SetClip({0, 0, 10, 10});  // the control's own clip: state sprites only
    EXPECT_FALSE(b.control->HoverSprite()->Clipped());
    b.control->SetClip({0, 0, 10, 10});
    EXPECT_TRUE(b.control->HoverSprite()->Clipped());
}

TEST(UIImage, ConsumesInsideAndDisabledStaysQuiet) {
    Rig<UIImage> image({0, 0, 40, 20});
    image.control->SetPosition({200, 150});
    // The position is the centre, so the corner lies half a size below it: 200 - 20 and 150 - 10.
    EXPECT_EQ(image.control->Rect(), (UIRect{180, 140, 40, 20}));
    EXPECT_EQ(image.control->GetPosition(), glm::vec2(200, 150));
    EXPECT_TRUE(image(T(kBegan, 190, 150)));
    // A move inside is consumed without an event, so that nothing beneath the image reacts to it.
    EXPECT_TRUE(image(T(kMoved, 190, 150)));
    EXPECT_FALSE(image(T(kEnded, 0, 0)));
    image.control->SetEnable(false);
    // Handed a touch directly while disabled, the image still swallows it inside its rectangle and
    // sends nothing; in a container a disabled control is not asked at all.
    EXPECT_TRUE(image(T(kEnded, 190, 150)));
    EXPECT_EQ(image.container.Commands(), (std::vector<int>{UIImage::Down}));
}

TEST(UIBlock, ReportsEveryPhaseInside) {
    Rig<UIBlock> block({0, 0, 10, 10});
    for (int phase : {kBegan, kMoved, kStationary, kEnded, kCanceled}) EXPECT_TRUE(block(T(phase, 5, 5)));
    EXPECT_FALSE(block(T(kBegan, 15, 5)));
    EXPECT_EQ(block.container.events.size(), 5u);
}

TEST(UIMove, DragsPastAThresholdAndEndsOnlyInside) {
    Rig<UIMove> move({0, 0, 200, 200});
    // The press is reported as Begin but not consumed, so controls beneath still receive it.
    EXPECT_FALSE(move(T(kBegan, 100, 100)));
    EXPECT_TRUE(move(T(kMoved, 103, 100)));
    EXPECT_TRUE(move(T(kMoved, 103, 104)));
    EXPECT_FALSE(move(T(kMoved, 300, 104)));  // outside: ignored
    EXPECT_TRUE(move(T(kEnded, 103, 104)));
    // Moves carry the change since the last reported one, not the distance from the start; the
    // move outside leaves no trace.
    const std::vector<Event> want{{move.control.get(), UIMove::Begin, 0, 0},
                                  {move.control.get(), UIMove::Move, 3, 0},
                                  {move.control.get(), UIMove::Move, 0, 4},
                                  {move.control.get(), UIMove::End, 0, 0}};
    EXPECT_EQ(move.container.events, want);

    Rig<UIMove> strict({0, 0, 200, 200});
    strict.control->SetMinX(10);
    strict.control->SetMinY(10);
    strict(T(kBegan, 100, 100));
    // The threshold must be exceeded: 10 is refused, 11 passes. A refused move does not shift the
    // reference point, or the step from 110 to 111 would count as 1.
    EXPECT_FALSE(strict(T(kMoved, 110, 100)));
    EXPECT_TRUE(strict(T(kMoved, 111, 100)));
    // A second finger pressing inside takes the drag over.
    strict(T(kBegan, 50, 50, 2));
    EXPECT_FALSE(strict(T(kMoved, 140, 100, 1)));
    EXPECT_FALSE(strict(T(kEnded, 140, 100, 1)));
}

// Until a move passes the threshold, nothing is consumed, so a tap also reaches the button
// beneath. A smaller wobble is reported as Hold with zeros, and Begin and End carry the finger's
// position.
TEST(UIClickMove, TapsPassThroughAndWobblesHold) {
    Rig<UIClickMove> surface({0, 0, 200, 200});
    surface.control->SetMinX(5);
    surface.control->SetMinY(5);
    EXPECT_FALSE(surface(T(kBegan, 40, 50)));
    EXPECT_FALSE(surface(T(kMoved, 41, 50)));
    EXPECT_FALSE(surface(T(kEnded, 41, 50)));
    const std::vector<Event> tap{{surface.control.get(), UIClickMove::Begin, 40, 50},
                                 {surface.control.get(), UIClickMove::Hold, 0, 0},
                                 {surface.control.get(), UIClickMove::End, 41, 50}};
    EXPECT_EQ(surface.container.events, tap);
    surface.container.events.clear();
    surface(T(kBegan, 40, 50));
    EXPECT_TRUE(surface(T(kMoved, 60, 50)));
    // A single unit is below the threshold of 5 but is consumed all the same: the threshold only
    // guards the start of a drag.
    EXPECT_TRUE(surface(T(kMoved, 61, 50)));
    EXPECT_TRUE(surface(T(kEnded, 61, 50)));
    // Both moves of the drag send the same command, the short one included.
    EXPECT_EQ(surface.container.Commands(), (std::vector<int>{0, 1, 1, 3}));
}

TEST(UIRotate, ReportsTheShorterTurn) {
    Rig<UIRotate> dial({0, 0, 200, 200});  // centre (100, 100)
    auto at = [](float degrees) {
        const float r = degrees * kPi / 180;
        return glm::vec2(100 + 50 * std::cos(r), 100 + 50 * std::sin(r));
    };
    dial(T(kBegan, at(350).x, at(350).y));
    // From 350 to 10 degrees the plain difference is -340; the dial reports the shorter way round,
    // +20.
    EXPECT_TRUE(dial(T(kMoved, at(10).x, at(10).y)));
    EXPECT_TRUE(dial(T(kEnded, at(10).x, at(10).y)));
    ASSERT_EQ(dial.container.events.size(), 3u);
    EXPECT_NEAR(dial.container.events[1].wparam, 20 * kPi / 180, 1e-4f);
}

// One finger alone neither sends nor consumes anything; the second starts the pinch. Its value is
// the change in the fingers' distance, here from 100 to 120. Lifting either finger ends it, so the
// release of the other is refused and sends no second End.
TEST(UIZoom, PinchesBetweenTwoFingers) {
    Rig<UIZoom> zoom({0, 0, 400, 400});
    EXPECT_FALSE(zoom(T(kBegan, 100, 100, 1)));
    EXPECT_TRUE(zoom.container.events.empty());
    EXPECT_FALSE(zoom(T(kBegan, 200, 100, 2)));
    EXPECT_TRUE(zoom(T(kMoved, 220, 100, 2)));
    EXPECT_TRUE(zoom(T(kEnded, 220, 100, 2)));
    EXPECT_FALSE(zoom(T(kEnded, 100, 100, 1)));
    const std::vector<Event> want{{zoom.control.get(), UIZoom::Begin, 0, 0},
                                  {zoom.control.get(), UIZoom::Zoom, 20, 0},
                                  {zoom.control.get(), UIZoom::End, 0, 0}};
    EXPECT_EQ(zoom.container.events, want);
}

#include "game/core/items/game_items_node.h"
#include "game/ui/legacy/item_icons.h"
#include "game/ui/legacy/text.h"

// Make wraps a request in a handle and Of gives the control back. The casts check which control
// each kind produces: a text for a count, an image for a rune.
TEST(LegacyItemIcon, PotionsGetACountAndRunedItemsAHalfSizeRune) {
    ItemIconRequest count;
    count.kind = ItemIconRequest::Kind::CountText;
    count.rect = {0, 0, 64, 64};
    count.alignRight = true;
    count.enabled = true;
    count.color = {0, 1, 1, 1};
    auto text = std::dynamic_pointer_cast<UIText>(LegacyItemIcon::Of(LegacyItemIcon::Make(count)));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->AlignStyle(), UIText::enAlignStyle::right);
    EXPECT_EQ(text->GetColor(), glm::vec4(0, 1, 1, 1));
    EXPECT_TRUE(text->Enable());

    ItemIconRequest rune;
    rune.kind = ItemIconRequest::Kind::RuneIcon;
    rune.material = "UI/Stone/stone_ice_lv4_M";  // missing here: the icon has no texture
    rune.textureRect = {0, 0, 64, 64};
    rune.scale = 0.5f;
    auto image = std::dynamic_pointer_cast<UIImage>(LegacyItemIcon::Of(LegacyItemIcon::Make(rune)));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_Sprite[0]->Material(), nullptr);
    // The size stays that of the texture rectangle even without a material; halving is left to the
    // scale.
    EXPECT_EQ(image->m_Sprite[0]->Size(), glm::vec2(64, 64));
    EXPECT_EQ(image->GetScale(0), glm::vec2(0.5f, 0.5f));
    // The request did not ask for an enabled icon or give a rectangle, so both keep their off and
    // empty defaults.
    EXPECT_FALSE(image->Enable());
    EXPECT_EQ(image->Rect(), (UIRect{0, 0, 0, 0}));
}
