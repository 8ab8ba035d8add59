#pragma once
// The parts of clip data that .glb extras and .anim.json documents share: the wrap mode and the events.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace engine::detail {

/// "once", "loop" or "hold"; false for anything else.
bool ReadWrapMode(const nlohmann::json& value, WrapMode& mode);
/// An array of { "time", "function", and at most one of "int", "float", "string", "bool" }.
bool ReadEvents(const nlohmann::json& value, std::vector<AnimationEvent>& events, std::string& error);

}  // namespace engine::detail
