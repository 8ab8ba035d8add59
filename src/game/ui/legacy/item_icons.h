#pragma once
// The 2D controls behind an item's icons: the image of every item, the small rune icon and the potion count. The
// item owns them; the first-generation screens place them and add them to their containers, which hold them as
// well, so an item that goes away while its screen still shows it leaves no dangling control.

#include <memory>

#include "game/core/items/item_icons.h"
#include "game/ui/legacy/control.h"

class LegacyItemIcon : public ItemIconControl {
public:
    std::shared_ptr<UIControl> control;

    /// The toolkit control of an item's icon, or null when the item has none.
    static std::shared_ptr<UIControl> Of(const std::unique_ptr<ItemIconControl>& icon);
    /// What the item factory's maker makes for one request.
    static std::unique_ptr<ItemIconControl> Make(const ItemIconRequest& request);
};
