/*
 * Registers a factory that turns an item's icon requests into 2D toolkit controls. The
 * registration runs during static initialisation, before any screen asks for an icon through it.
 * Make then builds a text or an image for a request and wraps it in a LegacyItemIcon, and Of
 * unwraps it again for the screens that place it.
 */
#include "game/ui/legacy/item_icons.h"

#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

namespace {
std::shared_ptr<engine::Material> Load(const std::string& path) {
    // The path is checked before loading, so an empty, unsafe or unknown material yields null and
    // the image is still made, with a null material.
    if (path.empty() || !engine::Resources::IsSafePath(path) || !engine::Resources::Exists<engine::Material>(path))
        return nullptr;
    return engine::Resources::Load<engine::Material>(path);
}

// Items made anywhere in the game carry these controls once the toolkit is linked in.
const bool installed = [] {
    ItemIcons::SetMaker(&LegacyItemIcon::Make);
    return true;
}();
}  // namespace

std::shared_ptr<UIControl> LegacyItemIcon::Of(const std::unique_ptr<ItemIconControl>& icon) {
    // The cast gives null both for an empty icon and for one made by another kind of maker.
    auto* legacy = dynamic_cast<LegacyItemIcon*>(icon.get());
    return legacy ? legacy->control : nullptr;
}

std::unique_ptr<ItemIconControl> LegacyItemIcon::Make(const ItemIconRequest& request) {
    (void)installed;
    auto out = std::make_unique<LegacyItemIcon>();
    const UIRect rect{request.rect.x, request.rect.y, request.rect.width, request.rect.height};
    if (request.kind == ItemIconRequest::Kind::CountText) {
        auto text = std::make_shared<UIText>();
        text->SetAlignStyle(request.alignRight ? UIText::enAlignStyle::right : UIText::enAlignStyle::left);
        text->SetColor(request.color);
        text->SetRect(rect);
        text->SetEnable(request.enabled);
        out->control = text;
        return out;
    }
    auto image = std::make_shared<UIImage>();
    const OrvekRect& t = request.textureRect;
    image->SetTexture(Load(request.material), UIRect{t.x, t.y, t.width, t.height});
    image->SetRect(rect);
    if (request.scale != 1) image->SetScale(request.scale);
    image->SetEnable(request.enabled);
    out->control = image;
    return out;
}
