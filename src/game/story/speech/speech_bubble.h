#pragma once
// Speech bubbles over speakers, as the game lays them: the board "bubble" under the box "DIALOGBOX", the lines of
// text beside it in the box's x-z plane. The board is built for the longest line a speaker says; these narrow it
// to the lines it shows and keep it inside the screen of the main camera, whatever the shot.

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace story {

/// Narrows the board under `box` to its widest line of text, with a margin; a board with no text keeps its width.
void FitBoardToLines(engine::Object& box);

/// Puts `holder`, the object that carries `box`, back at `restLocal` and then, when the board would cross an edge of
/// the main camera's screen or reach into the band at its top where the HUD's bars stand, moves it down or sideways by
/// just enough to show it whole (at most two metres and a half). Nothing happens without a main camera or while the
/// box is too small to measure.
void KeepOnScreen(engine::Object& holder, const engine::Object& box, glm::vec3 restLocal);

}  // namespace story
