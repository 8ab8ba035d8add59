#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "game/core/items/item_tables.h"

std::shared_ptr<engine::Material> items::LoadIconMaterial(const std::string& path) {
    // Many items have no icon of their own; that is not an error, the icon simply shows no texture.
    if (!engine::Resources::Exists<engine::Material>(path)) return nullptr;
    return engine::Resources::Load<engine::Material>(path);
}
