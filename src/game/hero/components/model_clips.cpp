/*
 * Implements ModelClips on top of the engine's animation component. Each call goes from the model
 * handle to the component and then to the named clip, and falls back to a neutral result when a
 * link is missing, so callers need not test first.
 */
#include "game/hero/components/model_clips.h"

#include "engine/animation/animation.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace hero {
namespace {

class EngineClips final : public ModelClips {
public:
    explicit EngineClips(engine::Object* model) : model(model) {}
    // Looked up on every call instead of cached, so no pointer is kept to a component that may go
    // away with its model.
    engine::Animation* Anim() const {
        engine::Object* m = model.Get();
        return m ? m->GetComponent<engine::Animation>() : nullptr;
    }
    void CrossFade(std::string_view c, float fade) override {
        if (auto* a = Anim(); a && a->Find(c)) a->CrossFade(c, fade);
    }
    void Play(std::string_view c) override {
        if (auto* a = Anim(); a && a->Find(c)) a->Play(c);
    }
    void Stop(std::string_view c) override {
        if (auto* a = Anim(); a && a->Find(c)) a->Stop(c);
    }
    bool IsPlaying(std::string_view c) const override {
        auto* a = Anim();
        return a && a->IsPlaying(c);
    }
    bool HasClip(std::string_view c) const override {
        auto* a = Anim();
        return a && a->Find(c);
    }
    void SetSpeed(std::string_view c, float s) override {
        if (auto* st = State(c)) st->speed = s;
    }
    float Speed(std::string_view c) const override {
        auto* a = Anim();
        auto* st = a ? a->Find(c) : nullptr;
        // A missing clip reports normal speed, so a caller scaling by it changes nothing.
        return st ? st->speed : 1;
    }
    void SetWeight(std::string_view c, float w) override {
        if (auto* st = State(c)) st->weight = w;
    }
    float Length(std::string_view c) const override {
        auto* a = Anim();
        auto* st = a ? a->Find(c) : nullptr;
        // Zero stands for a missing clip as well, so check before dividing by a length.
        return st ? st->Length() : 0;
    }
    void SetLayer(std::string_view c, int layer) override {
        if (auto* st = State(c)) st->layer = layer;
    }
    void AddMixingBone(std::string_view c, std::string_view bone) override {
        if (auto* st = State(c)) st->AddMixingTransform(bone);
    }

private:
    // May return null; the setters above use the state at once and do not store it.
    engine::AnimationState* State(std::string_view c) const {
        auto* a = Anim();
        return a ? a->Find(c) : nullptr;
    }
    engine::Handle<engine::Object> model;
};

}  // namespace

std::unique_ptr<ModelClips> ClipsOf(engine::Object* model) { return std::make_unique<EngineClips>(model); }

}  // namespace hero
