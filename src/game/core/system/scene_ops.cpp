/*
 * Wraps template loading and named-clip control so that callers need not fetch the world or the
 * animation component themselves. The clip functions look the component up on each call and accept
 * a null object or one without animation, doing nothing or returning false or an empty name.
 */
#include "game/core/system/scene_ops.h"

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace sceneops {

engine::Object* Instantiate(std::string_view path, engine::Object* parent) {
    auto source = engine::Resources::Load<engine::Template>(path);
    if (!source) return nullptr;
    return engine::World::Current().Instantiate(*source, parent);
}

bool TemplateExists(std::string_view path) { return engine::Resources::Exists<engine::Template>(path); }

bool PlayClip(engine::Object* obj, std::string_view clip) {
    auto* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    return animation && animation->Find(clip) && animation->Play(clip);
}

// Changes the named clip's own state, whether or not it is playing; an unknown name is ignored.
void SetClipSpeed(engine::Object* obj, std::string_view clip, float speed) {
    auto* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    if (!animation) return;
    if (engine::AnimationState* state = animation->Find(clip)) state->speed = speed;
}

std::string PlayingClip(engine::Object* obj) {
    auto* animation = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    if (!animation) return "";
    // Strictly greater keeps the first of equals: enabled clips on layers 0, 1, 1 give the second.
    const engine::AnimationState* best = nullptr;
    for (const engine::AnimationState& state : animation->Clips())
        if (state.enabled && (!best || state.layer > best->layer)) best = &state;
    return best ? best->Name() : "";
}

}  // namespace sceneops
