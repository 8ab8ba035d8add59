/*
 * Turns design units and plain resource names into what the current SIZE needs and builds
 * ready-made controls from them. Lengths are multiplied by Size() and names go through Hd(), so a
 * caller writes the same numbers and names at either size. The builders hand back controls that no
 * manager holds yet; adding them is up to the caller. The remaining helpers play short sounds,
 * look for scene files and format numbers.
 */
#include "game/screens2d/kit2d.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_document.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/system/orvek_sys.h"
#include "game/core/system/scene_ops.h"
#include "game/core/world/level_manager.h"

namespace s2d {

float Size() { return static_cast<float>(Orvek_Sys::SIZE); }

UIRect R(float x, float y, float w, float h) {
    const float s = Size();
    return {x * s, y * s, w * s, h * s};
}

std::string Hd(const std::string& plain) {
    if (Orvek_Sys::SIZE == 1) return plain;
    // Only the folder changes here, so "UI/Icons/PassiveSkill/X_M" becomes
    // "UI/Icons_hd/PassiveSkill/X_M". This test must stay ahead of the "_M" one, which would match
    // the same name and rename the file instead.
    if (plain.rfind("UI/Icons/", 0) == 0) return "UI/Icons_hd/" + plain.substr(9);
    if (plain.ends_with("_M")) return plain.substr(0, plain.size() - 2) + "_hd_M";
    return plain + "_hd";
}

std::shared_ptr<engine::Material> MatExact(const std::string& path) {
    // Existence is asked first, so a missing material ends as null here and Load is not called for
    // it.
    if (path.empty() || !engine::Resources::IsSafePath(path) || !engine::Resources::Exists<engine::Material>(path))
        return nullptr;
    return engine::Resources::Load<engine::Material>(path);
}

std::shared_ptr<engine::Material> Mat(const std::string& plain) { return MatExact(Hd(plain)); }

std::shared_ptr<UIImage> ImagePx(const std::shared_ptr<engine::Material>& mat, const UIRect& rect, const UIRect& region,
                                 Look look) {
    auto image = std::make_shared<UIImage>();
    image->SetTexture(mat, region);
    image->SetRect(rect);
    // Stretch wins: with it set, look.scale is ignored.
    if (look.stretch)
        image->SetScale();
    else if (look.scale != glm::vec2(1))
        image->SetScale(look.scale.x, look.scale.y);
    if (look.rotation != 0) image->SetRotation(look.rotation);
    image->SetEnable(look.touches);
    image->SetVisible(look.visible);
    return image;
}

std::shared_ptr<UIImage> Image(const std::shared_ptr<engine::Material>& mat, const UIRect& rect, const UIRect& region,
                               Look look) {
    const float s = Size();
    // ImagePx does no scaling of its own, so the factor is applied once, here. A rect that already
    // went through R() belongs in ImagePx, or it would be multiplied twice.
    return ImagePx(mat, {rect.x * s, rect.y * s, rect.width * s, rect.height * s},
                   {region.x * s, region.y * s, region.width * s, region.height * s}, look);
}

void UseFont(UIText& text, const std::string& plainFont) {
    // The font has to be set before the spacing, which is worked out from it: an OffsetX of 3
    // gives 1 - 2 * 3 = -5. Without a font the spacing is left alone.
    text.SetFontRef(mgrFont::Instance().getFont(Hd(plainFont)));
    // The cells leave room for the outline on both sides; letters sit closer than that.
    if (const auto& f = text.GetFont()) text.SetCharacterSpacing(1.0f - 2.0f * static_cast<float>(f->OffsetX()));
}

std::shared_ptr<UIText> Text(const std::string& plainFont, const UIRect& rect, const std::string& text,
                             UIText::enAlignStyle align) {
    auto t = std::make_shared<UIText>();
    UseFont(*t, plainFont);
    t->SetAlignStyle(align);
    t->SetLineSpacing(0);
    t->SetText(text);
    t->SetRect(R(rect.x, rect.y, rect.width, rect.height));
    t->SetEnable(false);
    return t;
}

std::shared_ptr<UIClickButton> Button(const std::shared_ptr<engine::Material>& mat, const UIRect& rect,
                                      const UIRect& normal, const UIRect& pressed, int id) {
    const float s = Size();
    auto b = std::make_shared<UIClickButton>();
    b->SetTexture(UIButtonBase::State::Normal, mat, {normal.x * s, normal.y * s, normal.width * s, normal.height * s});
    b->SetTexture(UIButtonBase::State::Pressed, mat,
                  {pressed.x * s, pressed.y * s, pressed.width * s, pressed.height * s});
    b->SetRect(R(rect.x, rect.y, rect.width, rect.height));
    b->SetId(id);
    return b;
}

void PlaySound(const std::string& event, engine::Object* parent) {
    if (!Orvek_S_AudioManager::bSound()) return;
    if (!sceneops::TemplateExists(event)) return;
    if (engine::Object* made = sceneops::Instantiate(event, parent)) {
        made->SetLocalPosition({0, 0, 0});
        // The delay is given in scaled time: at a time scale of 0.5 it is half a scaled second,
        // which lasts one real second.
        made->DestroyAfter(engine::Time::TimeScale());
    }
}

void ClickSound(engine::Object* parent) { PlaySound("SoundEvent/menu_click", parent); }

void PickUpSound(const std::string& serial, engine::Object* parent) {
    // Searching back from position 0 can match only at the start, so this is a prefix test.
    PlaySound(serial.rfind("bottle_blood_", 0) == 0 ? "SoundEvent/item_pickup_drug" : "SoundEvent/item_pickup_armor",
              parent);
}

void PutDownSound(const std::string& serial, engine::Object* parent) {
    PlaySound(serial.rfind("bottle_blood_", 0) == 0 ? "SoundEvent/item_put_drug" : "SoundEvent/item_put_armor", parent);
}

bool SceneExists(const std::string& scene) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path scenes = engine::Resources::Root() / "scenes";
    // The plain folder is tried first, then the current scene set's if one is named. With the
    // error code passed in, a failed lookup counts as "not there" instead of throwing.
    return fs::is_regular_file(scenes / (scene + ".json"), ec) ||
           (!engine::SceneSet().empty() && fs::is_regular_file(scenes / engine::SceneSet() / (scene + ".json"), ec));
}

void LoadHelpOnTop(const std::string& scene) {
    if (!SceneExists(scene)) {
        engine::log::Info("No help scene {} in the content", scene);
        return;
    }
    Orvek_S_LevelManager::LoadLevel(scene, true, false);
}

std::string Signed(float value) {
    // Floor goes down for negatives as well: 5.7 gives "+5", -0.5 gives "-1", and 0.4 gives "0"
    // without a sign.
    const int v = static_cast<int>(std::floor(value));
    return v > 0 ? "+" + std::to_string(v) : std::to_string(v);
}

}  // namespace s2d
