// The Animation component's clips and the calls the game makes on them; the step itself is in
// animation_step.cpp.

#include "engine/animation/animation.h"

#include "engine/animation/animation_channel.h"
#include "engine/animation/animation_system.h"
#include "engine/assets/log.h"
#include "engine/assets/resources.h"
#include "engine/scene/registry.h"
#include "engine/scene/schema.h"

namespace engine {

ENGINE_COMPONENT(Animation);

namespace {

// A path of slashes alone becomes empty, which stands for the animated object itself.
std::string TrimSlashes(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return std::string(path);
}

}  // namespace

// The initialiser reads wrapMode from the parameter before the last one moves it away; this holds
// because wrapMode is declared before clip in the class.
AnimationState::AnimationState(Animation& owner, std::string name, std::shared_ptr<const AnimationClip> clip)
    : wrapMode(clip->wrapMode), owner(&owner), name(std::move(name)), clip(std::move(clip)) {}

void AnimationState::AddMixingTransform(std::string_view path, bool recursive) {
    mixing.push_back({TrimSlashes(path), recursive});
    maskChanged = true;
}

void AnimationState::AddMixingTransform(const engine::Object& bone, bool recursive) {
    const engine::Object* root = &owner->Object();
    std::string path;
    const engine::Object* o = &bone;
    // Builds the path from the bone upward, leaving out the root's own name: a hand under an arm
    // under the root gives "arm/hand". Passing the root itself gives an empty path, and running
    // out of parents means the bone lies outside this tree.
    for (; o && o != root; o = o->Parent()) path = path.empty() ? o->Name() : o->Name() + "/" + path;
    if (!o) {
        log::Error("{} is not below {}, so it cannot limit the clip {}", bone.Name(), root->Name(), name);
        return;
    }
    AddMixingTransform(path, recursive);
}

void AnimationState::RemoveMixingTransform(std::string_view path) {
    const std::string trimmed = TrimSlashes(path);
    // Removes each entry with this path, recursive or not, so adding the same path twice needs one
    // removal.
    std::erase_if(mixing, [&](const Mixing& m) { return m.path == trimmed; });
    maskChanged = true;
}

bool AnimationState::MixingAllows(std::string_view path) const {
    if (mixing.empty()) return true;
    for (const Mixing& m : mixing) {
        if (path == m.path) return true;
        if (!m.recursive) continue;
        if (m.path.empty()) return true;
        // The character after the prefix must be a slash, so "spine" admits "spine/arm" but not
        // "spine2".
        if (path.size() > m.path.size() && path.compare(0, m.path.size(), m.path) == 0 && path[m.path.size()] == '/')
            return true;
    }
    return false;
}

Animation::Animation() = default;

Animation::~Animation() {
    // system is set only in OnCreate, so a component destroyed before that has nothing to leave.
    if (system) system->Remove(this);
}

void Animation::Describe(Schema& schema) {
    schema.Field("clipSource", clipSource);
    schema.Field("clips", clips);
    schema.Field("playAutomatically", playAutomatically);
    schema.Field("defaultClip", defaultClip);
}

void Animation::OnCreate() {
    RegisterClipResources();
    // Library clips are added before the property clips. With no defaultClip the first one added
    // is what plays, and a property clip with a library clip's name takes over its state.
    if (!clipSource.empty()) library = Resources::Load<ClipLibrary>(clipSource);
    if (library)
        for (const auto& clip : library->clips) AddClip(clip);
    for (const std::string& path : clips)
        if (auto clip = Resources::Load<AnimationClip>(path)) AddClip(std::move(clip));
    system = AnimationSystem::For(GetWorld());
    system->Add(this);
    if (playAutomatically && !states.empty()) Play();
}

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (name.empty()) name = clip->name;
    // An existing state is kept and given the new clip, so references to it stay valid and its
    // layer, weight, speed and mixing survive. It is stopped, and its bindings are dropped because
    // they index the old clip's curves.
    if (AnimationState* existing = Find(name)) {
        StopState(*existing);
        existing->clip = std::move(clip);
        existing->wrapMode = existing->clip->wrapMode;
        existing->bound = false;
        existing->bindings.clear();
        ++existing->serial;
        return *existing;
    }
    // Appending to a deque does not move its elements, so references to earlier states stay valid.
    return states.emplace_back(*this, std::move(name), std::move(clip));
}

