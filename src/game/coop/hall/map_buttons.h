#pragma once
// What the world map's co-op buttons do: the map hands over the name of the button a finger was lifted over.

#include <string_view>

namespace coop {
void MapLobbyButton(std::string_view button);
}
