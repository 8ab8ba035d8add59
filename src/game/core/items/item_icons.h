#pragma once
// The icon controls that the first-generation 2D screens draw for an item: an icon for every item, a small rune
// icon for runed items and a count text for potion stacks. The item factory decides what each control shows; the
// legacy toolkit makes the controls through the maker it installs, so this folder does not depend on it. Without
// a maker (3D screens only, tests) items get no controls.

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "game/core/system/orvek_sys.h"

class GameItemsNode;

/// A control owned by one item; the toolkit's image or text control behind it.
class ItemIconControl {
public:
    virtual ~ItemIconControl() = default;
};

struct ItemIconRequest {
    enum class Kind { Icon, RuneIcon, CountText };
    Kind kind = Kind::Icon;
    std::string material;   // icon and rune icon: the material path; may name a missing material
    OrvekRect textureRect;  // pixels of the 960x640 canvas times Orvek_Sys::SIZE
    OrvekRect rect;         // where it sits; (0, 0, 0, 0) until a screen places it
    float scale = 1;        // the rune icon is drawn at half scale
    bool enabled = false;   // icons take no touches
    bool alignRight = false;
    glm::vec4 color{1, 1, 1, 1};
};

struct ItemIcons {
    using Maker = std::function<std::unique_ptr<ItemIconControl>(const ItemIconRequest&)>;
    static void SetMaker(Maker maker);
    /// Gives the item its controls, as the factory does once its serial, icon material and rune are set.
    static void Attach(GameItemsNode& item);
    /// What Attach asks the maker for, in order.
    static std::vector<ItemIconRequest> RequestsFor(const GameItemsNode& item);
};
