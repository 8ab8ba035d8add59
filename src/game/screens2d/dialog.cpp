/*
 * Adds a modal box to a container in a fixed order: the block over the whole canvas, the box with
 * its frame, the message and last the buttons. It keeps no state and removes nothing, so a second
 * call adds a second box unless the container is emptied in between.
 */
#include "game/screens2d/dialog.h"

#include "game/screens2d/ids.h"
#include "game/screens2d/kit2d.h"
#include "game/ui/legacy/container.h"

namespace {

// Swallows every touch on the screen but speaks only when a finger comes down, so a finger resting on the box
// does not click once a frame.
class DialogBlock : public UIControl {
public:
    bool HandleInput(UITouchInner touch) override {
        if (!PtInRect(touch.position)) return false;
        if (touch.phase == 0) Send(0);
        return true;
    }
};

}  // namespace

void Orvek_UI_S_Dialog::ShowDialog(UIManager& dm, const std::string& context, bool bOK) {
    using s2d::Image;
    using s2d::kPi;
    auto mat = s2d::Mat("UI/uiCommon2_M");
    auto block = std::make_shared<DialogBlock>();
    block->SetRect(s2d::R(0, 0, 480, 320));
    dm.Add(block);
    dm.Add(Image(mat, {112, 96, 256, 128}, {0, 10, 128, 64}, {.stretch = true, .touches = true}));
    dm.Add(Image(mat, {112, 220, 256, 10}, {0, 0, 256, 10}));
    dm.Add(Image(mat, {112, 100, 256, 10}, {0, 0, 256, 10}));
    // Turned a quarter about its centre at (116, 165), the strip spans y 101 to 229 and makes the
    // left side; the next one does the same around x 364.
    dm.Add(Image(mat, {52, 160, 128, 10}, {0, 0, 128, 10}, {.rotation = kPi / 2}));
    dm.Add(Image(mat, {300, 160, 128, 10}, {0, 0, 128, 10}, {.rotation = 3 * kPi / 2}));
    dm.Add(Image(mat, {110, 204, 26, 26}, {185, 119, 26, 26}));
    dm.Add(Image(mat, {344, 204, 26, 26}, {185, 119, 26, 26}, {.rotation = 3 * kPi / 2}));
    dm.Add(Image(mat, {110, 100, 26, 26}, {185, 119, 26, 26}, {.rotation = kPi / 2}));
    dm.Add(Image(mat, {344, 100, 26, 26}, {185, 119, 26, 26}, {.rotation = kPi}));
    dm.Add(s2d::Text("Fonts/OrvekFont02", {132, 150, 216, 60}, context, UIText::enAlignStyle::center));
    // The label is an image of its own, added before its button so that the pressed picture can
    // cover it.
    auto button = [&](UIRect rect, UIRect label, Orvek_ControlId id) {
        dm.Add(Image(mat, rect, label));
        auto b = s2d::Button(mat, rect, {0, 0, 0, 0}, {189, 46, 61, 36}, Id(id));
        b->SetTexture(UIButtonBase::State::Normal, nullptr);  // the label shows through until pressed
        dm.Add(b);
    };
    if (bOK) {
        button({215, 120, 61, 36}, {128, 46, 61, 36}, Orvek_ControlId::UI_Button_OK);
    } else {
        button({161, 120, 49, 32}, {189, 10, 61, 36}, Orvek_ControlId::UI_Button_NO);
        button({270, 120, 49, 32}, {128, 10, 61, 36}, Orvek_ControlId::UI_Button_YES);
    }
}
