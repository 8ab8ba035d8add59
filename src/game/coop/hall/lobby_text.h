#pragma once
// How the lobby boards write their labels and hide their highlights: every label in the lobby's font, lying flat
// on its board.

#include <limits>
#include <string>

#include "engine/scene/object.h"
#include "game/screens/flow/ray_screen.h"

namespace lobby {

inline void Write(engine::Object* at, const std::string& text) {
    flow::WriteText(at, "OrvekFont_C_UI", text, 0.02f, 0.4f, {-90, 0, 0}, 1);
}

inline void WriteChild(engine::Object* row, const char* child, const std::string& text) {
    if (row) Write(row->Find(child), text);
}

/// Moves a highlight out of sight, as the boards hide theirs.
inline void Park(engine::Object* mark) {
    if (mark) mark->SetLocalPosition({0, std::numeric_limits<float>::max(), 0});
}

}  // namespace lobby
