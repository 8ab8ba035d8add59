#pragma once
// The few scene operations that the core services use, in one place: instantiating a template by resource path
// and driving an object's named clips.

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace sceneops {

/// A new instance of the template at a resource path, under the parent when given; nullptr (and a logged error
/// from the loader) when nothing loads.
engine::Object* Instantiate(std::string_view path, engine::Object* parent = nullptr);
/// Whether a template exists at the path, without logging.
bool TemplateExists(std::string_view path);
/// Plays a clip of the object's animation; false when it has none of that name.
bool PlayClip(engine::Object* obj, std::string_view clip);
void SetClipSpeed(engine::Object* obj, std::string_view clip, float speed);
/// The playing clip on the highest animation layer, the first on a tie; empty when none plays.
std::string PlayingClip(engine::Object* obj);

}  // namespace sceneops
