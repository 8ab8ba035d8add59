/*
 * Holds the input state the game reads during a step, in two function-local records: one for
 * touches, mouse and back key, one for the text keyboard. The host replaces the touches through
 * BeginStep, which also works out the mouse button from finger 0. The back key is not reset there,
 * so it keeps its value until SetBackKeyDown changes it.
 */
#include "engine/input/touch.h"

namespace engine {

namespace {

struct InputState {
    std::vector<Touch> touches;
    glm::ivec2 screen{1136, 640};
    bool backKeyDown = false;
    glm::vec2 mouse{0};
    bool button = false, buttonDown = false, buttonUp = false;
};

InputState& I() {
    static InputState s;
    return s;
}

struct KeyboardState {
    bool visible = false;
    bool done = false;
    bool canceled = false;
    std::string text;
};

KeyboardState& K() {
    static KeyboardState s;
    return s;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return I().touches; }
glm::ivec2 Input::ScreenSize() { return I().screen; }
// Only button 0 exists here; any other number answers false.
bool Input::MouseButton(int button) { return button == 0 && I().button; }
bool Input::MouseButtonDown(int button) { return button == 0 && I().buttonDown; }
bool Input::MouseButtonUp(int button) { return button == 0 && I().buttonUp; }
glm::vec2 Input::MousePosition() { return I().mouse; }
bool Input::BackKeyDown() { return I().backKeyDown; }

void Input::BeginStep(std::vector<Touch> touches) {
    InputState& s = I();
    s.touches = std::move(touches);
    // The mouse button mirrors finger 0, so that it too never presses and releases in one step.
    s.buttonDown = s.buttonUp = false;
    bool held = false;
    for (const Touch& t : s.touches) {
        if (t.fingerId != 0) continue;
        s.mouse = t.position;
        s.buttonDown = t.phase == TouchPhase::Began;
        s.buttonUp = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        held = !s.buttonUp;
    }
    // Without finger 0 in the list the button is up and the pointer stays where it was. On the
    // step it lifts, MouseButtonUp is true and MouseButton already false.
    s.button = held;
}

void Input::SetScreenSize(glm::ivec2 size) { I().screen = size; }
void Input::SetBackKeyDown(bool down) { I().backKeyDown = down; }

void Input::SetMouse(glm::vec2 position, bool button0) {
    // Between presses the pointer only hovers; the button's state comes from finger 0 at each step.
    if (!button0) I().mouse = position;
}

void TextKeyboard::Open(const std::string& initialText) {
    KeyboardState& k = K();
    k.visible = true;
    k.done = k.canceled = false;
    k.text = initialText;
}

bool TextKeyboard::Visible() { return K().visible; }
const std::string& TextKeyboard::Text() { return K().text; }
bool TextKeyboard::Done() { return K().done; }
bool TextKeyboard::WasCanceled() { return K().canceled; }

// Closing leaves the text and the done and cancelled flags as they are; Open is what resets them.
void TextKeyboard::Close() {
    KeyboardState& k = K();
    k.visible = false;
}

void TextKeyboard::Type(const std::string& utf8) {
    if (K().visible) K().text += utf8;
}

void TextKeyboard::Backspace() {
    std::string& text = K().text;
    if (!K().visible || text.empty()) return;
    // Drop the whole last character: continuation bytes are 10xxxxxx.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // For "aé", bytes 61 C3 A9, the search starts at A9, stops at C3, and both bytes go, leaving
    // "a".
    text.erase(end);
}

void TextKeyboard::Finish(bool canceled) {
    KeyboardState& k = K();
    // A finish with no keyboard open is ignored, so a stray Enter cannot mark the last entry done
    // again.
    if (!k.visible) return;
    k.visible = false;
    k.done = true;
    k.canceled = canceled;
}

}  // namespace engine
