// One step of an Animation component: advance the clips, blend them into the tree, fire their events.
// Nothing here allocates once every playing clip has found its bones.

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animation.h"
#include "engine/animation/animation_channel.h"

namespace engine {

namespace {

// A clip sped up past its own length many times over in one step still fires each pass's events, up to this.
constexpr int kMaxPassesPerStep = 64;

glm::vec4 EulerDegreesToQuat(const glm::vec4& degrees) {
    const glm::vec3 r = glm::radians(glm::vec3(degrees));
    // Applied z, then x, then y, as objects read their Euler angles.
    const glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                        glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return {q.x, q.y, q.z, q.w};
}

const char* PropertyName(CurveTarget kind) {
    switch (kind) {
        case CurveTarget::Color:
            return "color";
        case CurveTarget::Offset:
            return "offset";
        case CurveTarget::Volume:
            return "volume";
        default:
            return "";
    }
}

// A curve's target below the animated object. A model whose nodes all hang under one root node names that node
// first in every path; when the path does not resolve as it stands, that first name is taken to be the animated
// object itself. `skip` then says how much of the path it takes, so that mixing transforms compare the rest.
engine::Object* FindTarget(engine::Object& root, std::string_view path, int& skip) {
    skip = 0;
    if (path.empty()) return &root;
    if (engine::Object* found = root.Find(path)) return found;
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        std::string_view own = root.Name();
        if (own.ends_with("(Clone)")) own.remove_suffix(7);
        if (path != own) return nullptr;
        skip = static_cast<int>(path.size());
        return &root;
    }
    skip = static_cast<int>(slash) + 1;
    return root.Find(path.substr(slash + 1));
}

// Where a clip's pose is taken for a playhead, without advancing it.
float PoseTime(const AnimationState& state) {
    const double length = state.Length();
    if (length <= 0) return 0;
    if (state.wrapMode == WrapMode::Loop) {
        double t = std::fmod(state.time, length);
        if (t < 0) t += length;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::clamp(state.time, 0.0, length));
}

}  // namespace

void Animation::Advance(float seconds) {
    if (rebindDue) BindAll();
    pending.clear();
    // Most of a model's clips are idle at any time: only the playing ones are read past their flag.
    order.clear();
    for (size_t i = 0; i < states.size(); ++i) {
        AnimationState& state = states[i];
        if (state.enabled && AdvanceState(state, static_cast<int>(i), seconds)) order.push_back(static_cast<int>(i));
    }
    WritePose();
    FireEvents();
}

void Animation::Sample() {
    if (rebindDue) BindAll();
    order.clear();
    for (size_t i = 0; i < states.size(); ++i) {
        AnimationState& state = states[i];
        if (!state.enabled) continue;
        state.sampleTime = PoseTime(state);
        order.push_back(static_cast<int>(i));
    }
    WritePose();
}

bool Animation::AdvanceState(AnimationState& state, int index, float seconds) {
    if (state.time != state.knownTime) state.eventsAtTimeDue = true;
    if (state.fading) {
        const float change = state.fadeRate * seconds;
        state.weight = state.weight < state.fadeTarget ? std::min(state.weight + change, state.fadeTarget)
                                                       : std::max(state.weight - change, state.fadeTarget);
        if (state.weight == state.fadeTarget) {
            state.fading = false;
            if (state.fadedOutByOther) {
                StopState(state);
                return false;
            }
        }
    }
    const bool events = !state.fadedOutByOther;
    const double length = state.Length();
    double from = state.time;
    // A loop's time set beyond its length starts from the same place within one pass, without firing the
    // passes in between.
    if (state.wrapMode == WrapMode::Loop && length > 0 && (from > length || from < 0)) {
        from = std::fmod(from, length);
        if (from < 0) from += length;
    }
    double to = from + static_cast<double>(seconds) * state.speed;
    bool includeFrom = state.eventsAtTimeDue;

    if (state.wrapMode == WrapMode::Loop) {
        if (length <= 0) {
            if (events) CollectEvents(state, index, 0, 0, includeFrom);
            to = 0;
        } else if (to >= from) {
            double start = from;
            for (int passes = 0; to > length && passes < kMaxPassesPerStep; ++passes) {
                if (events) CollectEvents(state, index, start, length, includeFrom);
                to -= length;
                start = 0;
                includeFrom = true;
            }
            if (to > length) to = std::fmod(to, length);
            if (events) CollectEvents(state, index, start, to, includeFrom);
        } else {
            to = std::fmod(to, length);
            if (to < 0) to += length;
        }
        state.time = to;
        state.sampleTime = static_cast<float>(to);
    } else {
        const bool forward = state.speed >= 0;
        if (forward && events) CollectEvents(state, index, from, std::min(to, length), includeFrom);
        const bool ends = forward ? to >= length : to <= 0;
        if (ends) {
            state.sampleTime = forward ? static_cast<float>(length) : 0.0f;
            if (state.wrapMode == WrapMode::Once) {
                // Its last pose is still written this step, and stays on whatever no other clip drives.
                StopState(state);
                return true;
            }
        } else {
            state.sampleTime = static_cast<float>(to);
        }
        state.time = to;  // a held clip's time runs on; its pose stays at the end
    }
    state.knownTime = state.time;
    state.eventsAtTimeDue = false;
    return true;
}

