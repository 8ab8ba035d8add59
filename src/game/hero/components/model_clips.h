#pragma once
// The clips of one model, as the hero plays them. Backed by the engine's animation component on the model.

#include <memory>
#include <string_view>

namespace engine {
class Object;
}

namespace hero {

class ModelClips {
public:
    virtual ~ModelClips() = default;
    virtual void CrossFade(std::string_view clip, float fade) = 0;
    virtual void Play(std::string_view clip) = 0;
    virtual void Stop(std::string_view clip) = 0;
    virtual bool IsPlaying(std::string_view clip) const = 0;
    virtual bool HasClip(std::string_view clip) const = 0;
    virtual void SetSpeed(std::string_view clip, float speed) = 0;
    virtual float Speed(std::string_view clip) const = 0;
    virtual void SetWeight(std::string_view clip, float weight) = 0;
    virtual float Length(std::string_view clip) const = 0;
    virtual void SetLayer(std::string_view clip, int layer) = 0;
    virtual void AddMixingBone(std::string_view clip, std::string_view bonePath) = 0;
};

/// The clips of a model; a model without an animation component has none, and every call does nothing.
std::unique_ptr<ModelClips> ClipsOf(engine::Object* model);

}  // namespace hero
