#pragma once
// The fixed tables behind items: kind and rune names, suits by serial, weapon skills, suit and special-item texts.

#include <array>
#include <string>
#include <string_view>

#include "game/core/items/game_items_node.h"

namespace items {

/// The suit an equipment serial belongs to.
SuitAtlas SuitOfSerial(std::string_view serial);
/// The shared-material loader for item icons; none when the material does not exist.
std::shared_ptr<engine::Material> LoadIconMaterial(const std::string& path);

struct SuitText {
    SuitAtlas suit;
    const char* number;                  // the four digits of its pieces
    std::array<const char*, 5> pieces;   // helmet, epaulet, plastron, gloves, boots
    std::array<const char*, 5> bonuses;  // by pieces worn; position 0 and absent bonuses are empty
};
const SuitText* FindSuitText(SuitAtlas suit);

/// The effect text of one of the eleven special items, or nullptr.
const char* SpecialItemText(std::string_view serial);

}  // namespace items
