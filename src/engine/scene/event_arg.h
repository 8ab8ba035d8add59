#pragma once
// The one argument that a clip event or a message carries: nothing, an int, a float, a text or a flag.

#include <string>
#include <variant>

namespace engine {

using EventArg = std::variant<std::monostate, int, float, std::string, bool>;

}  // namespace engine
