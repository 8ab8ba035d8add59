#include "game/core/items/item_icons.h"

#include <vector>

#include "game/core/profile/player_pref.h"

namespace {
ItemIcons::Maker& TheMaker() {
    static ItemIcons::Maker maker;
    return maker;
}
}  // namespace

void ItemIcons::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

std::vector<ItemIconRequest> ItemIcons::RequestsFor(const GameItemsNode& item) {
    const float cell = 32.0f * static_cast<float>(Orvek_Sys::SIZE);
    std::vector<ItemIconRequest> out;
    ItemIconRequest icon;
    icon.kind = ItemIconRequest::Kind::Icon;
    icon.material = "UI/Equip/" + item.serial + "_M";
    icon.textureRect = {0, 0, cell, cell};
    out.push_back(icon);
    if (item.stoneIndex == 11) {
        ItemIconRequest count;
        count.kind = ItemIconRequest::Kind::CountText;
        count.rect = {0, 0, cell, cell};
        count.alignRight = true;
        count.enabled = true;
        count.color = {0, 1, 1, 1};
        out.push_back(count);
    } else if (item.stoneIndex >= 0) {
        ItemIconRequest rune;
        rune.kind = ItemIconRequest::Kind::RuneIcon;
        rune.material = "UI/Stone/stone_" + Orvek_PlayerPref::StoneKindIndexToName(item.stoneIndex) + "_lv" +
                        std::to_string(item.stoneLevel) + "_M";
        rune.textureRect = {0, 0, cell, cell};
        rune.scale = 0.5f;
        out.push_back(rune);
    }
    return out;
}

void ItemIcons::Attach(GameItemsNode& item) {
    const Maker& maker = TheMaker();
    if (!maker) return;
    for (const ItemIconRequest& request : RequestsFor(item)) {
        auto control = maker(request);
        switch (request.kind) {
            case ItemIconRequest::Kind::Icon:
                item.image2D = std::move(control);
                break;
            case ItemIconRequest::Kind::RuneIcon:
                item.stoneImage2D = std::move(control);
                break;
            case ItemIconRequest::Kind::CountText:
                item.itemNumberText2D = std::move(control);
                break;
        }
    }
}
