// Property clips fade a sound source's volume (music fading in and out is a clip on its object).

#include "engine/animation/property_writers.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

const bool registered = [] {
    RegisterPropertyWriter("volume", [](Object& o, const glm::vec4& v) {
        if (auto* source = o.GetComponent<AudioSource>()) source->volume = v.x;
    });
    return true;
}();

}  // namespace
}  // namespace engine
