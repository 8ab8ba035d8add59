#include "game/core/system/scene_ops.h"

namespace sceneops {

engine::Object* Instantiate(std::string_view, engine::Object*) { return nullptr; }
bool TemplateExists(std::string_view) { return false; }
bool PlayClip(engine::Object*, std::string_view) { return false; }
void SetClipSpeed(engine::Object*, std::string_view, float) {}
std::string PlayingClip(engine::Object*) { return ""; }

}  // namespace sceneops