AnimationState* Animation::Find(std::string_view name) {
    for (AnimationState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    for (const AnimationState& state : states)
        if (state.name == name) return &state;
    return nullptr;
}

AnimationState& Animation::State(std::string_view name) {
    if (AnimationState* state = Find(name)) return *state;
    log::Error("{} has no clip {}", Object().Name(), name);
    // One detached state serves every miss, reset each time, so that a reference taken earlier stays valid.
    static const auto empty = std::make_shared<const AnimationClip>();
    if (!detached) detached = std::make_unique<AnimationState>(*this, std::string(), empty);
    *detached = AnimationState(*this, std::string(name), empty);
    return *detached;
}

void Animation::StartState(AnimationState& state) {
    // A clip that starts looks again for the bones it missed last time, which may have been added since.
    if (!state.enabled && state.bound && state.bindings.size() < state.clip->curves.size()) state.bound = false;
    state.enabled = true;
}

// Clears the time and knownTime together; a difference between them would read as the game having
// moved the clip. The weight is left alone, and callers raise serial themselves.
void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.time = 0;
    state.knownTime = 0;
    state.eventsAtTimeDue = true;
    state.fading = false;
    state.fadedOutByOther = false;
}

bool Animation::Play(PlayMode mode) {
    if (states.empty()) return false;
    // A defaultClip that names no clip makes the call fail; it does not fall back to the first
    // one.
    if (defaultClip.empty()) return Play(states.front().name, mode);
    return Play(defaultClip, mode);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* target = Find(name);
    if (!target) {
        log::Error("{} cannot play the clip {}: it has no such clip", Object().Name(), name);
        return false;
    }
    // The name was looked up first, so a wrong name stops nothing. The target is skipped here,
    // which is how a clip already playing keeps its time.
    for (AnimationState& other : states)
        if (&other != target && other.enabled && (mode == PlayMode::StopAll || other.layer == target->layer)) {
            StopState(other);
            ++other.serial;
        }
    StartState(*target);
    target->weight = 1;
    target->fading = false;
    target->fadedOutByOther = false;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    // Written as a negation so that a NaN length also switches at once.
    if (!(fadeLength > 0)) {
        Play(name, mode);
        return;
    }
    AnimationState* target = Find(name);
    if (!target) {
        log::Error("{} cannot cross-fade to the clip {}: it has no such clip", Object().Name(), name);
        return;
    }
    // The rate is for a full swing from 0 to 1: with a length of 0.5 it is 2 per second, so a clip
    // at weight 0.5 needs only 0.25 seconds.
    const float rate = 1 / fadeLength;
    for (AnimationState& other : states) {
        if (&other == target || !other.enabled || (mode != PlayMode::StopAll && other.layer != target->layer)) continue;
        if (other.fadedOutByOther) continue;  // already on its way out; its fade goes on as it was
        other.fading = true;
        other.fadeTarget = 0;
        other.fadeRate = rate;
        other.fadedOutByOther = true;
    }
    StartState(*target);
    // Repeated calls must not alter a fade-in under way. A target that another cross-fade was
    // taking away does not count as fading in, so it turns round from its present weight, at the
    // new rate.
    const bool fadingIn = target->fading && !target->fadedOutByOther && target->fadeTarget >= 1;
    if (!fadingIn) {
        target->fading = target->weight < 1;
        target->fadeTarget = 1;
        target->fadeRate = rate;
        if (!target->fading) target->weight = 1;
    }
    target->fadedOutByOther = false;
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
    AnimationState* state = Find(name);
    if (!state) {
        log::Error("{} cannot blend the clip {}: it has no such clip", Object().Name(), name);
        return;
    }
    StartState(*state);
    // Clearing this takes the clip back from a cross-fade that was removing it, so a later
    // cross-fade can fade it out again.
    state->fadedOutByOther = false;
    if (!(fadeLength > 0)) {
        state->weight = targetWeight;
        state->fading = false;
        return;
    }
    // A repeated call toward the same target keeps the first call's rate, even when fadeLength
    // differs.
    if (state->fading && state->fadeTarget == targetWeight) return;
    state->fading = true;
    state->fadeTarget = targetWeight;
    state->fadeRate = 1 / fadeLength;
}

void Animation::Stop() {
    // serial goes up even for states that were not playing.
    for (AnimationState& state : states) {
        StopState(state);
        ++state.serial;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name)) {
        StopState(*state);
        ++state->serial;
    }
}

// Goes back to time 0 without touching enabled, the weight or a running fade, so a playing clip
// plays on from its start and its events at time 0 are due again. An unknown name is ignored
// without a log line.
void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = Find(name)) {
        state->time = 0;
        state->knownTime = 0;
        state->eventsAtTimeDue = true;
        ++state->serial;
    }
}

// Goes by enabled alone: a clip at weight 0 still counts as playing.
bool Animation::IsPlaying() const {
    for (const AnimationState& state : states)
        if (state.enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = Find(name);
    return state && state->enabled;
}

}  // namespace engine