void Animation::CollectEvents(const AnimationState& state, int index, double from, double to, bool includeFrom) {
    const auto& events = state.clip->events;
    for (size_t i = 0; i < events.size(); ++i) {
        const double t = events[i].time;
        if (t > to) break;
        if (includeFrom ? t >= from : t > from)
            pending.push_back({index, state.serial, state.clip.get(), static_cast<int>(i)});
    }
}

void Animation::BindAll() {
    channels.clear();
    for (AnimationState& state : states) {
        state.bound = false;
        state.bindings.clear();
    }
    rebindDue = false;
}

int Animation::ChannelFor(engine::Object& target, CurveTarget kind) {
    const Handle<engine::Object> handle(&target);
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i].kind == kind && channels[i].target == handle) return static_cast<int>(i);
    AnimationChannel channel;
    channel.target = handle;
    channel.kind = kind;
    channel.writer = FindPropertyWriter(PropertyName(kind));
    channels.push_back(channel);
    return static_cast<int>(channels.size()) - 1;
}

void Animation::Bind(AnimationState& state) {
    state.bindings.clear();
    engine::Object& root = Object();
    const auto& curves = state.clip->curves;
    for (size_t i = 0; i < curves.size(); ++i) {
        int skip = 0;
        engine::Object* target = FindTarget(root, curves[i].path, skip);
        if (!target) continue;
        const std::string_view path = std::string_view(curves[i].path).substr(skip);
        state.bindings.push_back(
            {static_cast<int>(i), ChannelFor(*target, curves[i].target), skip, 0, state.MixingAllows(path)});
    }
    state.bound = true;
    state.maskChanged = false;
}

void Animation::WritePose() {
    size_t kept = 0;
    for (const int i : order) {
        AnimationState& state = states[i];
        if (!(state.weight > 0)) continue;
        if (!state.bound) Bind(state);
        if (state.maskChanged) {
            for (auto& binding : state.bindings)
                binding.allowed =
                    state.MixingAllows(std::string_view(state.clip->curves[binding.curve].path).substr(binding.skip));
            state.maskChanged = false;
        }
        order[kept++] = i;
    }
    order.resize(kept);
    PrefetchPose();
    // Highest layer first; clips of one layer keep the order they were added in.
    for (size_t i = 1; i < order.size(); ++i) {
        const int moving = order[i];
        size_t j = i;
        for (; j > 0 && states[order[j - 1]].layer < states[moving].layer; --j) order[j] = order[j - 1];
        order[j] = moving;
    }

    // With one clip playing, nothing blends: its values go straight to their objects.
    if (order.size() == 1) {
        AnimationState& state = states[order.front()];
        const auto& curves = state.clip->curves;
        for (auto& binding : state.bindings) {
            if (!binding.allowed) continue;
            const AnimationCurve& curve = curves[binding.curve];
            glm::vec4 value = curve.Evaluate(state.sampleTime, binding.cursor);
            if (curve.eulerDegrees) value = EulerDegreesToQuat(value);
            Write(channels[binding.channel], value);
        }
        return;
    }

    // Channels start each step clean: new ones are made so, and each is reset once it has been written.
    for (int index : order) {
        AnimationState& state = states[index];
        const float weight = state.weight;
        const auto& curves = state.clip->curves;
        for (auto& binding : state.bindings) {
            if (!binding.allowed) continue;
            AnimationChannel& channel = channels[binding.channel];
            if (channel.layer != state.layer) {
                channel.FoldLayer();
                channel.layer = state.layer;
            }
            if (channel.uncovered <= 0) continue;
            const AnimationCurve& curve = curves[binding.curve];
            glm::vec4 value = curve.Evaluate(state.sampleTime, binding.cursor);
            if (channel.kind == CurveTarget::Rotation) {
                if (curve.eulerDegrees) value = EulerDegreesToQuat(value);
                if (!channel.seen)
                    channel.reference = value;
                else if (glm::dot(value, channel.reference) < 0)
                    value = -value;
            }
            channel.seen = true;
            channel.layerSum += weight * value;
            channel.layerWeight += weight;
        }
    }

    for (AnimationChannel& channel : channels) {
        channel.FoldLayer();
        const float totalWeight = channel.totalWeight;
        const glm::vec4 value = channel.total / totalWeight;
        channel.Reset();
        if (totalWeight > 0) Write(channel, value);
    }
}

