#pragma once
// The modal message box of the 2D screens, built into a container that the caller owns: a block that swallows
// every touch, a framed box with the message and OK, or NO and YES. The caller remembers why it is open, hears
// the buttons through the container's handler and closes it by emptying the container.

#include <string>

class UIManager;

struct Orvek_UI_S_Dialog {
    static void ShowDialog(UIManager& dialogManager, const std::string& context, bool bOK);
};
