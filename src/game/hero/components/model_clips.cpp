#include "game/hero/components/model_clips.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

#if __has_include("engine/animation/animation.h")
#include "engine/animation/animation.h"
#define HERO_HAS_ANIMATION 1
#endif

namespace hero {
namespace {

class NoClips final : public ModelClips {
public:
    void CrossFade(std::string_view, float) override {}
    void Play(std::string_view) override {}
    void Stop(std::string_view) override {}
    bool IsPlaying(std::string_view) const override { return false; }
    bool HasClip(std::string_view) const override { return false; }
    void SetSpeed(std::string_view, float) override {}
    float Speed(std::string_view) const override { return 1; }
    void SetWeight(std::string_view, float) override {}
    float Length(std::string_view) const override { return 0; }
    void SetLayer(std::string_view, int) override {}
    void AddMixingBone(std::string_view, std::string_view) override {}
};

#ifdef HERO_HAS_ANIMATION
class EngineClips final : public ModelClips {
public:
    explicit EngineClips(engine::Object& model) : model(&model) {}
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
        return st ? st->speed : 1;
    }
    void SetWeight(std::string_view c, float w) override {
        if (auto* st = State(c)) st->weight = w;
    }
    float Length(std::string_view c) const override {
        auto* a = Anim();
        auto* st = a ? a->Find(c) : nullptr;
        return st ? st->Length() : 0;
    }
    void SetLayer(std::string_view c, int layer) override {
        if (auto* st = State(c)) st->layer = layer;
    }
    void AddMixingBone(std::string_view c, std::string_view bone) override {
        if (auto* st = State(c)) st->AddMixingTransform(bone);
    }

private:
    engine::AnimationState* State(std::string_view c) const {
        auto* a = Anim();
        return a ? a->Find(c) : nullptr;
    }
    engine::Handle<engine::Object> model;
};
#endif

}  // namespace

std::unique_ptr<ModelClips> ClipsOf(engine::Object* model) {
#ifdef HERO_HAS_ANIMATION
    if (model) return std::make_unique<EngineClips>(*model);
#else
    (void)model;
#endif
    return std::make_unique<NoClips>();
}

}  // namespace hero