// A picture drawn between two steps leaves little of the keys, channels and bones in the cache, and fetched one
// after another as the pose is written, their misses made up most of a crowded fight's step. Asked for together
// first, in rounds since a curve's keys are found through the curve and a bone through its handle, they arrive
// side by side.
void Animation::PrefetchPose() const {
    for (const int index : order) {
        const AnimationState& state = states[index];
        const auto& curves = state.clip->curves;
        for (const auto& binding : state.bindings) {
            __builtin_prefetch(&curves[binding.curve]);
            __builtin_prefetch(&channels[binding.channel]);
        }
    }
    for (const int index : order) {
        const AnimationState& state = states[index];
        const auto& curves = state.clip->curves;
        for (const auto& binding : state.bindings) {
            const AnimationCurve& curve = curves[binding.curve];
            const auto key = static_cast<size_t>(binding.cursor);
            if (key < curve.times.size()) __builtin_prefetch(curve.times.data() + key);
            if (key < curve.values.size()) __builtin_prefetch(curve.values.data() + key);
            channels[binding.channel].target.Prefetch();
        }
    }
    for (const AnimationChannel& channel : channels)
        if (const engine::Object* target = channel.target.Get()) __builtin_prefetch(target);
}

void Animation::Write(AnimationChannel& channel, const glm::vec4& value) {
    engine::Object* target = channel.target.Get();
    if (!target) {
        rebindDue = true;  // a driven object is gone: find the bones afresh next step
        return;
    }
    switch (channel.kind) {
        case CurveTarget::Position:
            target->SetLocalPosition(glm::vec3(value));
            break;
        case CurveTarget::Rotation: {
            const float lengthSquared = glm::dot(value, value);
            if (lengthSquared > 0) {
                const glm::vec4 q = value * glm::inversesqrt(lengthSquared);
                target->SetLocalRotation(glm::quat(q.w, q.x, q.y, q.z));
            }
            break;
        }
        case CurveTarget::Scale:
            target->SetLocalScale(glm::vec3(value));
            break;
        case CurveTarget::Color:
        case CurveTarget::Offset:
        case CurveTarget::Volume:
            if (!channel.writer) channel.writer = FindPropertyWriter(PropertyName(channel.kind));
            if (channel.writer && *channel.writer) (*channel.writer)(*target, value);
            break;
        case CurveTarget::Active: {
            const bool on = value.x > 0.5f;
            if (target->ActiveSelf() != on) target->SetActive(on);
            break;
        }
    }
}

void Animation::FireEvents() {
    // Handlers run with the pose already written. They may stop or restart clips (their remaining events then
    // lapse), start cross-fades, add clips or destroy objects; destruction waits for the end of the step, and
    // once the animated object is doomed its remaining events are dropped.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (Object().IsDoomed()) break;
        const PendingEvent event = pending[i];
        AnimationState& state = states[event.state];
        if (state.serial != event.serial || state.clip.get() != event.clip || state.fadedOutByOther) continue;
        const std::shared_ptr<const AnimationClip> clip = state.clip;  // a handler may replace the state's clip
        const AnimationEvent& e = clip->events[event.event];
        Object().SendMessage(e.function, e.arg);
    }
    pending.clear();
}

}  // namespace engine
