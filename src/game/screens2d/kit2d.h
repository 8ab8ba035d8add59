#pragma once
// Small builders the 2D screens share: design units of the 480x320 screen to canvas pixels, resource names with
// their "_hd" twins, and images, texts and buttons made in one call. Regions are atlas pixels of the standard
// atlas from its top left; both are multiplied by Orvek_Sys::SIZE.

#include <memory>
#include <string>

#include "game/ui/legacy/buttons.h"
#include "game/ui/legacy/surfaces.h"
#include "game/ui/legacy/text.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace s2d {

constexpr float kPi = 3.14159265f;

float Size();
/// A rect of design units in canvas pixels.
UIRect R(float x, float y, float w, float h);
/// "UI/uiCommon_M" becomes "UI/uiCommon_hd_M", "Fonts/X" becomes "Fonts/X_hd" and "UI/Icons/" becomes
/// "UI/Icons_hd/" when SIZE is not 1.
std::string Hd(const std::string& plain);
/// The material of that plain name (its "_hd" twin where due); null, quietly, when there is none.
std::shared_ptr<engine::Material> Mat(const std::string& plain);
/// A material at exactly that path; null when there is none.
std::shared_ptr<engine::Material> MatExact(const std::string& path);

struct Look {
    bool stretch = false;
    float rotation = 0;  // radians
    glm::vec2 scale{1};
    bool touches = false;
    bool visible = true;
};

/// An image showing a region (design pixels) of a material on a rect (design units).
std::shared_ptr<UIImage> Image(const std::shared_ptr<engine::Material>& mat, const UIRect& rect, const UIRect& region,
                               Look look = {});
/// The same with rect and region already in canvas pixels.
std::shared_ptr<UIImage> ImagePx(const std::shared_ptr<engine::Material>& mat, const UIRect& rectPx,
                                 const UIRect& regionPx, Look look = {});
/// Sets a text's font by its plain name, with the letter spacing the screens use.
void UseFont(UIText& text, const std::string& plainFont);
std::shared_ptr<UIText> Text(const std::string& plainFont, const UIRect& rect, const std::string& text,
                             UIText::enAlignStyle align = UIText::enAlignStyle::left);
std::shared_ptr<UIClickButton> Button(const std::shared_ptr<engine::Material>& mat, const UIRect& rect,
                                      const UIRect& normal, const UIRect& pressed, int id);

/// Plays a sound event ("SoundEvent/menu_click") under the parent when sounds are on; it goes one real second
/// later whatever the time scale.
void PlaySound(const std::string& event, engine::Object* parent);
void ClickSound(engine::Object* parent);
/// The pick-up and put-down sounds of an item: potions sound like glass, everything else like armour.
void PickUpSound(const std::string& serial, engine::Object* parent);
void PutDownSound(const std::string& serial, engine::Object* parent);

/// Loads a help scene on top when the content has it; the screens open their first-time help this way, and
/// work the same without it.
void LoadHelpOnTop(const std::string& scene);
/// Whether the content holds a scene of that name in the current scene set or the plain one.
bool SceneExists(const std::string& scene);

/// "+5" for a positive value, "-5" for a negative one: the value rounded down with its sign once.
std::string Signed(float value);

}  // namespace s2d
